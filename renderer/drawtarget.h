// The shooting-target renderer.
#pragma once

#include "platform/graphics/graphics.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace renderer {

// Renders one complete target as a new Side x Side picture: the background,
// the heading centred near the top, the credit line flush with the
// bottom-right corner, and Round(Scoring / Step) concentric rings of radius
// i x Spacing around the centre, ring i worth Scoring - (i - 1) x Step points
// and filled when i <= FilledRings, each labelled at four compass points
// unless it is worth exactly 100.
//
// Nothing is validated. Failures are the platform's errors: Step 0 raises
// EZeroDivide (or EInvalidOp when Scoring is 0 too), a picture that cannot be
// had raises EOutOfResources.
std::unique_ptr<platform::TBitmap> DrawTarget(const QString& Heading, std::int32_t Side, std::int32_t Spacing,
                                              std::int32_t Step, std::int32_t Scoring, std::int32_t FilledRings,
                                              platform::TColor BackColor, platform::TColor LineColor,
                                              platform::TColor FontColor);

// The credit line drawn in the bottom-right corner.
QString CreditLine();

namespace detail {
// Above this many rings the renderer leaves out the rings that cannot show.
// Tests raise it to compare against drawing every ring.
std::int32_t& RingSkipThreshold();
} // namespace detail

} // namespace renderer
