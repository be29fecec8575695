// The catalogue of faces: the built-in, the system's and the user's folders,
// which face a name or an alias finds when several give it, what a faulty
// file spoils, the nearest names an unknown one is told, and the folders as
// the XDG rules name them.
#include "renderer/face_library.h"
#include "tests/support/files.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using renderer::CatalogueEntry;
using renderer::FaceCatalogue;
using renderer::FaceFolders;
using renderer::FaceSource;
using testsupport::WorkingFolder;

Q_DECLARE_METATYPE(std::optional<FaceSource>)
Q_DECLARE_METATYPE(std::optional<QByteArray>)

namespace {

// A small valid face; its title tells the copies of a name apart.
QByteArray FaceJson(const QString& name, const QString& title, const QStringList& aliases = {})
{
    QJsonObject face{{"name", name},
                     {"title", title},
                     {"source", "test"},
                     {"lineWidth", 0.2},
                     {"labelSize", 1},
                     {"black", 0},
                     {"numbered", QJsonArray()},
                     {"zones", QJsonArray{QJsonObject{{"points", 10}, {"diameter", 10}},
                                          QJsonObject{{"points", 9}, {"diameter", 20}}}}};
    if (!aliases.isEmpty())
        face[QStringLiteral("aliases")] = QJsonArray::fromStringList(aliases);
    return QJsonDocument(face).toJson();
}

bool WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(content) == content.size();
}

// Sets an environment variable for a test (none: unset) and puts it back.
class Environment {
public:
    Environment(const char* name, const std::optional<QByteArray>& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), saved_(qgetenv(name))
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~Environment()
    {
        if (had_)
            qputenv(name_, saved_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray saved_;
};

} // namespace

class TestFaceLibrary : public QObject {
    Q_OBJECT

    QTemporaryDir root_;
    FaceFolders folders_;

    QString Folder(const QString& name) const { return root_.filePath(name); }

private slots:
    // The folders of the tests below. Built-in: alfa, kappa (both give the
    // alias "dup"), beta and gamma. The first system folder: a beta of its
    // own; the second: another beta, and delta, whose alias "alfa" is a
    // name and whose "d1" the user's omega gives too. The user's: a gamma
    // and an epsilon that takes the built-in alfa's alias, a faulty file
    // and one whose face is not named as the file.
    void initTestCase()
    {
        QVERIFY(root_.isValid());
        folders_.builtIn = Folder("built-in");
        folders_.system = QStringList{Folder("system-1"), Folder("system-2")};
        folders_.user = Folder("user");
        const struct {
            const char* folder;
            const char* name;
            const char* title;
            QStringList aliases;
        } faces[] = {
            {"built-in", "alfa", "alfa wbudowana", {"a1", "dup"}},    {"built-in", "kappa", "kappa wbudowana", {"dup"}},
            {"built-in", "beta", "beta wbudowana", {"b1"}},           {"built-in", "gamma", "gamma wbudowana", {"gm"}},
            {"system-1", "beta", "beta systemowa 1", {"b2"}},         {"system-2", "beta", "beta systemowa 2", {"b3"}},
            {"system-2", "delta", "delta systemowa", {"alfa", "d1"}}, {"user", "gamma", "gamma użytkownika", {"g1"}},
            {"user", "epsilon", "epsilon użytkownika", {"a1"}},       {"user", "omega", "omega użytkownika", {"d1"}},
        };
        for (const auto& face : faces)
            QVERIFY(WriteFile(Folder(QString::fromUtf8(face.folder) + '/' + face.name + ".json"),
                              FaceJson(face.name, QString::fromUtf8(face.title), face.aliases)));
        QVERIFY(WriteFile(Folder("user/broken.json"), R"({"foo": 1})"));
        QVERIFY(WriteFile(Folder("user/zeta.json"), FaceJson("eta", "eta")));
        QVERIFY(WriteFile(Folder("user/notes.txt"), "not a face"));
    }

    // A name finds its face, the highest standing of that name; an alias
    // finds the face that has it. What a face's name or a higher one's
    // alias has taken, and the aliases of a face whose place another took,
    // find nothing.
    void findsByNameAndAlias_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title"); // of the face found; empty: none

