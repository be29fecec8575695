// Plain stand-ins for the window's other widgets until theirs are in.
#include "sheetwindow/printing.h"
#include "sheetwindow/sheet_preview.h"

#include <QLabel>
#include <QVBoxLayout>

namespace sheetwindow {

// Holds just enough for the preview's getters and setters to answer: the pages given, one label,
// the zoom and a page number.
struct SheetPreview::State {
    std::vector<renderer::SheetLayout> pages;
    QLabel* label = nullptr;
    Zoom zoom = Zoom::Fit;
    int page = 0;
};
SheetPreview::SheetPreview(QWidget* parent) : QWidget(parent), state_(new State)
{
    auto* layout = new QVBoxLayout(this);
    state_->label = new QLabel;
    layout->addWidget(state_->label);
    setMinimumSize(300, 300);
}
SheetPreview::~SheetPreview() { delete state_; }
// The page rectangle is ignored, and the label shows only how many pages were given. For example,
// three layouts show "3".
void SheetPreview::SetPages(std::vector<renderer::SheetLayout> pages, QRectF)
{
    state_->pages = std::move(pages);
    state_->label->setText(QString::number(state_->pages.size()));
}
void SheetPreview::SetMessage(const QString& message)
{
    // Clearing the pages makes PageCount return 0 while the message is shown.
    state_->pages.clear();
    state_->label->setText(message);
}
SheetPreview::Zoom SheetPreview::CurrentZoom() const { return state_->zoom; }
void SheetPreview::SetZoom(Zoom zoom)
{
    // zoomChanged is sent on every call, even when the zoom asked for is the one already set.
    state_->zoom = zoom;
    emit zoomChanged(zoom);
}
int SheetPreview::PageCount() const { return int(state_->pages.size()); }
int SheetPreview::CurrentPage() const { return state_->page; }
void SheetPreview::SetCurrentPage(int page) { state_->page = page; }
// No physical size is known here, and no page is drawn: PagePicture returns a null image whatever
// page and scale are asked for.
std::optional<double> SheetPreview::TrueSizePixelsPerMm() const { return std::nullopt; }
QImage SheetPreview::PagePicture(int, double) const { return {}; }

// An empty list that is a success, not a failure, so the printer list shows no printers without an
// error.
platform::Result<std::vector<PrinterInfo>> Printers() { return std::vector<PrinterInfo>{}; }
struct PrintPanel::State {
    int copies = 1;
};
PrintPanel::PrintPanel(QWidget* parent) : QWidget(parent), state_(new State)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Drukarka")));
}
PrintPanel::~PrintPanel() { delete state_; }
void PrintPanel::Refresh(const QString&) {}
// No printer is ever chosen, and Print always returns false. The copies are only held for Copies
// to give back.
const PrinterInfo* PrintPanel::Chosen() const { return nullptr; }
int PrintPanel::Copies() const { return state_->copies; }
void PrintPanel::SetCopies(int copies) { state_->copies = copies; }
bool PrintPanel::Print(const cli::SheetOptions&) { return false; }
struct CalibrationDialog::State {};
CalibrationDialog::CalibrationDialog(const QString&, QWidget* parent) : QDialog(parent), state_(new State) {}
CalibrationDialog::~CalibrationDialog() { delete state_; }

} // namespace sheetwindow
