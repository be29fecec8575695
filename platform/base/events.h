// Event dispatch services shared by the controls, the application object and
// the printer: the message pump, and the route of an error that leaves an
// event handler.
#pragma once

#include "platform/base/services.h"
#include "platform/base/sysutils.h"

#include <functional>
#include <memory>

namespace platform {

// Takes and dispatches every event waiting for this thread (user input
// included, so handlers can run nested), and returns when none is left.
void ProcessMessages();

// What happens to an error that leaves an event handler (a service: see
// services.h). The application object installs its error box while it
// exists; without one the error is written to the log.
class ErrorHandler {
public:
    virtual ~ErrorHandler() = default;
    virtual void Handle(const Exception& error) = 0;
};
template <>
std::shared_ptr<ErrorHandler> DefaultService<ErrorHandler>();

// Shows `error` through the handler in force.
void HandleException(const Exception& error);

// Runs an event handler so that no error crosses Qt's own frames: a platform
// error goes to HandleException, as do memory exhaustion and any other C++
// error (with their own messages).
void RunHandler(const std::function<void()>& handler);

} // namespace platform
