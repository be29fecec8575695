// tarcza finding faces, run for real: --face by name and alias, an unknown
// name told the nearest ones, the system's and the user's folders of faces
// (a temporary $XDG_DATA_DIRS and $XDG_DATA_HOME, never the real ones), and
// --list-faces grouped by federation and filtered by words.
#include "tests/support/process.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using testsupport::Finish;
using testsupport::Run;

namespace {

bool WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(content) == content.size();
}

// A small valid face.
QByteArray FaceJson(const QString& name, const QString& title, const QString& federation = {})
{
    QString json =
        QStringLiteral(R"({"name": "%1", "title": "%2", "source": "źródło %1", "lineWidth": 0.2,
  "labelSize": 1, "black": 5, "numbered": [], %3
  "zones": [{"points": 10, "diameter": 10}, {"points": 9, "diameter": 20}]})")
            .arg(name, title,
                 federation.isEmpty() ? QString() : QStringLiteral("\"federation\": \"%1\",").arg(federation));
    return json.toUtf8();
}

// The lines of the list between a heading and the next empty line.
QStringList Group(const QString& list, const QString& heading)
{
    const QStringList lines = list.split(QLatin1Char('\n'));
    const qsizetype start = lines.indexOf(heading);
    if (start < 0)
        return {};
    QStringList group;
    for (qsizetype i = start + 1; i < lines.size() && !lines[i].isEmpty(); ++i)
        group << lines[i];
    return group;
}

// The names of the faces a list gives, in its order.
QStringList Names(const QString& list)
{
    static const QRegularExpression face(QStringLiteral("^  ([a-z0-9-]+)( |$)"), QRegularExpression::MultilineOption);
    QStringList names;
    for (auto it = face.globalMatch(list); it.hasNext();)
        names << it.next().captured(1);
    names.removeAll(QStringLiteral("nazwa")); // the columns' heading
    return names;
}

} // namespace

class TestFaceCatalogue : public QObject {
    Q_OBJECT

    QTemporaryDir root_;
    QString user_, system_; // the folders of faces under them

    Run tarcza(const QStringList& arguments, bool ownFaces = true)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (ownFaces) {
            environment.insert(QStringLiteral("XDG_DATA_HOME"), root_.filePath("home"));
            environment.insert(QStringLiteral("XDG_DATA_DIRS"),
                               root_.filePath("missing") + ':' + root_.filePath("sys"));
        }
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(root_.path());
        process.start(qEnvironmentVariable("TARCZA_CLI"), arguments);
        return Finish(process);
    }

