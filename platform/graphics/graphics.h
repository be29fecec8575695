// The platform's graphics, for code that uses most of it: colours, fonts,
// the canvas and the bitmap. Each has a header of its own.
#pragma once

#include "platform/base/sysutils.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/colours.h"
#include "platform/graphics/fonts.h"
#include "platform/raster/picture_memory.h"
