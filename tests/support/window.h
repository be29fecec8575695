// The application object as the program sets it up, with recorded sound and
// message boxes, for tests of the main window. The forms it made and the
// module's printer object go with it.
#pragma once

#include "mainwindow/module.h"
#include "platform/widgets/application.h"
#include "renderer/texts.h"
#include "tests/support/services.h"

#include <QApplication>
#include <QColorDialog>
#include <QTimer>

#include <functional>

namespace testsupport {

class ApplicationScope {
public:
    ApplicationScope() { application.SetTitle(renderer::ApplicationTitleText()); }
    ~ApplicationScope()
    {
        application.DestroyForms();
        mainwindow::TargetPrinter.reset();
    }
    ApplicationScope(const ApplicationScope&) = delete;
    ApplicationScope& operator=(const ApplicationScope&) = delete;

    platform::TApplication application;
    RecordedServices services;

    QStringList BoxTexts() const { return services.BoxTexts(); }
};

// Runs `act` on the colour dialog as soon as it is open (from inside its own
// modal loop).
inline void onColourDialog(std::function<void(QColorDialog&)> act, int attempts = 200)
{
    QTimer::singleShot(0, [act = std::move(act), attempts] {
        if (auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
            act(*dialog);
            return;
        }
        if (attempts > 0)
            onColourDialog(act, attempts - 1);
    });
}

} // namespace testsupport