private slots:
    // The user's folder: an own air rifle face in place of the built-in
    // one, a face of no federation and a faulty file; the system's: a
    // club's DSB face.
    void initTestCase()
    {
        QVERIFY(root_.isValid());
        user_ = root_.filePath("home/rysownik-tarcz/faces");
        system_ = root_.filePath("sys/rysownik-tarcz/faces");
        QVERIFY(WriteFile(user_ + "/issf-10m-air-rifle.json",
                          FaceJson("issf-10m-air-rifle", "Mój karabin pneumatyczny", "ISSF")));
        QVERIFY(WriteFile(user_ + "/moja-tarcza.json", FaceJson("moja-tarcza", "Tarcza treningowa")));
        QVERIFY(WriteFile(user_ + "/zepsuta.json", R"({"name": "zepsuta", "foo": 1})"));
        QVERIFY(WriteFile(system_ + "/klubowa.json", FaceJson("klubowa", "Tarcza klubowa", "DSB")));
    }

    // The built-in faces alone (the test's environment names folders that
    // are not there): a line of columns, then the ISSF faces under their
    // heading, each with its aliases, outer diameter, black, 10 and title,
    // its source on the next line; the columns aligned.
    void listsTheBuiltInFaces()
    {
        const Run run = tarcza({"--list-faces"}, false);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
        const QStringList lines = run.out.split(QLatin1Char('\n'));
        QVERIFY2(lines[0].contains(
                     QRegularExpression(QStringLiteral("^  nazwa +inne nazwy +średnica +czarne pole +10  opis$"))),
                 qPrintable(run.out));
        const QStringList issf = Group(run.out, QStringLiteral("ISSF — International Shooting Sport Federation"));
        const QStringList issfNames{"issf-10m-air-pistol", "issf-10m-air-rifle", "issf-25m-precision", "issf-25m-rapid",
                                    "issf-300m-rifle",     "issf-50m-pistol",    "issf-50m-rifle"};
        QCOMPARE(issf.size(), 2 * issfNames.size());
        QCOMPARE(Names(issf.join(u'\n')), issfNames);
        QVERIFY2(issf[2].contains(QRegularExpression(QStringLiteral(
                     "^  issf-10m-air-rifle +ar10 +45,5 mm +30,5 mm +0,5 mm  ISSF, karabin pneumatyczny 10 m$"))),
                 qPrintable(issf[2]));
        QVERIFY2(issf[0].contains(QRegularExpression(QStringLiteral("^  issf-10m-air-pistol +ap10, b40 +155,5 mm"))),
                 qPrintable(issf[0]));
        QVERIFY2(issf[3].startsWith(QStringLiteral("      źródło: ISSF Rule Book, Edition 2017")), qPrintable(issf[3]));
        QVERIFY2(issf[4].contains(QRegularExpression(QStringLiteral("^  issf-25m-precision +– +500 mm"))),
                 qPrintable(issf[4]));
        // Every face's title begins where the heading's "opis" does.
        const qsizetype title = lines[0].indexOf(QStringLiteral("opis"));
        for (qsizetype i = 0; i < issf.size(); i += 2)
            QVERIFY2(issf[i].mid(title - 2, 2) == QStringLiteral("  ") && issf[i][title] != QLatin1Char(' '),
                     qPrintable(issf[i]));
        QVERIFY(!run.out.contains(QStringLiteral("tarcza użytkownika")));
    }

    // With the user's and the system's faces: the user's in place of the
    // built-in one, saying so and naming its file; the system's under its
    // federation; one of none under a heading of its own; the faulty file
    // last with its fault.
    void listsTheUsersFaces()
    {
        const Run run = tarcza({"--list-faces"});
        QCOMPARE(run.exitCode, 0);
        QStringList headings;
        for (const QString& line : run.out.split(QLatin1Char('\n')))
            if (!line.isEmpty() && !line.startsWith(QLatin1Char(' ')))
                headings << line;
        QCOMPARE(headings,
                 (QStringList{"ISSF — International Shooting Sport Federation",
                              "NRA — National Rifle Association of America", "DSB — Deutscher Schützenbund",
                              "WA — World Archery", "Tarcze bez federacji", "Pliki tarcz z błędami (nie do użycia)"}));
        const QStringList issf = Group(run.out, headings[0]);
        const qsizetype rifle = issf.indexOf(QRegularExpression(QStringLiteral("^  issf-10m-air-rifle .*")));
        QVERIFY2(rifle >= 0, qPrintable(run.out));
        QVERIFY2(issf[rifle].endsWith(QStringLiteral("  Mój karabin pneumatyczny")), qPrintable(issf[rifle]));
        QVERIFY2(issf[rifle].contains(QRegularExpression(QStringLiteral(" – +20 mm +5 mm +10 mm "))),
                 qPrintable(issf[rifle]));
        QCOMPARE(issf[rifle + 2], QStringLiteral("      tarcza użytkownika, plik %1/issf-10m-air-rifle.json; zastępuje "
                                                 "tarczę wbudowaną o tej nazwie")
                                      .arg(user_));
        const QStringList dsb = Group(run.out, headings[2]);
        const qsizetype club = dsb.indexOf(QRegularExpression(QStringLiteral("^  klubowa .*")));
        QVERIFY2(club >= 0, qPrintable(run.out));
        QCOMPARE(dsb.mid(club + 1, 2), (QStringList{"      źródło: źródło klubowa",
                                                    "      tarcza systemowa, plik " + system_ + "/klubowa.json"}));
        QCOMPARE(Names(Group(run.out, headings[4]).join('\n')), QStringList{"moja-tarcza"});
        QCOMPARE(Group(run.out, headings[5]),
                 (QStringList{"  zepsuta", "      plik " + user_ + "/zepsuta.json: nieznany klucz 'foo'"}));
    }

    // Every word must match a part of the name, an alias, the title or the
    // federation, small and capital letters alike; none matching is exit
    // code 1 with a message.
    void listIsFilteredByWords_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("title") << QStringList{"pistolet", "issf"}
                               << QStringList{"issf-10m-air-pistol", "issf-25m-precision", "issf-25m-rapid",
                                              "issf-50m-pistol"};
        QTest::newRow("name") << QStringList{"300m"} << QStringList{"issf-300m-rifle"};
        QTest::newRow("two words") << QStringList{"ISSF", "10m"}
                                   << QStringList{"issf-10m-air-pistol", "issf-10m-air-rifle"};
        QTest::newRow("alias in capitals") << QStringList{"B40"} << QStringList{"issf-10m-air-pistol"};
        QTest::newRow("federation") << QStringList{"dsb", "klub"} << QStringList{"klubowa"};
        QTest::newRow("user's title") << QStringList{"treningowa"} << QStringList{"moja-tarcza"};
        QTest::newRow("faulty file by its name") << QStringList{"zeps"} << QStringList{"zepsuta"};
        QTest::newRow("no match") << QStringList{"issf", "łuk"} << QStringList{};
    }
    void listIsFilteredByWords()
    {
        QFETCH(QStringList, words);
        QFETCH(QStringList, names);
        const Run run = tarcza(QStringList{"--list-faces"} + words);
        if (names.isEmpty()) {
            QCOMPARE(run.exitCode, 1);
            QCOMPARE(run.out, QString());
            QCOMPARE(run.err, QStringLiteral("tarcza: żadna tarcza nie pasuje do: %1 (wszystkie tarcze: tarcza "
                                             "--list-faces)\n")
                                  .arg(words.join(' ')));
            return;
        }
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(Names(run.out), names);
    }

    // --face finds a face by its name or alias in every folder: the user's
    // in place of the built-in, the system's, and the others beside a
    // faulty file; the faulty one, asked for, is exit code 1 naming it; an
    // unknown name, 2 with the nearest names.
    void faceIsFoundInEveryFolder_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said"); // in the SVG, or on standard error; USER: the user's folder
        QTest::newRow("alias") << "ap10" << 0 << "ISSF, pistolet pneumatyczny 10 m";
        QTest::newRow("user's in place of the built-in") << "issf-10m-air-rifle" << 0 << "Mój karabin pneumatyczny";
        QTest::newRow("built-in alias of the replaced face") << "ar10" << 2 << "nieznana tarcza 'ar10'";
        QTest::newRow("system's") << "klubowa" << 0 << "Tarcza klubowa";
        QTest::newRow("beside a faulty file") << "moja-tarcza" << 0 << "Tarcza treningowa";
        QTest::newRow("faulty") << "zepsuta" << 1 << "tarcza: plik USER/zepsuta.json: nieznany klucz 'foo'\n";
        QTest::newRow("unknown") << "issf-10m" << 2
                                 << "tarcza: nieznana tarcza 'issf-10m'; najbliższe nazwy: issf-10m-air-rifle, "
                                    "issf-10m-air-pistol, issf-50m-rifle (wszystkie tarcze: --list-faces)\n";
        QTest::newRow("unknown, the user's name nearest") << "moja" << 2 << "najbliższe nazwy: moja-tarcza, ";
    }
    void faceIsFoundInEveryFolder()
    {
        QFETCH(QString, face);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        said.replace(QStringLiteral("USER"), user_);
        const QString svg = root_.filePath(face + ".svg");
        const Run run = tarcza({"--face", face, "-o", svg});
        QCOMPARE(run.exitCode, exitCode);
        if (exitCode != 0) {
            QVERIFY2(run.err.contains(said), qPrintable(run.err));
            QVERIFY(!QFile::exists(svg));
            return;
        }
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(QString::fromUtf8(file.readAll()).contains(said), qPrintable(said));
    }
};

QTEST_GUILESS_MAIN(TestFaceCatalogue)
#include "test_face_catalogue.moc"
