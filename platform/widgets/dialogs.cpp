#include "platform/widgets/dialogs.h"

#include <QColorDialog>
#include <QDir>
#include <QSettings>
#include <QWidget>

namespace platform {

namespace {

// Qt reads its custom colours from, and writes them back to, the user's Qt
// settings file. The program keeps no configuration, so Qt's settings are
// pointed where they can be neither read nor written: before the first
// dialog exists, since Qt reads them when it first needs them.
void keepColoursUnsaved()
{
    static const bool done = [] {
        const QString nowhere = QStringLiteral("/dev/null/rysownik-tarcz");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
        return true;
    }();
    (void)done;
}

// Swaps a dialog's custom colours into Qt's global set for the lifetime of
// the object, and takes them (with what the user changed) back out after.
class CustomColoursInUse {
public:
    explicit CustomColoursInUse(std::array<TColor, TColorDialog::CustomColorCount>& own) : own_(own)
    {
        for (int i = 0; i < TColorDialog::CustomColorCount; ++i) {
            saved_[std::size_t(i)] = QColorDialog::customColor(i);
            QColorDialog::setCustomColor(i, ToQColor(own_[std::size_t(i)]));
        }
    }
    ~CustomColoursInUse()
    {
        for (int i = 0; i < TColorDialog::CustomColorCount; ++i) {
            own_[std::size_t(i)] = FromQColor(QColorDialog::customColor(i));
            QColorDialog::setCustomColor(i, saved_[std::size_t(i)]);
        }
    }
    CustomColoursInUse(const CustomColoursInUse&) = delete;
    CustomColoursInUse& operator=(const CustomColoursInUse&) = delete;

private:
    std::array<TColor, TColorDialog::CustomColorCount>& own_;
    std::array<QColor, TColorDialog::CustomColorCount> saved_;
};

} // namespace

TColorDialog::TColorDialog(QWidget* owner) : QObject(owner), owner_(owner) { custom_.fill(clWhite); }

TColor TColorDialog::CustomColor(int index) const
{
    if (index < 0 || index >= CustomColorCount)
        return clWhite;
    return custom_[std::size_t(index)];
}

bool TColorDialog::Execute()
{
    keepColoursUnsaved();
    const CustomColoursInUse colours(custom_);
    QColorDialog dialog(owner_);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setOption(QColorDialog::ShowAlphaChannel, false);
    dialog.setCurrentColor(ToQColor(Color));
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Color = FromQColor(dialog.selectedColor());
    return true;
}

} // namespace platform
