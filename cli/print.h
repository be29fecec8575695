// tarcza --print and --calibrate: the sheets, the pixel target and the
// calibration sheet on a CUPS queue through the window's printer object, and
// the calibrations stored for the queues.
#pragma once

#include "cli/options.h"

#include <QString>

namespace cli {

// Prints what the options ask for (a sheet of faces, the calibration sheet
// or the pixel target) on their queue. Returns 0, or the exit code with
// `error` set: 1 when the queue is not there, the spooler cannot be reached
// or refuses the job, or the sheet does not fit the printable area; 2 for a
// built-in face that is not there or a length that is out of range at the
// printer's resolution.
int PrintToQueue(const RenderOptions& options, QString& error);

// Stores what was measured for the queue (it must be one the spooler has)
// or removes it; `report` says what was done. The exit code, with `error`
// set on failure.
int Calibrate(const CalibrateRequest& request, QString& report, QString& error);

} // namespace cli
