/*
 * The sheet window: a face chooser and settings panel on the left, the sheet preview and printing
 * row on the right, with menus to save, print, zoom and read the manual. Every change from the
 * chooser, panel or printer row goes through relayOut. relayOut merges the panel's, chooser's and
 * printer row's values over the remembered base settings, lays the pages with LayPages and hands
 * them, or the reason there are none, to the preview. The faces are read once, by loadFaces, on
 * the first event-loop turn or on the first call that needs them; the printers are asked for only
 * after that. The settings and window geometry are written back on close, and on quit while the
 * window is open.
 */
#include "sheetwindow/sheet_window.h"

#include "cli/sheet_picture.h"
#include "platform/base/apptitle.h"
#include "platform/base/datafiles.h"
#include "renderer/face_library.h"
#include "renderer/texts.h"
#include "sheetwindow/face_chooser.h"
#include "sheetwindow/printing.h"
#include "sheetwindow/settings_file.h"
#include "sheetwindow/settings_panel.h"
#include "sheetwindow/sheet_preview.h"
#include "sheetwindow/window_texts.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace sheetwindow {
namespace {

// The manual's file in the data folders.
const QString manualName = QStringLiteral("arkusz-tarcz.md");

// The resolutions a saved picture takes (tarcza's --dpi takes the same).
constexpr int leastPictureDpi = 10;
constexpr int mostPictureDpi = 2400;

// The size the window opens at when it remembers none.
constexpr int firstWidth = 1180;
constexpr int firstHeight = 780;

// The tip serves as both tooltip and status-bar tip; an empty key sequence leaves the entry
// without a shortcut.
QAction* addEntry(QMenu* menu, const QString& caption, const QString& tip, const QKeySequence& keys)
{
    QAction* action = menu->addAction(caption);
    action->setToolTip(tip);
    action->setStatusTip(tip);
    if (!keys.isEmpty())
        action->setShortcut(keys);
    return action;
}

// The faces of the batch: those of its pages; a face across pages is one.
int facesOn(const std::vector<renderer::SheetLayout>& pages)
{
    // A tiled batch, or no pages, counts as one face.
    if (pages.empty() || pages.front().tile)
        return 1;
    int faces = 0;
    for (const renderer::SheetLayout& page : pages)
        faces += int(page.centres.size());
    // Never 0, so a page without centres still asks the printer for one face.
    return std::max(faces, 1);
}

} // namespace

// Owned by the window and deleted in its destructor.
struct SheetWindow::State {
    FaceChooser* chooser = nullptr;
    SettingsPanel* panel = nullptr;
    SheetPreview* preview = nullptr;
    PrintPanel* printing = nullptr;
    QAction* save = nullptr;
    QAction* print = nullptr;
    QAction* close = nullptr;
    QAction* fit = nullptr;
    QAction* trueSize = nullptr;
    QAction* manual = nullptr;

    // What the panel does not hold: the printer asked for, the copies and
    // the picture's resolution as remembered, and the user's face files.
    SheetSettings base;
    std::optional<renderer::FaceCatalogue> catalogue;
    QString catalogueFault;
    // Starts as an empty success, not a failure.
    cli::Outcome<std::vector<renderer::SheetLayout>> pages{std::vector<renderer::SheetLayout>{}};
    // facesLoaded makes loadFaces run only once; loading holds back relayOut while the chooser and
    // panel are being set.
    bool facesLoaded = false, loading = false;
    // False until the printer row has been refreshed; before that the remembered printer is kept.
    bool printersAsked = false;
    bool focusGiven = false;
};

