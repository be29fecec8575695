#include "sheetwindow/preview_texts.h"

namespace sheetwindow {

QString FitZoomCaption() { return QStringLiteral("Dopasu&j"); }

QString FitZoomTip() { return QStringLiteral("Pokazuje cały arkusz w oknie (Ctrl+0)"); }

QString TrueSizeZoomCaption() { return QStringLiteral("&100 %"); }

QString TrueSizeZoomTip() { return QStringLiteral("Prawdziwy rozmiar: milimetr na ekranie to milimetr (Ctrl+1)"); }

QString PreviousPageCaption() { return QStringLiteral("P&oprzednia"); }

QString PreviousPageTip() { return QStringLiteral("Pokazuje poprzednią stronę arkusza (PageUp)"); }

QString NextPageCaption() { return QStringLiteral("Nas&tępna"); }

QString NextPageTip() { return QStringLiteral("Pokazuje następną stronę arkusza (PageDown)"); }

QString PageOfPages(int page, int pages) { return QStringLiteral("Strona %1 z %2").arg(page).arg(pages); }

QString PageNumberTip() { return QStringLiteral("Która strona arkusza jest pokazana i ile ich jest"); }

QString SheetTip()
{
    return QStringLiteral("Arkusz tak, jak zostanie wydrukowany; szare brzegi są poza zasięgiem drukarki");
}

QString ScreenSizeUnknown() { return QStringLiteral("Ekran nie podaje swojego rozmiaru: skalę pokazuje miarka"); }

QString ScreenSizeUnknownTip()
{
    return QStringLiteral("System nie zna fizycznego rozmiaru ekranu, więc 100 % jest tylko przybliżeniem");
}

QString ScaleBarTip() { return QStringLiteral("Miarka: tyle na ekranie ma pokazana długość arkusza"); }

QString SheetTooLargeToShow() { return QStringLiteral("Arkusz jest za duży, by go pokazać w tej skali."); }

} // namespace sheetwindow
