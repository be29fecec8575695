// The sheet preview's own Polish texts: its zoom and page controls, their
// tooltips, and what it says in place of a sheet it cannot show. One
// function each; all of them are written in preview_texts.cpp.
#pragma once

#include <QString>

namespace sheetwindow {

// The zoom buttons and their tooltips.
QString FitZoomCaption();
QString FitZoomTip();
QString TrueSizeZoomCaption();
QString TrueSizeZoomTip();

// The page switcher: its buttons, their tooltips, and "Strona 2 z 5".
QString PreviousPageCaption();
QString PreviousPageTip();
QString NextPageCaption();
QString NextPageTip();
QString PageOfPages(int page, int pages);
QString PageNumberTip();

// The sheet's tooltip: what it shows.
QString SheetTip();
// Said at "100 %" when the screen does not tell its size.
QString ScreenSizeUnknown();
QString ScreenSizeUnknownTip();
// The scale bar's tooltip.
QString ScaleBarTip();
// In place of a sheet too large to be pictured at the scale asked for.
QString SheetTooLargeToShow();

} // namespace sheetwindow
