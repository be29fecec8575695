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

// Makes ready the memory of a picture of the given size that is about to be
// asked for: it is mapped now and its pages are faulted in on a thread of
// their own while the caller goes on; the next AllocatePicture of that size
// takes it over, done or not. Does nothing for pictures under 16 MB, where
// AllocatePicture would refuse the size (it then says so itself) or where
// memory of that size is already spare.
void PreparePicture(std::int32_t width, std::int32_t height);

} // namespace platform
