#include "platform/widgets/msgbox.h"

#include <QMessageBox>

namespace platform {

namespace {

class QtMessageBoxes final : public MessageBoxService {
public:
    void Show(QWidget* owner, const QString& text, const QString& caption) override
    {
        QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, owner);
        // The texts come from errors and the outside world: never markup.
        box.setTextFormat(Qt::PlainText);
        box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
        box.exec();
    }
};

} // namespace

template <>
std::shared_ptr<MessageBoxService> DefaultService<MessageBoxService>()
{
    static const std::shared_ptr<MessageBoxService> boxes = std::make_shared<QtMessageBoxes>();
    return boxes;
}

void MessageBox(QWidget* owner, const QString& text, const QString& caption)
{
    CurrentService<MessageBoxService>()->Show(owner, text, caption);
}

} // namespace platform
