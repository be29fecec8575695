// Printing from the sheet window goes through the command line's own print
// path (cli::PrintToQueue), so that a sheet printed from the window is the
// job tarcza --print sends: the queue's media and resolution, unscaled, the
// queue's calibration applied and named on the margin line. The printers'
// sheets come from cli::QueueSheetOf, the computation the print uses.
#include "sheetwindow/printing.h"

#include "sheetwindow/printing_texts.h"

#include "platform/base/messagetext.h"
#include "platform/base/services.h"
#include "platform/base/translation.h"
#include "platform/printing/printers.h"
#include "platform/widgets/msgbox.h"
#include "renderer/calibration_sheet.h"
#include "renderer/sheet.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace sheetwindow {
namespace {

// `place` is filled only when cli::QueueSheetOf succeeded for the queue, so without it the
// correction cannot be known. With it, the queue's stored calibration is named, or the text says
// there is none.
QString correctionOf(const PrinterInfo& printer)
{
    if (!printer.place)
        return texts::CorrectionUnknown();
    return printer.calibration ? texts::CorrectionNote(cli::CorrectionText(*printer.calibration))
                               : texts::NoCorrection();
}

// The calibration sheet the queue prints (uncorrected), laid out as the
// print lays it out; why not, when it cannot be.
cli::Outcome<renderer::CalibrationSheet> queueCalibrationSheet(const QString& queue)
{
    // Opening the printer or reading its queue may throw platform::Exception. That is turned into
    // a failure with code 1 and the exception's message, like the failures returned by ChooseQueue
    // and QueueSheetOf.
    try {
        platform::TPrinter printer;
        if (auto chosen = cli::ChooseQueue(printer, queue); !chosen)
            return chosen.Failed();
        const cli::Outcome<cli::QueueSheet> sheet = cli::QueueSheetOf(printer);
        if (!sheet)
            return sheet.Failed();
        return cli::QueueCalibrationSheet(*sheet);
    } catch (const platform::Exception& e) {
        return platform::Fail(cli::Failure{1, e.Message()});
    }
}

// Plain text keeps a queue name or a fault holding "<" from being read as rich text. Wrapping lets
// the long step texts fit the dialog's width.
QLabel* wrappedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

// Lists each queue the print system gives, marks the default and reads each queue's media,
// resolution and calibration. The whole call fails only when an exception escapes outside one
// printer's own reading, for example from the print system itself.
platform::Result<std::vector<PrinterInfo>> Printers()
{
    std::vector<PrinterInfo> printers;
    try {
        const std::shared_ptr<platform::PrintSystem> system = platform::CurrentService<platform::PrintSystem>();
        const QString defaultQueue = system->DefaultPrinter();
        const QStringList queues = system->Printers();
        for (qsizetype i = 0; i < queues.size(); ++i) {
            PrinterInfo info;
            info.queue = queues[i];
            // An empty default name marks no printer. Otherwise the match ignores case.
            info.isDefault = !defaultQueue.isEmpty() && queues[i].compare(defaultQueue, Qt::CaseInsensitive) == 0;
            // One printer's details missing leaves it in the list without
            // them; the print then says why.
            try {
                // A fresh printer on the same print system is used for each queue. It is selected
                // by position, so the index must follow the order of system->Printers().
                platform::TPrinter printer(system);
                printer.SetPrinterIndex(static_cast<std::int32_t>(i));
                // Only a sheet read successfully fills the details. On failure, `place` stays
                // unset and correctionOf reports the correction as unknown.
                if (const cli::Outcome<cli::QueueSheet> sheet = cli::QueueSheetOf(printer)) {
                    info.place = sheet->place;
                    info.media = renderer::Paper{sheet->mediaName, sheet->page.sheetWidthMm, sheet->page.sheetHeightMm};
                    info.xDpi = sheet->page.xResolution;
                    info.yDpi = sheet->page.yResolution;
                    info.calibration = sheet->calibration;
                }
            } catch (const platform::Exception&) {}
            printers.push_back(std::move(info));
        }
    } catch (const platform::Exception& e) {
        return platform::Fail(texts::PrintersUnavailable(e.Message()));
    }
    // The default printer moves to the front and the others keep the spooler's order. For example,
    // A, B (default), C becomes B, A, C.
    std::stable_partition(printers.begin(), printers.end(), [](const PrinterInfo& p) { return p.isDefault; });
    return printers;
}

// Runs `send` synchronously under a modal busy box. A failure is shown in a message box that names
// the queue, and the function returns false; success returns true.
bool SendWithProgress(QWidget* owner, const QString& queue, const std::function<cli::Outcome<void>()>& send)
{
    // A busy box: the spooler does not say how far it is, but while the
    // document is handed over the window's messages run, so it is drawn.
    QProgressDialog progress(texts::SendingJob(platform::Shown(queue)), QString(), 0, 0, owner);
    // A range of 0 to 0 makes the dialog a busy indicator with no percentage.
    progress.setWindowTitle(texts::PrintCaption());
    progress.setWindowModality(Qt::WindowModal);
    // No cancel button: once begun, `send` cannot be stopped from this box.
    progress.setCancelButton(nullptr);
    // A minimum duration of 0 shows the box at once, not only after Qt's usual delay.
    progress.setMinimumDuration(0);
    progress.show();
    // Paints the box before `send` blocks. User input is left out so clicks do not reach the
    // window meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const cli::Outcome<void> sent = send();
    // The box is closed before any message box, so the refusal is not shown under it.
    progress.close();
    if (!sent) {
        platform::MessageBox(owner, texts::PrintFailed(platform::Shown(queue), sent.Error().message),
                             texts::PrintCaption());
        return false;
    }
    return true;
}

// --- PrintPanel -----------------------------------------------------------

struct PrintPanel::State {
    std::vector<PrinterInfo> printers;
    QString failure; // why there are none, when the spooler said so
    QComboBox* printer = nullptr;
    QSpinBox* copies = nullptr;
    QPushButton* print = nullptr;
    QPushButton* calibrate = nullptr;
    QLabel* correction = nullptr;
    // True while Print hands a job over. It disables Print and Calibrate and makes a second Print
    // return false.
    bool busy = false;
};

PrintPanel::PrintPanel(QWidget* parent) : QWidget(parent), state_(new State)
{
    State& s = *state_;
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* printerLabel = new QLabel(texts::PrinterLabel(), this);
    s.printer = new QComboBox(this);
    s.printer->setObjectName(QStringLiteral("printer"));
    s.printer->setToolTip(texts::PrinterTip());
    s.printer->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    printerLabel->setBuddy(s.printer);
    auto* copiesLabel = new QLabel(texts::CopiesLabel(), this);
    s.copies = new QSpinBox(this);
    s.copies->setObjectName(QStringLiteral("copies"));
    s.copies->setRange(1, cli::mostCopies);
    s.copies->setToolTip(texts::CopiesTip());
    copiesLabel->setBuddy(s.copies);
    s.print = new QPushButton(texts::PrintButton(), this);
    s.print->setObjectName(QStringLiteral("print"));
    s.print->setToolTip(texts::PrintTip());
    s.calibrate = new QPushButton(texts::CalibrateButton(), this);
    s.calibrate->setObjectName(QStringLiteral("calibrate"));
    s.calibrate->setToolTip(texts::CalibrateTip());
    s.correction = new QLabel(this);
    s.correction->setObjectName(QStringLiteral("correction"));
    s.correction->setTextFormat(Qt::PlainText);
    layout->addWidget(printerLabel);
    // Stretch factor 1: the printer box takes the spare width of the row.
    layout->addWidget(s.printer, 1);
    layout->addWidget(copiesLabel);
    layout->addWidget(s.copies);
    layout->addWidget(s.print);
    layout->addWidget(s.calibrate);
    layout->addWidget(s.correction);

    // A new choice first updates the correction label and buttons, then tells the window.
    connect(s.printer, &QComboBox::currentIndexChanged, this, [this] {
        showChosen();
        emit printerChanged();
    });
    connect(s.copies, &QSpinBox::valueChanged, this, &PrintPanel::copiesChanged);
    connect(s.print, &QPushButton::clicked, this, &PrintPanel::printRequested);
    connect(s.calibrate, &QPushButton::clicked, this, &PrintPanel::calibrate);
    // Fills the list at once. With no earlier choice, index 0 is taken, which is the default
    // printer when there is one because Printers puts it first. A printerChanged sent here reaches
    // only receivers connected by now.
    Refresh(QString());
}

PrintPanel::~PrintPanel() { delete state_; }

void PrintPanel::Refresh(const QString& chosen)
{
    State& s = *state_;
    // Read before the list is replaced, since Chosen indexes into s.printers.
    const QString before = Chosen() ? Chosen()->queue : QString();
    // An empty `chosen` keeps the queue that was chosen before the refresh.
    const QString wanted = chosen.isEmpty() ? before : chosen;
    platform::Result<std::vector<PrinterInfo>> printers = Printers();
    s.printers = printers ? std::move(*printers) : std::vector<PrinterInfo>();
    s.failure = printers ? QString() : printers.Error();
    {
        // Blocks currentIndexChanged while the items are rebuilt. Without it, each clear and each
        // index step would send printerChanged; here it is sent at most once, at the end, and only
        // when the queue changed.
        const QSignalBlocker quiet(s.printer);
        s.printer->clear();
        for (const PrinterInfo& printer : s.printers)
            s.printer->addItem(printer.isDefault ? texts::DefaultPrinterName(platform::Shown(printer.queue))
                                                 : platform::Shown(printer.queue),
                               printer.queue);
        // The placeholder sits at index 0 with no PrinterInfo behind it, so Chosen returns nullptr
        // and Print and Calibrate stay disabled.
        if (s.printers.empty())
            s.printer->addItem(texts::NoPrinters());
        // Index 0 first, then the wanted queue's index when it is listed, matched ignoring case
        // (for example, "hp" finds "HP"). The loop does not stop at a match, so of two names that
        // differ only in case, the last one wins.
        s.printer->setCurrentIndex(0);
        for (std::size_t i = 0; i < s.printers.size(); ++i)
            if (s.printers[i].queue.compare(wanted, Qt::CaseInsensitive) == 0)
                s.printer->setCurrentIndex(int(i));
    }
    s.printer->setEnabled(!s.printers.empty());
    // When the spooler failed, the tooltip gives the reason instead of the usual help.
    s.printer->setToolTip(s.failure.isEmpty() ? texts::PrinterTip() : s.failure);
    showChosen();
    const QString after = Chosen() ? Chosen()->queue : QString();
    if (after != before)
        emit printerChanged();
}

void PrintPanel::showChosen()
{
    State& s = *state_;
    const PrinterInfo* chosen = Chosen();
    s.correction->setText(chosen ? correctionOf(*chosen) : QString());
    // Print and Calibrate need a real printer and no job under way.
    s.print->setEnabled(chosen && !s.busy);
    s.calibrate->setEnabled(chosen && !s.busy);
}

const PrinterInfo* PrintPanel::Chosen() const
{
    // Both -1 (an empty box) and the placeholder's index 0 with no printers listed fall outside
    // s.printers and give nullptr.
    const int index = state_->printer->currentIndex();
    if (index < 0 || std::size_t(index) >= state_->printers.size())
        return nullptr;
    return &state_->printers[std::size_t(index)];
}

bool PrintPanel::Choose(const QString& queue)
{
    for (std::size_t i = 0; i < state_->printers.size(); ++i)
        if (state_->printers[i].queue.compare(queue, Qt::CaseInsensitive) == 0) {
            // Qt sends currentIndexChanged, and so printerChanged, only when the index really
            // changes. A queue already chosen still returns true.
            state_->printer->setCurrentIndex(int(i));
            return true;
        }
    return false;
}

const std::vector<PrinterInfo>& PrintPanel::Listed() const { return state_->printers; }

int PrintPanel::Copies() const { return state_->copies->value(); }

// Clamped to the spin box's range, so 0 becomes 1. setValue sends copiesChanged when the value
// changes.
void PrintPanel::SetCopies(int copies) { state_->copies->setValue(std::clamp(copies, 1, int(cli::mostCopies))); }

bool PrintPanel::Print(const cli::SheetOptions& options)
{
    State& s = *state_;
    // The window's messages run while the job is handed over: a second
    // print meanwhile is not started.
    if (s.busy)
        return false;
    const PrinterInfo* chosen = Chosen();
    if (!chosen) {
        platform::MessageBox(this, s.failure.isEmpty() ? texts::NoPrinterChosen() : s.failure, texts::PrintCaption());
        return false;
    }
    cli::QueueDestination destination;
    destination.queue = chosen->queue;
    destination.copies = Copies();
    // The buttons are disabled before the send. The scope guard clears `busy` and re-enables them
    // on every return from here on, a failed print included.
    s.busy = true;
    showChosen();
    const auto done = qScopeGuard([this] {
        state_->busy = false;
        showChosen();
    });
    const cli::Work work = options;
    // The lambda captures by reference, which holds because SendWithProgress calls it before
    // returning. window() makes the busy box and any refusal modal to the whole window.
    return SendWithProgress(window(), destination.queue, [&] { return cli::PrintToQueue(work, destination); });
}

void PrintPanel::calibrate()
{
    const PrinterInfo* chosen = Chosen();
    if (!chosen || state_->busy)
        return;
    // The queue name is copied out first: `chosen` points into s.printers, and Refresh replaces
    // that list.
    const QString queue = chosen->queue;
    CalibrationDialog dialog(queue, window());
    dialog.exec();
    // Re-reads the printers so a calibration stored or removed in the dialog shows on the
    // correction label, with the same queue kept chosen.
    Refresh(queue);
}

// --- CalibrationDialog ----------------------------------------------------

struct CalibrationDialog::State {
    QString queue;
    // The calibration sheet's bar lengths in mm, or an empty size when the sheet could not be laid
    // out. Store refuses to work with an empty size.
    QSizeF bars;
    QLabel* corrections = nullptr;
    QLabel* status = nullptr;
    QDoubleSpinBox* measuredX = nullptr;
    QDoubleSpinBox* measuredY = nullptr;
    QPushButton* printSheet = nullptr;
    QPushButton* store = nullptr;
    QPushButton* check = nullptr;
    QPushButton* reset = nullptr;
};

CalibrationDialog::CalibrationDialog(const QString& queue, QWidget* parent) : QDialog(parent), state_(new State)
{
    State& s = *state_;
    s.queue = queue;
    const QString shown = platform::Shown(queue);
    setWindowTitle(texts::CalibrationTitle(shown));
    // Laid out once. A failure leaves `bars` empty, disables printing the sheet, the measurements
    // and Store, and puts the reason in the print step's text.
    const cli::Outcome<renderer::CalibrationSheet> sheet = queueCalibrationSheet(queue);
    if (sheet)
        s.bars = QSizeF(sheet->barXmm, sheet->barYmm);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wrappedLabel(texts::CalibrationIntro(shown), this));
    layout->addWidget(wrappedLabel(texts::CorrectionsHeading(), this));
    s.corrections = wrappedLabel(QString(), this);
    s.corrections->setObjectName(QStringLiteral("corrections"));
    layout->addWidget(s.corrections);

