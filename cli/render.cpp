#include "cli/render.h"

#include "cli/pngwriter.h"

#include "platform/base/apptitle.h"
#include "renderer/drawtarget.h"
#include "renderer/texts.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace cli {

bool WritePdf(const QImage& picture, const QString& fileName, int dpi, QString& error)
{
    QPdfWriter writer(fileName);
    writer.setResolution(dpi);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(QPageSize(QSizeF(picture.width() * 72.0 / dpi, picture.height() * 72.0 / dpi), QPageSize::Point,
                                 QString(), QPageSize::ExactMatch));
    writer.setTitle(QStringLiteral("Tarcza strzelecka"));
    writer.setCreator(platform::ApplicationTitle());
    QPainter painter;
    if (!painter.begin(&writer)) {
        error = QStringLiteral("nie można zapisać pliku %1").arg(fileName);
        return false;
    }
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(QRect(0, 0, picture.width(), picture.height()), picture);
    if (!painter.end()) {
        error = QStringLiteral("nie można zapisać pliku %1").arg(fileName);
        return false;
    }
    return true;
}

bool RenderToFile(const RenderOptions& o, QString& error)
{
    platform::SetApplicationTitle(renderer::ApplicationTitleText());
    try {
        const auto picture = renderer::DrawTarget(o.target);
        if (picture->Empty()) {
            error = QStringLiteral("obraz o boku %1 jest pusty, nie ma czego zapisać").arg(o.target.side);
            return false;
        }
        if (o.output.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            return WritePdf(picture->Image(), o.output, o.dpi, error);
        return WritePng(picture->Image(), o.output, error);
    } catch (const platform::Exception& e) {
        error = e.Message();
        return false;
    }
}

} // namespace cli
