// The connection to the CUPS spooler, and what to say when it fails: why the
// spooler cannot be reached, or the spooler's own message.
#pragma once

#include <cups/cups.h>

#include <QByteArray>
#include <QString>

namespace platform::cups {

// A connection to the spooler at `server`: a socket path or host[:port], the
// environment's spooler (CUPS_SERVER, client.conf) when empty.
class Connection {
public:
    // Null when the spooler cannot be reached; `error` then gets the errno
    // value that says why (0 when there is none to give), and 0 otherwise.
    static Connection Open(const QByteArray& server, int* error = nullptr);

    Connection(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection& operator=(Connection&&) = delete;
    ~Connection();

    explicit operator bool() const { return http_ != nullptr; }
    http_t* get() const { return http_; }

private:
    explicit Connection(http_t* http) : http_(http) {}
    http_t* http_;
};

// What the spooler said last, as the text of an error; the platform's
// "Printer selected is not valid" when it said nothing.
QString SpoolerMessage();

// True when the spooler's answer refuses the request.
bool Failed(ipp_status_t status);

} // namespace platform::cups