    const QString barX = renderer::MillimetreText(s.bars.width()), barY = renderer::MillimetreText(s.bars.height());
    layout->addWidget(
        wrappedLabel(sheet ? texts::StepPrint(barX, barY) : texts::StepPrintUnknown(sheet.Error().message), this));
    s.printSheet = new QPushButton(texts::PrintSheetButton(), this);
    s.printSheet->setObjectName(QStringLiteral("printSheet"));
    s.printSheet->setToolTip(texts::PrintSheetTip());
    layout->addWidget(s.printSheet, 0, Qt::AlignLeft);

    layout->addWidget(wrappedLabel(texts::StepMeasure(), this));
    auto* form = new QFormLayout;
    const auto measured = [&](const QString& name, double bar, const QString& label) {
        auto* spin = new QDoubleSpinBox(this);
        spin->setObjectName(name);
        // What a ruler reads, within what a calibration takes: 90 % to
        // 110 % of the bar.
        spin->setDecimals(2);
        spin->setSingleStep(0.25);
        // For example, a 100 mm bar allows 90.00 to 110.00 mm, in steps of 0.25 mm, starting at
        // 100.
        spin->setRange(bar * 0.9, bar * 1.1);
        spin->setValue(bar);
        spin->setSuffix(QStringLiteral(" mm"));
        // The text locale sets how the decimal separator is shown and typed.
        spin->setLocale(platform::TextLocale());
        spin->setToolTip(texts::MeasuredTip(renderer::MillimetreText(bar)));
        form->addRow(label, spin);
        return spin;
    };
    // Without a sheet, the bars are 0, which would give a range of 0 to 0. checkBarMm gives the
    // disabled fields a sensible range and value instead.
    const double shownX = sheet ? s.bars.width() : renderer::checkBarMm;
    const double shownY = sheet ? s.bars.height() : renderer::checkBarMm;
    s.measuredX = measured(QStringLiteral("measuredX"), shownX, texts::MeasuredXLabel(barX));
    s.measuredY = measured(QStringLiteral("measuredY"), shownY, texts::MeasuredYLabel(barY));
    layout->addLayout(form);

