// The sheet window's picture of its sheet: the paper, the part a printer
// cannot print shaded along its edges, and the faces and marks as they will
// print, drawn by the same painter code as the command line's PNG. Zoomed
// to fit the widget, or at true size (a millimetre on the screen a
// millimetre, from the screen's physical size; where that is not known, a
// scale bar says how large a millimetre is). A batch or a tiled face shows
// one page at a time, with a page switcher.
#pragma once

#include "renderer/sheet.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace sheetwindow {

// A screen's size as the system reports it: in device-independent pixels
// and in millimetres.
struct ScreenSize {
    QSizeF pixels;
    QSizeF millimetres;
};

// Device-independent pixels a millimetre on `screen`, the mean of both
// axes; none where its size is not known: none given, one of less than a
// centimetre, or one a platform makes up when it knows none (Qt's own of
// 100 dpi, the X server's of 96 dpi, to the half millimetre).
std::optional<double> PixelsPerMmOf(const ScreenSize& screen);

class SheetPreview : public QWidget {
    Q_OBJECT
public:
    enum class Zoom { Fit, TrueSize };

    explicit SheetPreview(QWidget* parent = nullptr);
    ~SheetPreview() override;

    // The pages to show; `printableMm`, in the sheet's millimetres, is what
    // the chosen printer can print (empty: no printer, nothing shaded). The
    // page shown stays where it can.
    void SetPages(std::vector<renderer::SheetLayout> pages, QRectF printableMm = {});
    // In place of a sheet, why there is none (a sheet that does not fit).
    void SetMessage(const QString& message);

    Zoom CurrentZoom() const;
    void SetZoom(Zoom zoom);

    int PageCount() const;
    int CurrentPage() const; // from 0
    void SetCurrentPage(int page);

    // Screen pixels (device-independent) a millimetre at true size; none
    // when the screen's physical size is not known.
    std::optional<double> TrueSizePixelsPerMm() const;
    // The screen's size to go by instead of the widget's screen's (none:
    // that screen's again), for a platform that cannot tell one.
    void SetScreenSize(std::optional<ScreenSize> screen);

    // The pixels a millimetre of the page as it is shown now: fitted to the
    // widget, or at true size (where the screen's size is not known, at its
    // logical resolution); 0 when no page is shown.
    double ShownPixelsPerMm() const;
    // Where the page's paper was last drawn, in this widget's coordinates;
    // empty before it was.
    QRectF ShownPaper() const;

    // Page `page` as the preview draws it at `pixelsPerMm`, the shading
    // included: what the widget shows at that scale. Inside the printable
    // area it is the command line's picture of the page at that scale
    // (cli::SheetPictureAtScale), pixel for pixel. A null image for a page
    // that is not there, a scale that is not above 0, or a picture too
    // large for memory.
    QImage PagePicture(int page, double pixelsPerMm) const;

signals:
    void pageChanged(int page);
    void zoomChanged(Zoom zoom);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showPage();
    void showZoom();
    void showScale();

    struct State;
    State* state_;
};

} // namespace sheetwindow
