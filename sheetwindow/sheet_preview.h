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
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace sheetwindow {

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

    // Page `page` as the preview draws it at `pixelsPerMm`, the shading
    // included: what the widget shows at that scale.
    QImage PagePicture(int page, double pixelsPerMm) const;

signals:
    void pageChanged(int page);
    void zoomChanged(Zoom zoom);

private:
    struct State;
    State* state_;
};

} // namespace sheetwindow