    layout->addWidget(wrappedLabel(texts::StepStore(), this));
    s.store = new QPushButton(texts::StoreButton(), this);
    s.store->setObjectName(QStringLiteral("store"));
    s.store->setToolTip(texts::StoreTip());
    layout->addWidget(s.store, 0, Qt::AlignLeft);

    layout->addWidget(wrappedLabel(texts::StepCheck(), this));
    s.check = new QPushButton(texts::CheckButton(), this);
    s.check->setObjectName(QStringLiteral("check"));
    s.check->setToolTip(texts::CheckTip());
    layout->addWidget(s.check, 0, Qt::AlignLeft);

    s.status = wrappedLabel(QString(), this);
    s.status->setObjectName(QStringLiteral("status"));
    layout->addWidget(s.status);

    auto* buttons = new QHBoxLayout;
    s.reset = new QPushButton(texts::ResetButton(), this);
    s.reset->setObjectName(QStringLiteral("reset"));
    s.reset->setToolTip(texts::ResetTip());
    auto* close = new QPushButton(texts::CloseButton(), this);
    close->setToolTip(texts::CloseTip());
    close->setAutoDefault(false);
    buttons->addWidget(s.reset);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // No button is an auto-default, so Enter in a measurement field presses no button: it neither
    // prints nor closes the dialog.
    for (QPushButton* button : {s.printSheet, s.store, s.check, s.reset})
        button->setAutoDefault(false);
    s.printSheet->setEnabled(bool(sheet));
    s.store->setEnabled(bool(sheet));
    s.measuredX->setEnabled(bool(sheet));
    s.measuredY->setEnabled(bool(sheet));

