// The sheet window's face list with its search field above it: the faces of
// the catalogue grouped by federation (those of none after them), then the
// user's own files in a group of their own ("Pliki użytkownika"), each with
// its title, outer diameter, black and source. Typing filters by name,
// alias, title or federation; Up and Down in the field move through the
// matches; Enter takes the selected face; Escape clears what is typed.
#pragma once

#include "platform/base/result.h"
#include "renderer/face_library.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace sheetwindow {

class FaceChooser : public QWidget {
    Q_OBJECT
public:
    explicit FaceChooser(QWidget* parent = nullptr);
    ~FaceChooser() override;

    // The faces listed: the catalogue's (its faulty files left out) and the
    // user's files added before. A selection that is still there stays.
    void SetFaces(const renderer::FaceCatalogue& catalogue, const QStringList& faceFiles = {});
    // Reads a user's face file and adds it to the list, selected (the
    // filter cleared if it would hide it); a faulty file is refused with its
    // fault and nothing changes. A file added before is read again. The
    // button "Dodaj plik tarczy…" asks for a file and calls it, showing a
    // refusal in a message box.
    platform::Result<void> AddFaceFile(const QString& path);
    // The user's files in the list, in the order added.
    QStringList FaceFiles() const;

    // The selected face: a catalogue name, or a file added. Nothing is
    // selected when the filter leaves no match.
    QString SelectedName() const; // empty for a file
    QString SelectedFile() const; // empty for a catalogue face
    // The face itself, held until the list changes (SetFaces, AddFaceFile).
    const renderer::Face* SelectedFace() const;
    // Selects a face by its name, or a file added by its path (the filter
    // cleared if it hides the face); false when it is not in the list.
    bool Select(const QString& nameOrFile);

    QLineEdit* SearchField() const;
    QListWidget* List() const;
    QPushButton* AddFileButton() const;

signals:
    // The selection changed (and the sheet follows it).
    void selectionChanged();
    // Enter, or a double click: the face is taken.
    void faceTaken();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<std::size_t> IndexOf(const QString& nameOrFile) const;
    // Makes the list afresh from the faces, `selected` (a name or a file)
    // selected when it is there.
    void Rebuild(const QString& selected);
    // Hides what the search field's words do not match, and the headings
    // of groups left empty; the first match takes the place of a selection
    // hidden.
    void Filter();
    // Sends selectionChanged when the face selected is another.
    void Tell();
    void AskFaceFile();

    struct State;
    State* state_;
};

} // namespace sheetwindow
