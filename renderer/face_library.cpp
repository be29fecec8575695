#include "renderer/face_library.h"

#include "platform/base/datafiles.h"
#include "platform/base/messagetext.h"
#include "renderer/texts.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <tuple>

namespace renderer {

namespace {

// The folder of faces under a data folder, as the XDG rules name it.
const QString kFacesUnder = QStringLiteral("rysownik-tarcz/faces");

// A name as a message quotes it: control characters escaped, a long one cut
// short.
QString Quoted(const QString& name)
{
    QString shown = platform::Shown(name.left(40));
    if (name.size() > 40)
        shown += QStringLiteral("…");
    return QLatin1Char('\'') + shown + QLatin1Char('\'');
}

QString Origin(const QString& path) { return FileOriginText(platform::Shown(path)); }

// The folder the built-in faces are read from: the first data folder that
// has a "faces" folder.
QString BuiltInFolder()
{
    for (const QString& dir : platform::DataFolders()) {
        const QString faces = QDir(dir).filePath(QStringLiteral("faces"));
        if (QFileInfo(faces).isDir())
            return faces;
    }
    return {};
}

// A folder as it is compared with the others: its real path when it is
// there.
QString Identity(const QString& folder)
{
    const QString real = QFileInfo(folder).canonicalFilePath();
    return real.isEmpty() ? QDir::cleanPath(folder) : real;
}

// The face files of a folder, by name.
QFileInfoList FaceFiles(const QString& folder)
{
    return QDir(folder).entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
}

// A face file read as a face of the catalogue: the face, or why it is not
// one. A face is found by its name, so the file bears it.
CatalogueEntry ReadEntry(const QFileInfo& file, FaceSource source)
{
    CatalogueEntry entry;
    entry.name = file.completeBaseName();
    entry.source = source;
    entry.path = file.filePath();
    platform::Result<Face> face = LoadFaceFile(entry.path);
    if (!face)
        entry.fault = face.Error();
    else if (face->name != entry.name)
        entry.fault = NameNotTheFilesText(Origin(entry.path), face->name);
    else
        entry.face = std::move(*face);
    return entry;
}

// The edit distance between two texts (a letter put in, left out, changed,
// or two neighbours swapped: one step each), and the least distance from
// `a` to any beginning of `b`.
std::pair<int, int> Distances(const QString& a, const QString& b)
{
    const qsizetype n = a.size(), m = b.size();
    // Three rows of the table: the one before the last, the last, this one.
    std::vector<int> before(m + 1), last(m + 1), row(m + 1);
    for (qsizetype j = 0; j <= m; ++j)
        last[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= n; ++i) {
        row[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= m; ++j) {
            const int change = a[i - 1] == b[j - 1] ? 0 : 1;
            row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + change});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                row[j] = std::min(row[j], before[j - 2] + 1);
        }
        std::swap(before, last);
        std::swap(last, row);
    }
    return {last[m], *std::min_element(last.begin(), last.end())};
}

} // namespace

FaceFolders DefaultFaceFolders()
{
    FaceFolders folders;
    folders.builtIn = BuiltInFolder();
    QStringList seen;
    if (!folders.builtIn.isEmpty())
        seen << Identity(folders.builtIn);
    const auto fresh = [&](const QString& folder) {
        const QString identity = Identity(folder);
        if (seen.contains(identity))
            return false;
        seen << identity;
        return true;
    };
    // Relative paths count for nothing, as the XDG rules have it.
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (!home.startsWith(QLatin1Char('/')))
        home = QDir::homePath() + QStringLiteral("/.local/share");
    const QString user = QDir::cleanPath(home + QLatin1Char('/') + kFacesUnder);
    if (fresh(user))
        folders.user = user;
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (!dir.startsWith(QLatin1Char('/')))
            continue;
        const QString system = QDir::cleanPath(dir + QLatin1Char('/') + kFacesUnder);
        if (fresh(system))
            folders.system << system;
    }
    return folders;
}

