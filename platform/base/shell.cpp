#include "platform/base/shell.h"

#include <QDesktopServices>

namespace platform {

namespace {
class DesktopUrlOpener final : public UrlOpener {
public:
    bool Open(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};
} // namespace

template <>
std::shared_ptr<UrlOpener> DefaultService<UrlOpener>()
{
    static const std::shared_ptr<UrlOpener> opener = std::make_shared<DesktopUrlOpener>();
    return opener;
}

bool OpenWebAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return false;
    return CurrentService<UrlOpener>()->Open(url);
}

} // namespace platform
