// The desktop's shell services: opening a web address with the desktop's
// URL handler (no command shell is involved).
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace platform {

inline constexpr int SW_SHOW = 5;

// Opens `file` with `verb`. Only "open" of a web address (http or https) is
// offered; anything else opens nothing. True when the desktop took the
// address; callers may ignore it.
bool ShellExecute(QWidget* owner, const QString& verb, const QString& file, const QString& params,
                  const QString& dir, int showCmd);

// What opens a web address: the desktop's URL handler by default;
// replaceable for tests. An empty opener restores the default.
using UrlOpener = std::function<bool(const QUrl& url)>;
void SetUrlOpener(UrlOpener opener);

} // namespace platform