    connect(s.printSheet, &QPushButton::clicked, this, &CalibrationDialog::PrintSheet);
    connect(s.store, &QPushButton::clicked, this, &CalibrationDialog::Store);
    connect(s.check, &QPushButton::clicked, this, &CalibrationDialog::PrintCheck);
    connect(s.reset, &QPushButton::clicked, this, &CalibrationDialog::Reset);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Check and Reset depend on whether the queue has a stored calibration, not on the sheet, so
    // showCorrections sets them.
    showCorrections();
}

CalibrationDialog::~CalibrationDialog() { delete state_; }

QSizeF CalibrationDialog::Bars() const { return state_->bars; }

// Asks the spooler again on each call and lists every queue's correction, one line each. Check and
// Reset are enabled only while this queue, matched ignoring case, has a calibration. A spooler
// failure, or a queue no longer listed, leaves both disabled.
void CalibrationDialog::showCorrections()
{
    State& s = *state_;
    QStringList lines;
    bool corrected = false;
    const platform::Result<std::vector<PrinterInfo>> printers = Printers();
    if (!printers) {
        lines << printers.Error();
    } else {
        for (const PrinterInfo& printer : *printers) {
            lines << texts::PrinterCorrectionLine(platform::Shown(printer.queue), correctionOf(printer));
            if (printer.queue.compare(s.queue, Qt::CaseInsensitive) == 0)
                corrected = bool(printer.calibration);
        }
    }
    s.corrections->setText(lines.join(QLatin1Char('\n')));
    s.check->setEnabled(corrected);
    s.reset->setEnabled(corrected);
}

