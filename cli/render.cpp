#include "cli/render.h"

#include "cli/sheet_output.h"

#include "platform/base/apptitle.h"
#include "platform/files/output_file.h"
#include "platform/files/png.h"
#include "platform/files/raster_pdf.h"
#include "renderer/drawtarget.h"
#include "renderer/face.h"
#include "renderer/texts.h"

#include <algorithm>

namespace cli {
namespace {

int renderTarget(const RenderOptions& o, QString& error)
{
    try {
        const auto picture = renderer::DrawTarget(o.target);
        if (picture->Empty()) {
            error = QStringLiteral("obraz o boku %1 jest pusty, nie ma czego zapisać").arg(o.target.side);
            return 1;
        }
        const QImage& image = picture->Image();
        const int dpi = o.dpi;
        const bool written =
            FormatOf(o) == OutputFormat::Pdf
                ? platform::WriteWholeFile(
                      o.output,
                      [&](QIODevice& out, QString& why) { return platform::EncodeRasterPdf(image, dpi, out, why); },
                      error)
                : platform::WriteWholeFile(
                      o.output, [&](QIODevice& out, QString& why) { return platform::EncodePng(image, dpi, out, why); },
                      error);
        return written ? 0 : 1;
    } catch (const platform::Exception& e) {
        error = e.Message();
        return 1;
    }
}

int renderSheet(const RenderOptions& o, QString& error)
{
    const SheetOptions& s = *o.sheet;
    std::optional<renderer::Face> face;
    if (!s.faceFile.isEmpty()) {
        face = renderer::LoadFaceFile(s.faceFile, error);
        if (!face)
            return 1;
    } else {
        face = renderer::BuiltInFace(s.faceName, error);
        if (!face)
            return 2;
    }
    renderer::SheetRequest request;
    request.paper = s.paper;
    request.count = s.count;
    request.marks = s.marks;
    request.reduction = s.reduction;
    const auto laidOut = renderer::LayOutSheet(*face, request);
    if (const QString* refusal = std::get_if<QString>(&laidOut)) {
        error = *refusal;
        return 1;
    }
    return WriteSheet(std::get<renderer::SheetLayout>(laidOut), FormatOf(o), o.dpi, o.output, error) ? 0 : 1;
}

} // namespace

int RenderToFile(const RenderOptions& o, QString& error)
{
    platform::SetApplicationTitle(renderer::ApplicationTitleText());
    return o.sheet ? renderSheet(o, error) : renderTarget(o, error);
}

bool FaceList(QString& list, QString& error)
{
    const auto faces = renderer::BuiltInFaces(error);
    if (!faces)
        return false;
    qsizetype nameWidth = 0, sizeWidth = 0;
    for (const renderer::Face& face : *faces) {
        nameWidth = std::max(nameWidth, face.name.size());
        sizeWidth = std::max(sizeWidth, renderer::MillimetreText(face.OuterDiameterMm()).size());
    }
    list.clear();
    for (const renderer::Face& face : *faces)
        list += face.name.leftJustified(nameWidth + 2) +
                renderer::MillimetreText(face.OuterDiameterMm()).rightJustified(sizeWidth) + QStringLiteral("  ") +
                face.source + QLatin1Char('\n');
    return true;
}

} // namespace cli
