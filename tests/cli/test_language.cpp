// tarcza in the user's language: the locale picks the English translation
// or keeps the Polish texts, the messages and the sheets' texts in English,
// numbers written as the language writes them, and the plural forms of
// both languages. The program runs for real under each locale; the texts'
// functions are called here too, under en_US.UTF-8 (CTest's environment),
// in the program's folder, where its translations lie.
#include "cli/texts.h"
#include "platform/base/translation.h"
#include "renderer/texts.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int exitCode = -1;
    QString out, err;
};

// tarcza run with the locale's variables as given ("" leaves one unset)
// and nothing else of the caller's locale.
Run tarcza(const QStringList& arguments, const QStringList& locale, const QByteArray& input = {})
{
    // Starting from the caller's whole environment keeps TARCZA_CLI, PATH and the rest; only the
    // locale's variables are then replaced.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // All four are removed, not just LANG, because any one left over from the caller's shell could
    // outrank the row's setting; a caller's LC_ALL=pl_PL.UTF-8, say, would turn the "en_US" row
    // Polish.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    // Each setting is split at its first '=': "LC_ALL=C.UTF-8" gives the name LC_ALL and the value
    // C.UTF-8, and section(…, 1) keeps everything after that '=', so a value holding another '='
    // stays whole; an empty list leaves all four unset.
    for (const QString& setting : locale)
        environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    // No working directory is set, so a relative output name would land in the test's own folder;
    // englishMessages moves its "x." names into a temporary folder for this reason.
    process.start(qEnvironmentVariable("TARCZA_CLI"), arguments);
    Run run;
    // A program that never starts gives back the default Run, exit code -1 and empty texts, so the
    // caller's comparisons fail instead of waiting.
    if (!process.waitForStarted())
        return run;
    // The input is written at once and the channel closed, so a program reading standard input
    // (--face-file -) sees its end; with no input it sees the end straight away.
    process.write(input);
    process.closeWriteChannel();
    // Sixty seconds at most; a program still running then also leaves exit code -1.
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitCode();
    // Both streams are decoded as UTF-8, since the Polish texts hold letters outside ASCII.
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Only LANG is set, so after tarcza strips the others nothing else of the locale competes with it.
const QStringList english{QStringLiteral("LANG=en_US.UTF-8")};
const QStringList polish{QStringLiteral("LANG=pl_PL.UTF-8")};

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    // The language as Qt reads the locale: LANGUAGE first, then LC_ALL,
    // LC_MESSAGES and LANG; C, POSIX, Polish and a language without a
    // translation keep the Polish texts.
    void languageFromTheLocale_data()
    {
        QTest::addColumn<QStringList>("locale");
        QTest::addColumn<bool>("inEnglish");
        QTest::newRow("C.UTF-8") << QStringList{"LC_ALL=C.UTF-8"} << false;
        QTest::newRow("C") << QStringList{"LC_ALL=C"} << false;
        QTest::newRow("POSIX") << QStringList{"LANG=POSIX"} << false;
        QTest::newRow("nothing set") << QStringList{} << false;
        QTest::newRow("pl_PL") << QStringList{"LANG=pl_PL.UTF-8"} << false;
        // LC_ALL outranks LANG, so Polish wins here though LANG names English.
        QTest::newRow("pl_PL in LC_ALL") << QStringList{"LC_ALL=pl_PL.UTF-8", "LANG=en_US.UTF-8"} << false;
        QTest::newRow("de_DE, no translation") << QStringList{"LANG=de_DE.UTF-8"} << false;
        // LANGUAGE=en does not rescue the C locale: the texts stay Polish.
        QTest::newRow("C with LANGUAGE=en") << QStringList{"LC_ALL=C", "LANGUAGE=en"} << false;
        QTest::newRow("en_US") << QStringList{"LANG=en_US.UTF-8"} << true;
        QTest::newRow("en_GB in LC_ALL") << QStringList{"LC_ALL=en_GB.UTF-8", "LANG=pl_PL.UTF-8"} << true;
        QTest::newRow("LC_MESSAGES=en_US") << QStringList{"LC_MESSAGES=en_US.UTF-8", "LANG=pl_PL.UTF-8"} << true;
        QTest::newRow("LANGUAGE=en over pl_PL") << QStringList{"LANGUAGE=en", "LANG=pl_PL.UTF-8"} << true;
        // The list is read in order: German has no translation, so the next entry, English, is
        // taken.
        QTest::newRow("LANGUAGE=de:en") << QStringList{"LANGUAGE=de:en", "LANG=de_DE.UTF-8"} << true;
        // Polish, named first, wins though LANG is English, because the Polish texts need no
        // translation.
        QTest::newRow("LANGUAGE=pl:en") << QStringList{"LANGUAGE=pl:en", "LANG=en_US.UTF-8"} << false;
    }
    void languageFromTheLocale()
    {
        QFETCH(QStringList, locale);
        QFETCH(bool, inEnglish);
        // The first line of the help alone tells the two languages apart.
        const Run help = tarcza({"--help"}, locale);
        QCOMPARE(help.exitCode, 0);
        QCOMPARE(help.out.section(QLatin1Char('\n'), 0, 0),
                 inEnglish ? QStringLiteral("Usage: tarcza [OPTIONS]") : QStringLiteral("Użycie: tarcza [OPCJE]"));
        // The same row checks the messages too, not just the help: an unknown option is exit code
        // 2 with two lines on standard error.
        const Run bad = tarcza({"--bogus"}, locale);
        QCOMPARE(bad.exitCode, 2);
        QCOMPARE(bad.err, inEnglish ? QStringLiteral("tarcza: unknown option: --bogus\n"
                                                     "The options are described by: tarcza --help\n")
                                    : QStringLiteral("tarcza: nieznana opcja: --bogus\n"
                                                     "Opis opcji: tarcza --help\n"));
    }

    // The help in English names the defaults as the Polish one does.
    void englishHelp()
    {
        const Run help = tarcza({"--help"}, english);
        QCOMPARE(help.exitCode, 0);
        // Each fragment carries its leading spaces and its newline, so the English columns must
        // line up exactly as written, not merely contain the words; the last is the end of the
        // sentence on exit codes.
        for (const char* line :
             {"  --side N        side of the picture in pixels (default 1000)\n",
              "  --heading TEXT  heading (default \"TARCZA STRZELECKA\")\n",
              "                  - is standard output (default tarcza.png)\n",
              "  --paper P          sheet: A4, A3, A5, Letter, Legal or WIDTHxHEIGHTmm (default A4)\n",
              "--list-faces finds no face, 2 on bad options.\n"})
            QVERIFY2(help.out.contains(QString::fromUtf8(line)), line);
        QVERIFY2(!help.out.contains(QStringLiteral("domyślnie")), qPrintable(help.out));
    }

    // The messages in English, whole, with the numbers in them as English
    // writes them; the values typed come back as they were typed.
    void englishMessages_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // The typed value comes back quoted as typed, 'abc'.
        QTest::newRow("not a length") << QStringList{"--side", "abc"} << QByteArray() << 2
                                      << "the value of option --side is not a length (a number with px, mm or in): "
                                         "'abc'\nThe options are described by: tarcza --help";
        QTest::newRow("too large") << QStringList{"--copies", "1000000", "--print"} << QByteArray() << 2
                                   << "the number of copies --copies must lie between 1 and 32767, it is 1000000\n"
                                      "The options are described by: tarcza --help";
        // The upper bound follows --count: with 3 faces at most 3 sighters, so 5 is refused.
        QTest::newRow("sighters") << QStringList{"--face", "ap10", "--count", "3", "--sighters", "5"} << QByteArray()
                                  << 2
                                  << "the number of sighters --sighters must lie between 0 and 3 (--count), it is 5\n"
                                     "The options are described by: tarcza --help";
        // The numbers in the message are written with a decimal point, 179.3x270.8, as English
        // writes them.
        QTest::newRow("measurement with a decimal comma")
            << QStringList{"--calibrate", "q", "--measured", "80x100"} << QByteArray() << 2
            << "the measurement --measured is WIDTHxHEIGHT in mm, the lengths of the calibration sheet's bars "
               "(e.g. 179.3x270.8; of 100 mm bars from sheets printed before each from 90 to 110), each from 90 to "
               "1100, not '80x100'\nThe options are described by: tarcza --help";
        QTest::newRow("unknown face") << QStringList{"--face", "nosuch", "-o", "x.pdf"} << QByteArray() << 2
                                      << "unknown face 'nosuch'; the nearest names: nra-b6, nra-b8, nra-lr (all the "
                                         "faces: --list-faces)";
        // A face too large for the sheet is exit code 1, not 2: the options themselves were valid.
        QTest::newRow("face too large")
            << QStringList{"--face", "issf-300m-rifle", "-o", "x.pdf"} << QByteArray() << 1
            << "the face issf-300m-rifle (1000 mm) does not fit on the sheet A4; a sheet of at least 1010x1022 mm is "
               "needed (--paper 1010x1022mm)";
        // 100000 faces on one page each make 100000 pages, over the 1000 a document may have.
        QTest::newRow("too many pages")
            << QStringList{"--face", "ap10", "--count", "100000", "-o", "x.pdf"} << QByteArray() << 1
            << "100000 faces issf-10m-air-pistol (155.5 mm) take 100000 pages of the sheet A4, and a document has "
               "at most 1000 pages";
        // Tiling wa-122 on A4 takes 35 pages, and PNG to '-' is refused, since one stream can hold
        // one page.
        QTest::newRow("pages to standard output")
            << QStringList{"--face", "wa-122", "--tile", "--format", "png", "-o", "-"} << QByteArray() << 1
            << "the sheet takes 35 pages, and a PNG file has one page: they cannot be written to standard output; "
               "give a file name (-o NAME.png writes NAME-1.png, NAME-2.png, ...) or PDF";
        QTest::newRow("not JSON") << QStringList{"--face-file", "-", "-o", "x.svg"} << QByteArray("{\"name\":\n  x}")
                                  << 1 << "standard input: this is not valid JSON: invalid number (line 2, column 3)";
        // The keys are checked after the JSON is read: here it is valid, but 'source' is absent.
        QTest::newRow("key missing") << QStringList{"--face-file", "-", "-o", "x.svg"}
                                     << QByteArray(R"({"name": "x", "title": "t", "zones": []})") << 1
                                     << "standard input: missing key 'source'";
        QTest::newRow("choices") << QStringList{"--face-file", "-", "-o", "x.svg"}
                                 << QByteArray(R"({"name": "x", "title": "t", "source": "s", "unit": "ft",)"
                                               R"( "zones": [{"points": 1, "diameter": 10}]})")
                                 << 1 << "standard input: key 'unit' must have the value 'mm' or 'in': 'ft'";
    }
    void englishMessages()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        // Each row gets its own folder, removed when the row ends.
        QTemporaryDir dir;
        // Only arguments starting with "x." are output names here, so only they are moved; '-' and
        // face names stay.
        for (QString& argument : arguments)
            if (argument.startsWith(QLatin1String("x.")))
                argument = dir.filePath(argument);
        const Run run = tarcza(arguments, english, input);
        // Standard error is compared whole, with the "tarcza: " prefix and the final newline, and
        // before the exit code, so a failing row reports the text it got.
        QCOMPARE(run.err, QStringLiteral("tarcza: ") + message + QLatin1Char('\n'));
        QCOMPARE(run.exitCode, exitCode);
    }

    // Lengths with the language's decimal point, in the list of faces and
    // on the sheet's margin line, which names the face by its title in the
    // language (a line long enough to wrap: its parts are looked for).
    void numbersAndTitles_data()
    {
        QTest::addColumn<QStringList>("locale");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QStringList>("margin");
        // Polish writes 155,5 with a comma; the gaps between the columns differ from the English
        // row because the columns are aligned to headings of another length.
        QTest::newRow("Polish") << polish << "155,5 mm      59,5 mm  11,5 mm  ISSF, pistolet pneumatyczny 10 m"
                                << QStringList{"zredukowana z 10 m na 5 m, kaliber 4,5 mm (oryginał 155,5 mm)",
                                               "środek przestrzeliny najwyżej 2,38 mm od środka tarczy",
                                               "pneumatyczny 10 m"};
        QTest::newRow("English") << english << "155.5 mm  59.5 mm  11.5 mm  ISSF, 10 m air pistol"
                                 << QStringList{"reduced from 10 m to 5 m, calibre 4.5 mm (original 155.5 mm)",
                                                "the shot hole's centre at most 2.38 mm from the face's centre",
                                                "10 m air pistol"};
    }
    void numbersAndTitles()
    {
        QFETCH(QStringList, locale);
        QFETCH(QString, listed);
        QFETCH(QStringList, margin);
        // The alias ap10 as the only word leaves one face in the list.
        const Run list = tarcza({"--list-faces", "ap10"}, locale);
        QCOMPARE(list.exitCode, 0);
        QVERIFY2(list.out.contains(listed), qPrintable(list.out));
        QTemporaryDir dir;
        const QString svg = dir.filePath(QStringLiteral("t.svg"));
        // --distance 10:5 and --calibre 4.5 put the reduction note on the margin line, and the
        // typed 4.5 is drawn as 4,5 under Polish.
        const Run sheet = tarcza({"--face", "ap10", "--distance", "10:5", "--calibre", "4.5", "-o", svg}, locale);
        QCOMPARE(sheet.exitCode, 0);
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString drawn = QString::fromUtf8(file.readAll());
        // Each part is looked for on its own, since the line wraps and its pieces may be split
        // across the SVG's text.
        for (const QString& part : margin)
            QVERIFY2(drawn.contains(part), qPrintable(part));
    }

    // The list's words match a face's title as the list shows it, in the
    // language, and as it is written.
    void listedByTranslatedTitle_data()
    {
        QTest::addColumn<QStringList>("locale");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("found");
        QTest::newRow("English title in English") << english << "smallbore" << true;
        // The English title does not match under Polish, since the list then shows the Polish one.
        QTest::newRow("English title in Polish") << polish << "smallbore" << false;
        // The Polish title matches in both languages, as it is the title as written.
        QTest::newRow("Polish title in English") << english << "małokalibrowy" << true;
        QTest::newRow("Polish title in Polish") << polish << "małokalibrowy" << true;
    }
    void listedByTranslatedTitle()
    {
        QFETCH(QStringList, locale);
        QFETCH(QString, word);
        QFETCH(bool, found);
        const Run list = tarcza({"--list-faces", word}, locale);
        QCOMPARE(list.exitCode, found ? 0 : 1);
        // Found or not, the face's name appearing in the output must agree with the exit code
        // above.
        QCOMPARE(list.out.contains(QStringLiteral("nra-a50")), found);
    }

    // The texts' own functions, in English here: the plural forms the
    // translation gives for each count, where Polish has three.
    void pluralForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The counts 1, 2 and 5 each fall in another of the three Polish plural forms; in English,
        // 2 and 5 share one.
        QTest::newRow("1 face fits") << renderer::TooManyFacesText("A4", 1, "ap10", 3)
                                     << "at most 1 face ap10 fits on the sheet A4, and 3 were ordered";
        QTest::newRow("2 faces fit") << renderer::TooManyFacesText("A4", 2, "ap10", 3)
                                     << "at most 2 faces ap10 fit on the sheet A4, and 3 were ordered";
        QTest::newRow("5 faces fit") << renderer::TooManyFacesText("A4", 5, "ap10", 7)
                                     << "at most 5 faces ap10 fit on the sheet A4, and 7 were ordered";
        // section(',', 0, 0) keeps the text before the first comma, the part that holds the count.
        QTest::newRow("1 page") << cli::texts::PagesToStandardOutput(1, "png").section(QLatin1Char(','), 0, 0)
                                << "the sheet takes 1 page";
        QTest::newRow("22 pages") << cli::texts::PagesToStandardOutput(22, "png").section(QLatin1Char(','), 0, 0)
                                  << "the sheet takes 22 pages";
        // A limit of 0 is accepted by the function; only the count picks the form, so 1 is
        // "character" even with a limit of 0.
        QTest::newRow("1 character") << renderer::KeyTooLongText("title", 1, 0)
                                     << "key 'title' is too long: 1 character (at most 0)";
        QTest::newRow("201 characters") << renderer::KeyTooLongText("title", 201, 200)
                                        << "key 'title' is too long: 201 characters (at most 200)";
        QTest::newRow("1 face, 1 page") << renderer::TooManyPagesText(1, "ap10", 1, "A4", 0)
                                        << "1 face ap10 take 1 page of the sheet A4, and a document has at most 0 "
                                           "pages";
        QTest::newRow("tiles") << renderer::TooManyTilesText("wa-122", "A5", 2000, 1000)
                               << "the face wa-122 would take 2000 pages of the sheet A5, and a document has at most "
                                  "1000 pages";
    }
    void pluralForms()
    {
        // Checked before the row's comparison, so a translation that failed to load shows as this
        // failure rather than as a Polish text in every row.
        QVERIFY(platform::TextsTranslated());
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    // What is printed with the target and names the program stays as it
    // is in every language; a face's title that no translation knows (a
    // user's face) too.
    void untranslated_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("heading") << renderer::HeadingText() << "TARCZA STRZELECKA";
        QTest::newRow("credit") << renderer::CreditText("Brovik - rysownik tarcz")
                                << "Tarcza strzelecka wygenerowana przez \"Brovik - rysownik tarcz\"";
        QTest::newRow("title") << renderer::ApplicationTitleText() << "Brovik - rysownik tarcz";
        // The count shown is one more than the one passed: 0 gives x1, 1 gives x2, 2 gives x3.
        QTest::newRow("job") << renderer::JobTitle(0) << "Tarcza strzelecka x1";
        QTest::newRow("face job") << renderer::FaceJobTitle("ap10", 1) << "Tarcza strzelecka ap10 x2";
        QTest::newRow("calibration job") << renderer::CalibrationJobTitle(2) << "Arkusz kalibracji x3";
        // A title no translation knows comes back unchanged.
        QTest::newRow("user's face") << renderer::FaceTitleText("Moja tarcza, 10 m") << "Moja tarcza, 10 m";
        // A built-in face's title is translated, unlike the user's above, which sets the two
        // apart.
        QTest::newRow("built-in face") << renderer::FaceTitleText("ISSF, karabin 50 m") << "ISSF, 50 m rifle";
    }
    void untranslated()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }
};

// The tests run without a GUI application, as the program under test is a command line one.
QTEST_GUILESS_MAIN(LanguageTest)
#include "test_language.moc"
