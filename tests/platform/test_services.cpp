// The application's error box, message boxes and sound cues.
#include "platform/base/events.h"
#include "platform/sound/sound.h"
#include "platform/widgets/application.h"
#include "platform/widgets/msgbox.h"
#include "tests/support/services.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <fcntl.h>
#include <unistd.h>

#include <optional>

using namespace platform;

namespace {

// Everything written to the process's standard error while it lives.
class StderrCapture {
public:
    // Flushes the stdio buffer first so earlier output is not written into the capture, keeps a
    // duplicate of descriptor 2 to restore, and points descriptor 2 at a file, catching writes
    // from any code in the process.
    StderrCapture()
    {
        std::fflush(stderr);
        saved_ = dup(2);
        file_ = dir_.filePath(QStringLiteral("stderr"));
        const int fd = open(QFile::encodeName(file_).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, 2);
        close(fd);
    }
    // Flushes again, puts the original descriptor 2 back, then reads what was written; call it
    // once, after the output to catch.
    QByteArray Finish()
    {
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        QFile file(file_);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

private:
    // The directory, and the capture file in it, are removed when the object ends.
    QTemporaryDir dir_;
    QString file_;
    // A duplicate of the original standard error, held from the constructor until Finish.
    int saved_;
};

} // namespace

class ServicesTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test: a new recorder is installed, so message boxes are recorded instead of
    // shown; cleanup removes it after each test.
    void init()
    {
        boxes_ = std::make_shared<testsupport::MessageBoxRecorder>();
        boxOverride_.emplace(boxes_);
    }
    void cleanup() { boxOverride_.reset(); }

