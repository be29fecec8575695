// A job's one page: written by Qt as a PDF document in memory, or, when it
// holds only pictures copied one to one, as a document of its own made while
// it is uploaded.
#pragma once

#include "platform/files/raster_pdf.h"
#include "platform/printing/page_geometry.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class QBuffer;
class QPaintDevice;
class QPainter;
class QPdfWriter;

namespace platform::cups {

class PageWarningFilter;

// A part of a picture put on the page one image pixel to one printer pixel,
// its top-left corner at `at` in printer pixels of the printable area.
struct PlacedImage {
    QPoint at;
    QImage image;
    QRect source;
};

// A page that holds nothing but placed images, as the document that
// WriteRasterPdf writes: the sheet's exact size, each image at its place.
// The same page painted on a PdfPage looks the same.
RasterPdfPage ImagesPage(const PageGeometry& page, const QString& title, const std::vector<PlacedImage>& images);

// The page is open from construction to Finish or destruction. Its PDF page
// is the sheet; the painter draws in printer pixels with the origin at the
// printable area's corner. While any page is open, Qt's warning about
// composition modes, which its PDF engine gives at every copy in source mode
// and draws as an opaque image anyway, is dropped from the log.
class PdfPage {
public:
    // A page of `page`'s sheet at its resolution, in a document named `title`.
    PdfPage(const PageGeometry& page, const QString& title);
    PdfPage(const PdfPage&) = delete;
    PdfPage& operator=(const PdfPage&) = delete;
    ~PdfPage();

    // Valid until the page is finished.
    QPainter& Painter() { return *painter_; }
    // Paints a placed image as the canvas copies a picture.
    void Paint(const PlacedImage& image);
    // The device whose metrics text on the page uses; null once finished.
    QPaintDevice* Device() const;

    // Ends the page and the document and gives the document, its page box
    // set to the sheet's exact size (SetExactMediaBox).
    QByteArray Finish();

private:
    void close();

    PageGeometry page_;
    // Declared so that, should the constructor fail half-way, they go in
    // the order that closing takes: the painter, the writer, then the
    // filter (the writer's last words are filtered too), the buffer.
    QByteArray pdf_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<PageWarningFilter> filter_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
};

} // namespace platform::cups
