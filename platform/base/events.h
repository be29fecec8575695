// Event dispatch services shared by the controls, the application object and
// the printer: the message pump, and the route of an error that leaves an
// event handler.
#pragma once

#include "platform/base/sysutils.h"

#include <functional>

namespace platform {

// Takes and dispatches every event waiting for this thread (user input
// included, so handlers can run nested), and returns when none is left.
void ProcessMessages();

// What happens to an error that leaves an event handler: by default the
// application's error box (installed by TApplication); replaceable for tests.
using ExceptionHandler = std::function<void(const Exception&)>;
void SetExceptionHandler(ExceptionHandler handler);
// Shows `error` through the installed handler.
void HandleException(const Exception& error);

// Runs an event handler so that no error crosses Qt's own frames: a platform
// error goes to HandleException, as do memory exhaustion and any other C++
// error (with their own messages).
void RunHandler(const std::function<void()>& handler);

} // namespace platform
