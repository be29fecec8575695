// The pieces of the program's Polish messages that every part shares: a
// count with its noun in the right form, and outside text (a file name, a
// queue name, a value typed on the command line) made safe to show on a
// terminal.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace platform {

// The form of a Polish noun after the number n: `one` for 1 ("tarcza"),
// `few` when n ends in 2 to 4 but not in 12 to 14 ("tarcze"), `many`
// otherwise ("tarcz"): 1 tarcza, 2 tarcze, 5 tarcz, 12 tarcz, 22 tarcze,
// 112 tarcz. Negative numbers take the form of their magnitude.
QString PluralForm(std::int64_t n, const QString& one, const QString& few, const QString& many);

// "n noun" in that form: CountText(2, "tarcza", "tarcze", "tarcz") is
// "2 tarcze".
QString CountText(std::int64_t n, const QString& one, const QString& few, const QString& many);

// Outside text as a message shows it, with nothing a terminal would act on:
// C0 controls as \a \b \t \n \v \f \r or \xNN, DEL as \x7f, C1 controls,
// the bidirectional overrides and the line and paragraph separators as
// \u{NNNN}, a byte that was not UTF-8 (see ArgumentText) as \xNN, and any
// other lone surrogate as \u{NNNN}. Everything else is kept as it is.
QString Shown(const QString& text);

// A command-line argument as text: UTF-8, with each byte that is not part
// of valid UTF-8 kept as the lone surrogate U+DC80 + byte, so that Shown
// can name it and ArgumentBytes can give the bytes back.
QString ArgumentText(const QByteArray& bytes);

// The bytes of a text made by ArgumentText (UTF-8, the kept bytes restored):
// what to hand the system as a file name.
QByteArray ArgumentBytes(const QString& text);

} // namespace platform
