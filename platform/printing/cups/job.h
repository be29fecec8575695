// A print job on the CUPS spooler: one PDF document uploaded to a queue.
#pragma once

#include "platform/files/picture_deflate.h"
#include "platform/printing/printers.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace platform::cups {

// Uploads `pdf` to the queue `printer` of the spooler at `server` (the
// environment's when empty) as a job named `title`, with the copy count
// (below 1: one copy, which the spooler would refuse otherwise) and the
// orientation of `settings`, and when `settings` asks for it, no scaling
// (print-scaling=none, fit-to-page=false). Pending window messages run
// between the parts of the upload.
//
// Raises EOSError with the errno value when the spooler cannot be reached,
// or when the connection breaks without the spooler having refused; EPrinter
// with the spooler's message when it refuses the job or has no such queue.
// A job that was opened but not completed is cancelled.
void SubmitJob(const QByteArray& server, const QString& printer, const DeviceSettings& settings, const QString& title,
               const QByteArray& pdf);

// Writes a document through `write`, which takes it piece by piece and
// returns false once the upload has failed; the writer then stops.
using DocumentWriter = std::function<void(const ByteSink& write)>;

// The same, the PDF written while it is uploaded: the upload goes on in the
// spooler while the rest is made, and only a part is held at a time. A
// writer that raises stops the job, which is cancelled, and its exception
// goes on.
void SubmitJob(const QByteArray& server, const QString& printer, const DeviceSettings& settings, const QString& title,
               const DocumentWriter& document);

} // namespace platform::cups
