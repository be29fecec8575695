// The main window's layout: the window, its two areas and the settings
// column, stated as design-time pixels (Qt's device-independent pixels, so
// Qt's own high-DPI scaling is the only scaling), and the binding of the
// window's events to its handlers.
#include "mainwindow/mainwindow.h"

#include "mainwindow/texts.h"
#include "platform/base/sysutils.h"
#include "renderer/target.h"
#include "renderer/texts.h"

#include <QKeySequence>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <type_traits>
#include <vector>

namespace mainwindow {
namespace {

using namespace platform;

// What a control shows when the window opens.
struct Caption {
    QString text;
};
struct Spin {
    std::int32_t value, minValue, maxValue;
};
struct Entries {
    QStringList entries;
    QString selected;
};
struct Swatch {};

// Where a control sits inside the settings column: left, top, width, height.
struct Placement {
    int left, top, width, height;
};

// A control's place in the focus order, and whether Tab stops at it.
struct TabStop {
    int order;
};
struct NoTabStop {
    int order;
};

void setUp(TLabel* label, const Caption& content) { label->SetCaption(content.text); }

void setUp(TButton* button, const Caption& content) { button->SetCaption(content.text); }

void setUp(TSpinEdit* edit, const Spin& content)
{
    edit->MinValue = content.minValue;
    edit->MaxValue = content.maxValue;
    edit->Increment = 1;
    edit->SetValue(content.value);
}

void setUp(TComboBox* box, const Entries& content)
{
    for (const QString& entry : content.entries)
        box->Items.Add(entry);
    box->SetItemIndex(static_cast<std::int32_t>(content.entries.indexOf(content.selected)));
}

void setUp(TPanel* panel, const Swatch&) { panel->SetColor(clBtnFace); }

struct Row {
    std::function<QWidget*(MainWindow& window, QWidget* parent)> create;
    int tabOrder = -1;
    bool tabStop = false;
};

template <class Control, class Content>
Row row(Control* MainWindow::*component, Placement at, Content content)
{
    return Row{[=](MainWindow& window, QWidget* parent) -> QWidget* {
        auto* control = new Control(parent);
        window.*component = control;
        control->move(at.left, at.top);
        control->resize(at.width, at.height);
        setUp(control, content);
        return control;
    }};
}

// A focusable control: its place in the tab order, and whether Tab stops at it.
template <class Control, class Content, class Tab>
Row row(Control* MainWindow::*component, Placement at, Content content, Tab tab)
{
    Row made = row(component, at, content);
    made.tabOrder = tab.order;
    made.tabStop = std::is_same_v<Tab, TabStop>;
    return made;
}

// The settings column from top to bottom. A label's size is its design-time
// size only: labels size themselves to their text. The fields open with the
// default target.
std::vector<Row> settingsColumn(const renderer::Target& initial)
{
    const QStringList scorings = {QStringLiteral("10"),  QStringLiteral("50"),  QStringLiteral("100"),
                                  QStringLiteral("150"), QStringLiteral("200"), QStringLiteral("500"),
                                  QStringLiteral("1000")};
    const QString homeHost = QUrl(HomePageAddress()).host();
    // The table keeps its columns.
    // clang-format off
    return {
        // component, {left, top, width, height}, caption or initial content, tab order
        row(&MainWindow::SpacingLabel,           {16,  24, 115, 13}, Caption{SpacingCaption()}),
        row(&MainWindow::SpacingField,           {32,  48, 121, 22}, Spin{initial.spacing, 0, 0},                  TabStop{1}),
        row(&MainWindow::SideLabel,              {16,  88,  22, 13}, Caption{SideCaption()}),
        row(&MainWindow::SideField,              {32, 104, 121, 22}, Spin{initial.side, 0, 0},                     TabStop{2}),
        row(&MainWindow::PrinterResolutionLabel, {16, 136, 112, 13}, Caption{PrinterResolutionCaption()}),
        row(&MainWindow::PageSizeValue,          {32, 152,  71, 13}, Caption{NoPageSize()}),
        row(&MainWindow::ScoringLabel,           {16, 176,  51, 16}, Caption{ScoringCaption()}),
        row(&MainWindow::ScoringBox,             {32, 192, 121, 21}, Entries{scorings, IntToStr(initial.scoring)}, TabStop{5}),
        row(&MainWindow::StepLabel,              {16, 224,  28, 13}, Caption{StepCaption()}),
        row(&MainWindow::StepField,              {32, 240, 121, 22}, Spin{initial.step, 0, 0},                     TabStop{6}),
        row(&MainWindow::FilledRingsLabel,       {16, 272, 132, 13}, Caption{FilledRingsCaption()}),
        row(&MainWindow::FilledRingsField,       {32, 288, 121, 22}, Spin{initial.filledRings, 0, 0},              TabStop{7}),
        row(&MainWindow::LineColourLabel,        {16, 320,  44, 13}, Caption{LineColourCaption()}),
        row(&MainWindow::LineColourSwatch,       {32, 336, 121, 41}, Swatch{},                                     NoTabStop{3}),
        row(&MainWindow::BackgroundColourLabel,  {16, 392,  43, 13}, Caption{BackgroundColourCaption()}),
        row(&MainWindow::BackgroundColourSwatch, {32, 408, 121, 41}, Swatch{},                                     NoTabStop{4}),
        row(&MainWindow::TextColourLabel,        {16, 464,  69, 13}, Caption{TextColourCaption()}),
        row(&MainWindow::TextColourSwatch,       {32, 480, 121, 41}, Swatch{},                                     NoTabStop{8}),
        row(&MainWindow::CopiesLabel,            {16, 536,  56, 13}, Caption{CopiesCaption()}),
        row(&MainWindow::CopiesField,            {32, 552, 121, 22}, Spin{0, 0, 1000},                             TabStop{10}),
        row(&MainWindow::GenerateButton,         { 8, 584,  75, 25}, Caption{GenerateCaption()},                   TabStop{0}),
        row(&MainWindow::PrintButton,            {88, 584,  75, 25}, Caption{PrintCaption()},                      TabStop{9}),
        row(&MainWindow::AuthorCreditLabel,      { 8, 624, 154, 13}, Caption{CreditAuthor()}),
        row(&MainWindow::ContactCreditLabel,     { 8, 640, 151, 13}, Caption{CreditContact()}),
        row(&MainWindow::HomePageLink,           { 8, 656, 147, 13}, Caption{homeHost}),
    };
    // clang-format on
}

// The window itself.
constexpr int designClientWidth = 872;
constexpr int designClientHeight = 675;
constexpr int designLeft = 192;
constexpr int designTop = 114;
constexpr int settingsColumnWidth = 169;

TFont linkFont()
{
    TFont font;
    font.Name = QStringLiteral("MS Sans Serif");
    font.Height = -11;
    font.Color = clBlue;
    font.Underline = true;
    return font;
}

} // namespace

void BuildLayout(MainWindow& window)
{
    window.SetCaption(renderer::ApplicationTitleText());
    window.SetColor(clBtnFace);
    window.SetFont(TFont{}); // "MS Sans Serif", height -11, clWindowText
    window.SetClientSize(designClientWidth, designClientHeight);
    window.SetPosition(designLeft, designTop);

    // The settings column on the left edge at its own width and the full
    // height; the preview takes the rest.
    window.SettingsGroup = new TGroupBox(&window);
    window.SettingsGroup->SetCaption(GroupCaption());
    window.SettingsGroup->setGeometry(0, 0, settingsColumnWidth, designClientHeight);
    SetAlign(window.SettingsGroup, TAlign::alLeft);

    const renderer::Target initial;
    std::vector<std::pair<int, QWidget*>> tabStops;
    for (const Row& child : settingsColumn(initial)) {
        QWidget* control = child.create(window, window.SettingsGroup);
        if (child.tabStop)
            tabStops.emplace_back(child.tabOrder, control);
    }

    window.Preview = new TImage(&window);
    window.Preview->Center = true;
    window.Preview->Proportional = true;
    window.Preview->Stretch = false;
    SetAlign(window.Preview, TAlign::alClient);

    // The colours live in the dialogs.
    window.LineColourDialog = new TColorDialog(&window);
    window.LineColourDialog->Color = initial.lineColour;
    window.BackgroundColourDialog = new TColorDialog(&window);
    window.BackgroundColourDialog->Color = initial.backgroundColour;
    window.TextColourDialog = new TColorDialog(&window);
    window.TextColourDialog->Color = initial.textColour;

    // The preview's menu saves the picture it shows; before the first
    // "Generuj" there is none.
    window.PreviewMenu = new TPopupMenu(&window);
    window.SaveItem = window.PreviewMenu->Add(SaveAsCaption());
    window.SaveItem->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_S));
    window.SaveItem->SetEnabled(false);
    // Below it, the way to the sheet window (Ctrl+T anywhere in the window).
    window.SheetsItem = window.PreviewMenu->Add(SheetsCaption());
    window.SheetsItem->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_T));
    SetPopupMenu(window.Preview, window.PreviewMenu);
    window.SaveDialog = new TSaveDialog(&window);
    window.SaveDialog->Title = SaveDialogTitle();
    // PNG first, PDF second: the save command reads the types so.
    window.SaveDialog->Filter = PngFileType() + QStringLiteral("|*.png|") + PdfFileType() + QStringLiteral("|*.pdf");
    window.SaveDialog->FilterIndex = 1;
    window.SaveDialog->DefaultExt = QStringLiteral("png");
    window.SaveDialog->FileName = ProposedFileName();

    window.HomePageLink->SetFont(linkFont());
    window.HomePageLink->setCursor(Qt::PointingHandCursor);

    // Tab moves through the tab stops in their order and wraps around.
    std::stable_sort(tabStops.begin(), tabStops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        QWidget::setTabOrder(tabStops[i - 1].second, tabStops[i].second);
    // The window opens with the focus on the first of them.
    if (!tabStops.empty())
        window.ActiveControl = tabStops.front().second;

    // The events the window binds; no other event has a handler.
    window.OnCreate = [&window](QObject* sender) { window.WindowCreated(sender); };
    window.OnClose = [&window](QObject* sender, TCloseAction& action) { window.WindowClosing(sender, action); };
    window.GenerateButton->OnClick = [&window](QObject* sender) { window.Generate(sender); };
    window.PrintButton->OnClick = [&window](QObject* sender) { window.Print(sender); };
    window.LineColourSwatch->OnClick = [&window](QObject* sender) { window.ChooseLineColour(sender); };
    window.BackgroundColourSwatch->OnClick = [&window](QObject* sender) { window.ChooseBackgroundColour(sender); };
    window.TextColourSwatch->OnClick = [&window](QObject* sender) { window.ChooseTextColour(sender); };
    window.HomePageLink->OnClick = [&window](QObject* sender) { window.OpenHomePage(sender); };
    window.SaveItem->OnClick = [&window](QObject* sender) { window.SavePicture(sender); };
    window.SheetsItem->OnClick = [&window](QObject* sender) { window.OpenSheetWindow(sender); };

    AlignControls(&window);
}

} // namespace mainwindow
