// The benchmarks' private print spooler: scripts/testqueue started in a
// directory of the caller's, its environment put in force, and a queue at
// 1200 dpi added beside its A3 queue at 600 dpi (a 9600 px picture needs it).
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <cstdio>

namespace bench {

// The queue that has room for a picture of `side` pixels.
inline QByteArray QueueFor(int side) { return side > 4800 ? "tarcza-a3-1200" : "tarcza-a3"; }

// Starts the spooler in `dir`; false, with the reason on standard error,
// when it does not start.
inline bool StartQueue(const QString& dir)
{
    QProcess start;
    start.start(QStringLiteral(TARCZA_TESTQUEUE_SCRIPT), {QStringLiteral("start"), dir});
    if (!start.waitForFinished(60000) || start.exitCode() != 0) {
        std::fprintf(stderr, "the test print queue did not start: %s\n", start.readAllStandardError().constData());
        return false;
    }
    for (const QByteArray& line : start.readAllStandardOutput().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            qputenv(line.left(equals).constData(), line.mid(equals + 1));
    }
    // The test queue's printer at 1200 dpi, on A3.
    QFile ppd(QStringLiteral(TARCZA_TESTQUEUE_SCRIPT ".d/tarcza-pdf.ppd"));
    if (!ppd.open(QIODevice::ReadOnly))
        return false;
    QByteArray text = ppd.readAll();
    text.replace("*DefaultResolution: 600dpi", "*DefaultResolution: 1200dpi");
    text.replace("*Resolution 600dpi/600 DPI: \"<</HWResolution[600 600]>>setpagedevice\"",
                 "*Resolution 1200dpi/1200 DPI: \"<</HWResolution[1200 1200]>>setpagedevice\"");
    const QString made = QDir(dir).filePath(QStringLiteral("tarcza-1200.ppd"));
    QFile out(made);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
        return false;
    out.close();
    QProcess add;
    add.start(QStringLiteral("lpadmin"),
              {QStringLiteral("-h"), dir + QStringLiteral("/cups.sock"), QStringLiteral("-p"),
               QStringLiteral("tarcza-a3-1200"), QStringLiteral("-E"), QStringLiteral("-v"),
               QStringLiteral("tarczapdf:") + dir + QStringLiteral("/out"), QStringLiteral("-P"), made,
               QStringLiteral("-o"), QStringLiteral("PageSize=A3")});
    if (!add.waitForFinished(60000) || add.exitCode() != 0) {
        std::fprintf(stderr, "the 1200 dpi queue was not added: %s\n", add.readAllStandardError().constData());
        return false;
    }
    return true;
}

inline void StopQueue(const QString& dir)
{
    QProcess::execute(QStringLiteral(TARCZA_TESTQUEUE_SCRIPT), {QStringLiteral("stop"), dir});
}

} // namespace bench
