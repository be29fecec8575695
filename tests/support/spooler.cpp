#include "tests/support/spooler.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <algorithm>

namespace testsupport {

QString environment(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
        qFatal("%s is not set: run this test through ctest (the testqueue fixture)", name);
    return value;
}

std::vector<SpooledJob> readSpooledJobs(const QString& dir)
{
    const QDir out(dir);
    std::vector<SpooledJob> jobs;
    for (const QString& name : out.entryList({QStringLiteral("*.info")}, QDir::Files)) {
        QFile file(out.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        SpooledJob job;
        job.id = name.chopped(5).toInt();
        job.pdf = out.filePath(name.chopped(5) + QStringLiteral(".pdf"));
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
            job.info.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
        jobs.push_back(std::move(job));
    }
    std::sort(jobs.begin(), jobs.end(), [](const SpooledJob& a, const SpooledJob& b) { return a.id < b.id; });
    return jobs;
}

QStringList spooledJobs()
{
    return QDir(environment("TARCZA_TESTQUEUE_OUT")).entryList({QStringLiteral("*.info")}, QDir::Files);
}

SpooledJob spooledJob(const QString& title, const QStringList& before)
{
    SpooledJob found;
    const auto look = [&] {
        for (SpooledJob& job : readSpooledJobs(environment("TARCZA_TESTQUEUE_OUT"))) {
            if (before.contains(QStringLiteral("%1.info").arg(job.id)) || job.title() != title)
                continue;
            found = std::move(job);
            return true;
        }
        return false;
    };
    // Spooling is asynchronous; this bounds a wait, it measures nothing.
    if (!QTest::qWaitFor(look, 60000))
        qWarning("no job named %s arrived", qPrintable(title));
    return found;
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}

QImage rasterise(const QString& pdf, int resolution, const QRect& area)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftocairo"),
        {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"), QString::number(resolution),
         QStringLiteral("-x"), QString::number(area.x()), QStringLiteral("-y"), QString::number(area.y()),
         QStringLiteral("-W"), QString::number(area.width()), QStringLiteral("-H"), QString::number(area.height()), pdf,
         base});
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QString compareSheet(const QString& pdf, const QRect& drawn, const QImage& source)
{
    const QRect area = drawn.adjusted(-3, -3, 3, 3);
    const QImage page = rasterise(pdf, dpi, area);
    if (page.size() != area.size())
        return QStringLiteral("the rasterised area is %1 x %2").arg(page.width()).arg(page.height());
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QPoint sheet(area.x() + x, area.y() + y);
            const QRgb expected = drawn.contains(sheet) ? source.pixel(sheet - drawn.topLeft()) : qRgb(255, 255, 255);
            if (page.pixel(x, y) != expected)
                return QStringLiteral("sheet pixel (%1, %2) is %3, not %4")
                    .arg(sheet.x())
                    .arg(sheet.y())
                    .arg(page.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                    .arg(expected & 0xFFFFFF, 6, 16, QLatin1Char('0'));
        }
    }
    return {};
}

QString uniqueTitle(const QString& stem)
{
    return stem + QLatin1Char(' ') + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
}

QueueScope::QueueScope(const char* queue) { qputenv("LPDEST", queue); }

QueueScope::~QueueScope() { qunsetenv("LPDEST"); }

} // namespace testsupport
