#include "platform/printing/cups/destination.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

namespace platform::cups {

Destination::Destination(http_t* http, const QString& name)
{
    dest_ = cupsGetNamedDest(http, name.toUtf8().constData(), nullptr);
    if (dest_ != nullptr)
        info_ = cupsCopyDestInfo(http, dest_);
}

Destination::~Destination()
{
    if (info_ != nullptr)
        cupsFreeDestInfo(info_);
    if (dest_ != nullptr)
        cupsFreeDests(1, dest_);
}

std::optional<int> Destination::IntegerDefault(http_t* http, const char* option) const
{
    if (const char* value = cupsGetOption(option, dest_->num_options, dest_->options)) {
        char* end = nullptr;
        errno = 0;
        const long parsed = std::strtol(value, &end, 10);
        if (end != value && *end == '\0' && errno == 0 && parsed >= INT32_MIN && parsed <= INT32_MAX)
            return static_cast<int>(parsed);
    }
    ipp_attribute_t* attribute = cupsFindDestDefault(http, dest_, info_, option);
    if (attribute != nullptr &&
        (ippGetValueTag(attribute) == IPP_TAG_INTEGER || ippGetValueTag(attribute) == IPP_TAG_ENUM))
        return ippGetInteger(attribute, 0);
    return std::nullopt;
}

DeviceSettings Destination::Settings(http_t* http) const
{
    DeviceSettings settings;
    // The field is 16 bits; a queue's default beyond it is taken as the most.
    const int copies = IntegerDefault(http, "copies").value_or(1);
    settings.copies = static_cast<std::int16_t>(std::clamp(copies, 1, 32767));
    const int orientation = IntegerDefault(http, "orientation-requested").value_or(IPP_ORIENT_PORTRAIT);
    settings.orientation = orientation == IPP_ORIENT_LANDSCAPE || orientation == IPP_ORIENT_REVERSE_LANDSCAPE
                               ? TPrinterOrientation::poLandscape
                               : TPrinterOrientation::poPortrait;
    return settings;
}

std::optional<Media> Destination::DefaultMedia(http_t* http) const
{
    cups_size_t media{};
    ipp_attribute_t* column = cupsFindDestDefault(http, dest_, info_, "media-col");
    if (column != nullptr && ippGetValueTag(column) == IPP_TAG_BEGIN_COLLECTION) {
        ipp_t* collection = ippGetCollection(column, 0);
        ipp_attribute_t* size = ippFindAttribute(collection, "media-size", IPP_TAG_BEGIN_COLLECTION);
        if (size != nullptr) {
            ipp_t* dimensions = ippGetCollection(size, 0);
            ipp_attribute_t* x = ippFindAttribute(dimensions, "x-dimension", IPP_TAG_INTEGER);
            ipp_attribute_t* y = ippFindAttribute(dimensions, "y-dimension", IPP_TAG_INTEGER);
            if (x != nullptr && y != nullptr) {
                cups_size_t found{};
                found.width = ippGetInteger(x, 0);
                found.length = ippGetInteger(y, 0);
                const auto margin = [&](const char* name, int& value) {
                    ipp_attribute_t* attribute = ippFindAttribute(collection, name, IPP_TAG_INTEGER);
                    if (attribute == nullptr)
                        return false;
                    value = ippGetInteger(attribute, 0);
                    return true;
                };
                const bool margins =
                    margin("media-left-margin", found.left) && margin("media-right-margin", found.right) &&
                    margin("media-top-margin", found.top) && margin("media-bottom-margin", found.bottom);
                cups_size_t database{};
                if (!margins && cupsGetDestMediaBySize(http, dest_, info_, found.width, found.length,
                                                       CUPS_MEDIA_FLAGS_DEFAULT, &database)) {
                    found.left = database.left;
                    found.right = database.right;
                    found.top = database.top;
                    found.bottom = database.bottom;
                }
                media = found;
            }
        }
    }
    if (media.width <= 0 && !cupsGetDestMediaDefault(http, dest_, info_, CUPS_MEDIA_FLAGS_DEFAULT, &media))
        return std::nullopt;
    const Media sheet{media.width, media.length, media.left, media.right, media.top, media.bottom};
    if (!MakesPage(sheet))
        return std::nullopt;
    return sheet;
}

Resolution Destination::DefaultResolution(http_t* http) const
{
    constexpr int most = 100000;
    ipp_attribute_t* resolution = cupsFindDestDefault(http, dest_, info_, "printer-resolution");
    if (resolution == nullptr || ippGetValueTag(resolution) != IPP_TAG_RESOLUTION)
        return Resolution{};
    int y = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    int x = ippGetResolution(resolution, 0, &y, &units);
    // Anything outside 1 to 100000 per centimetre is outside that range
    // per inch as well; it is left out before the conversion, which could
    // not hold it.
    if (x <= 0 || y <= 0 || x > most || y > most)
        return Resolution{};
    if (units == IPP_RES_PER_CM) {
        x = int(x * 2.54 + 0.5);
        y = int(y * 2.54 + 0.5);
    }
    if (x > most || y > most)
        return Resolution{};
    return Resolution{x, y};
}

} // namespace platform::cups
