#include "platform/files/raster_pdf.h"

#include "platform/base/apptitle.h"

#include <QByteArray>
#include <QDateTime>

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace platform {
namespace {

// A number as PDF writes it: at most `decimals` decimals, no trailing zeros.
QByteArray number(double value, int decimals = 4)
{
    QByteArray text = QByteArray::number(value, 'f', decimals);
    if (text.contains('.')) {
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
    }
    if (text == "-0")
        text = "0";
    return text;
}

// A text string: UTF-16BE with its byte order mark, in hexadecimal.
QByteArray textString(const QString& text)
{
    QByteArray hex("<FEFF");
    for (const QChar c : text) {
        char unit[5];
        std::snprintf(unit, sizeof unit, "%04X", unsigned(c.unicode()));
        hex.append(unit, 4);
    }
    return hex + '>';
}

QByteArray pdfDate(const QDateTime& now)
{
    const int offset = now.offsetFromUtc() / 60;
    const QByteArray zone = offset == 0 ? QByteArray("Z")
                                        : (offset > 0 ? QByteArray("+") : QByteArray("-")) +
                                              QByteArray::number(std::abs(offset) / 60).rightJustified(2, '0') + '\'' +
                                              QByteArray::number(std::abs(offset) % 60).rightJustified(2, '0') + '\'';
    return "(D:" + now.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + zone + ')';
}

// The document's bytes on their way out, counted for the cross-reference
// table.
class Writer {
public:
    explicit Writer(const ByteSink& sink) : sink_(sink) {}

    bool Put(const char* data, std::size_t size)
    {
        if (!ok_ || size == 0)
            return ok_;
        ok_ = sink_(data, size);
        offset_ += size;
        return ok_;
    }
    bool Put(const QByteArray& text) { return Put(text.constData(), std::size_t(text.size())); }

    // Begins object `id` (numbered from 1 in the order they are written).
    bool Begin(int id)
    {
        offsets_.push_back(offset_);
        (void)id;
        return Put(QByteArray::number(id) + " 0 obj\n");
    }
    bool Object(int id, const QByteArray& body) { return Begin(id) && Put(body + "\nendobj\n"); }

    bool Finish(int root, int info)
    {
        const std::uint64_t table = offset_;
        QByteArray xref = "xref\n0 " + QByteArray::number(qsizetype(offsets_.size()) + 1) + "\n0000000000 65535 f \n";
        for (const std::uint64_t at : offsets_) {
            char entry[21];
            std::snprintf(entry, sizeof entry, "%010llu 00000 n \n", static_cast<unsigned long long>(at));
            xref.append(entry, 20);
        }
        xref += "trailer\n<< /Size " + QByteArray::number(qsizetype(offsets_.size()) + 1) + " /Root " +
                QByteArray::number(root) + " 0 R /Info " + QByteArray::number(info) + " 0 R >>\nstartxref\n" +
                QByteArray::number(qulonglong(table)) + "\n%%EOF\n";
        return Put(xref);
    }

    std::uint64_t Offset() const { return offset_; }

private:
    const ByteSink& sink_;
    std::uint64_t offset_ = 0;
    bool ok_ = true;
    std::vector<std::uint64_t> offsets_;
};

} // namespace

bool WriteRasterPdf(const RasterPdfPage& page, const ByteSink& sink)
{
    // Objects: 1 the catalogue, 2 the page tree, 3 the page, 4 its content,
    // 5 the information; then each image and, after it, its length.
    std::vector<const RasterPdfPage::Image*> images;
    for (const RasterPdfPage::Image& image : page.images)
        if (!image.source.isEmpty() && !image.picture.isNull())
            images.push_back(&image);
    const QByteArray width = number(page.width, 3), height = number(page.height, 3);
    const double top = height.toDouble(); // the box's top, as written
    QByteArray resources, content;
    for (std::size_t i = 0; i < images.size(); ++i) {
        const QRectF& box = images[i]->box;
        const QByteArray name = "/Im" + QByteArray::number(qulonglong(i));
        resources += ' ' + name + ' ' + QByteArray::number(qulonglong(6 + 2 * i)) + " 0 R";
        content += "q " + number(box.width()) + " 0 0 " + number(box.height()) + ' ' + number(box.left()) + ' ' +
                   number(top - box.top() - box.height()) + " cm " + name + " Do Q\n";
    }

    Writer out(sink);
    out.Put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    out.Object(1, "<< /Type /Catalog /Pages 2 0 R >>");
    out.Object(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    out.Object(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + width + ' ' + height +
                      "] /Resources << /XObject <<" + resources + " >> >> /Contents 4 0 R >>");
    out.Object(4, "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream");
    out.Object(5, "<< /Title " + textString(page.title) + " /Creator " + textString(page.creator) + " /CreationDate " +
                      pdfDate(QDateTime::currentDateTime()) + " >>");
    for (std::size_t i = 0; i < images.size(); ++i) {
        const RasterPdfPage::Image& image = *images[i];
        const int id = int(6 + 2 * i);
        out.Begin(id);
        out.Put("<< /Type /XObject /Subtype /Image /Width " + QByteArray::number(image.source.width()) + " /Height " +
                QByteArray::number(image.source.height()) +
                " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode /Length " +
                QByteArray::number(id + 1) + " 0 R >>\nstream\n");
        const std::uint64_t start = out.Offset();
        if (!DeflatePictureRows(image.picture, image.source, false,
                                [&](const char* data, std::size_t size) { return out.Put(data, size); }))
            return false;
        const std::uint64_t length = out.Offset() - start;
        out.Put("\nendstream\nendobj\n");
        out.Object(id + 1, QByteArray::number(qulonglong(length)));
    }
    return out.Finish(1, 5);
}

bool EncodeRasterPdf(const QImage& picture, int dotsPerInch, QIODevice& out, QString& error)
{
    return EncodeRasterPdf(picture, dotsPerInch, dotsPerInch, out, error);
}

bool EncodeRasterPdf(const QImage& picture, int xDotsPerInch, int yDotsPerInch, QIODevice& out, QString& error)
{
    RasterPdfPage page;
    const auto point = [](int dotsPerInch) { return 72.0 / (dotsPerInch > 0 ? dotsPerInch : 72); };
    page.width = picture.width() * point(xDotsPerInch);
    page.height = picture.height() * point(yDotsPerInch);
    page.title = QStringLiteral("Tarcza strzelecka");
    page.creator = ApplicationTitle();
    page.images.push_back({picture, picture.rect(), QRectF(0, 0, page.width, page.height)});
    const bool written = WriteRasterPdf(
        page, [&](const char* data, std::size_t size) { return out.write(data, qint64(size)) == qint64(size); });
    if (!written)
        error = out.errorString();
    return written;
}

} // namespace platform
