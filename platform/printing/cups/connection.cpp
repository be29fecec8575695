#include "platform/printing/cups/connection.h"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform::cups {
namespace {

// Why the spooler at host/port cannot be reached, as an errno value. libcups
// closes its sockets after a failed attempt, which leaves errno at EBADF, so
// the reason is found by trying once more with a plain socket. 0 when there
// is no number to give (a name that does not resolve, or it works now).
int connectError(const QByteArray& host, int port)
{
    const auto attempt = [](int family, const sockaddr* address, socklen_t length) {
        const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return errno;
        // Bounds the attempt on Linux, where the send timeout covers connect.
        timeval timeout{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        const int error = ::connect(fd, address, length) == 0 ? 0 : errno;
        ::close(fd);
        return error;
    };
    if (host.startsWith('/')) {
        sockaddr_un address{};
        if (std::size_t(host.size()) >= sizeof address.sun_path)
            return ENAMETOOLONG;
        address.sun_family = AF_LOCAL;
        std::memcpy(address.sun_path, host.constData(), std::size_t(host.size()));
        return attempt(AF_LOCAL, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    if (::getaddrinfo(host.constData(), QByteArray::number(port).constData(), &hints, &list) != 0)
        return 0;
    int error = 0;
    for (const addrinfo* entry = list; entry != nullptr; entry = entry->ai_next) {
        error = attempt(entry->ai_family, entry->ai_addr, entry->ai_addrlen);
        if (error == 0)
            break;
    }
    ::freeaddrinfo(list);
    return error;
}

} // namespace

Connection Connection::Open(const QByteArray& server, int* error)
{
    QByteArray host = server.isEmpty() ? QByteArray(cupsServer()) : server;
    int port = ippPort();
    // "host:port" names a port; a socket path or a bracketed IPv6
    // address without one does not.
    if (!host.startsWith('/')) {
        const qsizetype colon = host.lastIndexOf(':');
        const qsizetype bracket = host.lastIndexOf(']');
        if (colon > 0 && colon > bracket) {
            bool ok = false;
            const int given = host.mid(colon + 1).toInt(&ok);
            if (ok && given > 0 && given < 65536) {
                port = given;
                host.truncate(colon);
            }
        }
    }
    http_t* http = httpConnect2(host.constData(), port, nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr);
    if (error != nullptr)
        *error = http == nullptr ? connectError(host, port) : 0;
    return Connection(http);
}

Connection::Connection(Connection&& other) noexcept : http_(std::exchange(other.http_, nullptr)) {}

Connection::~Connection()
{
    if (http_ != nullptr)
        httpClose(http_);
}

QString SpoolerMessage()
{
    const char* text = cupsLastErrorString();
    if (text == nullptr || *text == '\0')
        return QStringLiteral("Printer selected is not valid");
    return QString::fromUtf8(text);
}

bool Failed(ipp_status_t status) { return status > IPP_STATUS_OK_CONFLICTING; }

} // namespace platform::cups
