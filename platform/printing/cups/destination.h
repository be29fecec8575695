// A queue of the CUPS spooler as a destination: its default settings, its
// default media and its resolution, read through an open connection.
#pragma once

#include "platform/printing/page_geometry.h"
#include "platform/printing/printers.h"

#include <cups/cups.h>

#include <QString>

#include <optional>

namespace platform::cups {

// A queue's destination and its details, as the spooler on `http` gives
// them. Each question is asked through the connection it is given.
class Destination {
public:
    Destination(http_t* http, const QString& name);
    Destination(const Destination&) = delete;
    Destination& operator=(const Destination&) = delete;
    ~Destination();

    // False when the spooler has no such queue or gives no details of it.
    explicit operator bool() const { return dest_ != nullptr && info_ != nullptr; }
    cups_dest_t* dest() const { return dest_; }
    cups_dinfo_t* info() const { return info_; }

    // An integer default: the destination's own option first (the user's
    // lpoptions), then the queue's "-default" attribute.
    std::optional<int> IntegerDefault(http_t* http, const char* option) const;

    // The queue's default copy count and orientation. The copy count is
    // taken into 1 to 32767, the 16-bit field's range; any orientation but
    // landscape or reverse landscape is portrait.
    DeviceSettings Settings(http_t* http) const;

    // The queue's default media with its margins (media-col-default; the
    // margins from the media database when it gives none), or, for a
    // printer that gives no media, the one libcups takes for the default.
    // Nothing when there is none or it makes no page.
    std::optional<Media> DefaultMedia(http_t* http) const;

    // The queue's default resolution (printer-resolution-default), in
    // pixels per inch; 300 x 300 when it gives none, or none of 1 to 100000.
    Resolution DefaultResolution(http_t* http) const;

private:
    cups_dest_t* dest_ = nullptr;
    cups_dinfo_t* info_ = nullptr;
};

} // namespace platform::cups
