// A program the test started, waited for: its exit code and what it wrote.
#pragma once

#include <QProcess>
#include <QString>

namespace testsupport {

struct Run {
    int exitCode = -1; // -1: it crashed, or did not end within the time
    QString out, err;
};

// Waits up to two minutes for `process` to end and collects what it wrote.
inline Run Finish(QProcess& process)
{
    Run run;
    if (!process.waitForFinished(120000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace testsupport
