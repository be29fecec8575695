// Renders a target, or a sheet of faces, to a file.
#pragma once

#include "cli/options.h"

namespace cli {

// Sets the application title as the program does at start-up (the credit
// line names it), renders, and writes the output. Returns the exit code:
// 0 when it is written; 1 when drawing or writing fails or the faces do not
// fit the sheet; 2 when a face named on the command line is not there. On
// failure `error` says why.
int RenderToFile(const RenderOptions& options, QString& error);

} // namespace cli