SheetWindow::SheetWindow(QWidget* parent) : QMainWindow(parent), state_(new State)
{
    State& s = *state_;
    setWindowTitle(WindowTitle());
    // The PDF files name their creator by the application's title.
    platform::SetApplicationTitle(renderer::ApplicationTitleText());

    s.chooser = new FaceChooser;
    s.panel = new SettingsPanel;
    s.preview = new SheetPreview;
    s.printing = new PrintPanel;

    // Left the face list above the settings, which scroll when the window
    // is short; right the sheet with the printing row below it.
    auto* settingsArea = new QScrollArea;
    settingsArea->setWidget(s.panel);
    settingsArea->setWidgetResizable(true);
    settingsArea->setFrameShape(QFrame::NoFrame);
    settingsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    settingsArea->setToolTip(SettingsAreaTip());
    auto* left = new QSplitter(Qt::Vertical);
    left->addWidget(s.chooser);
    left->addWidget(settingsArea);
    left->setStretchFactor(0, 1);
    left->setStretchFactor(1, 1);
    left->setChildrenCollapsible(false);

    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(s.preview, 1);
    rightLayout->addWidget(s.printing);

    auto* columns = new QSplitter(Qt::Horizontal);
    columns->addWidget(left);
    columns->addWidget(right);
    columns->setStretchFactor(0, 0);
    columns->setStretchFactor(1, 1);
    columns->setChildrenCollapsible(false);
    columns->setSizes({420, firstWidth - 420});
    setCentralWidget(columns);

    QMenu* file = menuBar()->addMenu(FileMenuCaption());
    file->setToolTipsVisible(true);
    s.save = addEntry(file, SaveCaption(), SaveTip(), QKeySequence(Qt::CTRL | Qt::Key_S));
    s.print = addEntry(file, PrintCaption(), PrintTip(), QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addSeparator();
    s.close = addEntry(file, CloseCaption(), CloseTip(), QKeySequence(Qt::CTRL | Qt::Key_W));
    QMenu* view = menuBar()->addMenu(ViewMenuCaption());
    view->setToolTipsVisible(true);
    // The preview's own keys (Ctrl+0, Ctrl+1) zoom it; the entries only
    // show them, since a second shortcut of the same keys would leave both
    // ambiguous.
    s.fit = addEntry(view, FitCaption() + QStringLiteral("\tCtrl+0"), FitTip(), {});
    s.trueSize = addEntry(view, TrueSizeCaption() + QStringLiteral("\tCtrl+1"), TrueSizeTip(), {});
    auto* zooms = new QActionGroup(this);
    // The group makes the two zoom entries exclusive: checking one unchecks the other.
    for (QAction* zoom : {s.fit, s.trueSize}) {
        zoom->setCheckable(true);
        zooms->addAction(zoom);
    }
    QMenu* help = menuBar()->addMenu(HelpMenuCaption());
    help->setToolTipsVisible(true);
    s.manual = addEntry(help, ManualCaption(), ManualTip(), QKeySequence(Qt::Key_F1));

    connect(s.save, &QAction::triggered, this, &SheetWindow::Save);
    connect(s.print, &QAction::triggered, this, &SheetWindow::Print);
    connect(s.close, &QAction::triggered, this, &QWidget::close);
    connect(s.manual, &QAction::triggered, this, &SheetWindow::ShowManual);
    connect(s.fit, &QAction::triggered, this, [this] { state_->preview->SetZoom(SheetPreview::Zoom::Fit); });
    connect(s.trueSize, &QAction::triggered, this, [this] { state_->preview->SetZoom(SheetPreview::Zoom::TrueSize); });
    // Keeps the checked entry in step with the preview, including zooms made with the preview's
    // own keys; called once at the end for the starting zoom.
    const auto showZoom = [this](SheetPreview::Zoom zoom) {
        (zoom == SheetPreview::Zoom::Fit ? state_->fit : state_->trueSize)->setChecked(true);
    };
    connect(s.preview, &SheetPreview::zoomChanged, this, showZoom);
    showZoom(s.preview->CurrentZoom());

    // What the window remembers, then the faces, then the sheet.
    Remembered remembered = ReadRemembered();
    s.base = remembered.settings;
    if (!remembered.problem.isEmpty())
        statusBar()->showMessage(remembered.problem);
    else
        statusBar(); // the status tips need it
    // Falls back to the first size when no geometry is stored or it cannot be restored.
    if (remembered.geometry.isEmpty() || !restoreGeometry(remembered.geometry))
        resize(firstWidth, firstHeight);

    connect(s.chooser, &FaceChooser::selectionChanged, this, &SheetWindow::relayOut);
    connect(s.chooser, &FaceChooser::faceTaken, this, &SheetWindow::relayOut);
    connect(s.panel, &SettingsPanel::changed, this, &SheetWindow::relayOut);
    connect(s.printing, &PrintPanel::printerChanged, this, &SheetWindow::printerChanged);
    connect(s.printing, &PrintPanel::printRequested, this, &SheetWindow::Print);

    // The faces and the sheet come once the window is on the screen (or
    // when they are first asked for), the spooler's printers after them:
    // its answer takes a while, and the sheet is there before it.
    QTimer::singleShot(0, this, [this] {
        loadFaces();
        QTimer::singleShot(0, this, [this] {
            state_->printersAsked = true;
            state_->printing->Refresh(state_->base.printer);
            printerChanged();
        });
    });
    s.chooser->SearchField()->setFocus();
}

// Const, so the const accessors can trigger it; it changes only what state_ points to.
void SheetWindow::loadFaces() const
{
    State& s = *state_;
    if (s.facesLoaded)
        return;
    // Set before any work: the chooser's and panel's change signals call relayOut, which calls
    // back here and must return at once.
    s.facesLoaded = true;
    // The chooser and the panel tell of their changes while they are set;
    // the sheet is laid out once, at the end.
    s.loading = true;
    auto catalogue = renderer::FaceCatalogue::Read(renderer::DefaultFaceFolders());
    // On a read failure the chooser gets no faces; the fault is kept so relayOut, SaveTo and Print
    // can say why no face is chosen.
    if (catalogue) {
        s.catalogue = std::move(*catalogue);
        s.chooser->SetFaces(*s.catalogue, s.base.addedFaceFiles);
    } else {
        s.catalogueFault = catalogue.Error();
    }
    // Selects the remembered file when there is one, else the remembered catalogue name.
    s.chooser->Select(s.base.faceFile.isEmpty() ? s.base.face : s.base.faceFile);
    s.panel->SetSettings(s.base);
    s.printing->SetCopies(s.base.copies);
    s.loading = false;
    // The one layout for everything set above, made once loading is cleared.
    const_cast<SheetWindow*>(this)->relayOut();
}

SheetWindow::~SheetWindow() { delete state_; }

FaceChooser* SheetWindow::Chooser() const { return state_->chooser; }
SettingsPanel* SheetWindow::Settings() const { return state_->panel; }
SheetPreview* SheetWindow::Preview() const { return state_->preview; }
PrintPanel* SheetWindow::Printing() const { return state_->printing; }
QAction* SheetWindow::SaveAction() const { return state_->save; }
QAction* SheetWindow::PrintAction() const { return state_->print; }
QAction* SheetWindow::CloseAction() const { return state_->close; }
QAction* SheetWindow::FitAction() const { return state_->fit; }
QAction* SheetWindow::TrueSizeAction() const { return state_->trueSize; }
QAction* SheetWindow::ManualAction() const { return state_->manual; }

const cli::Outcome<std::vector<renderer::SheetLayout>>& SheetWindow::Pages() const
{
    // Loads first, so asking before the startup timer has fired still gives laid-out pages.
    loadFaces();
    return state_->pages;
}

SheetSettings SheetWindow::CurrentSettings() const
{
    loadFaces();
    const State& s = *state_;
    // The panel's values over the base, which supplies what the panel does not hold.
    SheetSettings settings = s.panel->Settings(s.base);
    if (s.chooser->SelectedFace()) {
        // With a file chosen, the remembered catalogue name is kept as it was. With nothing
        // chosen, the base's face and file stay.
        settings.face = s.chooser->SelectedFile().isEmpty() ? s.chooser->SelectedName() : s.base.face;
        settings.faceFile = s.chooser->SelectedFile();
    }
    settings.addedFaceFiles = s.chooser->FaceFiles();
    // Until the spooler has answered, the printer remembered stays.
    if (s.printersAsked)
        settings.printer = s.printing->Chosen() ? s.printing->Chosen()->queue : QString();
    settings.copies = s.printing->Copies();
    return settings;
}

void SheetWindow::printerChanged()
{
    const PrinterInfo* printer = state_->printing->Chosen();
    // The panel is told the printer's media and queue, or none, before the sheet is laid out again
    // with them.
    state_->panel->SetPrinterMedia(printer ? printer->media : std::nullopt, printer ? printer->queue : QString());
    relayOut();
}

void SheetWindow::relayOut()
{
    loadFaces();
    State& s = *state_;
    // Calls made while loadFaces is setting the widgets are dropped; it lays the sheet out itself
    // at the end.
    if (s.loading)
        return;
    const renderer::Face* face = s.chooser->SelectedFace();
    if (!face) {
        const QString why = s.catalogueFault.isEmpty() ? NoFaceChosen() : NoCatalogue(s.catalogueFault);
        // The failure is stored in pages as well, so Print reports the same reason the preview
        // shows.
        s.pages = platform::Fail(cli::Failure{1, why});
        s.preview->SetMessage(why);
        return;
    }
    const SheetSettings settings = CurrentSettings();
    const PrinterInfo* printer = s.printing->Chosen();
    const std::optional<renderer::Paper> media = printer ? printer->media : std::nullopt;
    // On the printer's own paper the sheet is laid out as the print lays
    // it, inside what the printer can print.
    const cli::SheetPlace* place =
        settings.paper == printerPaper && printer && printer->place ? &*printer->place : nullptr;
    s.pages = LayPages(*face, settings, media, place);
    if (!s.pages)
        s.preview->SetMessage(s.pages.Error().message);
    else
        s.preview->SetPages(*s.pages, place ? place->usableMm : QRectF());
}

platform::Result<void> SheetWindow::SaveTo(const QString& fileName, cli::OutputFormat format, int dpi)
{
    loadFaces();
    const State& s = *state_;
    const renderer::Face* face = s.chooser->SelectedFace();
    if (!face)
        return platform::Fail(s.catalogueFault.isEmpty() ? NoFaceChosen() : NoCatalogue(s.catalogueFault));
    const PrinterInfo* printer = s.printing->Chosen();
    // Laid out afresh with no printer sheet, so the file holds the sheet on the paper alone, even
    // when the printer's paper is chosen.
    const auto pages = LayPages(*face, CurrentSettings(), printer ? printer->media : std::nullopt);
    if (!pages)
        return platform::Fail(pages.Error().message);
    // A resolution outside the field's range is clamped to it.
    return cli::WriteSheets(*pages, format, std::clamp(dpi, leastPictureDpi, mostPictureDpi), fileName);
}

void SheetWindow::Save()
{
    State& s = *state_;
    QFileDialog dialog(this, SaveDialogTitle());
    // Qt's own dialog: it has room for the picture's resolution.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList types = {PdfFileType(), SvgFileType(), PngFileType()};
    const QStringList suffixes = {QStringLiteral("pdf"), QStringLiteral("svg"), QStringLiteral("png")};
    const cli::OutputFormat formats[] = {cli::OutputFormat::Pdf, cli::OutputFormat::Svg, cli::OutputFormat::Png};
    dialog.setNameFilters(types);
    dialog.setDefaultSuffix(suffixes[0]);
    dialog.selectFile(ProposedFileName());

    auto* dpiLabel = new QLabel(PictureDpiCaption());
    auto* dpiField = new QSpinBox;
    dpiField->setObjectName(QStringLiteral("pictureDpi"));
    dpiField->setRange(leastPictureDpi, mostPictureDpi);
    dpiField->setValue(std::clamp(s.base.pictureDpi, leastPictureDpi, mostPictureDpi));
    dpiField->setToolTip(PictureDpiTip());
    dpiLabel->setBuddy(dpiField);
    // The resolution row is added only when the dialog's layout is a grid; otherwise the field is
    // never shown, but its value is still used.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        const int row = grid->rowCount();
        grid->addWidget(dpiLabel, row, 0);
        grid->addWidget(dpiField, row, 1);
    }
    const auto typeChosen = [&](const QString& type) {
        const auto index = types.indexOf(type);
        // The resolution applies only to PNG, the third type.
        dpiField->setEnabled(index == 2);
        dpiLabel->setEnabled(index == 2);
        if (index >= 0)
            dialog.setDefaultSuffix(suffixes[index]);
    };
    connect(&dialog, &QFileDialog::filterSelected, &dialog, typeChosen);
    // Sets the field's state for the first type, PDF, which the dialog starts with.
    typeChosen(types[0]);

    // On cancel nothing is stored, not even a changed resolution.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString fileName = dialog.selectedFiles().front();
    // The name's own extension says the format; without one, the type
    // chosen does.
    auto index = suffixes.indexOf(QFileInfo(fileName).suffix().toLower());
    if (index < 0)
        index = std::max<qsizetype>(types.indexOf(dialog.selectedNameFilter()), 0);
    // The resolution is remembered even when the save then fails.
    s.base.pictureDpi = dpiField->value();
    const auto saved = SaveTo(fileName, formats[index], s.base.pictureDpi);
    if (!saved) {
        QMessageBox::warning(this, NotSavedCaption(), NotSaved(saved.Error()));
        return;
    }
    statusBar()->showMessage(Saved(QDir::toNativeSeparators(fileName)));
}

