// The main window's layout: the window, its two areas and the settings
// column, stated as design-time pixels (Qt's device-independent pixels, so
// Qt's own high-DPI scaling is the only scaling), and the binding of the
// window's events to its handlers.
#include "mainwindow/mainwindow.h"

#include "mainwindow/texts.h"
#include "platform/base/sysutils.h"
#include "renderer/target.h"
#include "renderer/texts.h"

#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <type_traits>
#include <vector>

namespace {

using namespace platform;
using namespace mainwindow;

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

void setUp(TLabel* label, const Caption& content)
{
    label->SetCaption(content.text);
}

void setUp(TButton* button, const Caption& content)
{
    button->SetCaption(content.text);
}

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

void setUp(TPanel* panel, const Swatch&)
{
    panel->SetColor(clBtnFace);
}

struct Row {
    std::function<QWidget*(TMainForm& form, QWidget* parent)> create;
    int tabOrder = -1;
    bool tabStop = false;
};

template <class Control, class Content>
Row row(Control* TMainForm::*component, Placement at, Content content)
{
    return Row{[=](TMainForm& form, QWidget* parent) -> QWidget* {
        auto* control = new Control(parent);
        form.*component = control;
        control->move(at.left, at.top);
        control->resize(at.width, at.height);
        setUp(control, content);
        return control;
    }};
}

// A focusable control: its place in the tab order, and whether Tab stops at it.
template <class Control, class Content, class Tab>
Row row(Control* TMainForm::*component, Placement at, Content content, Tab tab)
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
    return {
        //  component             left top  width height  caption or initial content       tab order
        row(&TMainForm::Label1,    {16,  24, 115, 13}, Caption{SpacingCaption()}),
        row(&TMainForm::SpinEdit1, {32,  48, 121, 22}, Spin{initial.spacing, 0, 0},       TabStop{1}),
        row(&TMainForm::Label2,    {16,  88,  22, 13}, Caption{SideCaption()}),
        row(&TMainForm::SpinEdit2, {32, 104, 121, 22}, Spin{initial.side, 0, 0},          TabStop{2}),
        row(&TMainForm::Label13,   {16, 136, 112, 13}, Caption{ResolutionCaption()}),
        row(&TMainForm::Label14,   {32, 152,  71, 13}, Caption{NoPageSize()}),
        row(&TMainForm::Label3,    {16, 176,  51, 16}, Caption{ScoringCaption()}),
        row(&TMainForm::ComboBox1, {32, 192, 121, 21}, Entries{scorings, IntToStr(initial.scoring)}, TabStop{5}),
        row(&TMainForm::Label6,    {16, 224,  28, 13}, Caption{StepCaption()}),
        row(&TMainForm::SpinEdit3, {32, 240, 121, 22}, Spin{initial.step, 0, 0},          TabStop{6}),
        row(&TMainForm::Label7,    {16, 272, 132, 13}, Caption{FilledCaption()}),
        row(&TMainForm::SpinEdit4, {32, 288, 121, 22}, Spin{initial.filledRings, 0, 0},   TabStop{7}),
        row(&TMainForm::Label4,    {16, 320,  44, 13}, Caption{LineColourCaption()}),
        row(&TMainForm::Panel1,    {32, 336, 121, 41}, Swatch{},                          NoTabStop{3}),
        row(&TMainForm::Label5,    {16, 392,  43, 13}, Caption{BackColourCaption()}),
        row(&TMainForm::Panel2,    {32, 408, 121, 41}, Swatch{},                          NoTabStop{4}),
        row(&TMainForm::Label8,    {16, 464,  69, 13}, Caption{FontColourCaption()}),
        row(&TMainForm::Panel3,    {32, 480, 121, 41}, Swatch{},                          NoTabStop{8}),
        row(&TMainForm::Label9,    {16, 536,  56, 13}, Caption{CopiesCaption()}),
        row(&TMainForm::SpinEdit5, {32, 552, 121, 22}, Spin{0, 0, 1000},                  TabStop{10}),
        row(&TMainForm::Button1,   { 8, 584,  75, 25}, Caption{GenerateCaption()},        TabStop{0}),
        row(&TMainForm::Button2,   {88, 584,  75, 25}, Caption{PrintCaption()},           TabStop{9}),
        row(&TMainForm::Label10,   { 8, 624, 154, 13}, Caption{CreditAuthor()}),
        row(&TMainForm::Label11,   { 8, 640, 151, 13}, Caption{CreditContact()}),
        row(&TMainForm::Label12,   { 8, 656, 147, 13}, Caption{homeHost}),
    };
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

void BuildMainFormLayout(TMainForm& form)
{
    form.SetCaption(renderer::ApplicationTitleText());
    form.SetColor(clBtnFace);
    form.SetFont(TFont{}); // "MS Sans Serif", height -11, clWindowText
    form.SetClientSize(designClientWidth, designClientHeight);
    form.SetPosition(designLeft, designTop);

    // The settings column on the left edge at its own width and the full
    // height; the preview takes the rest.
    form.GroupBox1 = new TGroupBox(&form);
    form.GroupBox1->SetCaption(GroupCaption());
    form.GroupBox1->setGeometry(0, 0, settingsColumnWidth, designClientHeight);
    SetAlign(form.GroupBox1, TAlign::alLeft);

    const renderer::Target initial;
    std::vector<std::pair<int, QWidget*>> tabStops;
    for (const Row& child : settingsColumn(initial)) {
        QWidget* control = child.create(form, form.GroupBox1);
        if (child.tabStop)
            tabStops.emplace_back(child.tabOrder, control);
    }

    form.Image1 = new TImage(&form);
    form.Image1->Center = true;
    form.Image1->Proportional = true;
    form.Image1->Stretch = false;
    SetAlign(form.Image1, TAlign::alClient);

    // The colours live in the dialogs.
    form.Linie = new TColorDialog(&form);
    form.Linie->Color = initial.lineColour;
    form.Tlo = new TColorDialog(&form);
    form.Tlo->Color = initial.backgroundColour;
    form.kolor_czcionki = new TColorDialog(&form);
    form.kolor_czcionki->Color = initial.textColour;

    form.Label12->SetFont(linkFont());
    form.Label12->setCursor(Qt::PointingHandCursor);

    // Tab moves through the tab stops in their order and wraps around.
    std::stable_sort(tabStops.begin(), tabStops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        QWidget::setTabOrder(tabStops[i - 1].second, tabStops[i].second);
    // The window opens with the focus on the first of them.
    if (!tabStops.empty())
        form.ActiveControl = tabStops.front().second;

    // The events the window binds; no other event has a handler.
    form.OnCreate = [&form](QObject* sender) { form.FormCreate(sender); };
    form.OnClose = [&form](QObject* sender, TCloseAction& action) { form.FormClose(sender, action); };
    form.Button1->OnClick = [&form](QObject* sender) { form.Button1Click(sender); };
    form.Button2->OnClick = [&form](QObject* sender) { form.Button2Click(sender); };
    form.Panel1->OnClick = [&form](QObject* sender) { form.Panel1Click(sender); };
    form.Panel2->OnClick = [&form](QObject* sender) { form.Panel2Click(sender); };
    form.Panel3->OnClick = [&form](QObject* sender) { form.Panel3Click(sender); };
    form.Label12->OnClick = [&form](QObject* sender) { form.Label12Click(sender); };

    AlignControls(&form);
}
