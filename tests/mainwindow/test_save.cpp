// "Zapisz jako…" on the main window, with the in-memory print system and a
// save dialog that the test answers: the preview's menu and Ctrl+S, what
// the dialog offers, the picture and resolution the PNG and PDF files hold,
// where a name leads, and a file that cannot be written. Beside it, the
// menu's way to the sheet window and its Ctrl+T.
#include "mainwindow/mainwindow.h"
#include "mainwindow/module.h"
#include "platform/widgets/application.h"
#include "tests/support/file_limits.h"
#include "tests/support/files.h"
#include "tests/support/memory_print_system.h"
#include "tests/support/pictures.h"
#include "tests/support/spooler.h"
#include "tests/support/window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
using mainwindow::TheWindow;
using testsupport::MemoryPrintSystem;

using testsupport::Contents;

namespace {

// Where `got` differs from `want`; empty when they are the same picture.
QString difference(const QImage& got, const QImage& want)
{
    if (got.size() != want.size())
        return QStringLiteral("the picture is %1 x %2").arg(got.width()).arg(got.height());
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if (got.pixel(x, y) != want.pixel(x, y))
                return QStringLiteral("pixel (%1, %2) is %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(got.pixel(x, y) & 0xFFFFFFu, 6, 16, QLatin1Char('0'))
                    .arg(want.pixel(x, y) & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
    return {};
}

// Pixels per metre as a PNG stores a resolution in pixels per inch.
int perMetre(int dotsPerInch) { return int(std::lround(dotsPerInch / 0.0254)); }

} // namespace

class SaveTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ApplicationScope> scope_;
    testsupport::RecordedServices* services_ = nullptr;
    std::shared_ptr<MemoryPrintSystem> printers_;
    std::optional<QTemporaryDir> dir_;

    void start()
    {
        mainwindow::TargetPrinter = std::make_unique<TPrinter>(printers_);
        scope_->application.CreateForm(TheWindow);
        TheWindow->show();
        QApplication::setActiveWindow(TheWindow);
        QVERIFY(QTest::qWaitForWindowActive(TheWindow));
    }
    void generate(int side, int spacing)
    {
        TheWindow->SideField->SetValue(side);
        TheWindow->SpacingField->SetValue(spacing);
        QTest::mouseClick(TheWindow->GenerateButton, Qt::LeftButton);
    }
    // The preview's menu, opened by a right click on the preview (given to
    // the window, as the window system gives it, which makes the
    // context-menu event of it).
    QMenu* openPreviewMenu()
    {
        QTest::mouseClick(TheWindow->windowHandle(), Qt::RightButton, {},
                          TheWindow->Preview->mapTo(TheWindow, QPoint(40, 40)));
        (void)QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    // Opens the preview's menu and clicks its entry.
    void chooseSaveFromMenu()
    {
        QMenu* menu = openPreviewMenu();
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->actions().size(), qsizetype(2));
        QAction* entry = menu->actions().front();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    }
    // Ctrl+S with the focus in a settings field.
    void pressCtrlS()
    {
        TheWindow->SideField->setFocus();
        QTest::keyClick(TheWindow->SideField, Qt::Key_S, Qt::ControlModifier);
    }
    void answer(const QString& name, int filterIndex)
    {
        services_->saveDialogs->answers.push_back(SaveDialogAnswer{dir_->filePath(name), filterIndex});
    }
    QString path(const QString& name) const { return dir_->filePath(name); }
    QStringList filesInDir() const { return QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden); }

private slots:
    void init()
    {
        scope_ = std::make_unique<testsupport::ApplicationScope>();
        services_ = &scope_->services;
        printers_ = std::make_shared<MemoryPrintSystem>();
        printers_->printableSize = QSize(401, 601);
        printers_->resolution = QSize(600, 600);
        dir_.emplace();
        QVERIFY(dir_->isValid());
    }
    void cleanup()
    {
        scope_.reset();
        dir_.reset();
    }

