// The sheet window's settings: the panel shows a sheet's settings and gives
// them back, telling every change a user makes; the file keeps them across
// runs, a damaged one set aside and reported, a bad value defaulted; and the
// pages of a full page, laid out as the command line lays them out.
#include "cli/sheets.h"
#include "renderer/face_library.h"
#include "sheetwindow/settings_file.h"
#include "sheetwindow/settings_panel.h"
#include "sheetwindow/sheet_settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using sheetwindow::FacePart;
using sheetwindow::SheetSettings;

// Registering both types lets them serve as QTest data columns, read back with QFETCH; QCOMPARE on
// SheetSettings also relies on its equality operator.
Q_DECLARE_METATYPE(sheetwindow::SheetSettings)
Q_DECLARE_METATYPE(renderer::MatchMarks)

namespace {

// The result is tested as a boolean, then either dereferenced or its Error() printed. qFatal ends
// the whole run, so a name that is not built in stops every test, not only the current one.
renderer::Face builtIn(const QString& name)
{
    const auto face = renderer::BuiltInFace(name);
    if (!face)
        qFatal("%s", qPrintable(face.Error()));
    return *face;
}

// A file that cannot be opened gives an empty array, so a missing file and an empty one compare
// equal here.
QByteArray readAll(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncate keeps a shorter second write from leaving the tail of an earlier one. The result is
// true only when the file opens and every byte is written; a short write counts as failure.
bool writeAll(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Settings unlike the defaults in every field.
SheetSettings unusual()
{
    SheetSettings s;
    s.face = QStringLiteral("issf-50m-rifle");
    // The comma in this path and the equals sign in the next one have meaning in an INI line, so a
    // round trip through the file shows whether they are quoted.
    s.faceFile = QStringLiteral("/home/strzelec/tarcze/moja, pierwsza.json");
    s.addedFaceFiles = {s.faceFile, QStringLiteral("/tmp/druga=tarcza.json")};
    s.paper = sheetwindow::customPaper;
    s.customWidthMm = 250.5;
    s.customHeightMm = 180;
    s.fillPage = true;
    s.count = 12;
    s.part = FacePart::Centre;
    s.centreRadiusMm = 80.5;
    s.reduce = true;
    s.reduction = {300, 50, 7.62};
    // With count 12, three sighters stay within the rule that sighters never exceed the count.
    s.match = {3, true, true, true};
    s.ink = renderer::Ink::Light;
    s.marks = false;
    s.printer = QStringLiteral("tarcza-landscape");
    s.copies = 4;
    s.pictureDpi = 600;
    return s;
}

} // namespace

// Each test function runs against its own temporary configuration home, set up by init, so
// settings written by one test are never seen by the next.
class TestSettings : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home_;
    // The folder inside the configuration home that holds sheets.ini; rememberedAcrossARestart
    // checks that SettingsFile() lies in it.
    QString folder() const { return home_->path() + QStringLiteral("/rysownik-tarcz"); }

private slots:
    // init runs before every test function and data row. Replacing home_ deletes the previous
    // QTemporaryDir together with its files. Pointing XDG_CONFIG_HOME at the new one makes
    // SettingsFile() resolve there.
    void init()
    {
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
        qputenv("XDG_CONFIG_HOME", home_->path().toUtf8());
    }

    // --- The panel ---------------------------------------------------------

    void panelGivesBackWhatItShows_data()
    {
        // The rows cover the defaults, a match batch on A3, custom paper with a full page, a
        // centre part on Legal, and the printer's paper with reduction on.
        QTest::addColumn<SheetSettings>("settings");
        QTest::newRow("defaults") << SheetSettings{};
        SheetSettings batch;
        batch.paper = QStringLiteral("A3");
        batch.count = 7;
        batch.match = {2, true, true, false};
        batch.part = FacePart::Whole;
        QTest::newRow("match batch on A3") << batch;
        SheetSettings custom = unusual();
        // With no radius set, this row is the one its name calls the largest centre.
        custom.centreRadiusMm = std::nullopt;
        QTest::newRow("custom paper, full page, largest centre") << custom;
        SheetSettings centre = unusual();
        centre.paper = QStringLiteral("Legal");
        centre.fillPage = false;
        QTest::newRow("centre of 80.5 mm on Legal") << centre;
        SheetSettings printer;
        printer.paper = sheetwindow::printerPaper;
        printer.reduce = true;
        printer.reduction = {50, 10, 4.5};
        QTest::newRow("printer's paper, reduced") << printer;
    }

    void panelGivesBackWhatItShows()
    {
        QFETCH(SheetSettings, settings);
        sheetwindow::SettingsPanel panel;
        // Only a user's edit should signal. Settings shown by the program must arrive silently,
        // which the zero count below checks.
        QSignalSpy changed(&panel, &sheetwindow::SettingsPanel::changed);
        panel.SetSettings(settings);
        QCOMPARE(panel.Settings(settings), settings);
        QCOMPARE(changed.count(), 0);
        // What is not the panel's comes from the base.
        SheetSettings other = unusual();
        other.face = QStringLiteral("issf-10m-air-pistol");
        // Settings(base) takes what the panel shows and fills every other field from base. Here
        // face and printer come from other, while paper and match come from what was shown.
        const SheetSettings given = panel.Settings(other);
        QCOMPARE(given.face, other.face);
        QCOMPARE(given.printer, other.printer);
        QCOMPARE(given.paper, settings.paper);
        QCOMPARE(given.match, settings.match);
    }

    void everyControlTellsItsChange_data()
    {
        QTest::addColumn<QString>("control");
        // Exactly these 17 object names are looked up with findChild. The same total is counted in
        // everyControlHasAMnemonicAndATip.
        for (const char* name : {"paper", "customWidth", "customHeight", "count", "fillPage", "part", "centreRadius",
                                 "reduce", "fromDistance", "toDistance", "calibre", "sighters", "scoreBoxes", "numbers",
                                 "cutLines", "inkSaving", "marks"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void everyControlTellsItsChange()
    {
        QFETCH(QString, control);
        sheetwindow::SettingsPanel panel;
        SheetSettings start = unusual();
        start.fillPage = false; // the count enabled
        start.match.sighters = 1;
        panel.SetSettings(start);
        panel.show();
        // isVisible() below is true only once the panel is really shown, so the test waits for the
        // window to be exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QSignalSpy changed(&panel, &sheetwindow::SettingsPanel::changed);
        QWidget* widget = panel.findChild<QWidget*>(control);
        QVERIFY(widget);
        // A hidden or disabled control could not be used, so start must make all 17 usable at
        // once. Custom paper shows the width and height fields, and fillPage off enables the
        // count.
        QVERIFY2(widget->isEnabled() && widget->isVisible(), qPrintable(control));
        // As a user does it: a click, or a key in the field.
        if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Space);
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            list->setFocus();
            // A combo box at index 0 cannot move up, so it moves down; any other index moves up.
            // Either way the index really changes.
            QTest::keyClick(list, list->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
        } else {
            auto* spin = qobject_cast<QAbstractSpinBox*>(widget);
            QVERIFY(spin);
            spin->setFocus();
            QTest::keyClick(spin, Qt::Key_Up);
        }
        // One key may signal more than once, so the check asks for at least one signal.
        QVERIFY(changed.count() >= 1);
        // The edit must reach the returned settings as well as the signal.
        QVERIFY(panel.Settings(start) != start);
        // Shown again, the same settings tell nothing.
        changed.clear();
        // SetSettings must put every control back, including the one just edited, without any
        // signal.
        panel.SetSettings(start);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(panel.Settings(start), start);
    }

    // Every button, combo box and spin box needs a one-line tooltip and a mnemonic. A button
    // carries its mnemonic in its own text; a combo or spin box carries it in the text of the
    // label whose buddy it is.
    void everyControlHasAMnemonicAndATip()
    {
        sheetwindow::SettingsPanel panel;
        const QList<QWidget*> controls = panel.findChildren<QWidget*>();
        int checked = 0;
        for (QWidget* control : controls) {
            QString text;
            if (auto* button = qobject_cast<QAbstractButton*>(control))
                text = button->text();
            else if (qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractSpinBox*>(control))
                for (QLabel* label : panel.findChildren<QLabel*>())
                    if (label->buddy() == control)
                        text = label->text();
            // Labels, containers and the inner editors of spin and combo boxes are not controls
            // and are passed over.
            if (!qobject_cast<QAbstractButton*>(control) && !qobject_cast<QComboBox*>(control) &&
                !qobject_cast<QAbstractSpinBox*>(control))
                continue;
            ++checked;
            QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->objectName()));
            QVERIFY2(!control->toolTip().contains(u'\n'), qPrintable(control->objectName()));
            // The pattern needs an ampersand followed by another character, because a doubled
            // ampersand shows a literal one and is no mnemonic.
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral("&[^&]"))), qPrintable(control->objectName()));
        }
        // Seventeen matches the list in everyControlTellsItsChange, so a control added or lost
        // fails here.
        QCOMPARE(checked, 17);
    }

    void customPaperFieldsAndRanges()
    {
        sheetwindow::SettingsPanel panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        auto* paper = panel.findChild<QComboBox*>(QStringLiteral("paper"));
        auto* width = panel.findChild<QDoubleSpinBox*>(QStringLiteral("customWidth"));
        auto* height = panel.findChild<QDoubleSpinBox*>(QStringLiteral("customHeight"));
        QVERIFY(paper && width && height);
        // With the default paper the custom size fields stay hidden.
        QVERIFY(!width->isVisible() && !height->isVisible());

        QSignalSpy changed(&panel, &sheetwindow::SettingsPanel::changed);
        // Unlike SetSettings, a change of the combo's index signals exactly once, whoever makes
        // it.
        paper->setCurrentIndex(paper->findData(sheetwindow::customPaper));
        QVERIFY(width->isVisible() && height->isVisible());
        QCOMPARE(changed.count(), 1);
        // Typed: each key tells; more than the paper's range cannot be typed.
        width->setFocus();
        width->selectAll();
        // The keys give 5, 50, 500 and 5000, and the last digit is refused because 50001 exceeds
        // the 5000 mm maximum. That leaves four accepted keys, hence at least four signals.
        QTest::keyClicks(width, QStringLiteral("50001"));
        QTest::keyClick(width, Qt::Key_Return);
        QVERIFY(changed.count() >= 4);
        QCOMPARE(panel.Settings({}).customWidthMm, 5000.0);
        height->setFocus();
        height->selectAll();
        // Nine is below the 10 mm minimum; leaving the field with Tab brings it up to 10.
        QTest::keyClicks(height, QStringLiteral("9"));
        QTest::keyClick(height, Qt::Key_Tab);
        QCOMPARE(panel.Settings({}).customHeightMm, 10.0);
        // With no printer paper given, PaperOf uses the custom size, so the width is the 5000
        // typed above.
        QCOMPARE(sheetwindow::PaperOf(panel.Settings({}), std::nullopt).widthMm, 5000.0);

        paper->setCurrentIndex(paper->findData(QStringLiteral("A5")));
        QVERIFY(!width->isVisible());
        QCOMPARE(panel.Settings({}).paper, QStringLiteral("A5"));

        // A full page leaves the count; the sighters go up to the count.
        auto* count = panel.findChild<QSpinBox*>(QStringLiteral("count"));
        auto* fill = panel.findChild<QCheckBox*>(QStringLiteral("fillPage"));
        auto* sighters = panel.findChild<QSpinBox*>(QStringLiteral("sighters"));
        // The count is set to 3 so that a typed 5 sighters must be held at or below it.
        count->setValue(3);
        sighters->setFocus();
        sighters->selectAll();
        QTest::keyClicks(sighters, QStringLiteral("5"));
        QTest::keyClick(sighters, Qt::Key_Tab);
        QVERIFY(panel.Settings({}).match.sighters <= 3);
        sighters->setFocus();
        sighters->selectAll();
        // No Tab follows, so the value 3 is taken while typing.
        QTest::keyClicks(sighters, QStringLiteral("3"));
        QCOMPARE(panel.Settings({}).match.sighters, 3);
        // Lowering the count to 2 pulls the sighters down with it.
        count->setValue(2);
        QCOMPARE(panel.Settings({}).match.sighters, 2);
        QVERIFY(count->isEnabled());
        // click() toggles the box as a user would, so the count is disabled and fillPage is set.
        fill->click();
        QVERIFY(!count->isEnabled());
        QVERIFY(panel.Settings({}).fillPage);
    }

    void printerPaperFollowsThePrinter()
    {
        sheetwindow::SettingsPanel panel;
        auto* paper = panel.findChild<QComboBox*>(QStringLiteral("paper"));
        SheetSettings settings;
        settings.paper = sheetwindow::printerPaper;
        // Before the printer is known the list shows A4, the paper kept.
        panel.SetSettings(settings);
        QCOMPARE(paper->currentText(), QStringLiteral("A4"));
        QCOMPARE(panel.Settings(settings).paper, sheetwindow::printerPaper);
        QSignalSpy changed(&panel, &sheetwindow::SettingsPanel::changed);
        // The printer's media adds an entry at index 0, labelled with the paper and printer names,
        // and selects it without signalling.
        panel.SetPrinterMedia(renderer::Paper{QStringLiteral("A4"), 210, 297}, QStringLiteral("tarcza"));
        QCOMPARE(paper->itemText(0), QStringLiteral("A4 – drukarka tarcza"));
        QCOMPARE(paper->currentIndex(), 0);
        // A second printer replaces that entry rather than adding another, so the list stays at 7.
        panel.SetPrinterMedia(renderer::Paper{QStringLiteral("Letter"), 215.9, 279.4}, QStringLiteral("biuro"));
        QCOMPARE(paper->currentText(), QStringLiteral("Letter – drukarka biuro"));
        QCOMPARE(paper->count(), 7);
        QCOMPARE(changed.count(), 0);
        // With no media the entry goes, leaving the six others. The paper given back is still
        // printerPaper, because the panel keeps what it was given.
        panel.SetPrinterMedia(std::nullopt, QString());
        QCOMPARE(paper->count(), 6);
        QCOMPARE(paper->findData(sheetwindow::printerPaper), -1);
        QCOMPARE(panel.Settings(settings).paper, sheetwindow::printerPaper);
    }

    // --- The file ----------------------------------------------------------

    void rememberedAcrossARestart()
    {
        // With no file yet, reading gives plain defaults.
        const SheetSettings none = sheetwindow::ReadRemembered().settings;
        QCOMPARE(none, SheetSettings{});
        QCOMPARE(sheetwindow::SettingsFile(), folder() + QStringLiteral("/sheets.ini"));

        const SheetSettings settings = unusual();
        // The bytes include a zero byte, so the length is given explicitly. The equals sign,
        // comma, newline and brackets would break a raw INI line, so the round trip shows that the
        // geometry is encoded.
        const QByteArray geometry("\x01\xd9\xd0\xcb\x00\x03\x00\x00=,\n[x]", 14);
        const auto written = sheetwindow::WriteRemembered(settings, geometry);
        QVERIFY2(written, written ? "" : qPrintable(written.Error()));
        QVERIFY(QFileInfo(sheetwindow::SettingsFile()).isFile());
        // Writing leaves only sheets.ini in the folder: no other settings file and no temporary
        // file.
        QVERIFY(!QFileInfo::exists(folder() + QStringLiteral("/calibration.ini")));
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{QStringLiteral("sheets.ini")});

        // A fresh run reads it all and writes it again, to the same bytes.
        QTemporaryDir copy;
        QProcess run;
        // The child inherits this run's XDG_CONFIG_HOME, so it reads the file just written; main
        // then writes its copy under copy.path().
        run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--copy-remembered"), copy.path()});
        QVERIFY(run.waitForFinished(-1));
        QCOMPARE(run.exitCode(), 0);
        // Equal bytes show that reading loses nothing and that writing the same settings always
        // gives the same text.
        QCOMPARE(readAll(copy.path() + QStringLiteral("/rysownik-tarcz/sheets.ini")),
                 readAll(sheetwindow::SettingsFile()));
        const sheetwindow::Remembered read = sheetwindow::ReadRemembered();
        QCOMPARE(read.settings, settings);
        QCOMPARE(read.geometry, geometry);
        QVERIFY(read.problem.isEmpty());
    }

    void damagedFileSetAside_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("garbage bytes") << QStringLiteral("garbage");
        QTest::newRow("bytes QSettings passes over") << QStringLiteral("binary");
        QTest::newRow("a broken section") << QStringLiteral("section");
        QTest::newRow("a directory") << QStringLiteral("directory");
        QTest::newRow("a fifo") << QStringLiteral("fifo");
        QTest::newRow("unreadable") << QStringLiteral("unreadable");
    }

    // Each kind of damage must read as defaults with no geometry. The message must name both the
    // original path and the entry it was moved to, and the original path must no longer exist. A
    // reader that opened the fifo would block with no writer, so that row hangs unless the damage
    // is detected first.
    void damagedFileSetAside()
    {
        QFETCH(QString, damage);
        if (damage == u"unreadable" && geteuid() == 0)
            QSKIP("root reads any file");
        const QString file = sheetwindow::SettingsFile();
        QVERIFY(QDir().mkpath(folder()));
        QByteArray bytes;
        // Twice: the second set aside beside the first, which stays.
        QStringList setAside;
        // Two rounds with different bytes show that a second damaged file gets a new name instead
        // of replacing the first one set aside.
        for (int round = 0; round < 2; ++round) {
            if (damage == u"garbage") {
                static const char garbage[] = "\x89PNG\r\n\x1a\n\x00\xff\xfe count=3\n";
                // The literal holds a zero byte, so its length comes from sizeof, minus its
                // terminating zero; appending the round number makes each round's bytes distinct.
                bytes = QByteArray(garbage, sizeof garbage - 1) + QByteArray::number(round);
                QVERIFY(writeAll(file, bytes));
            } else if (damage == u"binary") {
                bytes = "\xff\xd8\xff\xe0 JFIF count=" + QByteArray::number(round + 3) + "\n";
                QVERIFY(writeAll(file, bytes));
            } else if (damage == u"section") {
                // The section header lacks its closing bracket.
                bytes = "[sheet\ncount=" + QByteArray::number(round + 3) + "\n";
                QVERIFY(writeAll(file, bytes));
            } else if (damage == u"directory") {
                QVERIFY(QDir().mkpath(file + QStringLiteral("/inside")));
            } else if (damage == u"fifo") {
                QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
            } else {
                bytes = "[sheet]\ncount=" + QByteArray::number(round + 3) + "\n";
                QVERIFY(writeAll(file, bytes));
                // Write-only permission makes the file impossible to read for anyone but root.
                QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));
            }
            const sheetwindow::Remembered read = sheetwindow::ReadRemembered();
            QCOMPARE(read.settings, SheetSettings{});
            QVERIFY(read.geometry.isEmpty());
            QVERIFY2(read.problem.contains(file), qPrintable(read.problem));
            QVERIFY(!QFileInfo::exists(file));
            // Hidden and System are included so that a fifo, listed only under System, is counted
            // too.
            const QStringList names =
                QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
            QCOMPARE(names.size(), round + 1);
            QString aside;
            // The entry set aside in this round is the only name not seen in an earlier round.
            for (const QString& name : names)
                if (!setAside.contains(name))
                    aside = folder() + QLatin1Char('/') + name;
            QVERIFY2(read.problem.contains(aside), qPrintable(read.problem));
            setAside << QFileInfo(aside).fileName();
            // Read permission is given back so the bytes can be compared and the folder cleaned
            // up.
            if (damage == u"unreadable")
                QVERIFY(QFile::setPermissions(aside, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            if (damage == u"directory")
                QVERIFY(QFileInfo(aside + QStringLiteral("/inside")).isDir());
            else if (damage == u"fifo")
                QVERIFY(!QFileInfo(aside).isFile() && QFileInfo(aside).exists());
            else
                QCOMPARE(readAll(aside), bytes);
        }
        // One of the two entries set aside carries exactly this name.
        QVERIFY(setAside.contains(QStringLiteral("sheets.ini.uszkodzony")));
        // The place is free again.
        QVERIFY(sheetwindow::WriteRemembered(unusual(), {}));
        QCOMPARE(sheetwindow::ReadRemembered().settings, unusual());
    }

    void badValueTakesItsDefault_data()
    {
        QTest::addColumn<QByteArray>("lines");
        // Each row adds one bad line. The value it names falls back to its default without a
        // reported problem, while marks=false beside it is still read.
        QTest::newRow("count 0") << QByteArray("count=0");
        QTest::newRow("count not a number") << QByteArray("count=dwa");
        // 2147483648 is one past the largest 32-bit int.
        QTest::newRow("count beyond 32 bits") << QByteArray("count=2147483648");
        QTest::newRow("count a fraction") << QByteArray("count=2.5");
        // A comma makes the value a list, not one count.
        QTest::newRow("count a list") << QByteArray("count=2, 3");
        // With no count line the default count holds, and 2 sighters exceed it.
        QTest::newRow("sighters beyond the count") << QByteArray("sighters=2");
        QTest::newRow("paper unknown") << QByteArray("paper=B5");
        QTest::newRow("paper width below 10 mm") << QByteArray("customWidthMm=9.9");
        QTest::newRow("paper height infinite") << QByteArray("customHeightMm=inf");
        QTest::newRow("fill page neither") << QByteArray("fillPage=tak");
        QTest::newRow("part unknown") << QByteArray("part=sideways");
        QTest::newRow("centre radius 0") << QByteArray("centreRadiusMm=0");
        QTest::newRow("distance 0") << QByteArray("fromDistanceM=0");
        QTest::newRow("distance beyond 10 km") << QByteArray("toDistanceM=10000.5");
        QTest::newRow("calibre beyond 50 mm") << QByteArray("calibreMm=50.01");
        QTest::newRow("calibre nan") << QByteArray("calibreMm=nan");
        QTest::newRow("ink unknown") << QByteArray("ink=none");
        QTest::newRow("face empty") << QByteArray("face=");
        // A face file must be given as an absolute path.
        QTest::newRow("face file relative") << QByteArray("faceFile=moja.json");
        QTest::newRow("printer with a space") << QByteArray("[printing]\nprinter=moja drukarka");
        QTest::newRow("copies 0") << QByteArray("[printing]\ncopies=0");
        QTest::newRow("copies beyond the spooler") << QByteArray("[printing]\ncopies=32768");
        QTest::newRow("dpi beyond") << QByteArray("[saving]\npictureDpi=100001");
        QTest::newRow("geometry not bytes") << QByteArray("[window]\ngeometry=duże");
    }

    void badValueTakesItsDefault()
    {
        QFETCH(QByteArray, lines);
        QVERIFY(QDir().mkpath(folder()));
        // A good value beside it is kept.
        const QByteArray text = "[sheet]\nmarks=false\n" + lines + "\n";
        QVERIFY(writeAll(sheetwindow::SettingsFile(), text));
        const sheetwindow::Remembered read = sheetwindow::ReadRemembered();
        QVERIFY2(read.problem.isEmpty(), qPrintable(read.problem));
        SheetSettings expected;
        expected.marks = false;
        QCOMPARE(read.settings, expected);
        QVERIFY(read.geometry.isEmpty());
        // Reading leaves the file as it was; a bad value is not written back corrected.
        QCOMPARE(readAll(sheetwindow::SettingsFile()), text);
    }

    void goodValuesWrittenByHandAreRead()
    {
        QVERIFY(QDir().mkpath(folder()));
        // Each value sits at the edge of its range: the largest int count, the 5000 mm and 10 mm
        // paper limits from the panel, and a 50 mm calibre. A line starting with a semicolon is a
        // comment.
        QVERIFY(writeAll(sheetwindow::SettingsFile(), "; by hand\n[sheet]\ncount=2147483647\nsighters=5\n"
                                                      "paper=custom\ncustomWidthMm=5000\ncustomHeightMm=10\n"
                                                      "part=whole\ncentreRadiusMm=5000\ncalibreMm=50\n"
                                                      "fillPage=true\nink=light\n"));
        const sheetwindow::Remembered read = sheetwindow::ReadRemembered();
        QVERIFY(read.problem.isEmpty());
        SheetSettings expected;
        expected.count = 2147483647;
        expected.match.sighters = 5;
        expected.paper = sheetwindow::customPaper;
        expected.customWidthMm = 5000;
        expected.customHeightMm = 10;
        expected.part = FacePart::Whole;
        // The radius is kept even though the part is whole.
        expected.centreRadiusMm = 5000;
        expected.reduction.calibreMm = 50;
        expected.fillPage = true;
        expected.ink = renderer::Ink::Light;
        QCOMPARE(read.settings, expected);
    }

    void writingFailsWithTheOldFileKept()
    {
        if (geteuid() == 0)
            QSKIP("root writes in any folder");
        QVERIFY(sheetwindow::WriteRemembered(SheetSettings{}, {}));
        const QByteArray before = readAll(sheetwindow::SettingsFile());
        // The old sheets.ini stays writable, so this write can fail only because it needs a new
        // entry in the folder. The old bytes then stay whole.
        QVERIFY(QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const auto written = sheetwindow::WriteRemembered(unusual(), QByteArray("geometry"));
        // Write permission comes back before any check, so a failing QVERIFY, which returns at
        // once, never leaves a folder the temporary directory cannot remove.
        QVERIFY(
            QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QVERIFY(!written);
        QVERIFY2(written.Error().contains(sheetwindow::SettingsFile()), qPrintable(written.Error()));
        QCOMPARE(readAll(sheetwindow::SettingsFile()), before);
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{QStringLiteral("sheets.ini")});
    }

    void directoryInPlaceOfTheFileIsNotWrittenOver()
    {
        // A directory stands where the file belongs, with something inside it.
        QVERIFY(QDir().mkpath(sheetwindow::SettingsFile() + QStringLiteral("/inside")));
        // The write is refused, and the directory and its contents stay as they were.
        QVERIFY(!sheetwindow::WriteRemembered(unusual(), {}));
        QVERIFY(QFileInfo(sheetwindow::SettingsFile() + QStringLiteral("/inside")).isDir());
    }

    // --- The pages of a full page -------------------------------------------

    void fullPageHoldsTheMostThatFit_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<renderer::MatchMarks>("match");
        QTest::newRow("air rifle on A4") << QStringLiteral("issf-10m-air-rifle") << QStringLiteral("A4")
                                         << renderer::MatchMarks{};
        QTest::newRow("air rifle on A4 with score boxes")
            << QStringLiteral("issf-10m-air-rifle") << QStringLiteral("A4")
            << renderer::MatchMarks{2, true, true, true};
        QTest::newRow("air pistol on A3")
            << QStringLiteral("issf-10m-air-pistol") << QStringLiteral("A3") << renderer::MatchMarks{};
    }

    void fullPageHoldsTheMostThatFit()
    {
        QFETCH(QString, face);
        QFETCH(QString, paper);
        QFETCH(renderer::MatchMarks, match);
        SheetSettings settings;
        settings.face = face;
        settings.paper = paper;
        settings.match = match;
        settings.fillPage = true;
        // On a full page every face fits one sheet, so there is exactly one page, and the number
        // of centres on it is the most that fit.
        const auto pages = sheetwindow::LayPages(builtIn(face), settings, std::nullopt);
        QVERIFY2(pages, pages ? "" : qPrintable(pages.Error().message));
        QCOMPARE(pages->size(), std::size_t(1));
        const int most = int(pages->front().centres.size());
        // More than one face makes the comparison with the command line meaningful.
        QVERIFY(most > 1);
        // One more is refused on one sheet by the command line, which names
        // the same most.
        const renderer::Paper sheetPaper = sheetwindow::PaperOf(settings, std::nullopt);
        // The command line, given the same paper and one face more than the window laid, must
        // refuse, and its message must state the same most.
        const auto refused = cli::LaySheet(sheetwindow::OptionsOf(settings, sheetPaper, most + 1));
        QVERIFY(!refused);
        const QRegularExpression said(QStringLiteral("najwyżej (\\d+) tarcz"));
        const QRegularExpressionMatch found = said.match(refused.Error().message);
        QVERIFY2(found.hasMatch(), qPrintable(refused.Error().message));
        QCOMPARE(found.captured(1).toInt(), most);
        // The same most is accepted.
        QVERIFY(cli::LaySheet(sheetwindow::OptionsOf(settings, sheetPaper, most)));
    }

    void largeFaceOnAFullPage()
    {
        const renderer::Face large = builtIn(QStringLiteral("issf-300m-rifle"));
        SheetSettings settings;
        settings.face = large.name;
        settings.fillPage = true;
        settings.part = FacePart::Tile;
        // A face tiled over a full page spreads across several pages, and the first page carries
        // its tile.
        const auto tiled = sheetwindow::LayPages(large, settings, std::nullopt);
        QVERIFY2(tiled, tiled ? "" : qPrintable(tiled.Error().message));
        QVERIFY(tiled->size() > 1);
        QVERIFY(tiled->front().tile.has_value());
        settings.fillPage = false;
        settings.count = 1;
        // A count of one without a full page gives as many pages, so a full page of a face larger
        // than the sheet is one tiled face.
        const auto one = sheetwindow::LayPages(large, settings, std::nullopt);
        QVERIFY(one);
        QCOMPARE(one->size(), tiled->size());

        // Whole, it is refused as a count of one is.
        settings.part = FacePart::Whole;
        // A whole face larger than the sheet is refused, and with or without a full page the
        // message is the same.
        const auto whole = sheetwindow::LayPages(large, settings, std::nullopt);
        settings.fillPage = true;
        const auto wholeFull = sheetwindow::LayPages(large, settings, std::nullopt);
        QVERIFY(!whole && !wholeFull);
        QCOMPARE(wholeFull.Error().message, whole.Error().message);

        // Its centre fills one page.
        settings.part = FacePart::Centre;
        // A centre part always fits, so a full page holds one centre on one page.
        const auto centre = sheetwindow::LayPages(large, settings, std::nullopt);
        QVERIFY2(centre, centre ? "" : qPrintable(centre.Error().message));
        QCOMPARE(centre->size(), std::size_t(1));
        QCOMPARE(centre->front().centres.size(), std::size_t(1));
    }
};

int main(int argc, char** argv)
{
    // A run of its own, as after a restart: reads the settings and writes
    // them again under the folder given.
    if (argc == 3 && qstrcmp(argv[1], "--copy-remembered") == 0) {
        // A QCoreApplication is enough here, since this run needs no widgets.
        QCoreApplication run(argc, argv);
        // The settings are read from the inherited configuration home before XDG_CONFIG_HOME is
        // changed. Swapping the two steps would read from the empty target folder.
        const sheetwindow::Remembered read = sheetwindow::ReadRemembered();
        qputenv("XDG_CONFIG_HOME", QByteArray(argv[2]));
        // The exit code is 0 only when the read reported no problem and the write succeeded.
        return read.problem.isEmpty() && sheetwindow::WriteRemembered(read.settings, read.geometry) ? 0 : 1;
    }
    // Without that argument, the run executes the tests under a QApplication, which the panel's
    // widgets need.
    QApplication app(argc, argv);
    TestSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_settings.moc"
