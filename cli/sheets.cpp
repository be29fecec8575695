#include "cli/sheets.h"

#include "cli/output.h"
#include "cli/texts.h"

#include "platform/base/apptitle.h"
#include "platform/base/messagetext.h"
#include "renderer/face_library.h"
#include "renderer/pdf_sheet_canvas.h"
#include "renderer/svg_sheet_canvas.h"
#include "renderer/texts.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace cli {

using platform::Fail;

namespace {

// The face the options name.
Outcome<renderer::Face> namedFace(const SheetOptions& s)
{
    if (!s.faceFile.isEmpty()) {
        platform::Result<renderer::Face> read = renderer::LoadFaceFile(s.faceFile);
        if (!read)
            return Fail(Failure{1, read.Error()});
        return std::move(*read);
    }
    platform::Result<renderer::Face, renderer::FaceLookupFault> found = renderer::FindFace(s.faceName);
    if (!found)
        return Fail(Failure{found.Error().unknown ? 2 : 1, found.Error().message});
    return std::move(*found);
}

// The options' request for the sheets of `face`.
Outcome<renderer::SheetRequest> sheetRequest(const renderer::Face& face, const SheetOptions& s, const SheetPlace* place)
{
    // Only the centre of a single face, within its outer ring: an option at
    // fault. Whether it fits the paper the layout says.
    if (s.centre) {
        if (face.cardMm || !face.spotsMm.empty())
            return Fail(Failure{2, renderer::CentreOfCardText(face.name)});
        double outer = face.OuterDiameterMm() / 2;
        if (s.reduction)
            if (const platform::Result<renderer::Face> reduced = renderer::Reduced(face, *s.reduction))
                outer = reduced->OuterDiameterMm() / 2;
        if (const std::optional<double> r = s.centre->radiusMm; r && !(*r < outer))
            return Fail(Failure{2, renderer::CentreRadiusRangeText(renderer::MillimetreText(*r), face.name,
                                                                   renderer::MillimetreText(outer))});
    }
    renderer::SheetRequest request;
    request.paper = s.paper;
    if (s.centre)
        request.centre = renderer::CentreRequest{s.centre->radiusMm};
    request.count = s.count;
    request.marks = s.marks;
    request.reduction = s.reduction;
    request.match = s.match;
    request.ink = s.ink;
    request.tile = s.tile;
    if (place) {
        request.paper = place->paper;
        request.usableMm = place->usableMm;
        request.marginNote = place->marginNote;
        request.suggestPaper = false;
    }
    return request;
}

} // namespace

Outcome<renderer::SheetLayout> LaySheet(const SheetOptions& s, const SheetPlace* place)
{
    const Outcome<renderer::Face> face = namedFace(s);
    if (!face)
        return face.Failed();
    const auto asked = sheetRequest(*face, s, place);
    if (!asked)
        return asked.Failed();
    auto laidOut = renderer::LayOutSheet(*face, *asked);
    if (!laidOut)
        return Fail(Failure{1, laidOut.Error()});
    return std::move(*laidOut);
}

Outcome<std::vector<renderer::SheetLayout>> LaySheets(const SheetOptions& s, const SheetPlace* place)
{
    const Outcome<renderer::Face> face = namedFace(s);
    if (!face)
        return face.Failed();
    return LaySheets(*face, s, place);
}

Outcome<std::vector<renderer::SheetLayout>> LaySheets(const renderer::Face& face, const SheetOptions& s,
                                                      const SheetPlace* place)
{
    const auto asked = sheetRequest(face, s, place);
    if (!asked)
        return asked.Failed();
    auto laidOut = renderer::LayOutSheets(face, *asked);
    if (!laidOut)
        return Fail(Failure{1, laidOut.Error()});
    return std::move(*laidOut);
}

QString PageFileName(const QString& fileName, int page)
{
    const QString number = QLatin1Char('-') + QString::number(page);
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix.isEmpty())
        return fileName + number;
    return fileName.chopped(suffix.size() + 1) + number + QLatin1Char('.') + suffix;
}

platform::Result<void> CheckPagesFit(std::size_t pages, OutputFormat format, const QString& fileName)
{
    if (pages > 1 && format != OutputFormat::Pdf && fileName == QLatin1String("-"))
        return Fail(texts::PagesToStandardOutput(
            qsizetype(pages), format == OutputFormat::Svg ? QStringLiteral("svg") : QStringLiteral("png")));
    return platform::Ok();
}