        QTest::newRow("built-in name") << "kappa"
                                       << "kappa wbudowana";
        QTest::newRow("name over another's alias") << "alfa"
                                                   << "alfa wbudowana";
        QTest::newRow("user's alias over a built-in's") << "a1"
                                                        << "epsilon użytkownika";
        QTest::newRow("system over built-in") << "beta"
                                              << "beta systemowa 1";
        QTest::newRow("first system folder over the second") << "b2"
                                                             << "beta systemowa 1";
        QTest::newRow("alias of a face whose place was taken") << "b1" << QString();
        QTest::newRow("alias of a face of the later system folder") << "b3" << QString();
        QTest::newRow("user over built-in") << "gamma"
                                            << "gamma użytkownika";
        QTest::newRow("user's own alias") << "g1"
                                          << "gamma użytkownika";
        QTest::newRow("replaced built-in's alias") << "gm" << QString();
        QTest::newRow("system face") << "delta"
                                     << "delta systemowa";
        QTest::newRow("user's alias over the system's") << "d1"
                                                        << "omega użytkownika";
        QTest::newRow("capitals are another name") << "ALFA" << QString();
        QTest::newRow("a name in the faulty file only") << "eta" << QString();
        QTest::newRow("nothing") << "" << QString();
    }
    void findsByNameAndAlias()
    {
        QFETCH(QString, typed);
        QFETCH(QString, title);
        const platform::Result<FaceCatalogue> catalogue = FaceCatalogue::Read(folders_);
        QVERIFY2(catalogue, catalogue ? "" : qPrintable(catalogue.Error()));
        const auto face = catalogue->Find(typed);
        if (title.isEmpty()) {
            QVERIFY(!face);
            QVERIFY(face.Error().unknown);
            QVERIFY2(
                face.Error().message.startsWith(QStringLiteral("nieznana tarcza '%1'; najbliższe nazwy: ").arg(typed)),
                qPrintable(face.Error().message));
            return;
        }
        QVERIFY2(face, face ? "" : qPrintable(face.Error().message));
        QCOMPARE(face->title, title);
    }