platform::Result<FaceCatalogue> FaceCatalogue::Read(const FaceFolders& folders)
{
    if (folders.builtIn.isEmpty()) {
        return platform::Fail(NoFacesFolderText(platform::Shown(platform::DataFolders().join(QStringLiteral(", ")))));
    }
    const QFileInfoList builtIn = FaceFiles(folders.builtIn);
    if (builtIn.isEmpty())
        return platform::Fail(NoFaceFilesText(platform::Shown(folders.builtIn)));

    // Every file, the highest standing first: the user's, the system's in
    // their order, the built-in ones. The first of a name is the one found.
    std::vector<CatalogueEntry> read;
    if (!folders.user.isEmpty())
        for (const QFileInfo& file : FaceFiles(folders.user))
            read.push_back(ReadEntry(file, FaceSource::User));
    for (const QString& folder : folders.system)
        for (const QFileInfo& file : FaceFiles(folder))
            read.push_back(ReadEntry(file, FaceSource::System));
    for (const QFileInfo& file : builtIn) {
        CatalogueEntry entry = ReadEntry(file, FaceSource::BuiltIn);
        if (!entry.face)
            return platform::Fail(entry.fault);
        read.push_back(std::move(entry));
    }

    FaceCatalogue catalogue;
    QHash<QString, qsizetype> first; // a name and its entry in `read`
    for (qsizetype i = 0; i < qsizetype(read.size()); ++i) {
        CatalogueEntry& entry = read[i];
        const auto found = first.constFind(entry.name);
        if (found == first.constEnd()) {
            first.insert(entry.name, i);
            continue;
        }
        CatalogueEntry& winner = read[*found];
        if (!winner.replaces && entry.source != winner.source)
            winner.replaces = entry.source;
        entry.name.clear(); // taken the place of
    }
    for (CatalogueEntry& entry : read)
        if (!entry.name.isEmpty())
            catalogue.entries_.push_back(std::move(entry));
    std::stable_sort(catalogue.entries_.begin(), catalogue.entries_.end(),
                     [](const CatalogueEntry& a, const CatalogueEntry& b) { return a.name < b.name; });
    for (qsizetype i = 0; i < qsizetype(catalogue.entries_.size()); ++i)
        catalogue.byName_.insert(catalogue.entries_[i].name, i);

    // The aliases: a name wins over an alias; of the faces that give one,
    // the highest standing has it, unless two of that standing give it.
    QHash<QString, std::vector<qsizetype>> giving;
    QStringList order; // the aliases as first given, for a fixed result
    for (qsizetype i = 0; i < qsizetype(catalogue.entries_.size()); ++i) {
        const CatalogueEntry& entry = catalogue.entries_[i];
        if (!entry.face)
            continue;
        for (const QString& alias : entry.face->aliases) {
            if (catalogue.byName_.contains(alias))
                continue;
            if (!giving.contains(alias))
                order << alias;
            giving[alias].push_back(i);
        }
    }
    for (const QString& alias : order) {
        const std::vector<qsizetype>& faces = giving[alias];
        FaceSource highest = FaceSource::BuiltIn;
        for (qsizetype i : faces)
            highest = std::max(highest, catalogue.entries_[i].source);
        QStringList names;
        qsizetype holder = -1;
        for (qsizetype i : faces)
            if (catalogue.entries_[i].source == highest) {
                names << catalogue.entries_[i].name;
                holder = i;
            }
        if (names.size() > 1) {
            catalogue.ambiguous_.insert(alias, names);
            continue;
        }
        catalogue.byAlias_.insert(alias, holder);
        catalogue.entries_[holder].aliases << alias;
    }
    return catalogue;
}

platform::Result<Face, FaceLookupFault> FaceCatalogue::Find(const QString& name) const
{
    qsizetype index = byName_.value(name, -1);
    if (index < 0)
        index = byAlias_.value(name, -1);
    if (index >= 0) {
        const CatalogueEntry& entry = entries_[index];
        if (!entry.face)
            return platform::Fail(FaceLookupFault{false, entry.fault});
        return *entry.face;
    }
    if (const auto it = ambiguous_.constFind(name); it != ambiguous_.constEnd())
        return platform::Fail(FaceLookupFault{true, AmbiguousAliasText(Quoted(name), *it)});
    return platform::Fail(FaceLookupFault{true, UnknownFaceText(Quoted(name), NearestNames(name))});
}

QStringList FaceCatalogue::NearestNames(const QString& typed, int most) const
{
    // A name is at most 64 characters: what is typed beyond that only
    // makes every distance longer.
    const QString word = typed.left(200).toLower();
    struct Candidate {
        int prefix, whole;
        QString spelling;
        bool operator<(const Candidate& other) const
        {
            return std::tie(prefix, whole, spelling) < std::tie(other.prefix, other.whole, other.spelling);
        }
    };
    std::vector<Candidate> nearest;
    for (const CatalogueEntry& entry : entries_) {
        std::optional<Candidate> best;
        for (const QString& spelling : QStringList{entry.name} + entry.aliases) {
            const auto [whole, prefix] = Distances(word, spelling);
            const Candidate candidate{prefix, whole, spelling};
            if (!best || candidate < *best)
                best = candidate;
        }
        nearest.push_back(*best);
    }
    std::sort(nearest.begin(), nearest.end());
    QStringList names;
    for (const Candidate& candidate : nearest) {
        if (names.size() >= most)
            break;
        names << candidate.spelling;
    }
    return names;
}

bool FaceMatchesWords(const QString& name, const QStringList& aliases, const Face* face, const QStringList& words)
{
    return std::all_of(words.begin(), words.end(), [&](const QString& word) {
        const auto has = [&](const QString& text) { return text.contains(word, Qt::CaseInsensitive); };
        if (has(name))
            return true;
        if (!face)
            return false;
        return std::any_of(aliases.begin(), aliases.end(), has) || has(face->title) || has(face->federation);
    });
}

bool FaceMatchesWords(const CatalogueEntry& entry, const QStringList& words)
{
    return FaceMatchesWords(entry.name, entry.aliases, entry.face ? &*entry.face : nullptr, words);
}

platform::Result<Face, FaceLookupFault> FindFace(const QString& name)
{
    platform::Result<FaceCatalogue> catalogue = FaceCatalogue::Read(DefaultFaceFolders());
    if (!catalogue)
        return platform::Fail(FaceLookupFault{true, catalogue.Error()});
    return catalogue->Find(name);
}

platform::Result<std::vector<Face>> BuiltInFaces()
{
    FaceFolders folders;
    folders.builtIn = BuiltInFolder();
    platform::Result<FaceCatalogue> catalogue = FaceCatalogue::Read(folders);
    if (!catalogue)
        return std::move(catalogue).Failed();
    std::vector<Face> faces;
    for (const CatalogueEntry& entry : catalogue->Entries())
        faces.push_back(*entry.face);
    return faces;
}

platform::Result<Face> BuiltInFace(const QString& name)
{
    FaceFolders folders;
    folders.builtIn = BuiltInFolder();
    platform::Result<FaceCatalogue> catalogue = FaceCatalogue::Read(folders);
    if (!catalogue)
        return std::move(catalogue).Failed();
    platform::Result<Face, FaceLookupFault> face = catalogue->Find(name);
    if (!face)
        return platform::Fail(face.Error().message);
    return std::move(*face);
}

} // namespace renderer
