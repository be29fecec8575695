// The shooting-target renderer.
#pragma once

#include "platform/graphics/graphics.h"
#include "renderer/target.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace renderer {

// Renders one complete target as a new side x side picture, one length unit
// of the target to one pixel: the background, the heading centred near the
// top, the credit line flush with the bottom-right corner, and the rings
// around the centre, outermost first, each labelled with its points value at
// four compass points unless it is worth exactly 100.
//
// Nothing is validated. Failures are the platform's errors: step 0 raises
// EZeroDivide (or EInvalidOp when scoring is 0 too), a picture that cannot be
// had raises EOutOfResources.
std::unique_ptr<platform::TBitmap> DrawTarget(const Target& target);

// The credit line drawn in the bottom-right corner.
QString CreditLine();

} // namespace renderer
