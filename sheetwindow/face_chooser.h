// The sheet window's face list with its search field above it: the faces of
// the catalogue and the user's own files, grouped by federation, each with
// its title, outer diameter, black and source. Typing filters by name,
// alias, title or federation; Up and Down in the field move through the
// matches; Enter takes the selected face.
#pragma once

#include "platform/base/result.h"
#include "renderer/face_library.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QLineEdit;

namespace sheetwindow {

class FaceChooser : public QWidget {
    Q_OBJECT
public:
    explicit FaceChooser(QWidget* parent = nullptr);
    ~FaceChooser() override;

    // The faces listed: the catalogue's (its faulty files left out) and the
    // user's files added before. A selection that is still there stays.
    void SetFaces(const renderer::FaceCatalogue& catalogue, const QStringList& faceFiles = {});
    // Reads a user's face file and adds it to the list, selected; a faulty
    // file is refused with its fault and nothing changes.
    platform::Result<void> AddFaceFile(const QString& path);
    // The user's files in the list, in the order added.
    QStringList FaceFiles() const;

    // The selected face: a catalogue name, or a file added. Nothing is
    // selected when the filter leaves no match.
    QString SelectedName() const; // empty for a file
    QString SelectedFile() const; // empty for a catalogue face
    const renderer::Face* SelectedFace() const;
    // Selects a face by its name, or a file added by its path; false when
    // it is not in the list.
    bool Select(const QString& nameOrFile);

    QLineEdit* SearchField() const;

signals:
    // The selection changed (and the sheet follows it).
    void selectionChanged();
    // Enter, or a double click: the face is taken.
    void faceTaken();

private:
    struct State;
    State* state_;
};

} // namespace sheetwindow
