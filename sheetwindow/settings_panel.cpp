/*
 * Builds the column of controls for a sheet's settings and converts between them and
 * SheetSettings. The constructor lays out four groups (paper and faces, reduction, match marks,
 * printing) and fills them from default settings. It then connects every control, so any change
 * updates the dependent controls through State::Enable and emits changed. SetSettings loads values
 * with all signals blocked, Settings reads them back over a base, and SetPrinterMedia adds,
 * renames or removes the printer's paper entry at the top of the list. The chosen paper is kept in
 * State::paperChoice rather than read off the list, so a choice the list cannot show yet is not
 * lost.
 */
#include "sheetwindow/settings_panel.h"

#include "sheetwindow/settings_texts.h"

#include "platform/base/translation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <vector>

namespace sheetwindow {

using settingstexts::Caption;
using settingstexts::Control;
using settingstexts::ToolTip;

namespace {

// The papers named in the list, in its order, after the printer's media.
const QStringList& listedPapers()
{
    // These five follow the printer's entry in this order; SetSettings turns a paper outside them
    // (other than the printer's or the custom size) into A4.
    static const QStringList papers = {QStringLiteral("A4"), QStringLiteral("A3"), QStringLiteral("A5"),
                                       QStringLiteral("Letter"), QStringLiteral("Legal")};
    return papers;
}

// The ranges the command line takes: --paper WxH, --distance, --calibre,
// --centre R, --count.
constexpr double leastPaperMm = 10, mostPaperMm = 5000;
constexpr double mostDistanceM = 10000;
constexpr double mostCalibreMm = 50;
constexpr double mostCentreRadiusMm = 5000;
// The same upper bound readSettings uses for the count.
constexpr int mostCount = std::numeric_limits<std::int32_t>::max();

// A length typed and shown with the decimal separator of the texts'
// language: "50,00" in Polish, "50.00" in English.
QDoubleSpinBox* lengthField(double least, double most, int decimals, const QString& suffix)
{
    auto* field = new QDoubleSpinBox;
    field->setLocale(platform::TextLocale());
    field->setDecimals(decimals);
    field->setRange(least, most);
    field->setSuffix(suffix);
    // A typed value out of range is pulled to the nearest bound when editing ends: 6000 in a paper
    // field becomes 5000.
    field->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    return field;
}

} // namespace

struct SettingsPanel::State {
    QComboBox* paper = nullptr;
    QLabel* widthLabel = nullptr;
    QLabel* heightLabel = nullptr;
    QWidget* customSize = nullptr;
    QDoubleSpinBox* customWidth = nullptr;
    QDoubleSpinBox* customHeight = nullptr;
    QSpinBox* count = nullptr;
    QCheckBox* fillPage = nullptr;
    QComboBox* part = nullptr;
    QDoubleSpinBox* centreRadius = nullptr;
    QCheckBox* reduce = nullptr;
    QDoubleSpinBox* fromDistance = nullptr;
    QDoubleSpinBox* toDistance = nullptr;
    QDoubleSpinBox* calibre = nullptr;
    QSpinBox* sighters = nullptr;
    QCheckBox* scoreBoxes = nullptr;
    QCheckBox* numbers = nullptr;
    QCheckBox* cutLines = nullptr;
    QCheckBox* inkSaving = nullptr;
    QCheckBox* marks = nullptr;

    // The paper as the settings name it. The printer's paper stays chosen
    // while there is no printer (the list then shows A4, which it prints
    // on), until another is chosen.
    QString paperChoice = QStringLiteral("A4");

    // The list shows paperChoice, the custom size's fields only for it.
    void ShowPaper()
    {
        // When paperChoice is not in the list, as with the printer's paper while the list has no
        // printer entry, the list shows A4 but paperChoice itself is left unchanged.
        int index = paper->findData(paperChoice);
        if (index < 0)
            index = paper->findData(QStringLiteral("A4"));
        paper->setCurrentIndex(index);
        const bool custom = paperChoice == customPaper;
        widthLabel->setVisible(custom);
        heightLabel->setVisible(custom);
        customSize->setVisible(custom);
    }