namespace {

// The sheet drawn by `draw` on a PDF or an SVG canvas of the paper's size:
// `pages` pages of it in a PDF, `draw` told which; one in an SVG. Fails
// when the typeface's file is not there, or, naming `fileName`, when the
// document cannot be made (deflating its streams needs memory).
platform::Result<QByteArray> vectorDocument(const renderer::Paper& paper, OutputFormat format, const QString& title,
                                            const QString& fileName, std::size_t pages,
                                            const std::function<void(renderer::SheetCanvas&, std::size_t)>& draw)
{
    const platform::Result<const renderer::TrueTypeFont*> font = renderer::SheetTypefaceFile();
    if (!font)
        return font.Failed();
    if (format == OutputFormat::Pdf) {
        renderer::PdfSheetCanvas canvas(paper.widthMm, paper.heightMm, **font);
        for (std::size_t page = 0; page < pages; ++page) {
            if (page > 0)
                canvas.NewPage();
            draw(canvas, page);
        }
        platform::Result<QByteArray> document = canvas.Document(title, platform::ApplicationTitle());
        if (!document)
            return Fail(texts::CannotWriteFileText(fileName, document.Error()));
        return document;
    }
    renderer::SvgSheetCanvas canvas(paper.widthMm, paper.heightMm, **font);
    draw(canvas, 0);
    return canvas.Document();
}

platform::Result<QByteArray> vectorDocument(const renderer::Paper& paper, OutputFormat format, const QString& title,
                                            const QString& fileName,
                                            const std::function<void(renderer::SheetCanvas&)>& draw)
{
    return vectorDocument(paper, format, title, fileName, 1,
                          [&](renderer::SheetCanvas& canvas, std::size_t) { draw(canvas); });
}

platform::Result<QByteArray> sheetDocument(const renderer::SheetLayout& layout, OutputFormat format,
                                           const QString& fileName)
{
    return vectorDocument(layout.paper, format, layout.title.isEmpty() ? layout.marginText : layout.title, fileName,
                          [&](renderer::SheetCanvas& canvas) { renderer::DrawSheet(layout, canvas); });
}

platform::Result<QByteArray> sheetsPdf(const std::vector<renderer::SheetLayout>& pages, const QString& fileName)
{
    return vectorDocument(
        pages.front().paper, OutputFormat::Pdf,
        pages.front().title.isEmpty() ? pages.front().marginText : pages.front().title, fileName, pages.size(),
        [&](renderer::SheetCanvas& canvas, std::size_t page) { renderer::DrawSheet(pages[page], canvas); });
}

} // namespace

QByteArray SheetPdf(const std::vector<renderer::SheetLayout>& pages)
{
    if (pages.empty())
        return {};
    const platform::Result<QByteArray> document = sheetsPdf(pages, QString());
    return document ? *document : QByteArray();
}

platform::Result<void> WriteVectorSheets(const std::vector<renderer::SheetLayout>& pages, OutputFormat format,
                                         const QString& fileName)
{
    if (pages.size() == 1)
        return WriteVectorSheet(pages.front(), format, fileName);
    if (auto fits = CheckPagesFit(pages.size(), format, fileName); !fits)
        return fits;
    if (format == OutputFormat::Pdf) {
        const platform::Result<QByteArray> document = sheetsPdf(pages, fileName);
        if (!document)
            return document.Failed();
        return WriteOutput(fileName, *document);
    }
    for (std::size_t page = 0; page < pages.size(); ++page)
        if (auto written = WriteVectorSheet(pages[page], format, PageFileName(fileName, int(page) + 1)); !written)
            return written;
    return platform::Ok();
}

QByteArray SheetPdf(const renderer::SheetLayout& layout)
{
    const platform::Result<QByteArray> document = sheetDocument(layout, OutputFormat::Pdf, QString());
    return document ? *document : QByteArray();
}

QByteArray SheetSvg(const renderer::SheetLayout& layout)
{
    const platform::Result<QByteArray> document = sheetDocument(layout, OutputFormat::Svg, QString());
    return document ? *document : QByteArray();
}

platform::Result<void> WriteVectorSheet(const renderer::SheetLayout& layout, OutputFormat format,
                                        const QString& fileName)
{
    const platform::Result<QByteArray> document = sheetDocument(layout, format, fileName);
    if (!document)
        return document.Failed();
    return WriteOutput(fileName, *document);
}

Outcome<void> RenderVectorCalibrationSheet(const CalibrationSheet& work, const FileDestination& file)
{
    platform::SetApplicationTitle(renderer::ApplicationTitleText());
    auto laidOut = renderer::LayOutCalibrationSheet(work.paper, QRectF(), QString());
    if (!laidOut)
        return Fail(Failure{1, laidOut.Error()});
    const renderer::CalibrationSheet& sheet = *laidOut;
    const platform::Result<QByteArray> document =
        vectorDocument(sheet.paper, file.format, sheet.lines.value(0), file.name,
                       [&](renderer::SheetCanvas& canvas) { renderer::DrawCalibrationSheet(sheet, canvas); });
    if (!document)
        return Fail(Failure{1, document.Error()});
    if (auto written = WriteOutput(file.name, *document); !written)
        return Fail(Failure{1, written.Error()});
    return platform::Ok();
}

