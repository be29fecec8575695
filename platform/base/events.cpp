#include "platform/base/events.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>
#include <QtDebug>

#include <new>

namespace platform {

void ProcessMessages()
{
    QAbstractEventDispatcher* dispatcher = QThread::currentThread()->eventDispatcher();
    if (dispatcher == nullptr)
        return;
    // One pass can leave window-system events behind; go on until a pass
    // finds nothing to do.
    do {
        QCoreApplication::sendPostedEvents();
    } while (dispatcher->processEvents(QEventLoop::AllEvents));
}

namespace {
class LoggedErrors final : public ErrorHandler {
public:
    void Handle(const Exception& error) override { qWarning("%s", qPrintable(error.Message())); }
};
} // namespace

template <>
std::shared_ptr<ErrorHandler> DefaultService<ErrorHandler>()
{
    static const std::shared_ptr<ErrorHandler> handler = std::make_shared<LoggedErrors>();
    return handler;
}

void HandleException(const Exception& error) { CurrentService<ErrorHandler>()->Handle(error); }

void RunHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Exception& error) {
        HandleException(error);
    } catch (const std::bad_alloc&) {
        HandleException(EOutOfResources());
    } catch (const std::exception& error) {
        HandleException(Exception(QString::fromLocal8Bit(error.what())));
    }
}

} // namespace platform
