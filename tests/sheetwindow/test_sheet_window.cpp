// The sheet window under the offscreen platform, as a user drives it: it
// opens with the focus in the search field; typing a face's name and Enter
// shows that face's sheet, the command line's picture of it to the pixel;
// a change of the settings lays the sheet out again; saving writes what
// tarcza writes; the window remembers its sheet across a restart and gets
// past a damaged settings file; F1 shows the manual.
#include "cli/sheet_picture.h"
#include "cli/sheets.h"
#include "renderer/texts.h"
#include "sheetwindow/face_chooser.h"
#include "sheetwindow/settings_file.h"
#include "sheetwindow/settings_panel.h"
#include "sheetwindow/sheet_preview.h"
#include "sheetwindow/sheet_window.h"
#include "tests/support/file_limits.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <memory>
#include <optional>

using sheetwindow::SheetWindow;

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// tarcza run with `arguments` in `folder`; its exit code (-1: it crashed).
int runCli(const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(qEnvironmentVariable("TARCZA_CLI"), arguments);
    process.waitForFinished(-1);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The pages of a PDF document, as its page objects count them.
int pdfPages(const QByteArray& pdf) { return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ")); }

// A window opened as the user opens it, the event loop run until the
// spooler has been asked.
std::unique_ptr<SheetWindow> openWindow()
{
    auto window = std::make_unique<SheetWindow>();
    window->show();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the sheet window did not become active");
    QTest::qWait(0);
    return window;
}

// The faces on the pages; a face across pages is one.
int facesOn(const std::vector<renderer::SheetLayout>& pages)
{
    if (!pages.empty() && pages.front().tile)
        return 1;
    int faces = 0;
    for (const renderer::SheetLayout& page : pages)
        faces += int(page.centres.size());
    return faces;
}

// Puts `name` into the save dialog's name field, as typing it would
// (without the completer's popups).
void type(QFileDialog* dialog, const QString& name)
{
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(field);
    field->setText(name);
}

// Answers the next modal dialog, once it is there, with `answer`.
void whenModal(std::function<void(QWidget*)> answer)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            const QPointer<QWidget> asked = modal;
            answer(modal);
            // An answer cut short by a failed check leaves no dialog open.
            if (auto* dialog = qobject_cast<QDialog*>(asked.data()); dialog && dialog->isVisible())
                dialog->reject();
        }
    });
    poll->start(10);
}

} // namespace

class SheetWindowTest : public QObject {
    Q_OBJECT
    std::optional<QTemporaryDir> config_, files_;

    // Types a face's name into the search field and takes it with Enter.
    static void take(SheetWindow& window, const QString& typed)
    {
        QLineEdit* search = window.Chooser()->SearchField();
        search->setFocus();
        search->clear();
        QTest::keyClicks(search, typed);
        QTest::keyClick(search, Qt::Key_Return);
    }

private slots:
    void init()
    {
        // What the window remembers goes to a folder of the test's own.
        config_.emplace();
        files_.emplace();
        QVERIFY(config_->isValid() && files_->isValid());
        qputenv("XDG_CONFIG_HOME", config_->path().toUtf8());
    }
    void cleanup()
    {
        config_.reset();
        files_.reset();
    }

    // The window is titled, opens with the cursor in the search field, and
    // each menu entry has its keys and a tooltip.
    void opensReadyToType()
    {
        auto window = openWindow();
        QCOMPARE(window->windowTitle(), QStringLiteral("Arkusz tarcz"));
        QCOMPARE(QApplication::focusWidget(), window->Chooser()->SearchField());
        const std::pair<QAction*, QString> entries[] = {
            {window->SaveAction(), QStringLiteral("Ctrl+S")},     {window->PrintAction(), QStringLiteral("Ctrl+P")},
            {window->CloseAction(), QStringLiteral("Ctrl+W")},    {window->FitAction(), QStringLiteral("Ctrl+0")},
            {window->TrueSizeAction(), QStringLiteral("Ctrl+1")}, {window->ManualAction(), QStringLiteral("F1")},
        };
        for (const auto& [action, keys] : entries) {
            // The zooms' keys are the preview's; their entries name them.
            const QString shown = action->shortcut().isEmpty() ? action->text().section(QLatin1Char('\t'), 1)
                                                               : action->shortcut().toString();
            QCOMPARE(shown, keys);
            QVERIFY2(action->text().contains(QLatin1Char('&')), qPrintable(action->text()));
            QVERIFY2(!action->toolTip().isEmpty() && action->toolTip() != action->text().remove(QLatin1Char('&')),
                     qPrintable(action->text()));
        }
        // The keys zoom, wherever the focus is, and the menu follows.
        QTest::keySequence(window.get(), QKeySequence(QStringLiteral("Ctrl+1")));
        QCOMPARE(window->Preview()->CurrentZoom(), sheetwindow::SheetPreview::Zoom::TrueSize);
        QVERIFY(window->TrueSizeAction()->isChecked());
        QTest::keySequence(window.get(), QKeySequence(QStringLiteral("Ctrl+0")));
        QCOMPARE(window->Preview()->CurrentZoom(), sheetwindow::SheetPreview::Zoom::Fit);
        QVERIFY(window->FitAction()->isChecked());
        window->TrueSizeAction()->trigger();
        QCOMPARE(window->Preview()->CurrentZoom(), sheetwindow::SheetPreview::Zoom::TrueSize);
    }

