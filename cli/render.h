// Renders a target to a PNG or PDF file.
#pragma once

#include "cli/options.h"

namespace cli {

// Sets the application title as the program does at start-up (the credit
// line names it), renders, and writes the file. On failure returns false
// with the renderer's or the writer's message.
bool RenderToFile(const RenderOptions& options, QString& error);

// Writes a picture as a one-page PDF whose page is the picture at `dpi`.
bool WritePdf(const QImage& picture, const QString& fileName, int dpi, QString& error);

} // namespace cli
