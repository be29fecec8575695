// A print job on the CUPS spooler: one PDF document uploaded to a queue.
#pragma once

#include "platform/printing/printers.h"

#include <QByteArray>
#include <QString>

namespace platform::cups {

// Uploads `pdf` to the queue `printer` of the spooler at `server` (the
// environment's when empty) as a job named `title`, with the copy count
// (below 1: one copy, which the spooler would refuse otherwise) and the
// orientation of `settings`. Pending window messages run between the parts
// of the upload.
//
// Raises EOSError with the errno value when the spooler cannot be reached,
// or when the connection breaks without the spooler having refused; EPrinter
// with the spooler's message when it refuses the job or has no such queue.
// A job that was opened but not completed is cancelled.
void SubmitJob(const QByteArray& server, const QString& printer, const DeviceSettings& settings, const QString& title,
               const QByteArray& pdf);

} // namespace platform::cups