void SheetWindow::Print()
{
    loadFaces();
    State& s = *state_;
    const renderer::Face* face = s.chooser->SelectedFace();
    // When the pages are laid out, the missing part can only be the face; otherwise the layout's
    // own failure is shown.
    if (!face || !s.pages) {
        QMessageBox::warning(this, NotPrintedCaption(), s.pages ? NoFaceChosen() : s.pages.Error().message);
        return;
    }
    const SheetSettings settings = CurrentSettings();
    const PrinterInfo* printer = s.printing->Chosen();
    const renderer::Paper paper = PaperOf(settings, printer ? printer->media : std::nullopt);
    // A full page prints as many faces as the preview shows on it.
    const int count = settings.fillPage ? facesOn(*s.pages) : std::max(settings.count, 1);
    s.printing->Print(OptionsOf(settings, paper, count));
}

// The first data folder holding the manual; an empty path when none does.
QString ManualFile()
{
    for (const QString& folder : platform::DataFolders()) {
        const QString path = QDir(folder).filePath(manualName);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

void SheetWindow::ShowManual()
{
    // A new non-modal dialog on each call, deleted when it closes.
    auto* dialog = new QDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("manual"));
    dialog->setWindowTitle(ManualTitle());
    auto* layout = new QVBoxLayout(dialog);
    auto* text = new QTextBrowser;
    text->setOpenExternalLinks(true);
    QFile file(ManualFile());
    // An empty path is not opened; both it and a failed open show the missing-manual text.
    if (!file.fileName().isEmpty() && file.open(QIODevice::ReadOnly))
        text->setMarkdown(QString::fromUtf8(file.readAll()));
    else
        text->setPlainText(ManualMissing(manualName));
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    layout->addWidget(buttons);
    dialog->resize(720, 640);
    dialog->show();
}

platform::Result<void> SheetWindow::Remember() { return WriteRemembered(CurrentSettings(), saveGeometry()); }

void SheetWindow::closeEvent(QCloseEvent* event)
{
    // Closing goes on even when the settings could not be stored; the user is only warned.
    if (const auto stored = Remember(); !stored)
        QMessageBox::warning(this, NotRememberedCaption(), NotRemembered(stored.Error()));
    event->accept();
    emit closed();
}

void SheetWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The search field has the focus when the window opens.
    if (!state_->focusGiven) {
        state_->focusGiven = true;
        state_->chooser->SearchField()->setFocus(Qt::ActiveWindowFocusReason);
    }
}

SheetWindow* OpenSheetWindow()
{
    // One window for the application; the QPointer turns null if the window is deleted, and a new
    // one is then made.
    static QPointer<SheetWindow> window;
    if (!window) {
        window = new SheetWindow;
        // Made once: it lives until the event loop ends, when what it
        // remembers is stored if it is still open.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, [] {
            // A closed window has already stored its settings in closeEvent, so only a visible one
            // stores them here, and any failure is ignored.
            if (window && window->isVisible())
                (void)window->Remember();
            delete window;
        });
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace sheetwindow
