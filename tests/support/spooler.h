// The private test spooler (scripts/testqueue) as the printing tests see it:
// the jobs it writes and their pages rasterised at the printer's resolution.
// CUPS_SERVER, TARCZA_TESTQUEUE_OUT and TARCZA_TESTQUEUE_EMPTY come from the
// test's environment (the CTest fixture "testqueue"). Its default queue is A4
// at 600 dpi with margins of 12 pt left and top, 18 pt right and bottom; each
// job lands as OUT/<id>.pdf with OUT/<id>.info.
#pragma once

#include <QImage>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

namespace testsupport {

inline constexpr int dpi = 600; // the test queues' resolution

// The default queue's page at 600 dpi. A4 is 210 x 297 mm; the spooler gives
// the margins in hundredths of a millimetre (12 pt is 423, 18 pt is 635),
// and they become whole pixels rounded inwards.
inline constexpr int marginLeft = 100; // ceil(423 * 600 / 2540) = ceil(99.9)
inline constexpr int marginTop = 100; // the top margin is 12 pt too
inline constexpr int pageWidth = 4710; // floor((21000 - 635) * 600 / 2540) - 100
inline constexpr int pageHeight = 6765; // floor((29700 - 635) * 600 / 2540) - 100

// The value of a variable the fixture sets; stops the test when it is not set.
QString environment(const char* name);

// A job the test queue wrote: its id, its document and what the spooler said
// of it (title=, copies=, options=, user=).
struct SpooledJob {
    int id = 0;
    QString pdf;
    QMap<QString, QString> info;
    QString title() const { return info.value(QStringLiteral("title")); }
    QString copies() const { return info.value(QStringLiteral("copies")); }
};

// Every job a queue wrote into `dir` (OUT/<id>.pdf with OUT/<id>.info), in
// the order of their ids.
std::vector<SpooledJob> readSpooledJobs(const QString& dir);

// The jobs in the queue's directory now.
QStringList spooledJobs();

// Waits for the job of this title to land in the queue's directory, leaving
// out the jobs in `before` (jobs of other tests may bear the same name).
SpooledJob spooledJob(const QString& title, const QStringList& before = {});

// Runs a program to its end and gives its standard output.
QString run(const QString& program, const QStringList& arguments);

// The area of the PDF's page, rasterised at `resolution` by pdftocairo.
QImage rasterise(const QString& pdf, int resolution, const QRect& area);

// Rasterises the sheet around `drawn` (a frame of 3 pixels) and compares it
// with `source` placed there on white paper. Empty when every pixel matches.
QString compareSheet(const QString& pdf, const QRect& drawn, const QImage& source);

// A job title of its own, so that tests sharing the queues find their jobs.
QString uniqueTitle(const QString& stem);

// Another queue of the test spooler as the default, the CUPS way, for a scope.
struct QueueScope {
    explicit QueueScope(const char* queue);
    ~QueueScope();
    QueueScope(const QueueScope&) = delete;
    QueueScope& operator=(const QueueScope&) = delete;
};

} // namespace testsupport