bool CalibrationDialog::PrintSheet()
{
    State& s = *state_;
    cli::QueueDestination destination;
    // Only the queue is set, so the calibration sheet is printed with the destination's default
    // copies.
    destination.queue = s.queue;
    if (!SendWithProgress(this, s.queue,
                          [&] { return cli::PrintToQueue(cli::Work(cli::CalibrationSheet{}), destination); }))
        return false;
    s.status->setText(texts::SheetSent(platform::Shown(s.queue)));
    // Moves focus to the next step, the first measurement.
    s.measuredX->setFocus();
    return true;
}

bool CalibrationDialog::Store()
{
    State& s = *state_;
    // MeasuredOnBars gives no calibration when the measured lengths do not fit the bars. The check
    // on empty bars also refuses a sheet that could not be laid out.
    const std::optional<cli::Calibration> calibration =
        cli::MeasuredOnBars(QSizeF(s.measuredX->value(), s.measuredY->value()), s.bars);
    if (!calibration || s.bars.isEmpty()) {
        platform::MessageBox(this,
                             texts::MeasurementFitsNot(renderer::MillimetreText(s.bars.width()),
                                                       renderer::MillimetreText(s.bars.height())),
                             texts::CalibrationCaption());
        return false;
    }
    if (const platform::Result<void> stored = cli::StoreCalibration(s.queue, *calibration); !stored) {
        platform::MessageBox(this, stored.Error(), texts::CalibrationCaption());
        return false;
    }
    // The status names the correction now stored and the file it went to. Re-reading the
    // corrections then enables Check and Reset for this queue.
    s.status->setText(texts::Stored(cli::CorrectionText(*calibration), cli::CalibrationFile()));
    showCorrections();
    emit calibrationChanged();
    s.check->setFocus();
    return true;
}

bool CalibrationDialog::PrintCheck()
{
    State& s = *state_;
    cli::QueueDestination destination;
    destination.queue = s.queue;
    // The check sheet is printed through cli::PrintCheckSheet to the same queue; the status
    // changes only when the send succeeded.
    if (!SendWithProgress(this, s.queue, [&] { return cli::PrintCheckSheet(destination); }))
        return false;
    s.status->setText(texts::CheckSent(platform::Shown(s.queue)));
    return true;
}

bool CalibrationDialog::Reset()
{
    State& s = *state_;
    // Storing no calibration removes this queue's calibration. The dialog then refreshes as Store
    // does, which disables Check and Reset.
    if (const platform::Result<void> removed = cli::StoreCalibration(s.queue, std::nullopt); !removed) {
        platform::MessageBox(this, removed.Error(), texts::CalibrationCaption());
        return false;
    }
    s.status->setText(texts::Removed(platform::Shown(s.queue)));
    showCorrections();
    emit calibrationChanged();
    return true;
}

} // namespace sheetwindow
