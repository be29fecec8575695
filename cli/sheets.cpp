#include "cli/sheets.h"

#include "platform/base/apptitle.h"
#include "platform/files/output_file.h"
#include "renderer/face.h"
#include "renderer/pdf_sheet_canvas.h"
#include "renderer/sheet_canvas.h"
#include "renderer/texts.h"

#include <algorithm>

namespace cli {
namespace {

bool writeBytes(const QByteArray& bytes, QIODevice& out, QString& error)
{
    if (out.write(bytes) != bytes.size()) {
        error = out.errorString();
        return false;
    }
    return true;
}

} // namespace

int LaySheet(const SheetOptions& s, renderer::SheetLayout& layout, QString& error)
{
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
    auto laidOut = renderer::LayOutSheet(*face, request);
    if (const QString* refusal = std::get_if<QString>(&laidOut)) {
        error = *refusal;
        return 1;
    }
    layout = std::move(std::get<renderer::SheetLayout>(laidOut));
    return 0;
}

QByteArray SheetPdf(const renderer::SheetLayout& layout)
{
    QString error;
    const renderer::TrueTypeFont* font = renderer::SheetTypefaceFile(error);
    if (!font)
        return {};
    renderer::PdfSheetCanvas canvas(layout.paper.widthMm, layout.paper.heightMm, *font);
    renderer::DrawSheet(layout, canvas);
    return canvas.Document(layout.marginText, platform::ApplicationTitle());
}

QByteArray SheetSvg(const renderer::SheetLayout& layout)
{
    QString error;
    const renderer::TrueTypeFont* font = renderer::SheetTypefaceFile(error);
    if (!font)
        return {};
    renderer::SvgSheetCanvas canvas(layout.paper.widthMm, layout.paper.heightMm, *font);
    renderer::DrawSheet(layout, canvas);
    return canvas.Document();
}

bool WriteVectorSheet(const renderer::SheetLayout& layout, OutputFormat format, const QString& fileName, QString& error)
{
    // The vector files measure their texts with the typeface's own file.
    if (!renderer::SheetTypefaceFile(error))
        return false;
    const QByteArray document = format == OutputFormat::Pdf ? SheetPdf(layout) : SheetSvg(layout);
    return platform::WriteWholeFile(
        fileName, [&](QIODevice& out, QString& why) { return writeBytes(document, out, why); }, error);
}

int RenderVectorSheet(const RenderOptions& o, QString& error)
{
    platform::SetApplicationTitle(renderer::ApplicationTitleText());
    renderer::SheetLayout layout;
    if (const int code = LaySheet(*o.sheet, layout, error); code != 0)
        return code;
    return WriteVectorSheet(layout, FormatOf(o), o.output, error) ? 0 : 1;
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
