// The command-line renderer: its options, and the program run for real.
#include "cli/options.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using cli::ParseOptions;
using cli::ParseResult;

class CliTest : public QObject {
    Q_OBJECT
private slots:
    void defaultsAreTheWindowDefaults()
    {
        const ParseResult r = ParseOptions({});
        QCOMPARE(r.action, ParseResult::Action::Render);
        QCOMPARE(r.options.target, renderer::Target{});
        QCOMPARE(r.options.target.heading, QStringLiteral("TARCZA STRZELECKA"));
        QCOMPARE(r.options.output, QStringLiteral("tarcza.png"));
        QCOMPARE(r.options.dpi, 300);
    }

    // The help names each default as the program renders it.
    void helpNamesTheDefaults_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("side") << "  --side N        bok obrazu w pikselach (domyślnie 1000)\n";
        QTest::newRow("spacing") << "  --spacing N     odstęp pomiędzy liniami w pikselach (domyślnie 45)\n";
        QTest::newRow("step") << "  --step N        skok punktacji między pierścieniami (domyślnie 10)\n";
        QTest::newRow("scoring") << "  --scoring N     punktacja pierścienia środkowego (domyślnie 100)\n";
        QTest::newRow("filled") << "  --filled N      liczba zapełnionych pierścieni wewnętrznych (domyślnie 3)\n";
        QTest::newRow("background") << "  --background C  kolor tła jako RRGGBB (domyślnie FFFFFF)\n";
        QTest::newRow("lines") << "  --lines C       kolor linii jako RRGGBB (domyślnie 000000)\n";
        QTest::newRow("text") << "  --text C        kolor czcionki jako RRGGBB (domyślnie 000000)\n";
        QTest::newRow("heading") << "  --heading TEKST nagłówek (domyślnie \"TARCZA STRZELECKA\")\n";
        QTest::newRow("output") << "                  - to standardowe wyjście (domyślnie tarcza.png)\n";
        QTest::newRow("dpi") << "                  (domyślnie 300)\n";
        QTest::newRow("paper")
            << "  --paper P          arkusz: A4, A3, A5, Letter, Legal albo SZERxWYSmm (domyślnie A4)\n";
        QTest::newRow("count") << "  --count N          liczba tarcz na arkuszu (domyślnie 1)\n";
    }
    void helpNamesTheDefaults()
    {
        QFETCH(QString, line);
        QVERIFY2(cli::HelpText().contains(line), qPrintable(cli::HelpText()));
    }

    void options()
    {
        const ParseResult r =
            ParseOptions({"--side", "2400", "--spacing=108", "--step", "-5", "--background", "#FF0000", "--lines",
                          "00ff80", "--heading", "X", "-o", "a.pdf", "--dpi", "600"});
        QCOMPARE(r.action, ParseResult::Action::Render);
        QCOMPARE(r.options.target.side, 2400);
        QCOMPARE(r.options.target.spacing, 108);
        QCOMPARE(r.options.target.step, -5);
        QCOMPARE(r.options.target.backgroundColour, platform::TColor(0x0000FF));
        QCOMPARE(r.options.target.lineColour, platform::TColor(0x80FF00));
        QCOMPARE(r.options.target.heading, QStringLiteral("X"));
        QCOMPARE(r.options.output, QStringLiteral("a.pdf"));
        QCOMPARE(r.options.dpi, 600);
    }

    // Lengths in pixels read as they always have; mm and in are turned
    // into whole pixels at --dpi, wherever --dpi stands.
    void lengths_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("spacing");
        QTest::newRow("pixels") << QStringList{"--side", "2400", "--spacing", "108"} << 2400 << 108;
        QTest::newRow("px") << QStringList{"--side", "2400px", "--spacing=-7px"} << 2400 << -7;
        QTest::newRow("mm at 600 dpi, dpi last")
            << QStringList{"--side", "150mm", "--spacing", "7mm", "--dpi", "600"} << 3543 << 165;
        QTest::newRow("decimal comma") << QStringList{"--side", "25,4mm"} << 300 << 45;
        QTest::newRow("inches") << QStringList{"--side", "2in", "--spacing", "0.25in", "--dpi", "600"} << 1200 << 150;
    }
    void lengths()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, side);
        QFETCH(int, spacing);
        const ParseResult r = ParseOptions(arguments);
        QCOMPARE(r.action, ParseResult::Action::Render);
        QCOMPARE(r.options.target.side, side);
        QCOMPARE(r.options.target.spacing, spacing);
    }

    void sheetOptions()
    {
        const ParseResult r =
            ParseOptions({"--face", "issf-10m-air-rifle", "--paper", "8.5x11in", "--count", "4", "--no-marks",
                          "--distance", "10:5", "--calibre", "4,5", "-o", "-", "--format", "SVG"});
        QCOMPARE(r.action, ParseResult::Action::Render);
        QVERIFY(r.options.sheet.has_value());
        const cli::SheetOptions& s = *r.options.sheet;
        QCOMPARE(s.faceName, QStringLiteral("issf-10m-air-rifle"));
        QCOMPARE(s.paper.widthMm, 215.9);
        QCOMPARE(s.paper.heightMm, 279.4);
        QCOMPARE(s.count, 4);
        QVERIFY(!s.marks);
        QCOMPARE(s.reduction, (renderer::Reduction{10, 5, 4.5}));
        QCOMPARE(cli::FormatOf(r.options), cli::OutputFormat::Svg);
        QCOMPARE(ParseOptions({"--face", "x", "-o", "a.Svg"}).options.sheet->paper.name, QStringLiteral("A4"));
        QCOMPARE(cli::FormatOf(ParseOptions({"--face", "x", "-o", "a.Svg"}).options), cli::OutputFormat::Svg);
    }

    void badOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown") << QStringList{"--size", "4"};
        QTest::newRow("missing value") << QStringList{"--side"};
        QTest::newRow("not a number") << QStringList{"--side", "12a"};
        QTest::newRow("beyond 32 bits") << QStringList{"--scoring", "2147483648"};
        QTest::newRow("bad colour") << QStringList{"--text", "12345"};
        QTest::newRow("bad colour digit") << QStringList{"--text", "12345G"};
        QTest::newRow("dpi 0") << QStringList{"--dpi", "0"};
        QTest::newRow("empty output") << QStringList{"-o", ""};
        QTest::newRow("unknown unit") << QStringList{"--side", "15cm"};
        QTest::newRow("mm beyond 32 bits") << QStringList{"--side", "1e9mm"};
        QTest::newRow("huge mm at 100000 dpi") << QStringList{"--side", "600000mm", "--dpi", "100000"};
        QTest::newRow("svg of the pixel target") << QStringList{"-o", "t.svg"};
        QTest::newRow("standard output without a format") << QStringList{"-o", "-"};
        QTest::newRow("bad format") << QStringList{"-o", "-", "--format", "gif"};
        QTest::newRow("sheet option without a face") << QStringList{"--paper", "A4"};
        QTest::newRow("pixel option with a face") << QStringList{"--face", "x", "--side", "100"};
        QTest::newRow("face and face file") << QStringList{"--face", "x", "--face-file", "y"};
        QTest::newRow("count 0") << QStringList{"--face", "x", "--count", "0"};
        QTest::newRow("bad paper") << QStringList{"--face", "x", "--paper", "B5"};
        QTest::newRow("paper too small") << QStringList{"--face", "x", "--paper", "5x5mm"};
        QTest::newRow("paper in pixels") << QStringList{"--face", "x", "--paper", "100x100px"};
        QTest::newRow("distance without calibre") << QStringList{"--face", "x", "--distance", "10:5"};
        QTest::newRow("calibre without distance") << QStringList{"--face", "x", "--calibre", "4.5"};
        QTest::newRow("distance 0") << QStringList{"--face", "x", "--distance", "10:0", "--calibre", "4.5"};
        QTest::newRow("distance of one number") << QStringList{"--face", "x", "--distance", "10", "--calibre", "4.5"};
        QTest::newRow("calibre in pixels") << QStringList{"--face", "x", "--distance", "10:5", "--calibre", "4px"};
        QTest::newRow("flag with a value") << QStringList{"--face", "x", "--no-marks=1"};
    }
    void badOptions()
    {
        QFETCH(QStringList, arguments);
        const ParseResult r = ParseOptions(arguments);
        QCOMPARE(r.action, ParseResult::Action::Error);
        QVERIFY(!r.error.isEmpty());
    }

    void programWritesTheDefaultTarget()
    {
        QTemporaryDir dir;
        QProcess tarcza;
        tarcza.start(qEnvironmentVariable("TARCZA_CLI"), {"-o", dir.filePath("t.png")});
        QVERIFY(tarcza.waitForFinished(60000));
        QCOMPARE(tarcza.exitCode(), 0);
        const QImage image(dir.filePath("t.png"));
        QCOMPARE(image.size(), QSize(1000, 1000));
        QCOMPARE(image.pixel(500, 500) & 0xFFFFFF, 0x000000u);
        QCOMPARE(image.pixel(5, 500) & 0xFFFFFF, 0xFFFFFFu);
    }

    void programExitCodes()
    {
        QTemporaryDir dir;
        QProcess tarcza;
        tarcza.start(qEnvironmentVariable("TARCZA_CLI"), {"--step", "0", "-o", dir.filePath("t.png")});
        QVERIFY(tarcza.waitForFinished(60000));
        QCOMPARE(tarcza.exitCode(), 1);
        QVERIFY(tarcza.readAllStandardError().contains("Floating point division by zero"));
        tarcza.start(qEnvironmentVariable("TARCZA_CLI"), {"--bogus"});
        QVERIFY(tarcza.waitForFinished(60000));
        QCOMPARE(tarcza.exitCode(), 2);
        tarcza.start(qEnvironmentVariable("TARCZA_CLI"), {"--help"});
        QVERIFY(tarcza.waitForFinished(60000));
        QCOMPARE(tarcza.exitCode(), 0);
        QVERIFY(QString::fromUtf8(tarcza.readAllStandardOutput()).contains(QStringLiteral("Użycie")));
    }

    void programWritesAPdfAtItsTrueSize()
    {
        QTemporaryDir dir;
        QProcess tarcza;
        tarcza.start(qEnvironmentVariable("TARCZA_CLI"),
                     {"--side", "600", "--dpi", "300", "-o", dir.filePath("t.pdf")});
        QVERIFY(tarcza.waitForFinished(60000));
        QCOMPARE(tarcza.exitCode(), 0);
        QFile pdf(dir.filePath("t.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray data = pdf.readAll();
        QVERIFY(data.startsWith("%PDF"));
        // 600 px at 300 dpi: a 2-inch (144 pt) page.
        QVERIFY(QRegularExpression(QStringLiteral("/MediaBox \\[0 0 144(\\.0+)? 144(\\.0+)?\\]"))
                    .match(QString::fromLatin1(data))
                    .hasMatch());
    }
};

QTEST_APPLESS_MAIN(CliTest)
#include "test_cli.moc"
