// The dialogs: the colour chooser, on Qt's own colour dialog (never a native
// one, so that each dialog can keep its own custom colours), and the save
// dialog, on Qt's own file dialog, behind a service that tests replace.
#pragma once

#include "platform/base/services.h"
#include "platform/graphics/colours.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace platform {

// A non-visual component owned by its window. Each dialog keeps its own 16
// custom colours for the run: they are swapped into Qt's single global set
// while the dialog is open and taken back out when it closes. They are never
// saved.
class TColorDialog : public QObject {
    Q_OBJECT
public:
    explicit TColorDialog(QWidget* owner = nullptr);

    // The colour preselected when the dialog opens and, after OK, the chosen
    // one (always a plain RGB value).
    TColor Color = clBlack;

    // Opens the dialog modally over its owner. True only when the user
    // confirms with OK; a cancelled or closed dialog changes nothing.
    bool Execute();

    static constexpr int CustomColorCount = 16;
    // This dialog's custom colours (white where none is set).
    TColor CustomColor(int index) const;

private:
    QWidget* owner_;
    std::array<TColor, CustomColorCount> custom_;
};

// One choice of file type in a file dialog: what it is called and the
// patterns of its names ("*.png").
struct FileFilter {
    QString description;
    QStringList patterns;
    // The extension a name of this type gets when it has none: that of the
    // first pattern when it is a plain "*.ext", else empty.
    QString Extension() const;
};

// What a save dialog asks for, and what the user answered.
struct SaveDialogRequest {
    QString title;
    QString fileName; // proposed; a path with a folder opens the dialog there
    std::vector<FileFilter> filters;
    int filterIndex = 0; // the type offered first, 0-based
    // The extension a name without one gets when its type gives none.
    QString defaultExt;
};
struct SaveDialogAnswer {
    QString fileName; // as the user typed or chose it
    int filterIndex = 0; // the type chosen
};

// What shows save dialogs (a service: see services.h). The default is Qt's
// own file dialog, modal over its owner: the windows behind it repaint while
// it is open. Nothing when the user cancels or closes it.
class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual std::optional<SaveDialogAnswer> Save(QWidget* owner, const SaveDialogRequest& request) = 0;
};
template <>
std::shared_ptr<FileDialogService> DefaultService<FileDialogService>();

// A name is without an extension when its last part has no dot; it then gets
// `extension` (none when that is empty), as the file dialog itself adds it
// before it asks whether an existing file is to be replaced.
QString WithExtension(const QString& fileName, const QString& extension);

// The dialog that asks where to save a file; a non-visual component owned by
// its window. It keeps its file name and type between openings.
class TSaveDialog : public QObject {
    Q_OBJECT
public:
    explicit TSaveDialog(QWidget* owner = nullptr);

    QString Title;
    // The name proposed and, after OK, the one chosen, with the extension of
    // the chosen type (else DefaultExt) when the user typed none.
    QString FileName;
    // The types offered, as "description|pattern|description|pattern";
    // patterns of one type are separated by ";".
    QString Filter;
    // The type offered first and, after OK, the one chosen; 1-based.
    int FilterIndex = 1;
    // The extension, without its dot, for a name whose type gives none.
    QString DefaultExt;

    // Opens the dialog modally over its owner. True only when the user
    // confirms; a cancelled or closed dialog changes nothing. An existing
    // file is replaced only when the user has said so in the dialog.
    bool Execute();

    // The types of Filter.
    std::vector<FileFilter> Filters() const;

private:
    QWidget* owner_;
};

} // namespace platform
