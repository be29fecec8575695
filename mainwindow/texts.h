// The main window's own Polish texts, kept together.
#pragma once

#include <QString>

namespace mainwindow {

inline QString GroupCaption() { return QStringLiteral("Ustawienia"); }
inline QString SpacingCaption() { return QStringLiteral("Odstęp pomiędzy liniami:"); }
inline QString SideCaption() { return QStringLiteral("Bok:"); }
inline QString ResolutionCaption() { return QStringLiteral("Rozdzielczość drukarki:"); }
inline QString NoPageSize() { return QStringLiteral("<brak danych>"); }
inline QString ScoringCaption() { return QStringLiteral("Punktacja:"); }
inline QString StepCaption() { return QStringLiteral("Skok:"); }
inline QString FilledCaption() { return QStringLiteral("Rozmiar pola zapełnionego:"); }
inline QString LineColourCaption() { return QStringLiteral("Kolor linii:"); }
inline QString BackColourCaption() { return QStringLiteral("Kolor tła:"); }
inline QString FontColourCaption() { return QStringLiteral("Kolor czcionki:"); }
inline QString CopiesCaption() { return QStringLiteral("Liczba kopii"); }
inline QString GenerateCaption() { return QStringLiteral("Generuj"); }
inline QString PrintCaption() { return QStringLiteral("Drukuj"); }

// The credit lines: what the program is, where to write, and its home page.
inline QString CreditAuthor() { return QStringLiteral("Rysownik tarcz strzeleckich"); }
inline QString CreditContact() { return QStringLiteral("Pisz: tarcze@example.org"); }

// The home page: the link opens the address, its label shows the host name.
inline QString HomePageAddress() { return QStringLiteral("https://tarcze.example.org/"); }

} // namespace mainwindow