    // The rows pin down the rule: a period is appended only when the last character's code is
    // above '.', so '/' gets one, while ',', '!', ')', a space, a period or an empty message get
    // none.
    void periodRule_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "There is no default printer currently selected"
                                << "There is no default printer currently selected.";
        QTest::newRow("digit") << "Code 5"
                               << "Code 5.";
        QTest::newRow("colon") << "Reason:"
                               << "Reason:.";
        QTest::newRow("question mark") << "Why?"
                                       << "Why?.";
        QTest::newRow("Polish letter") << QStringLiteral("Błąd drukarki ą") << QStringLiteral("Błąd drukarki ą.");
        QTest::newRow("period") << "Done."
                                << "Done.";
        QTest::newRow("exclamation") << "Stop!"
                                     << "Stop!";
        QTest::newRow("parenthesis") << "(none)"
                                     << "(none)";
        QTest::newRow("trailing space") << "Spaced "
                                        << "Spaced ";
        QTest::newRow("comma sorts below the period") << "a,"
                                                      << "a,";
        QTest::newRow("slash sorts above it") << "a/"
                                              << "a/.";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("conversion error") << "'' is not a valid integer value"
                                          << "'' is not a valid integer value.";
        QTest::newRow("line break inside") << "System Error.  Code: 111.\r\nConnection refused"
                                           << "System Error.  Code: 111.\r\nConnection refused.";
    }
    void periodRule()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxText(message), shown);
    }

    // An error leaving a handler reaches the error box: the title as caption,
    // the error icon with OK, and the message with the period rule.
    void handlerErrorShowsTheErrorBox()
    {
        // The application supplies the title used as the box's caption.
        TApplication application;
        application.SetTitle(QStringLiteral("Brovik - rysownik tarcz"));
        // Each handler throws; RunHandler keeps the error from leaving, and the box shows a
        // message for the zero division and another for bad_alloc.
        RunHandler([] { throw EZeroDivide(); });
        RunHandler([] { throw std::bad_alloc(); });
        const std::vector<testsupport::Box>& boxes = boxes_->boxes;
        QCOMPARE(boxes.size(), std::size_t{2});
        QCOMPARE(boxes[0].text, QStringLiteral("Floating point division by zero."));
        QCOMPARE(boxes[0].caption, QStringLiteral("Brovik - rysownik tarcz"));
        QCOMPARE(boxes[0].owner, nullptr);
        QCOMPARE(boxes[1].text, QStringLiteral("Out of system resources."));
    }

    // The real box shows its text as plain text, with the error icon, and
    // closes with OK.
    void realBoxIsPlainTextWithOk()
    {
        // Removing the override lets the real QMessageBox appear.
        boxOverride_.reset();
        QString seenText;
        Qt::TextFormat seenFormat = Qt::AutoText;
        QString seenTitle;
        int buttons = 0;
        // A zero timer fires from the modal box's own event loop once it is shown, reads what it
        // displays, then clicks OK so MessageBox returns.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            seenText = box->text();
            seenFormat = box->textFormat();
            seenTitle = box->windowTitle();
            buttons = static_cast<int>(box->buttons().size());
            QCOMPARE(box->icon(), QMessageBox::Critical);
            box->button(QMessageBox::Ok)->click();
        });
        // The text holds markup; showing it as plain text keeps the tags visible as written.
        MessageBox(nullptr, QStringLiteral("<b>x</b>"), QStringLiteral("Tytuł"));
        QCOMPARE(seenText, QStringLiteral("<b>x</b>"));
        QCOMPARE(seenFormat, Qt::PlainText);
        QCOMPARE(seenTitle, QStringLiteral("Tytuł"));
        QCOMPARE(buttons, 1);
    }

    // A bare name is looked up beside the program first, then in the
    // working folder; a name found nowhere resolves to nothing.
    void soundLookup()
    {
        const QStringList path = SoundSearchPath();
        QCOMPARE(path.first(), QCoreApplication::applicationDirPath());
        QCOMPARE(path.last(), QDir::currentPath());

        // The working folder is changed to an empty temporary one, so the cue can be found only
        // there, and it is restored at the end.
        QTemporaryDir work;
        const QString saved = QDir::currentPath();
        QDir::setCurrent(work.path());
        // Creates an empty file, which is enough for the lookup to find it.
        QFile(QStringLiteral("cue-in-cwd.wav")).open(QIODevice::WriteOnly);
        QCOMPARE(ResolveSoundFile(QStringLiteral("cue-in-cwd.wav")), QDir(work.path()).filePath("cue-in-cwd.wav"));
        QCOMPARE(ResolveSoundFile(QStringLiteral("no-such-cue.wav")), QString());
        QDir::setCurrent(saved);
    }

    // The program's own cues are short 16-bit PCM WAV files.
    void cueFilesAreWaves_data()
    {
        QTest::addColumn<QString>("name");
        // The four cues the program ships, read from the folder named by TARCZA_SOUND_DIR.
        for (const char* name : {"load0.wav", "load1.wav", "shoot0.wav", "shoot1.wav"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void cueFilesAreWaves()
    {
        QFETCH(QString, name);
        QFile file(QDir(qEnvironmentVariable("TARCZA_SOUND_DIR")).filePath(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray data = file.readAll();
        // Anything up to 44 bytes cannot hold the fixed header and any samples.
        QVERIFY(data.size() > 44);
        QCOMPARE(data.left(4), QByteArray("RIFF"));
        // Bytes 8 to 15 hold "WAVE" followed by the "fmt " chunk's id.
        QCOMPARE(data.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(qFromLittleEndian<quint16>(data.constData() + 20), quint16{1}); // PCM
        QCOMPARE(qFromLittleEndian<quint16>(data.constData() + 34), quint16{16}); // bits
        const auto bytes = qFromLittleEndian<quint32>(data.constData() + 40);
        // The data size in bytes 40 to 43 plus the 44-byte header must equal the file size, so the
        // file holds no extra chunks.
        QCOMPARE(qsizetype(bytes) + 44, data.size());
        // Two bytes per sample at the rate from bytes 24 to 27, e.g. 44100 bytes at 22050 Hz gives
        // 1 second.
        const double seconds = bytes / 2.0 / qFromLittleEndian<quint32>(data.constData() + 24);
        QVERIFY(seconds > 0.1 && seconds < 1.5);
        // Not silence.
        qint64 energy = 0;
        // Sums the absolute 16-bit sample values; their mean must exceed 500.
        for (qsizetype i = 44; i + 1 < data.size(); i += 2)
            energy += std::abs(qFromLittleEndian<qint16>(data.constData() + i));
        QVERIFY(energy / (bytes / 2) > 500);
    }

    // On a machine without a sound server or device, every cue returns (the
    // synchronous one too) and nothing is reported, not even on the terminal.
    void realPlayerWithoutSoundDevice()
    {
        // Points the PulseAudio client at a socket that does not exist, so no sound server can be
        // reached.
        qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
        StderrCapture capture;
        PlaySound(QStringLiteral("no-such-cue.wav"), Playback::Async);
        PlaySound(QStringLiteral("shoot0.wav"), Playback::Async);
        // ToTheEnd waits for the cue to finish, and must still return when nothing can play it.
        PlaySound(QStringLiteral("no-such-cue.wav"), Playback::ToTheEnd);
        PlaySound(QStringLiteral("load1.wav"), Playback::ToTheEnd);
        // Nothing at all may have been written to standard error.
        QCOMPARE(capture.Finish(), QByteArray());
    }

    // Overrides of a service nest: the innermost is in force, and its end
    // brings back the one before; without any, the default serves.
    void overridesNest()
    {
        // With no override in force, the current service is the default one.
        const std::shared_ptr<SoundPlayer> desktop = CurrentService<SoundPlayer>();
        QCOMPARE(desktop, DefaultService<SoundPlayer>());
        auto outer = std::make_shared<testsupport::SoundRecorder>();
        auto inner = std::make_shared<testsupport::SoundRecorder>();
        {
            // Each override is in force only for its scope.
            ServiceOverride<SoundPlayer> outerOverride(outer);
            PlaySound(QStringLiteral("shoot1.wav"), Playback::Async);
            {
                ServiceOverride<SoundPlayer> innerOverride(inner);
                PlaySound(QStringLiteral("load1.wav"), Playback::ToTheEnd);
            }
            PlaySound(QStringLiteral("shoot0.wav"), Playback::Async);
        }
        // Once both scopes end, the default is back.
        QCOMPARE(CurrentService<SoundPlayer>(), desktop);
        // The outer recorder keeps only the cues played while it was innermost, and the inner one
        // only its single cue.
        QCOMPARE(outer->cues, (std::vector<testsupport::Cue>{{QStringLiteral("shoot1.wav"), Playback::Async},
                                                             {QStringLiteral("shoot0.wav"), Playback::Async}}));
        QCOMPARE(inner->cues, (std::vector<testsupport::Cue>{{QStringLiteral("load1.wav"), Playback::ToTheEnd}}));
    }

private:
    std::shared_ptr<testsupport::MessageBoxRecorder> boxes_;
    // Optional so a test can end the override early, as realBoxIsPlainTextWithOk does.
    std::optional<ServiceOverride<MessageBoxService>> boxOverride_;
};

QTEST_MAIN(ServicesTest)
#include "test_services.moc"