    // The entries are one per name, by name, each saying where it is from,
    // whose place it took and the aliases that find it; a file that is not
    // JSON is no entry.
    void entriesSayWhereTheyAreFrom_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("source");
        QTest::addColumn<std::optional<FaceSource>>("replaces");
        QTest::addColumn<QStringList>("aliases");
        QTest::addColumn<bool>("faulty");
        const std::optional<FaceSource> none;
        const int builtIn = int(FaceSource::BuiltIn), system = int(FaceSource::System), user = int(FaceSource::User);
        QTest::newRow("alfa") << "alfa" << builtIn << none << QStringList{} << false;
        QTest::newRow("beta") << "beta" << system << std::optional(FaceSource::BuiltIn) << QStringList{"b2"} << false;
        QTest::newRow("broken") << "broken" << user << none << QStringList{} << true;
        QTest::newRow("delta") << "delta" << system << none << QStringList{} << false;
        QTest::newRow("epsilon") << "epsilon" << user << none << QStringList{"a1"} << false;
        QTest::newRow("gamma") << "gamma" << user << std::optional(FaceSource::BuiltIn) << QStringList{"g1"} << false;
        QTest::newRow("kappa") << "kappa" << builtIn << none << QStringList{} << false;
        QTest::newRow("omega") << "omega" << user << none << QStringList{"d1"} << false;
        QTest::newRow("zeta") << "zeta" << user << none << QStringList{} << true;
    }
    void entriesSayWhereTheyAreFrom()
    {
        QFETCH(QString, name);
        QFETCH(int, source);
        QFETCH(std::optional<FaceSource>, replaces);
        QFETCH(QStringList, aliases);
        QFETCH(bool, faulty);
        const platform::Result<FaceCatalogue> catalogue = FaceCatalogue::Read(folders_);
        QVERIFY(catalogue);
        QStringList names;
        for (const CatalogueEntry& entry : catalogue->Entries())
            names << entry.name;
        QCOMPARE(names, (QStringList{"alfa", "beta", "broken", "delta", "epsilon", "gamma", "kappa", "omega", "zeta"}));
        const CatalogueEntry& entry = catalogue->Entries()[names.indexOf(name)];
        QCOMPARE(int(entry.source), source);
        QCOMPARE(entry.replaces, replaces);
        QCOMPARE(entry.aliases, aliases);
        QCOMPARE(!entry.face, faulty);
        QCOMPARE(entry.fault.isEmpty(), !faulty);
        QVERIFY(QFileInfo(entry.path).fileName() == name + ".json");
    }

    // An alias two faces of the same standing give finds neither, and says
    // which; a faulty file of the user's is told when it is asked for, and
    // the rest stay usable.
    void ambiguousAndFaultyFacesAreTold_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("unknown");
        QTest::addColumn<QString>("message"); // USER: the user's folder

        QTest::newRow("ambiguous alias") << "dup" << true
                                         << "nazwa 'dup' jest inną nazwą kilku tarcz: alfa, kappa; podaj nazwę tarczy";
        QTest::newRow("faulty file") << "broken" << false << "plik USER/broken.json: nieznany klucz 'foo'";
        QTest::newRow("face not named as its file")
            << "zeta" << false << "plik USER/zeta.json: nazwa tarczy 'eta' nie zgadza się z nazwą pliku";
    }
    void ambiguousAndFaultyFacesAreTold()
    {
        QFETCH(QString, typed);
        QFETCH(bool, unknown);
        QFETCH(QString, message);
        const platform::Result<FaceCatalogue> catalogue = FaceCatalogue::Read(folders_);
        QVERIFY(catalogue);
        const auto face = catalogue->Find(typed);
        QVERIFY(!face);
        QCOMPARE(face.Error().unknown, unknown);
        QCOMPARE(face.Error().message, message.replace(QStringLiteral("USER"), folders_.user));
        QVERIFY(catalogue->Find(QStringLiteral("epsilon")));
    }

    // A faulty built-in face is a fault of the installation, whatever the
    // user has; a faulty file of the system's spoils only itself.
    void faultyBuiltInFaceSpoilsTheCatalogue()
    {
        QTemporaryDir folder;
        FaceFolders folders;
        folders.builtIn = folder.filePath("built-in");
        folders.system = {folder.filePath("system")};
        folders.user = folders_.user;
        QVERIFY(WriteFile(folders.builtIn + "/alfa.json", FaceJson("alfa", "alfa")));
        QVERIFY(WriteFile(folders.system.front() + "/alfa.json", "[]"));
        platform::Result<FaceCatalogue> catalogue = FaceCatalogue::Read(folders);
        QVERIFY(catalogue);
        QCOMPARE(catalogue->Find("alfa").Error().message,
                 QStringLiteral("plik %1/alfa.json: to nie jest obiekt JSON").arg(folders.system.front()));
        QVERIFY(catalogue->Find("gamma"));

        QVERIFY(WriteFile(folders.builtIn + "/beta.json", "{"));
        catalogue = FaceCatalogue::Read(folders);
        QVERIFY(!catalogue);
        QVERIFY2(catalogue.Error().startsWith(
                     QStringLiteral("plik %1/beta.json: to nie jest poprawny JSON").arg(folders.builtIn)),
                 qPrintable(catalogue.Error()));
    }

    // An unknown name is told the nearest names, at most three, one per
    // face: a name begun first, then by the letters to change.
    void unknownNameIsToldTheNearest_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("nearest"); // the first of them

        QTest::newRow("name begun") << "issf-10m"
                                    << QStringList{"issf-10m-air-rifle", "issf-10m-air-pistol", "issf-50m-rifle"};
        QTest::newRow("alias begun") << "ar" << QStringList{"ar10"};
        QTest::newRow("capitals") << "AP10" << QStringList{"ap10"};
        QTest::newRow("letters swapped") << "issf-10m-air-rilfe" << QStringList{"issf-10m-air-rifle"};
        QTest::newRow("letter wrong") << "issf-50m-rifla" << QStringList{"issf-50m-rifle"};
        QTest::newRow("letter missing") << "issf-25m-rapd" << QStringList{"issf-25m-rapid"};
        QTest::newRow("longer than any") << "issf-300m-rifle-prone-and-kneeling" << QStringList{"issf-300m-rifle"};
    }
    void unknownNameIsToldTheNearest()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, nearest);
        FaceFolders folders;
        folders.builtIn = qEnvironmentVariable("TARCZA_FACE_DIR") + "/faces";
        const platform::Result<FaceCatalogue> catalogue = FaceCatalogue::Read(folders);
        QVERIFY2(catalogue, catalogue ? "" : qPrintable(catalogue.Error()));
        QStringList told = catalogue->NearestNames(typed);
        QCOMPARE(told.size(), 3);
        QCOMPARE(told.mid(0, nearest.size()), nearest);
        QCOMPARE(catalogue->Find(typed).Error().message,
                 QStringLiteral("nieznana tarcza '%1'; najbliższe nazwy: %2 (wszystkie tarcze: --list-faces)")
                     .arg(typed, told.join(", ")));
        QCOMPARE(catalogue->NearestNames(typed, 1), told.mid(0, 1));
        QCOMPARE(told.removeDuplicates(), 0);
    }

    // The folders by the XDG rules: the user's from $XDG_DATA_HOME, else
    // ~/.local/share; the system's from $XDG_DATA_DIRS, else /usr/local/share
    // and /usr/share; a relative path is ignored, and a folder named twice
    // or that is the built-in one counts once.
    void foldersFollowTheXdgRules_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("dataHome");
        QTest::addColumn<std::optional<QByteArray>>("dataDirs");
        QTest::addColumn<QString>("user"); // BUILT: the built-in folder's parent's parent
        QTest::addColumn<QStringList>("system");

        const std::optional<QByteArray> unset;
        const QStringList usual{"/usr/local/share/rysownik-tarcz/faces", "/usr/share/rysownik-tarcz/faces"};
        QTest::newRow("unset") << unset << unset << "HOME/.local/share/rysownik-tarcz/faces" << usual;
        QTest::newRow("empty") << std::optional<QByteArray>("") << std::optional<QByteArray>("")
                               << "HOME/.local/share/rysownik-tarcz/faces" << usual;
        QTest::newRow("given") << std::optional<QByteArray>("/dane/") << std::optional<QByteArray>("/a:/b/")
                               << "/dane/rysownik-tarcz/faces"
                               << QStringList{"/a/rysownik-tarcz/faces", "/b/rysownik-tarcz/faces"};
        QTest::newRow("relative ignored")
            << std::optional<QByteArray>("dane") << std::optional<QByteArray>("a:/b::./c")
            << "HOME/.local/share/rysownik-tarcz/faces" << QStringList{"/b/rysownik-tarcz/faces"};
        QTest::newRow("only relative") << unset << std::optional<QByteArray>("a:b")
                                       << "HOME/.local/share/rysownik-tarcz/faces" << QStringList{};
        QTest::newRow("named twice") << std::optional<QByteArray>("/a") << std::optional<QByteArray>("/b:/a:/b/../b")
                                     << "/a/rysownik-tarcz/faces" << QStringList{"/b/rysownik-tarcz/faces"};
        QTest::newRow("the built-in folder")
            << unset << std::optional<QByteArray>("BUILT:/b") << "HOME/.local/share/rysownik-tarcz/faces"
            << QStringList{"/b/rysownik-tarcz/faces"};
    }
    void foldersFollowTheXdgRules()
    {
        QFETCH(std::optional<QByteArray>, dataHome);
        QFETCH(std::optional<QByteArray>, dataDirs);
        QFETCH(QString, user);
        QFETCH(QStringList, system);
        // The built-in folder found in the working folder, under what the
        // system's would be.
        QTemporaryDir data;
        const QString builtIn = data.filePath("rysownik-tarcz/faces");
        QVERIFY(QDir().mkpath(builtIn));
        const WorkingFolder working(data.filePath("rysownik-tarcz"));
        if (dataDirs)
            dataDirs->replace("BUILT", QFile::encodeName(data.path()));
        const Environment home("HOME", QFile::encodeName(data.filePath("home")));
        const Environment xdgHome("XDG_DATA_HOME", dataHome);
        const Environment xdgDirs("XDG_DATA_DIRS", dataDirs);

        const FaceFolders folders = renderer::DefaultFaceFolders();
        QCOMPARE(QFileInfo(folders.builtIn).canonicalFilePath(), QFileInfo(builtIn).canonicalFilePath());
        QCOMPARE(folders.user, user.replace(QStringLiteral("HOME"), data.filePath("home")));
        QCOMPARE(folders.system, system);
    }
};

QTEST_GUILESS_MAIN(TestFaceLibrary)
#include "test_face_library.moc"
