// Picture memory: the pixels of a fresh picture, cheap to touch first (see
// raster.h for the rule this folder's code keeps).
#pragma once

#include <QImage>

#include <cstdint>

namespace platform {

// A 32-bit RGB image of the given size whose memory the kernel may back with
// huge pages (cheap first touch). Refuses sizes beyond the memory that can be
// had with EOutOfResources. Both sides must be above 0.
QImage AllocatePicture(std::int32_t width, std::int32_t height);

} // namespace platform
