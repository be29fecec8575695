// The catalogue of faces the program finds by name: the built-in ones (the
// data folder's "faces"), the system's (each $XDG_DATA_DIRS entry's
// rysownik-tarcz/faces) and the user's ($XDG_DATA_HOME/rysownik-tarcz/faces).
//
// A face is found by its name or by one of its aliases. Of faces of the same
// name the user's takes the place of the system's, which takes the place of
// the built-in one (of two system folders, the one $XDG_DATA_DIRS names
// first). A name wins over an alias: an alias that is another face's name
// leads to that face. Of faces that give the same alias, the one of the
// highest standing has it; two of the same standing leave it ambiguous.
//
// A faulty file in the system's or the user's folder spoils only itself: it
// takes the place of the faces of its name (its file's name less ".json"),
// and asking for it, or listing it, gives its fault. A faulty built-in file
// is a fault of the installation: then no face is found.
#pragma once

#include "platform/base/result.h"
#include "renderer/face.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace renderer {

// Where a face of the catalogue comes from, in rising standing.
enum class FaceSource { BuiltIn, System, User };

// The folders faces are read from; a folder that is not there holds none.
struct FaceFolders {
    QString builtIn; // the data folder's "faces"; empty when there is none
    QStringList system; // the first one stands highest
    QString user;
};

// The folders: the built-in one from the data folders (platform::DataFolders),
// the others by the XDG rules: $XDG_DATA_HOME (else ~/.local/share) and
// $XDG_DATA_DIRS (else /usr/local/share:/usr/share), a relative path in them
// ignored. A folder that is the built-in one, or one already named, is left
// out.
FaceFolders DefaultFaceFolders();

// A face of the catalogue, or a file that could not be read as one.
struct CatalogueEntry {
    QString name; // the name it is found by: its file's name less ".json"
    FaceSource source = FaceSource::BuiltIn;
    QString path;
    std::optional<Face> face; // none: the file is faulty, and
    QString fault; // this says why
    // The aliases that lead to it (of a faulty file: none).
    QStringList aliases;
    // The source of the face of this name that it takes the place of.
    std::optional<FaceSource> replaces;
};

// Why a name found no face: no face has it (exit code 2, a bad option), or
// the file of that name is faulty (1).
struct FaceLookupFault {
    bool unknown = true;
    QString message;
};

class FaceCatalogue {
public:
    // Reads every face in the folders. Fails when the built-in faces cannot
    // be read: no built-in folder, none in it, or a faulty one.
    static platform::Result<FaceCatalogue> Read(const FaceFolders& folders);

    // The faces and the faulty files, by name.
    const std::vector<CatalogueEntry>& Entries() const { return entries_; }

    // The face of that name or alias. An unknown one is refused with the
    // nearest names (NearestNames).
    platform::Result<Face, FaceLookupFault> Find(const QString& name) const;

    // The names and aliases nearest to `typed`, at most `most` of them, one
    // per face, the nearest first: by the edit distance from `typed` to the
    // beginning of a name (a name begun and not finished is near), then to
    // the whole name. Small and capital letters are the same.
    QStringList NearestNames(const QString& typed, int most = 3) const;

private:
    std::vector<CatalogueEntry> entries_;
    QHash<QString, qsizetype> byName_, byAlias_; // indices in entries_
    QHash<QString, QStringList> ambiguous_; // an alias and the faces that give it
};

// Whether every word is a part of the face's name, of one of its aliases,
// of its title or of its federation, small and capital letters alike: how
// the list of faces and the window's search field find faces by the words
// typed. No words match every face. A faulty file (no face) has only its
// name to match.
bool FaceMatchesWords(const QString& name, const QStringList& aliases, const Face* face, const QStringList& words);
bool FaceMatchesWords(const CatalogueEntry& entry, const QStringList& words);

// The face of that name or alias in the catalogue of DefaultFaceFolders().
platform::Result<Face, FaceLookupFault> FindFace(const QString& name);

// The built-in faces, by name in alphabetical order; read from the data
// folder. A built-in file that is missing or faulty is a fault.
platform::Result<std::vector<Face>> BuiltInFaces();

// The built-in face of that name or alias; a name that is none of them is
// refused with the nearest names there are.
platform::Result<Face> BuiltInFace(const QString& name);

} // namespace renderer
