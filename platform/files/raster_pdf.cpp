#include "platform/files/raster_pdf.h"

#include "platform/base/apptitle.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace platform {

bool EncodeRasterPdf(const QImage& picture, int dotsPerInch, QIODevice& out, QString& error)
{
    QPdfWriter writer(&out);
    writer.setResolution(dotsPerInch);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(QPageSize(QSizeF(picture.width() * 72.0 / dotsPerInch, picture.height() * 72.0 / dotsPerInch),
                                 QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setTitle(QStringLiteral("Tarcza strzelecka"));
    writer.setCreator(ApplicationTitle());
    QPainter painter;
    if (!painter.begin(&writer)) {
        error = out.errorString();
        return false;
    }
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(QRect(0, 0, picture.width(), picture.height()), picture);
    if (!painter.end()) {
        error = out.errorString();
        return false;
    }
    return true;
}

} // namespace platform
