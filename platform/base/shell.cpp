#include "platform/base/shell.h"

#include <QDesktopServices>

namespace platform {

namespace {
UrlOpener& installedOpener()
{
    static UrlOpener opener;
    return opener;
}
} // namespace

void SetUrlOpener(UrlOpener opener)
{
    installedOpener() = std::move(opener);
}

bool ShellExecute(QWidget* owner, const QString& verb, const QString& file, const QString& params,
                  const QString& dir, int showCmd)
{
    // The owner, parameters, directory and show command mean nothing to the
    // desktop's URL handler.
    (void)owner;
    (void)params;
    (void)dir;
    (void)showCmd;
    if (verb.compare(QLatin1String("open"), Qt::CaseInsensitive) != 0)
        return false;
    const QUrl url(file, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return false;
    if (installedOpener())
        return installedOpener()(url);
    return QDesktopServices::openUrl(url);
}

} // namespace platform
