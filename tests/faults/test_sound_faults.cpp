// Sound files that are not sounds: a cue whose file holds garbage plays the
// desktop's default sound instead, and the command goes on without an error.
//
// The cues go through the program's real player (libcanberra) to a private
// PulseAudio server with a null sink. What the server played is read from
// its log, where every stream it creates is listed with its properties: the
// default sound comes as the event "bell", a file as its media.filename.
// The cue files lie in the working folder, where the player looks for a bare
// name (the test program's own folder holds none).
#include "window_session.h"

#include "platform/printing/printers.h"
#include "tests/support/memory_print_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cstdlib>
#include <map>

namespace {

// One stream the sound server made: its name and properties.
struct PlayedStream {
    QString name;
    std::map<QString, QString> properties;

    QString property(const char* key) const
    {
        const auto found = properties.find(QLatin1String(key));
        return found == properties.end() ? QString() : found->second;
    }
};

// The streams listed in the server's log from byte `from` on.
std::vector<PlayedStream> streamsInLog(const QString& log, qint64 from)
{
    QFile file(log);
    std::vector<PlayedStream> streams;
    if (!file.open(QIODevice::ReadOnly) || !file.seek(from))
        return streams;
    static const QRegularExpression created(QStringLiteral("Created input \\d+ \"(.*)\" on "));
    static const QRegularExpression property(QStringLiteral("sink-input\\.c:\\s+([\\w.-]+) = \"(.*)\"$"));
    bool inStream = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch match = created.match(line); match.hasMatch()) {
            streams.push_back({match.captured(1), {}});
            inStream = true;
        } else if (const QRegularExpressionMatch prop = property.match(line); inStream && prop.hasMatch()) {
            streams.back().properties[prop.captured(1)] = prop.captured(2);
        } else {
            inStream = false;
        }
    }
    // The last stream may still be being written.
    if (inStream && !streams.empty() && streams.back().properties.count(QStringLiteral("application.process.id")) == 0)
        streams.pop_back();
    return streams;
}

QByteArray waveHeader(quint16 channels, quint32 rate, quint32 dataBytes)
{
    QByteArray header;
    const auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            header.append(char((v >> (8 * i)) & 0xff));
    };
    const auto u16 = [&](quint16 v) {
        header.append(char(v & 0xff));
        header.append(char(v >> 8));
    };
    header.append("RIFF");
    u32(36 + dataBytes);
    header.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(channels);
    u32(rate);
    u32(rate * channels * 2);
    u16(quint16(channels * 2));
    u16(16);
    header.append("data");
    u32(dataBytes);
    return header;
}

// A fifth of a second of 16-bit mono silence: a sound that plays.
QByteArray goodWave()
{
    const quint32 bytes = 8000 / 5 * 2;
    return waveHeader(1, 8000, bytes) + QByteArray(int(bytes), '\0');
}

QByteArray garbageBytes()
{
    QByteArray bytes;
    quint32 state = 0x2545F491u; // a fixed xorshift sequence: the same garbage every run
    for (int i = 0; i < 4096; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes.append(char(state & 0xff));
    }
    return bytes;
}

} // namespace

class SoundFaultsTest : public QObject {
    Q_OBJECT

    QString dir_;
    QString log_;
    int serverRuns_ = 0;
    QString cues_;
    QProcess server_;
    std::optional<testsupport::RecordedMessageBoxes> boxes_;
    std::optional<platform::ServiceOverride<platform::PrintSystem>> printersOverride_;
    std::unique_ptr<faults::Window> window_;
    std::int32_t side_ = 150; // a new side for every press, so each shows its own picture

