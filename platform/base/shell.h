// The desktop's URL handler: opening a web address (no command shell is
// involved), as a service (see services.h).
#pragma once

#include "platform/base/services.h"

#include <QString>
#include <QUrl>

#include <memory>

namespace platform {

// What opens a web address. The default is the desktop's URL handler.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // True when the address was taken.
    virtual bool Open(const QUrl& url) = 0;
};
template <>
std::shared_ptr<UrlOpener> DefaultService<UrlOpener>();

// Opens a web address (http or https with a host) with the desktop's
// handler; anything else opens nothing. True when the desktop took the
// address; callers may ignore it.
bool OpenWebAddress(const QString& address);

} // namespace platform