    // What depends on other controls: the count with a full page, the
    // radius with the centre only, the distances with the reduction, the
    // sighters up to the count.
    void Enable()
    {
        count->setEnabled(!fillPage->isChecked());
        // The part list's item data is the FacePart as an int.
        centreRadius->setEnabled(part->currentData().toInt() == int(FacePart::Centre));
        for (QWidget* field :
             {static_cast<QWidget*>(fromDistance), static_cast<QWidget*>(toDistance), static_cast<QWidget*>(calibre)})
            field->setEnabled(reduce->isChecked());
        // With a full page the count is not used, so the sighters may go to the int limit.
        // Otherwise lowering the maximum also lowers the current value: a count of 3 turns 5
        // sighters into 3.
        sighters->setMaximum(fillPage->isChecked() ? mostCount : count->value());
    }
};

SettingsPanel::SettingsPanel(QWidget* parent) : QWidget(parent), state_(new State)
{
    State& s = *state_;
    // The object name is set together with the tip, so every control that gets a tip can also be
    // found by name.
    const auto withTip = [](QWidget* widget, Control control, const char* name) {
        widget->setToolTip(ToolTip(control));
        widget->setObjectName(QLatin1String(name));
    };
    // The buddy makes the label's & letter move focus to its control.
    const auto caption = [](Control control, QWidget* buddy) {
        auto* label = new QLabel(Caption(control));
        label->setBuddy(buddy);
        label->setToolTip(ToolTip(control));
        return label;
    };
    const auto check = [&](Control control, const char* name) {
        auto* box = new QCheckBox(Caption(control));
        withTip(box, control, name);
        return box;
    };
    const auto group = [](Control control) {
        auto* box = new QGroupBox(Caption(control));
        box->setToolTip(ToolTip(control));
        return box;
    };

    // The paper and how many faces.
    QGroupBox* sheet = group(Control::PaperGroup);
    auto* sheetForm = new QFormLayout(sheet);
    s.paper = new QComboBox;
    withTip(s.paper, Control::Paper, "paper");
    for (const QString& name : listedPapers())
        s.paper->addItem(name, name);
    // The custom entry shows a translated text, but its data is customPaper, which is what
    // paperChoice and the settings hold.
    s.paper->addItem(settingstexts::CustomPaper(), customPaper);
    sheetForm->addRow(caption(Control::Paper, s.paper), s.paper);

    s.customWidth = lengthField(leastPaperMm, mostPaperMm, 1, settingstexts::MillimetreSuffix());
    withTip(s.customWidth, Control::CustomWidth, "customWidth");
    s.customHeight = lengthField(leastPaperMm, mostPaperMm, 1, settingstexts::MillimetreSuffix());
    withTip(s.customHeight, Control::CustomHeight, "customHeight");
    s.customSize = new QWidget;
    auto* sizeRow = new QHBoxLayout(s.customSize);
    sizeRow->setContentsMargins(0, 0, 0, 0);
    // The width label goes in the form's label column and the height label inside the row between
    // the two fields, so one form row holds both sizes and ShowPaper hides all three together.
    s.widthLabel = caption(Control::CustomWidth, s.customWidth);
    s.heightLabel = caption(Control::CustomHeight, s.customHeight);
    sizeRow->addWidget(s.customWidth, 1);
    sizeRow->addWidget(s.heightLabel);
    sizeRow->addWidget(s.customHeight, 1);
    sheetForm->addRow(s.widthLabel, s.customSize);

    s.count = new QSpinBox;
    s.count->setRange(1, mostCount);
    s.count->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    withTip(s.count, Control::Count, "count");
    s.fillPage = check(Control::FillPage, "fillPage");
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(s.count, 1);
    countRow->addWidget(s.fillPage);
    sheetForm->addRow(caption(Control::Count, s.count), countRow);

    s.part = new QComboBox;
    withTip(s.part, Control::Part, "part");
    s.part->addItem(settingstexts::WholeFace(), int(FacePart::Whole));
    s.part->addItem(settingstexts::TiledFace(), int(FacePart::Tile));
    s.part->addItem(settingstexts::CentreOnly(), int(FacePart::Centre));
    sheetForm->addRow(caption(Control::Part, s.part), s.part);
    s.centreRadius = lengthField(0, mostCentreRadiusMm, 1, settingstexts::MillimetreSuffix());
    // The special text is shown at the minimum 0, which Settings turns into no radius.
    s.centreRadius->setSpecialValueText(settingstexts::LargestCentre());
    withTip(s.centreRadius, Control::CentreRadius, "centreRadius");
    sheetForm->addRow(caption(Control::CentreRadius, s.centreRadius), s.centreRadius);

    // The reduction.
    QGroupBox* reduction = group(Control::ReductionGroup);
    auto* reductionForm = new QFormLayout(reduction);
    s.reduce = check(Control::Reduce, "reduce");
    reductionForm->addRow(s.reduce);
    // The distances and calibre start at 0.01 because readSettings refuses 0 for them.
    s.fromDistance = lengthField(0.01, mostDistanceM, 2, settingstexts::MetreSuffix());
    withTip(s.fromDistance, Control::FromDistance, "fromDistance");
    reductionForm->addRow(caption(Control::FromDistance, s.fromDistance), s.fromDistance);
    s.toDistance = lengthField(0.01, mostDistanceM, 2, settingstexts::MetreSuffix());
    withTip(s.toDistance, Control::ToDistance, "toDistance");
    reductionForm->addRow(caption(Control::ToDistance, s.toDistance), s.toDistance);
    s.calibre = lengthField(0.01, mostCalibreMm, 2, settingstexts::MillimetreSuffix());
    withTip(s.calibre, Control::Calibre, "calibre");
    reductionForm->addRow(caption(Control::Calibre, s.calibre), s.calibre);

    // The match sheet's marks.
    QGroupBox* match = group(Control::MatchGroup);
    auto* matchForm = new QFormLayout(match);
    s.sighters = new QSpinBox;
    // This range does not last: SetSettings raises the maximum and Enable then sets it from the
    // count.
    s.sighters->setRange(0, 1);
    s.sighters->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    withTip(s.sighters, Control::Sighters, "sighters");
    matchForm->addRow(caption(Control::Sighters, s.sighters), s.sighters);
    s.scoreBoxes = check(Control::ScoreBoxes, "scoreBoxes");
    s.numbers = check(Control::Numbers, "numbers");
    s.cutLines = check(Control::CutLines, "cutLines");
    for (QCheckBox* box : {s.scoreBoxes, s.numbers, s.cutLines})
        matchForm->addRow(box);

    // How it prints.
    QGroupBox* print = group(Control::PrintGroup);
    auto* printForm = new QFormLayout(print);
    s.inkSaving = check(Control::InkSaving, "inkSaving");
    s.marks = check(Control::Marks, "marks");
    printForm->addRow(s.inkSaving);
    printForm->addRow(s.marks);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    for (QGroupBox* box : {sheet, reduction, match, print})
        column->addWidget(box);
    column->addStretch(1);

    // Loaded before any connection exists, so building the panel emits no changed.
    SetSettings(SheetSettings{});

    // Every change is told at once; the enabled controls follow first.
    const auto told = [this] {
        state_->Enable();
        emit changed();
    };
    // currentIndexChanged fires for code as well as for the user, and paperChoice follows whatever
    // item the list moves to.
    connect(s.paper, &QComboBox::currentIndexChanged, this, [this, told] {
        state_->paperChoice = state_->paper->currentData().toString();
        state_->ShowPaper();
        told();
    });
    // The paper shown chosen again: the printer's, while there is none, gives way.
    connect(s.paper, &QComboBox::activated, this, [this, told] {
        const QString chosen = state_->paper->currentData().toString();
        if (chosen == state_->paperChoice)
            return;
        state_->paperChoice = chosen;
        told();
    });
    for (QDoubleSpinBox* field :
         {s.customWidth, s.customHeight, s.centreRadius, s.fromDistance, s.toDistance, s.calibre})
        connect(field, &QDoubleSpinBox::valueChanged, this, told);
    for (QSpinBox* field : {s.count, s.sighters})
        connect(field, &QSpinBox::valueChanged, this, told);
    connect(s.part, &QComboBox::currentIndexChanged, this, told);
    for (QCheckBox* box : {s.fillPage, s.reduce, s.scoreBoxes, s.numbers, s.cutLines, s.inkSaving, s.marks})
        connect(box, &QCheckBox::toggled, this, told);
}

SettingsPanel::~SettingsPanel() { delete state_; }

void SettingsPanel::SetSettings(const SheetSettings& settings)
{
    State& s = *state_;
    // Each QSignalBlocker keeps its control silent until the function returns; reserving 17
    // places, one per control listed, avoids moving the blockers while they are added.
    std::vector<QSignalBlocker> blockers;
    blockers.reserve(17);
    for (QObject* control :
         std::initializer_list<QObject*>{s.paper, s.customWidth, s.customHeight, s.count, s.fillPage, s.part,
                                         s.centreRadius, s.reduce, s.fromDistance, s.toDistance, s.calibre, s.sighters,
                                         s.scoreBoxes, s.numbers, s.cutLines, s.inkSaving, s.marks})
        blockers.emplace_back(control);
    // A paper the list cannot name, other than the printer's or the custom size, falls back to A4.
    const bool known =
        settings.paper == printerPaper || settings.paper == customPaper || listedPapers().contains(settings.paper);
    s.paperChoice = known ? settings.paper : QStringLiteral("A4");
    s.ShowPaper();
    s.customWidth->setValue(settings.customWidthMm);
    s.customHeight->setValue(settings.customHeightMm);
    s.count->setValue(settings.count);
    s.fillPage->setChecked(settings.fillPage);
    s.part->setCurrentIndex(s.part->findData(int(settings.part)));
    s.centreRadius->setValue(settings.centreRadiusMm.value_or(0));
    s.reduce->setChecked(settings.reduce);
    s.fromDistance->setValue(settings.reduction.fromM);
    s.toDistance->setValue(settings.reduction.toM);
    s.calibre->setValue(settings.reduction.calibreMm);
    // The maximum is raised before the value is set, so the stored sighters are not cut to a limit
    // left from an earlier count; Enable at the end then applies the count's limit.
    s.sighters->setMaximum(mostCount);
    s.sighters->setValue(settings.match.sighters);
    s.scoreBoxes->setChecked(settings.match.scoreBoxes);
    s.numbers->setChecked(settings.match.numbers);
    s.cutLines->setChecked(settings.match.cutLines);
    s.inkSaving->setChecked(settings.ink == renderer::Ink::Light);
    s.marks->setChecked(settings.marks);
    // Signals are blocked, so `told` never runs for this loading; Enable has to be called here
    // directly.
    s.Enable();
}

SheetSettings SettingsPanel::Settings(const SheetSettings& base) const
{
    const State& s = *state_;
    // Fields the panel does not show, such as the face, printer, copies and picture dpi, come
    // unchanged from `base`.
    SheetSettings settings = base;
    settings.paper = s.paperChoice;
    settings.customWidthMm = s.customWidth->value();
    settings.customHeightMm = s.customHeight->value();
    settings.count = s.count->value();
    settings.fillPage = s.fillPage->isChecked();
    settings.part = FacePart(s.part->currentData().toInt());
    // 0 is the largest-centre setting and becomes no radius; any larger value is kept.
    settings.centreRadiusMm =
        s.centreRadius->value() > 0 ? std::optional<double>(s.centreRadius->value()) : std::nullopt;
    settings.reduce = s.reduce->isChecked();
    settings.reduction = {s.fromDistance->value(), s.toDistance->value(), s.calibre->value()};
    settings.match = {s.sighters->value(), s.scoreBoxes->isChecked(), s.numbers->isChecked(), s.cutLines->isChecked()};
    settings.ink = s.inkSaving->isChecked() ? renderer::Ink::Light : renderer::Ink::Full;
    settings.marks = s.marks->isChecked();
    return settings;
}

void SettingsPanel::SetPrinterMedia(const std::optional<renderer::Paper>& media, const QString& printer)
{
    State& s = *state_;
    // Blocked so that adding or removing the entry does not fire currentIndexChanged, which would
    // overwrite paperChoice with whatever item the list falls to.
    const QSignalBlocker blocker(s.paper);
    const int index = s.paper->findData(printerPaper);
    // Without media the entry goes, but a paperChoice of the printer's paper stays, and ShowPaper
    // then shows A4 in its place.
    if (!media) {
        if (index >= 0)
            s.paper->removeItem(index);
    } else {
        const QString text = settingstexts::PrinterPaper(media->name, printer);
        if (index >= 0)
            s.paper->setItemText(index, text);
        else
            s.paper->insertItem(0, text, printerPaper);
    }
    // Shown again so the list selects the printer's entry whenever paperChoice is the printer's
    // paper.
    s.ShowPaper();
}

} // namespace sheetwindow
