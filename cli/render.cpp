#include "cli/render.h"

#include "platform/base/apptitle.h"
#include "platform/files/output_file.h"
#include "platform/files/png.h"
#include "platform/files/raster_pdf.h"
#include "renderer/drawtarget.h"
#include "renderer/texts.h"

namespace cli {

bool RenderToFile(const RenderOptions& o, QString& error)
{
    platform::SetApplicationTitle(renderer::ApplicationTitleText());
    try {
        const auto picture = renderer::DrawTarget(o.target);
        if (picture->Empty()) {
            error = QStringLiteral("obraz o boku %1 jest pusty, nie ma czego zapisać").arg(o.target.side);
            return false;
        }
        const QImage& image = picture->Image();
        const int dpi = o.dpi;
        if (o.output.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            return platform::WriteWholeFile(
                o.output, [&](QIODevice& out, QString& why) { return platform::EncodeRasterPdf(image, dpi, out, why); },
                error);
        return platform::WriteWholeFile(
            o.output, [&](QIODevice& out, QString& why) { return platform::EncodePng(image, dpi, out, why); }, error);
    } catch (const platform::Exception& e) {
        error = e.Message();
        return false;
    }
}

} // namespace cli
