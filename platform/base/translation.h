// The language of the program's texts. Polish is the language they are
// written in; a translation file (rysownik-tarcz_LANGUAGE.qm in the
// translations folder of a data folder) puts another in its place when the
// user's locale asks for it, as Qt reads the locale
// (QLocale::system().uiLanguages(): LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
// The C and POSIX locales, Polish, and a language without a translation
// keep the Polish texts. The choice is made once, on the first text asked
// for, and needs no application object.
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>

namespace platform {

// The text in the chosen language: its translation in `context`, or the
// Polish `source` itself. With a count n (n >= 0) the translation's form
// for n is taken and "%n" is replaced by n ("%Ln" by n as the language
// writes numbers).
QString Translate(const char* context, const char* source, const char* disambiguation = nullptr, std::int64_t n = -1);

// Whether the texts are translated (false: the Polish texts as written).
bool TextsTranslated();

// The locale the texts write their numbers in: Polish ("155,5"), or the
// translation's language ("155.5").
QLocale TextLocale();

// n and its noun: in Polish, n and the form PluralForm picks of `one`,
// `few` and `many`; in a translation, `translated` (a Translate with the
// count n).
QString CountedText(std::int64_t n, const QString& translated, const QString& one, const QString& few,
                    const QString& many);

// Puts Qt's own translation of its dialogs and buttons (qtbase_LANGUAGE.qm
// from Qt's translations folder) in force in the application object for
// the chosen language: Polish while the texts are Polish. Returns whether
// one was found. Needs the application object; its life is the object's.
bool InstallToolkitTranslation();

} // namespace platform
