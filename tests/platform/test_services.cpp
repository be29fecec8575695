// The application's error box, message boxes and sound cues.
#include "platform/widgets/application.h"
#include "platform/base/events.h"
#include "platform/widgets/msgbox.h"
#include "platform/sound/sound.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <fcntl.h>
#include <unistd.h>

using namespace platform;

namespace {

struct ShownBox {
    QWidget* owner;
    QString text;
    QString caption;
    std::uint32_t flags;
};

// Everything written to the process's standard error while it lives.
class StderrCapture {
public:
    StderrCapture()
    {
        std::fflush(stderr);
        saved_ = dup(2);
        file_ = dir_.filePath(QStringLiteral("stderr"));
        const int fd = open(QFile::encodeName(file_).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, 2);
        close(fd);
    }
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
    QTemporaryDir dir_;
    QString file_;
    int saved_;
};

} // namespace

class ServicesTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        boxes_.clear();
        SetMessageBoxService([this](QWidget* owner, const QString& text, const QString& caption, std::uint32_t flags) {
            boxes_.push_back({owner, text, caption, flags});
            return IDOK;
        });
    }
    void cleanup() { SetMessageBoxService({}); }

    void periodRule_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "There is no default printer currently selected"
                                << "There is no default printer currently selected.";
        QTest::newRow("digit") << "Code 5" << "Code 5.";
        QTest::newRow("colon") << "Reason:" << "Reason:.";
        QTest::newRow("question mark") << "Why?" << "Why?.";
        QTest::newRow("Polish letter") << QStringLiteral("Błąd drukarki ą") << QStringLiteral("Błąd drukarki ą.");
        QTest::newRow("period") << "Done." << "Done.";
        QTest::newRow("exclamation") << "Stop!" << "Stop!";
        QTest::newRow("parenthesis") << "(none)" << "(none)";
        QTest::newRow("trailing space") << "Spaced " << "Spaced ";
        QTest::newRow("comma sorts below the period") << "a," << "a,";
        QTest::newRow("slash sorts above it") << "a/" << "a/.";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("conversion error") << "'' is not a valid integer value" << "'' is not a valid integer value.";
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
        TApplication application;
        application.SetTitle(QStringLiteral("Brovik - rysownik tarcz"));
        RunHandler([] { throw EZeroDivide(); });
        RunHandler([] { throw std::bad_alloc(); });
        QCOMPARE(boxes_.size(), std::size_t{2});
        QCOMPARE(boxes_[0].text, QStringLiteral("Floating point division by zero."));
        QCOMPARE(boxes_[0].caption, QStringLiteral("Brovik - rysownik tarcz"));
        QCOMPARE(boxes_[0].flags, std::uint32_t{0x10});
        QCOMPARE(boxes_[0].owner, nullptr);
        QCOMPARE(boxes_[1].text, QStringLiteral("Out of system resources."));
    }

    // The real box shows its text as plain text and closes with OK.
    void realBoxIsPlainTextWithOk()
    {
        SetMessageBoxService({});
        QString seenText;
        Qt::TextFormat seenFormat = Qt::AutoText;
        QString seenTitle;
        int buttons = 0;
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
        const int result = MessageBox(nullptr, QStringLiteral("<b>x</b>"), QStringLiteral("Tytuł"), MB_OK | MB_ICONERROR);
        QCOMPARE(result, IDOK);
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

        QTemporaryDir work;
        const QString saved = QDir::currentPath();
        QDir::setCurrent(work.path());
        QFile(QStringLiteral("cue-in-cwd.wav")).open(QIODevice::WriteOnly);
        QCOMPARE(ResolveSoundFile(QStringLiteral("cue-in-cwd.wav")), QDir(work.path()).filePath("cue-in-cwd.wav"));
        QCOMPARE(ResolveSoundFile(QStringLiteral("no-such-cue.wav")), QString());
        QDir::setCurrent(saved);
    }

    // The program's own cues are short 16-bit PCM WAV files.
    void cueFilesAreWaves_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"load0.wav", "load1.wav", "shoot0.wav", "shoot1.wav"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void cueFilesAreWaves()
    {
        QFETCH(QString, name);
        QFile file(QDir(qEnvironmentVariable("TARCZA_SOUND_DIR")).filePath(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray data = file.readAll();
        QVERIFY(data.size() > 44);
        QCOMPARE(data.left(4), QByteArray("RIFF"));
        QCOMPARE(data.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(qFromLittleEndian<quint16>(data.constData() + 20), quint16{1});  // PCM
        QCOMPARE(qFromLittleEndian<quint16>(data.constData() + 34), quint16{16}); // bits
        const auto bytes = qFromLittleEndian<quint32>(data.constData() + 40);
        QCOMPARE(qsizetype(bytes) + 44, data.size());
        const double seconds = bytes / 2.0 / qFromLittleEndian<quint32>(data.constData() + 24);
        QVERIFY(seconds > 0.1 && seconds < 1.5);
        // Not silence.
        qint64 energy = 0;
        for (qsizetype i = 44; i + 1 < data.size(); i += 2)
            energy += std::abs(qFromLittleEndian<qint16>(data.constData() + i));
        QVERIFY(energy / (bytes / 2) > 500);
    }

    // On a machine without a sound server or device, every cue returns (the
    // synchronous one too) and nothing is reported, not even on the terminal.
    void realPlayerWithoutSoundDevice()
    {
        SetSoundPlayer(nullptr);
        qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
        StderrCapture capture;
        QVERIFY(PlaySound(QStringLiteral("no-such-cue.wav"), nullptr, SND_FILENAME | SND_ASYNC));
        QVERIFY(PlaySound(QStringLiteral("shoot0.wav"), nullptr, SND_FILENAME | SND_ASYNC));
        QVERIFY(PlaySound(QStringLiteral("no-such-cue.wav"), nullptr, SND_FILENAME));
        QVERIFY(PlaySound(QStringLiteral("load1.wav"), nullptr, SND_FILENAME));
        QCOMPARE(capture.Finish(), QByteArray());
    }

    // The installed player gets the cue's name and flags unchanged.
    void installedPlayerGetsNameAndFlags()
    {
        struct Recorder : SoundPlayer {
            std::vector<std::pair<QString, std::uint32_t>> cues;
            void Play(const QString& name, std::uint32_t flags) override { cues.emplace_back(name, flags); }
        };
        auto recorder = std::make_shared<Recorder>();
        SetSoundPlayer(recorder);
        PlaySound(QStringLiteral("shoot1.wav"), nullptr, 0x20001);
        PlaySound(QStringLiteral("load1.wav"), nullptr, 0x20000);
        SetSoundPlayer(nullptr);
        QCOMPARE(recorder->cues.size(), std::size_t{2});
        QCOMPARE(recorder->cues[0], std::make_pair(QStringLiteral("shoot1.wav"), std::uint32_t{0x20001}));
        QCOMPARE(recorder->cues[1], std::make_pair(QStringLiteral("load1.wav"), std::uint32_t{0x20000}));
    }

private:
    std::vector<ShownBox> boxes_;
};

QTEST_MAIN(ServicesTest)
#include "test_services.moc"
