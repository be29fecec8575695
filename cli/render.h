// Renders a target to a PNG or PDF file.
#pragma once

#include "cli/options.h"

namespace cli {

// Sets the application title as the program does at start-up (the credit
// line names it), renders, and writes the file. On failure returns false
// with the renderer's or the writer's message.
bool RenderToFile(const RenderOptions& options, QString& error);

} // namespace cli
