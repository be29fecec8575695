#include "platform/widgets/dialogs.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

// Qt's dialogs read their state from, and write it back to, the user's Qt
// settings file: the colour dialog its custom colours, the file dialog the
// folders last visited and its own look. The program keeps no
// configuration, so Qt's settings are pointed where they can be neither
// read nor written: before the first dialog exists, since Qt reads them
// when it first needs them.
void keepQtSettingsAway()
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
    keepQtSettingsAway();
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

QString FileFilter::Extension() const
{
    if (patterns.isEmpty() || !patterns.front().startsWith(QLatin1String("*.")))
        return {};
    const QString extension = patterns.front().mid(2);
    for (const QChar c : extension)
        if (c == QLatin1Char('.') || c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('['))
            return {};
    return extension;
}

QString WithExtension(const QString& fileName, const QString& extension)
{
    const QString last = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    if (extension.isEmpty() || last.isEmpty() || last.contains(QLatin1Char('.')))
        return fileName;
    return fileName + QLatin1Char('.') + extension;
}

namespace {

// Qt's name filter for a type: "PNG (*.png)".
QString nameFilter(const FileFilter& filter)
{
    return filter.description + QStringLiteral(" (") + filter.patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// The extension a name without one gets when the type at `index` is chosen.
QString extensionFor(const SaveDialogRequest& request, int index)
{
    const QString own =
        index >= 0 && index < int(request.filters.size()) ? request.filters[std::size_t(index)].Extension() : QString();
    return own.isEmpty() ? request.defaultExt : own;
}

class QtFileDialogs final : public FileDialogService {
public:
    std::optional<SaveDialogAnswer> Save(QWidget* owner, const SaveDialogRequest& request) override
    {
        keepQtSettingsAway();
        QFileDialog dialog(owner, request.title);
        // Qt's own dialog, never the desktop's: only Qt's adds the extension
        // to a name typed without one before it asks whether an existing
        // file is to be replaced, so the question is asked of the file that
        // will be written.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        QStringList filters;
        for (const FileFilter& filter : request.filters)
            filters.append(nameFilter(filter));
        dialog.setNameFilters(filters);
        if (!filters.isEmpty())
            dialog.selectNameFilter(filters.at(std::clamp(request.filterIndex, 0, int(filters.size()) - 1)));
        dialog.setDefaultSuffix(extensionFor(request, request.filterIndex));
        // Each type gives its own extension to a name typed without one.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& chosen) {
            dialog.setDefaultSuffix(extensionFor(request, int(filters.indexOf(chosen))));
        });
        if (!request.fileName.isEmpty())
            dialog.selectFile(request.fileName);
        dialog.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        const QStringList files = dialog.selectedFiles();
        if (files.isEmpty())
            return std::nullopt;
        return SaveDialogAnswer{files.front(), std::max(0, int(filters.indexOf(dialog.selectedNameFilter())))};
    }
};

} // namespace

template <>
std::shared_ptr<FileDialogService> DefaultService<FileDialogService>()
{
    static const std::shared_ptr<FileDialogService> dialogs = std::make_shared<QtFileDialogs>();
    return dialogs;
}

TSaveDialog::TSaveDialog(QWidget* owner) : QObject(owner), owner_(owner) {}

std::vector<FileFilter> TSaveDialog::Filters() const
{
    std::vector<FileFilter> filters;
    const QStringList parts = Filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        FileFilter filter{parts.at(i), {}};
        for (const QString& pattern : parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            filter.patterns.append(pattern.trimmed());
        filters.push_back(filter);
    }
    return filters;
}

bool TSaveDialog::Execute()
{
    SaveDialogRequest request{Title, FileName, Filters(), 0, DefaultExt};
    const int count = int(request.filters.size());
    request.filterIndex = count > 0 ? std::clamp(FilterIndex - 1, 0, count - 1) : 0;
    const std::optional<SaveDialogAnswer> answer = CurrentService<FileDialogService>()->Save(owner_, request);
    if (!answer || answer->fileName.isEmpty())
        return false;
    const int chosen =
        answer->filterIndex >= 0 && answer->filterIndex < count ? answer->filterIndex : request.filterIndex;
    FileName = WithExtension(answer->fileName, extensionFor(request, chosen));
    FilterIndex = chosen + 1;
    return true;
}

} // namespace platform