    // "B-8" and Enter take the NRA B-8 face, and the preview shows its
    // sheet as tarcza paints it at the same scale: on A4, the first of the
    // pages the face is spread across.
    void typingTakesTheFace()
    {
        auto window = openWindow();
        take(*window, QStringLiteral("B-8"));
        QCOMPARE(window->Chooser()->SelectedName(), QStringLiteral("nra-b8"));
        QVERIFY2(window->Pages(), qPrintable(window->Pages() ? QString() : window->Pages().Error().message));

        cli::SheetOptions options = sheetwindow::OptionsOf(window->CurrentSettings(), renderer::NamedPapers()[1], 1);
        QCOMPARE(options.faceName, QStringLiteral("nra-b8"));
        const auto pages = cli::LaySheets(options);
        QVERIFY(pages && !pages->empty());
        QCOMPARE(window->Preview()->PageCount(), int(pages->size()));
        const int dpi = 50;
        const QImage expected = cli::SheetPicture(pages->front(), dpi).convertToFormat(QImage::Format_RGB32);
        const QImage shown = window->Preview()->PagePicture(0, dpi / 25.4).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), expected.size());
        QVERIFY(shown == expected);
    }

    // The panel's change lays the sheet out again: more faces, or the
    // command line's refusal of a face larger than the paper, shown in
    // the preview in place of a sheet.
    void settingsChangeRelaysTheSheet()
    {
        auto window = openWindow();
        take(*window, QStringLiteral("10m air pistol"));
        QCOMPARE(window->Chooser()->SelectedName(), QStringLiteral("issf-10m-air-pistol"));
        QVERIFY(window->Pages());
        QCOMPARE(facesOn(*window->Pages()), 1);

        sheetwindow::SheetSettings settings = window->CurrentSettings();
        settings.count = 3;
        window->Settings()->SetSettings(settings);
        emit window->Settings()->changed();
        QVERIFY(window->Pages());
        QCOMPARE(facesOn(*window->Pages()), 3);
        QCOMPARE(window->Preview()->PageCount(), int(window->Pages()->size()));

        settings.paper = sheetwindow::customPaper;
        settings.customWidthMm = 60;
        settings.customHeightMm = 60;
        settings.part = sheetwindow::FacePart::Whole;
        window->Settings()->SetSettings(settings);
        emit window->Settings()->changed();
        const auto refused = cli::LaySheets(sheetwindow::OptionsOf(
            window->CurrentSettings(), sheetwindow::PaperOf(window->CurrentSettings(), std::nullopt), 3));
        QVERIFY(!refused);
        QVERIFY(!window->Pages());
        QCOMPARE(window->Pages().Error().message, refused.Error().message);
        QCOMPARE(window->Preview()->PageCount(), 0);
    }

    // Saved as tarcza writes the same sheet: SVG and PNG byte for byte, the
    // PDF with the same pages and content.
    void savesWhatTarczaWrites_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("PDF") << int(cli::OutputFormat::Pdf) << "pdf";
        QTest::newRow("SVG") << int(cli::OutputFormat::Svg) << "svg";
        QTest::newRow("PNG at 72 dpi") << int(cli::OutputFormat::Png) << "png";
    }
    void savesWhatTarczaWrites()
    {
        QFETCH(int, format);
        QFETCH(QString, suffix);
        auto window = openWindow();
        take(*window, QStringLiteral("issf-10m-air-pistol"));
        QCOMPARE(window->Chooser()->SelectedName(), QStringLiteral("issf-10m-air-pistol"));
        sheetwindow::SheetSettings settings = window->CurrentSettings();
        settings.count = 2;
        settings.paper = QStringLiteral("A3");
        window->Settings()->SetSettings(settings);
        emit window->Settings()->changed();

        const QString mine = files_->filePath(QStringLiteral("okno.") + suffix);
        const QString theirs = files_->filePath(QStringLiteral("tarcza.") + suffix);
        const auto saved = window->SaveTo(mine, cli::OutputFormat(format), 72);
        QVERIFY2(saved, qPrintable(saved ? QString() : saved.Error()));
        QCOMPARE(runCli({QStringLiteral("--face"), QStringLiteral("issf-10m-air-pistol"), QStringLiteral("--count"),
                         QStringLiteral("2"), QStringLiteral("--paper"), QStringLiteral("A3"), QStringLiteral("--dpi"),
                         QStringLiteral("72"), QStringLiteral("-o"), theirs},
                        files_->path()),
                 0);
        const QByteArray a = fileBytes(mine), b = fileBytes(theirs);
        QVERIFY(!a.isEmpty() && !b.isEmpty());
        if (cli::OutputFormat(format) == cli::OutputFormat::Pdf) {
            QCOMPARE(pdfPages(a), pdfPages(b));
            QVERIFY(pdfPages(a) >= 1);
        }
        QVERIFY(a == b);
    }

    // Through the dialog: a name without an extension and the PNG type
    // give a PNG at the resolution given there; a file that cannot be
    // written is reported with the system's reason.
    void savesThroughTheDialog()
    {
        auto window = openWindow();
        take(*window, QStringLiteral("issf-10m-air-pistol"));
        const QString name = files_->filePath(QStringLiteral("arkusz"));
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            auto* dpi = dialog->findChild<QSpinBox*>(QStringLiteral("pictureDpi"));
            QVERIFY(types && dpi);
            QVERIFY(!dpi->isEnabled());
            types->setFocus();
            QTest::keyClick(types, Qt::Key_Down);
            QTest::keyClick(types, Qt::Key_Down);
            QCOMPARE(types->currentText(), QStringLiteral("Obraz PNG (*.png)"));
            QVERIFY(dpi->isEnabled());
            dpi->setValue(60);
            type(dialog, name);
            static_cast<QDialog*>(dialog)->accept(); // as the Save button does
        });
        QTest::keySequence(window.get(), QKeySequence(QStringLiteral("Ctrl+S")));
        QVERIFY(QFile::exists(name + QStringLiteral(".png")));
        const QImage picture(name + QStringLiteral(".png"));
        QCOMPARE(picture.dotsPerMeterX(), qRound(60 / 0.0254));
        QCOMPARE(window->CurrentSettings().pictureDpi, 60);

        // A disk that takes no more: the reason is told, and no file is left.
        QString told;
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            whenModal([&](QWidget* box) {
                auto* message = qobject_cast<QMessageBox*>(box);
                QVERIFY(message);
                told = message->text();
                message->accept();
            });
            type(dialog, files_->filePath(QStringLiteral("pelny.pdf")));
            static_cast<QDialog*>(dialog)->accept(); // as the Save button does
        });
        {
            const testsupport::FileSizeLimit limit(1024);
            window->Save();
        }
        QCOMPARE(told, QStringLiteral("Nie zapisano arkusza: nie można zapisać pliku %1: File too large")
                           .arg(files_->filePath(QStringLiteral("pelny.pdf"))));
        QVERIFY(!QFile::exists(files_->filePath(QStringLiteral("pelny.pdf"))));
    }

    // Closed and opened again, the window has the face, the settings, the
    // picture's resolution and the size it had.
    void remembersAcrossARestart()
    {
        QSize size;
        {
            auto window = openWindow();
            take(*window, QStringLiteral("wa-40"));
            sheetwindow::SheetSettings settings = window->CurrentSettings();
            settings.count = 4;
            window->Settings()->SetSettings(settings);
            emit window->Settings()->changed();
            window->resize(1000, 700);
            size = window->size();
            window->close();
        }
        auto window = openWindow();
        QCOMPARE(window->Chooser()->SelectedName(), QStringLiteral("wa-40"));
        QCOMPARE(window->CurrentSettings().count, 4);
        QCOMPARE(window->size(), size);
        QVERIFY(window->statusBar()->currentMessage().isEmpty());
    }

    // A damaged settings file: the window opens with the defaults and
    // says what became of the file, once; the next start is clean.
    void getsPastADamagedSettingsFile()
    {
        const QString file = sheetwindow::SettingsFile();
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        {
            QFile damaged(file);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write(QByteArray("[sheet\n\xff\xfe\x00garbage=\n=\n[[[", 24));
        }
        QString told;
        {
            auto window = openWindow();
            told = window->statusBar()->currentMessage();
            QVERIFY2(!told.isEmpty(), "the damaged file is not reported");
            QCOMPARE(window->Chooser()->SelectedName(), sheetwindow::SheetSettings{}.face);
            QVERIFY(window->Pages());
            window->close();
        }
        auto window = openWindow();
        QVERIFY(window->statusBar()->currentMessage().isEmpty());
    }

    // F1 opens the manual: the README's section on the window.
    void f1ShowsTheManual()
    {
        auto window = openWindow();
        QVERIFY(!sheetwindow::ManualFile().isEmpty());
        QTest::keyClick(window.get(), Qt::Key_F1);
        auto* dialog = window->findChild<QDialog*>(QStringLiteral("manual"));
        QVERIFY(dialog && dialog->isVisible());
        auto* text = dialog->findChild<QTextBrowser*>();
        QVERIFY(text);
        QVERIFY(text->toPlainText().contains(QStringLiteral("Choosing a face")));
        QVERIFY(!text->toPlainText().contains(QStringLiteral("The command-line renderer")));
    }
};

QTEST_MAIN(SheetWindowTest)
#include "test_sheet_window.moc"