Outcome<void> RenderVectorSheet(const SheetOptions& sheet, const FileDestination& file)
{
    platform::SetApplicationTitle(renderer::ApplicationTitleText());
    const Outcome<std::vector<renderer::SheetLayout>> pages = LaySheets(sheet);
    if (!pages)
        return pages.Failed();
    if (auto written = WriteVectorSheets(*pages, file.format, file.name); !written)
        return Fail(Failure{1, written.Error()});
    return platform::Ok();
}

namespace {

// The diameter of the face's 10, when it has one.
QString tenOf(const renderer::Face& face)
{
    for (const renderer::Zone& zone : face.zones)
        if (zone.points == 10)
            return renderer::MillimetreText(zone.diameterMm);
    return texts::NoValue();
}

} // namespace

platform::Result<QString> FaceList(const QStringList& words)
{
    const platform::Result<renderer::FaceCatalogue> catalogue =
        renderer::FaceCatalogue::Read(renderer::DefaultFaceFolders());
    if (!catalogue)
        return catalogue.Failed();
    std::vector<const renderer::CatalogueEntry*> listed;
    for (const renderer::CatalogueEntry& entry : catalogue->Entries())
        if (renderer::FaceMatchesWords(entry, words))
            listed.push_back(&entry);
    if (listed.empty()) {
        QStringList shown;
        for (const QString& word : words)
            shown << platform::Shown(word);
        return Fail(texts::NoFaceMatches(shown.join(QLatin1Char(' '))));
    }

    // The columns, as wide as their widest cell; the last one is not padded.
    const QStringList headings = texts::FaceListColumns();
    std::vector<QStringList> rows(listed.size()); // a faulty file's is empty
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const renderer::CatalogueEntry* entry = listed[i];
        if (!entry->face)
            continue;
        const renderer::Face& face = *entry->face;
        rows[i] =
            QStringList{entry->name,
                        entry->aliases.isEmpty() ? texts::NoValue() : entry->aliases.join(u", "),
                        renderer::MillimetreText(face.OuterDiameterMm()),
                        face.blackDiameterMm > 0 ? renderer::MillimetreText(face.blackDiameterMm) : texts::NoValue(),
                        tenOf(face),
                        face.title};
    }
    std::vector<qsizetype> widths(headings.size());
    for (qsizetype c = 0; c < headings.size(); ++c) {
        widths[c] = headings[c].size();
        for (const QStringList& row : rows)
            if (!row.isEmpty())
                widths[c] = std::max(widths[c], row[c].size());
    }
    const auto line = [&](const QStringList& cells) {
        QString text = QStringLiteral("  ");
        for (qsizetype c = 0; c < cells.size(); ++c) {
            // The names and the texts to the left, the sizes to the right.
            const bool size = c >= 2 && c <= 4;
            if (c + 1 == cells.size())
                text += cells[c];
            else
                text += (size ? cells[c].rightJustified(widths[c]) : cells[c].leftJustified(widths[c])) +
                        QStringLiteral("  ");
        }
        return text + QLatin1Char('\n');
    };
    const QString indent(6, QLatin1Char(' '));

    // By federation, in their order, then those of none, then the faulty
    // files.
    QStringList groups = renderer::FaceFederations();
    groups << QString();
    QString list = line(headings);
    for (const QString& federation : groups) {
        QString group;
        for (std::size_t i = 0; i < listed.size(); ++i) {
            const renderer::CatalogueEntry* entry = listed[i];
            if (!entry->face || entry->face->federation != federation)
                continue;
            group += line(rows[i]);
            group += indent + texts::FaceSourceLine(entry->face->source) + QLatin1Char('\n');
            if (entry->source == renderer::FaceSource::BuiltIn)
                continue;
            QString origin = entry->source == renderer::FaceSource::User
                                 ? texts::UserFaceLine(platform::Shown(entry->path))
                                 : texts::SystemFaceLine(platform::Shown(entry->path));
            if (entry->replaces == renderer::FaceSource::BuiltIn)
                origin += texts::ReplacesBuiltIn();
            else if (entry->replaces == renderer::FaceSource::System)
                origin += texts::ReplacesSystem();
            group += indent + origin + QLatin1Char('\n');
        }
        if (!group.isEmpty())
            list += QLatin1Char('\n') +
                    (federation.isEmpty() ? texts::NoFederationHeading() : texts::FederationHeading(federation)) +
                    QLatin1Char('\n') + group;
    }
    QString faulty;
    for (const renderer::CatalogueEntry* entry : listed)
        if (!entry->face)
            faulty += QStringLiteral("  ") + platform::Shown(entry->name) + QLatin1Char('\n') + indent + entry->fault +
                      QLatin1Char('\n');
    if (!faulty.isEmpty())
        list += QLatin1Char('\n') + texts::FaultyFacesHeading() + QLatin1Char('\n') + faulty;
    return list;
}

} // namespace cli