    // Below "Zapisz jako…" the entry that opens the sheet window, enabled
    // from the start; it and Ctrl+T (wherever the focus is) call the
    // program's hook, and without one they do nothing.
    void sheetWindowEntry()
    {
        int opened = 0;
        mainwindow::OpenSheets = [&] { ++opened; };
        start();
        QMenu* menu = openPreviewMenu();
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->actions().size(), qsizetype(2));
        QAction* entry = menu->actions().at(1);
        QCOMPARE(entry->text(), QStringLiteral("Arkusz tarcz w prawdziwym rozmiarze\u2026"));
        QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
        QVERIFY(entry->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QCOMPARE(opened, 1);
        TheWindow->SideField->setFocus();
        const QString text = TheWindow->SideField->Text();
        QTest::keyClick(TheWindow->SideField, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(opened, 2);
        QCOMPARE(TheWindow->SideField->Text(), text);
        mainwindow::OpenSheets = nullptr;
        QTest::keyClick(TheWindow->SideField, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(opened, 2);
        QVERIFY(services_->boxes.empty());
    }

    // Before the first picture there is nothing to save: the entry is shown
    // disabled, choosing it or pressing Ctrl+S opens no dialog, and the keys
    // do nothing in the field either. A generate that fails, or makes a
    // picture without pixels, leaves it so; the first picture enables it.
    void nothingToSave_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("as the window opens") << "";
        QTest::newRow("after a failed generate") << "step 0";
        QTest::newRow("after a picture of side 0") << "side 0";
    }
    void nothingToSave()
    {
        QFETCH(QString, before);
        testsupport::RecordedBeeps beeps;
        start();
        if (before == QLatin1String("step 0")) {
            TheWindow->StepField->SetValue(0);
            QTest::mouseClick(TheWindow->GenerateButton, Qt::LeftButton);
            QCOMPARE(services_->BoxTexts(), QStringList{QStringLiteral("Floating point division by zero.")});
            TheWindow->StepField->SetValue(10);
        } else if (before == QLatin1String("side 0")) {
            generate(0, 9);
        }
        QMenu* menu = openPreviewMenu();
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->actions().size(), qsizetype(2));
        QAction* entry = menu->actions().front();
        QCOMPARE(entry->text(), QStringLiteral("Zapisz jako\u2026"));
        QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QVERIFY(!entry->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        if (QApplication::activePopupWidget() != nullptr)
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        const QString text = TheWindow->SideField->Text();
        pressCtrlS();
        QVERIFY(services_->saveDialogs->requests.empty());
        QCOMPARE(TheWindow->SideField->Text(), text);
        QCOMPARE(beeps->beeps, 0);

        generate(120, 9);
        QVERIFY(TheWindow->SaveItem->Enabled());
        pressCtrlS();
        QCOMPARE(services_->saveDialogs->requests.size(), std::size_t{1});
    }

    // The dialog is owned by the window, titled, offers PNG first and PDF,
    // and proposes "tarcza.png"; the next time it proposes the file and the
    // type last chosen. A cancelled dialog writes nothing.
    void dialog()
    {
        start();
        generate(120, 9);
        chooseSaveFromMenu();
        const auto& dialogs = *services_->saveDialogs;
        QCOMPARE(dialogs.requests.size(), std::size_t{1});
        const SaveDialogRequest& first = dialogs.requests[0];
        QCOMPARE(dialogs.owners[0], static_cast<QWidget*>(TheWindow));
        QCOMPARE(first.title, QStringLiteral("Zapisz tarczę jako"));
        QCOMPARE(first.fileName, QStringLiteral("tarcza.png"));
        QCOMPARE(first.filters.size(), std::size_t{2});
        QCOMPARE(first.filters[0].description, QStringLiteral("Obraz PNG"));
        QCOMPARE(first.filters[0].patterns, QStringList{QStringLiteral("*.png")});
        QCOMPARE(first.filters[1].description, QStringLiteral("Dokument PDF"));
        QCOMPARE(first.filters[1].patterns, QStringList{QStringLiteral("*.pdf")});
        QCOMPARE(first.filterIndex, 0);
        QVERIFY(filesInDir().isEmpty());
        QVERIFY(services_->boxes.empty());

        answer(QStringLiteral("arkusz"), 1);
        pressCtrlS();
        QCOMPARE(filesInDir(), QStringList{QStringLiteral("arkusz.pdf")});
        pressCtrlS();
        QCOMPARE(dialogs.requests.size(), std::size_t{3});
        QCOMPARE(dialogs.requests[2].fileName, path(QStringLiteral("arkusz.pdf")));
        QCOMPARE(dialogs.requests[2].filterIndex, 1);
        QCOMPARE(filesInDir(), QStringList{QStringLiteral("arkusz.pdf")});
    }

    // The name's extension, or else the type chosen, decides the format; a
    // name typed without an extension gets the type's. A PNG holds the very
    // picture "Generuj" made (not the reduced preview) and the printer's
    // resolution; a PDF is one page of the picture's size at it, holding
    // the picture pixel for pixel.
    void savesThePicture_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("pdf");
        QTest::newRow("PNG, no extension typed") << "tarcza" << 0 << "tarcza.png" << false;
        QTest::newRow("PNG with its extension") << "t.png" << 0 << "t.png" << false;
        QTest::newRow("PDF, no extension typed") << "tarcza" << 1 << "tarcza.pdf" << true;
        QTest::newRow("PDF by its extension") << "T.PDF" << 0 << "T.PDF" << true;
        QTest::newRow("another extension, PNG chosen") << "t.v2" << 0 << "t.v2" << false;
        QTest::newRow("another extension, PDF chosen") << "t.v2" << 1 << "t.v2" << true;
    }
    void savesThePicture()
    {
        QFETCH(QString, typed);
        QFETCH(int, type);
        QFETCH(QString, written);
        QFETCH(bool, pdf);
        start();
        // Larger than the preview, which shows it reduced.
        const int side = 901;
        generate(side, 40);
        QCOMPARE(TheWindow->Preview->DestRect().size(), QSize(675, 675));
        answer(typed, type);
        chooseSaveFromMenu();
        QVERIFY2(services_->boxes.empty(), qPrintable(services_->BoxTexts().join(QLatin1Char('\n'))));
        QCOMPARE(filesInDir(), QStringList{written});
        const QString file = path(written);
        const QImage expected = testsupport::RenderWithSideAndSpacing(side, 40);
        if (!pdf) {
            const QImage png = QImage::fromData(Contents(file), "PNG");
            QVERIFY(!png.isNull());
            const QString wrong = difference(png.convertToFormat(QImage::Format_RGB32), expected);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            QCOMPARE(png.dotsPerMeterX(), perMetre(600));
            QCOMPARE(png.dotsPerMeterY(), perMetre(600));
            return;
        }
        QVERIFY(Contents(file).startsWith("%PDF-"));
        const QString info = testsupport::run(QStringLiteral("pdfinfo"), {file});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        // 901 pixels at 600 dpi are 108.12 pt.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+108.12 x 108.12 pts"))),
                 qPrintable(info));
        const QString wrong = difference(testsupport::rasterise(file, 600, QRect(0, 0, side, side)), expected);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // The file prints at the size "Drukuj" gives: the resolution is the
    // printer's across and down the portrait page, also when the printer's
    // default page is landscape; 300 dpi when the printer cannot tell.
    void resolution_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QSize>("dpi");
        QTest::newRow("the printer's") << "600 x 600" << QSize(600, 600);
        QTest::newRow("finer down than across") << "300 x 1200" << QSize(300, 1200);
        QTest::newRow("landscape by default") << "landscape 300 x 1200" << QSize(300, 1200);
        QTest::newRow("after printing") << "printed 300 x 1200" << QSize(300, 1200);
        QTest::newRow("no resolution known") << "no geometry" << QSize(300, 300);
        QTest::newRow("no printer") << "no printer" << QSize(300, 300);
        QTest::newRow("no printer object") << "no printer object" << QSize(300, 300);
    }
    void resolution()
    {
        QFETCH(QString, printer);
        QFETCH(QSize, dpi);
        if (printer.contains(QLatin1String("300 x 1200")))
            printers_->resolution = QSize(300, 1200);
        if (printer.startsWith(QLatin1String("landscape")))
            printers_->defaults.orientation = TPrinterOrientation::poLandscape;
        if (printer == QLatin1String("no geometry"))
            printers_->resolution.reset();
        if (printer == QLatin1String("no printer"))
            printers_->defaultPrinter.clear();
        start();
        services_->boxes.clear();
        if (printer == QLatin1String("no printer object"))
            mainwindow::TargetPrinter.reset();
        generate(100, 9);
        if (printer.startsWith(QLatin1String("printed"))) {
            QTest::mouseClick(TheWindow->PrintButton, Qt::LeftButton);
            QCOMPARE(printers_->jobs.size(), std::size_t{1});
        }
        answer(QStringLiteral("t.png"), 0);
        pressCtrlS();
        QVERIFY2(services_->boxes.empty(), qPrintable(services_->BoxTexts().join(QLatin1Char('\n'))));
        const QImage png = QImage::fromData(Contents(path(QStringLiteral("t.png"))), "PNG");
        QCOMPARE(png.size(), QSize(100, 100));
        QCOMPARE(png.dotsPerMeterX(), perMetre(dpi.width()));
        QCOMPARE(png.dotsPerMeterY(), perMetre(dpi.height()));
    }

    // A file that cannot be written: the error box gives the system's
    // reason, an earlier file keeps every byte, nothing else is left in the
    // folder, and the next save works.
    void unwritable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the disk takes no more") << "t.png"
                                                << "File too large";
        QTest::newRow("the folder does not exist") << "brak/t.png"
                                                   << "No such file or directory";
    }
    void unwritable()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        start();
        generate(100, 9);
        const bool earlier = !name.contains(QLatin1Char('/'));
        if (earlier) {
            answer(name, 0);
            pressCtrlS();
        }
        const QByteArray before = Contents(path(name));
        QCOMPARE(before.isEmpty(), !earlier);
        generate(400, 30);
        answer(name, 0);
        {
            const testsupport::FileSizeLimit limit(1024);
            pressCtrlS();
        }
        QCOMPARE(services_->boxes.size(), std::size_t{1});
        const testsupport::Box& box = services_->boxes[0];
        QCOMPARE(box.text, QStringLiteral("nie można zapisać pliku %1: %2").arg(path(name), reason));
        QCOMPARE(box.caption, QStringLiteral("Wystąpił błąd przy próbie zapisu"));
        QCOMPARE(box.owner, static_cast<QWidget*>(TheWindow));
        QCOMPARE(Contents(path(name)), before);
        QCOMPARE(filesInDir(), earlier ? QStringList{name} : QStringList{});

        QVERIFY(TheWindow->SaveItem->Enabled());
        answer(QStringLiteral("later.png"), 0);
        pressCtrlS();
        QCOMPARE(services_->boxes.size(), std::size_t{1});
        QCOMPARE(QImage(path(QStringLiteral("later.png"))).size(), QSize(400, 400));
    }

    // The file is saved where its name leads, as a shell's ">" writes it:
    // through a chain of links into the last one's file, the links kept; a
    // hard link's names keep sharing the file; a FIFO is written, not
    // replaced. Nothing else is left behind.
    void savesWhereTheNameLeads_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("chain of links") << "chain";
        QTest::newRow("hard link") << "hard";
        QTest::newRow("FIFO") << "fifo";
    }
    void savesWhereTheNameLeads()
    {
        QFETCH(QString, kind);
        const auto encoded = [&](const QString& name) { return QFile::encodeName(path(name)); };
        QString named = QStringLiteral("t.png");
        int reader = -1;
        if (kind == QLatin1String("chain")) {
            QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("sub")));
            QFile earlier(path(QStringLiteral("sub/real.png")));
            QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("the earlier file") == 16);
            earlier.close();
            QCOMPARE(::symlink("sub/real.png", encoded(QStringLiteral("l1.png")).constData()), 0);
            QCOMPARE(::symlink("l1.png", encoded(QStringLiteral("l2.png")).constData()), 0);
            named = QStringLiteral("l2.png");
        } else if (kind == QLatin1String("hard")) {
            QFile earlier(path(QStringLiteral("other.png")));
            QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("the earlier file") == 16);
            earlier.close();
            QCOMPARE(::link(encoded(QStringLiteral("other.png")).constData(), encoded(named).constData()), 0);
        } else {
            QCOMPARE(::mkfifo(encoded(named).constData(), 0600), 0);
            // Its reader is there first, with room for the whole picture.
            reader = ::open(encoded(named).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            QVERIFY(reader >= 0);
            QVERIFY(::fcntl(reader, F_SETPIPE_SZ, 1 << 20) >= 0);
        }
        const QStringList before = filesInDir();
        start();
        generate(100, 9);
        answer(named, 0);
        pressCtrlS();
        QCOMPARE(services_->boxes.size(), std::size_t{0});
        QCOMPARE(filesInDir(), before);
        struct stat info {};
        if (kind == QLatin1String("chain")) {
            QCOMPARE(QImage(path(QStringLiteral("sub/real.png"))).size(), QSize(100, 100));
            for (const QString& link : {QStringLiteral("l1.png"), QStringLiteral("l2.png")})
                QVERIFY(::lstat(encoded(link).constData(), &info) == 0 && S_ISLNK(info.st_mode));
            QCOMPARE(QDir(path(QStringLiteral("sub"))).entryList(QDir::Files | QDir::Hidden),
                     QStringList{QStringLiteral("real.png")});
        } else if (kind == QLatin1String("hard")) {
            QCOMPARE(QImage(path(QStringLiteral("other.png"))).size(), QSize(100, 100));
            QVERIFY(::lstat(encoded(named).constData(), &info) == 0 && info.st_nlink == 2);
        } else {
            QByteArray received(1 << 20, Qt::Uninitialized);
            const ssize_t got = ::read(reader, received.data(), std::size_t(received.size()));
            received.truncate(std::max<ssize_t>(got, 0));
            ::close(reader);
            QCOMPARE(QImage::fromData(received, "PNG").size(), QSize(100, 100));
            QVERIFY(::lstat(encoded(named).constData(), &info) == 0 && S_ISFIFO(info.st_mode));
        }
    }
};

QTEST_MAIN(SaveTest)
#include "test_save.moc"
