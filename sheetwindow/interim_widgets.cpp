// Plain stand-ins for the window's other widgets until theirs are in.
#include "sheetwindow/face_chooser.h"
#include "sheetwindow/printing.h"
#include "sheetwindow/settings_file.h"
#include "sheetwindow/settings_panel.h"
#include "sheetwindow/sheet_preview.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace sheetwindow {

struct FaceChooser::State {
    QLineEdit* field = nullptr;
    QListWidget* list = nullptr;
    std::vector<renderer::CatalogueEntry> entries;
};

FaceChooser::FaceChooser(QWidget* parent) : QWidget(parent), state_(new State)
{
    auto* layout = new QVBoxLayout(this);
    state_->field = new QLineEdit;
    state_->list = new QListWidget;
    layout->addWidget(state_->field);
    layout->addWidget(state_->list);
    connect(state_->field, &QLineEdit::textChanged, this, [this](const QString& text) {
        for (int i = 0; i < state_->list->count(); ++i)
            state_->list->item(i)->setHidden(!state_->list->item(i)->text().contains(text, Qt::CaseInsensitive));
        for (int i = 0; i < state_->list->count(); ++i)
            if (!state_->list->item(i)->isHidden()) {
                state_->list->setCurrentRow(i);
                break;
            }
    });
    connect(state_->list, &QListWidget::currentRowChanged, this, &FaceChooser::selectionChanged);
    connect(state_->field, &QLineEdit::returnPressed, this, &FaceChooser::faceTaken);
}
FaceChooser::~FaceChooser() { delete state_; }
void FaceChooser::SetFaces(const renderer::FaceCatalogue& catalogue, const QStringList&)
{
    state_->entries.clear();
    state_->list->clear();
    for (const auto& entry : catalogue.Entries())
        if (entry.face) {
            state_->entries.push_back(entry);
            state_->list->addItem(entry.name + QStringLiteral(" ") + entry.aliases.join(QLatin1Char(' ')));
        }
}
platform::Result<void> FaceChooser::AddFaceFile(const QString&) { return platform::Fail("-"); }
QStringList FaceChooser::FaceFiles() const { return {}; }
QString FaceChooser::SelectedName() const
{
    const int row = state_->list->currentRow();
    return row >= 0 && !state_->list->item(row)->isHidden() ? state_->entries[std::size_t(row)].name : QString();
}
QString FaceChooser::SelectedFile() const { return {}; }
const renderer::Face* FaceChooser::SelectedFace() const
{
    const int row = state_->list->currentRow();
    return row >= 0 && !state_->list->item(row)->isHidden() ? &*state_->entries[std::size_t(row)].face : nullptr;
}
bool FaceChooser::Select(const QString& name)
{
    for (std::size_t i = 0; i < state_->entries.size(); ++i)
        if (state_->entries[i].name == name) {
            state_->list->setCurrentRow(int(i));
            return true;
        }
    return false;
}
QLineEdit* FaceChooser::SearchField() const { return state_->field; }

struct SettingsPanel::State {
    SheetSettings settings;
};
SettingsPanel::SettingsPanel(QWidget* parent) : QWidget(parent), state_(new State)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Ustawienia")));
}
SettingsPanel::~SettingsPanel() { delete state_; }
void SettingsPanel::SetSettings(const SheetSettings& settings) { state_->settings = settings; }
SheetSettings SettingsPanel::Settings(const SheetSettings& base) const
{
    SheetSettings settings = state_->settings;
    settings.face = base.face;
    settings.faceFile = base.faceFile;
    settings.addedFaceFiles = base.addedFaceFiles;
    settings.printer = base.printer;
    settings.copies = base.copies;
    settings.pictureDpi = base.pictureDpi;
    return settings;
}
void SettingsPanel::SetPrinterMedia(const std::optional<renderer::Paper>&, const QString&) {}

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
void SheetPreview::SetPages(std::vector<renderer::SheetLayout> pages, QRectF)
{
    state_->pages = std::move(pages);
    state_->label->setText(QString::number(state_->pages.size()));
}
void SheetPreview::SetMessage(const QString& message)
{
    state_->pages.clear();
    state_->label->setText(message);
}
SheetPreview::Zoom SheetPreview::CurrentZoom() const { return state_->zoom; }
void SheetPreview::SetZoom(Zoom zoom)
{
    state_->zoom = zoom;
    emit zoomChanged(zoom);
}
int SheetPreview::PageCount() const { return int(state_->pages.size()); }
int SheetPreview::CurrentPage() const { return state_->page; }
void SheetPreview::SetCurrentPage(int page) { state_->page = page; }
std::optional<double> SheetPreview::TrueSizePixelsPerMm() const { return std::nullopt; }
QImage SheetPreview::PagePicture(int, double) const { return {}; }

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
const PrinterInfo* PrintPanel::Chosen() const { return nullptr; }
int PrintPanel::Copies() const { return state_->copies; }
void PrintPanel::SetCopies(int copies) { state_->copies = copies; }
bool PrintPanel::Print(const cli::SheetOptions&) { return false; }
struct CalibrationDialog::State {};
CalibrationDialog::CalibrationDialog(const QString&, QWidget* parent) : QDialog(parent), state_(new State) {}
CalibrationDialog::~CalibrationDialog() { delete state_; }

QString SettingsFile() { return QDir::homePath() + QStringLiteral("/.config/rysownik-tarcz/sheets.ini"); }
Remembered ReadRemembered() { return {}; }
platform::Result<void> WriteRemembered(const SheetSettings&, const QByteArray&) { return platform::Ok(); }

} // namespace sheetwindow