    QProcessEnvironment clientEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PULSE_SERVER"), qEnvironmentVariable("PULSE_SERVER"));
        environment.insert(QStringLiteral("PULSE_COOKIE"), qEnvironmentVariable("PULSE_COOKIE"));
        return environment;
    }

    bool serverAnswers()
    {
        QProcess pactl;
        pactl.setProcessEnvironment(clientEnvironment());
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        return pactl.waitForFinished(10000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
    }

    // Waits for the first stream the server makes after log byte `from`.
    std::optional<PlayedStream> nextStream(qint64 from)
    {
        std::optional<PlayedStream> found;
        // The cue plays on a thread of its own; this bounds the wait for it.
        const bool arrived = QTest::qWaitFor(
            [&] {
                const std::vector<PlayedStream> streams = streamsInLog(log_, from);
                if (!streams.empty())
                    found = streams.front();
                return found.has_value();
            },
            20000);
        return arrived ? found : std::nullopt;
    }

    qint64 logSize() const { return QFileInfo(log_).size(); }

    // Starts the sound server with a log of its own and waits until it
    // answers. It keeps everything under the private folder.
    bool startServer()
    {
        log_ = dir_ + QStringLiteral("/server-%1.log").arg(++serverRuns_);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), dir_);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_ + QStringLiteral("/run"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_ + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), dir_ + QStringLiteral("/state"));
        server_.setProcessEnvironment(environment);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.setStandardOutputFile(dir_ + QStringLiteral("/server.out"), QIODevice::Append);
        server_.start(QStringLiteral("pulseaudio"),
                      {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                       QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-level=info"),
                       QStringLiteral("--log-target=file:") + log_, QStringLiteral("-L"),
                       QStringLiteral("module-null-sink"), QStringLiteral("-L"),
                       QStringLiteral("module-native-protocol-unix socket=%1/native auth-anonymous=1").arg(dir_)});
        if (!server_.waitForStarted(10000))
            return false;
        if (!QTest::qWaitFor([&] { return serverAnswers(); }, 20000)) {
            qWarning("the sound server did not start");
            return false;
        }
        return true;
    }

    void stopServer()
    {
        server_.terminate();
        if (!server_.waitForFinished(10000)) {
            server_.kill();
            server_.waitForFinished(10000);
        }
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty())
            QFAIL("pulseaudio and pactl are needed (scripts/deps installs them)");

        QByteArray dir = "/tmp/tarcza-pulse-XXXXXX";
        QVERIFY(mkdtemp(dir.data()) != nullptr);
        dir_ = QString::fromLocal8Bit(dir);
        cues_ = dir_ + QStringLiteral("/cues");
        QVERIFY(QDir().mkpath(cues_));
        QVERIFY(QDir().mkpath(dir_ + QStringLiteral("/run")));
        QFile::setPermissions(dir_ + QStringLiteral("/run"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        // The client side reaches that server only, and keeps its cookie there too.
        qputenv("PULSE_SERVER", ("unix:" + dir_ + QStringLiteral("/native")).toLocal8Bit());
        qputenv("PULSE_COOKIE", (dir_ + QStringLiteral("/cookie")).toLocal8Bit());
        QVERIFY(startServer());

        // The window on the program's real player; a printer in memory,
        // since no printing happens here.
        QVERIFY(QDir::setCurrent(cues_));
        printersOverride_.emplace(std::make_shared<testsupport::MemoryPrintSystem>());
        boxes_.emplace();
        const qint64 before = logSize();
        window_ = std::make_unique<faults::Window>();
        // The start cue has no file here: the default sound.
        const std::optional<PlayedStream> start = nextStream(before);
        QVERIFY2(start.has_value(), "the start cue reached the sound server");
        QCOMPARE(start->property("event.id"), QStringLiteral("bell"));
        QCOMPARE((*boxes_)->Take(), QStringList());
    }

    void cleanupTestCase()
    {
        window_.reset();
        boxes_.reset();
        printersOverride_.reset();
        stopServer();
        QDir::setCurrent(QDir::tempPath());
        QDir(dir_).removeRecursively();
    }

    void garbageCueFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("playable");
        QTest::newRow("random bytes") << garbageBytes() << false << false;
        QTest::newRow("empty file") << QByteArray() << false << false;
        QTest::newRow("text") << QByteArray("to nie jest dźwięk\n") << false << false;
        QTest::newRow("wave header cut short") << waveHeader(2, 44100, 4000).left(20) << false << false;
        QTest::newRow("wave without channels") << waveHeader(0, 0, 100) + QByteArray(100, '\0') << false << false;
        QTest::newRow("wave claiming a gigabyte")
            << waveHeader(2, 44100, 1000000000) + QByteArray(100, '\x01') << false << false;
        QTest::newRow("a folder of that name") << QByteArray() << true << false;
        // The check tells a file that plays from one that does not.
        QTest::newRow("a real sound") << goodWave() << false << true;
    }
    void garbageCueFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, folder);
        QFETCH(bool, playable);

        const QString cue = cues_ + QStringLiteral("/shoot0.wav");
        QFile::remove(cue);
        QDir(cue).removeRecursively();
        if (folder) {
            QVERIFY(QDir().mkpath(cue));
        } else {
            QFile file(cue);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(content), qint64(content.size()));
        }

        const qint64 before = logSize();
        const std::int32_t side = ++side_;
        (*window_)->SideField->SetValue(side);
        window_->generate();
        const std::optional<PlayedStream> played = nextStream(before);
        QVERIFY2(played.has_value(), "the cue reached the sound server");
        if (playable) {
            QCOMPARE(played->property("media.filename"), cue);
        } else {
            QCOMPARE(played->property("event.id"), QStringLiteral("bell"));
            QVERIFY(played->property("media.filename") != cue);
        }
        // The command ran to its end without a word.
        QCOMPARE((*boxes_)->Take(), QStringList());
        QCOMPARE((*window_)->Preview->Picture().Width(), side);
    }

    // The sound server goes away and comes back while the window is open (a
    // desktop's sound server restarting): the cues in between are lost
    // without a word, and the next one plays on the new server.
    void serverRestartedDuringTheRun()
    {
        QFile::remove(cues_ + QStringLiteral("/shoot0.wav"));
        QDir(cues_ + QStringLiteral("/shoot0.wav")).removeRecursively();
        stopServer();
        (*window_)->SideField->SetValue(++side_);
        window_->generate();
        QCOMPARE((*boxes_)->Take(), QStringList());
        QCOMPARE((*window_)->Preview->Picture().Width(), side_);

        QVERIFY(startServer());
        const qint64 before = logSize();
        (*window_)->SideField->SetValue(++side_);
        window_->generate();
        const std::optional<PlayedStream> played = nextStream(before);
        QVERIFY2(played.has_value(), "the cue reached the new sound server");
        QCOMPARE(played->property("event.id"), QStringLiteral("bell"));
        QCOMPARE((*boxes_)->Take(), QStringList());
    }
};

TARCZA_WINDOW_TEST_MAIN(SoundFaultsTest)

#include "test_sound_faults.moc"
