#include "sheetwindow/preview_texts.h"

#include "platform/base/translation.h"

namespace sheetwindow {

// The texts in the user's language; the context is the layer's, "sheetwindow".
using platform::Translate;

QString FitZoomCaption() { return Translate("sheetwindow", "Dopasu&j"); }

QString FitZoomTip() { return Translate("sheetwindow", "Pokazuje cały arkusz w oknie (Ctrl+0)"); }

QString TrueSizeZoomCaption() { return Translate("sheetwindow", "&100 %"); }

QString TrueSizeZoomTip()
{
    return Translate("sheetwindow", "Prawdziwy rozmiar: milimetr na ekranie to milimetr (Ctrl+1)");
}

QString PreviousPageCaption() { return Translate("sheetwindow", "P&oprzednia"); }

QString PreviousPageTip() { return Translate("sheetwindow", "Pokazuje poprzednią stronę arkusza (PageUp)"); }

QString NextPageCaption() { return Translate("sheetwindow", "Nas&tępna"); }

QString NextPageTip() { return Translate("sheetwindow", "Pokazuje następną stronę arkusza (PageDown)"); }

QString PageOfPages(int page, int pages) { return Translate("sheetwindow", "Strona %1 z %2").arg(page).arg(pages); }

QString PageNumberTip() { return Translate("sheetwindow", "Która strona arkusza jest pokazana i ile ich jest"); }

QString SheetTip()
{
    return Translate("sheetwindow", "Arkusz tak, jak zostanie wydrukowany; szare brzegi są poza zasięgiem drukarki");
}

QString ScreenSizeUnknown()
{
    return Translate("sheetwindow", "Ekran nie podaje swojego rozmiaru: skalę pokazuje miarka");
}

QString ScreenSizeUnknownTip()
{
    return Translate("sheetwindow", "System nie zna fizycznego rozmiaru ekranu, więc 100 % jest tylko przybliżeniem");
}

QString ScaleBarTip() { return Translate("sheetwindow", "Miarka: tyle na ekranie ma pokazana długość arkusza"); }

QString SheetTooLargeToShow() { return Translate("sheetwindow", "Arkusz jest za duży, by go pokazać w tej skali."); }

} // namespace sheetwindow
