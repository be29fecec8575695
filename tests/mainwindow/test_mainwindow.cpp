// The main window as the user sees it: the window and its two areas, the
// settings column from top to bottom with its captions, the focus order and
// the initial contents; the settings mapping, the colour choices and the link.
#include "mainwindow/mainwindow.h"
#include "mainwindow/texts.h"

#include "platform/base/events.h"
#include "platform/base/shell.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QFontInfo>
#include <QTest>
#include <QTimer>

#include "tests/support/window.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace platform;
using testsupport::onColourDialog;

namespace {

// Gives a printable name for the focus checks: a null widget yields "(none)" instead of being
// dereferenced, so a lost focus shows up in the failure message.
QString nameOf(const QObject* object) { return object == nullptr ? QStringLiteral("(none)") : object->objectName(); }

} // namespace

// Each test function and each data row gets a freshly built window from init, which cleanup
// destroys, so no state carries over between rows. The slots check the layout at 96 dpi, the
// captions, the starting values, how ReadTarget and ReadCopyCount turn the controls into values,
// the colour dialogs, the link, the event bindings and closing.
class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<mainwindow::MainWindow> window_;
    // Held in an optional so that init can emplace a fresh recorder before the window exists and
    // cleanup can drop it after the window is gone; colourChoice and homePageLink check that its
    // messages stay empty.
    std::optional<testsupport::RecordedErrors> errors_;

    // The settings column's controls from top to bottom, by name; the two
    // buttons share a row.
    std::vector<std::pair<QString, QWidget*>> column() const
    {
        // Dereferences window_, so this may only be called between init and cleanup.
        const mainwindow::MainWindow& w = *window_;
        // The order matters: settingsColumnTopToBottom compares each entry with the one before it,
        // resizing matches geometries by position, and component searches the list by name.
        return {
            {"SpacingLabel", w.SpacingLabel},
            {"SpacingField", w.SpacingField},
            {"SideLabel", w.SideLabel},
            {"SideField", w.SideField},
            {"PrinterResolutionLabel", w.PrinterResolutionLabel},
            {"PageSizeValue", w.PageSizeValue},
            {"ScoringLabel", w.ScoringLabel},
            {"ScoringBox", w.ScoringBox},
            {"StepLabel", w.StepLabel},
            {"StepField", w.StepField},
            {"FilledRingsLabel", w.FilledRingsLabel},
            {"FilledRingsField", w.FilledRingsField},
            {"LineColourLabel", w.LineColourLabel},
            {"LineColourSwatch", w.LineColourSwatch},
            {"BackgroundColourLabel", w.BackgroundColourLabel},
            {"BackgroundColourSwatch", w.BackgroundColourSwatch},
            {"TextColourLabel", w.TextColourLabel},
            {"TextColourSwatch", w.TextColourSwatch},
            {"CopiesLabel", w.CopiesLabel},
            {"CopiesField", w.CopiesField},
            {"GenerateButton", w.GenerateButton},
            {"PrintButton", w.PrintButton},
            {"AuthorCreditLabel", w.AuthorCreditLabel},
            {"ContactCreditLabel", w.ContactCreditLabel},
            {"HomePageLink", w.HomePageLink},
        };
    }

    // The component of the given name.
    QWidget* component(const QString& name) const
    {
        // Rebuilds the list and searches it in order, returning the first entry whose name
        // matches.
        for (const auto& [componentName, widget] : column())
            if (componentName == name)
                return widget;
        // An unknown name yields null; captions verifies the cast result before using it.
        return nullptr;
    }

    // Sets each control's object name to its name in column(), so that nameOf, the focus checks
    // and the failure messages can refer to controls by these names.
    void nameComponents()
    {
        for (const auto& [name, widget] : column()) {
            // A null control fails with its name as the message, and QVERIFY2 then returns from
            // this helper before the remaining controls are named.
            QVERIFY2(widget != nullptr, qPrintable(name));
            widget->setObjectName(name);
        }
        // The two areas are not part of column(), so they are named separately.
        window_->SettingsGroup->setObjectName(QStringLiteral("SettingsGroup"));
        window_->Preview->setObjectName(QStringLiteral("Preview"));
    }

    // Shows the window and waits until it is active, so that geometry checks, focus queries, key
    // clicks and mouse clicks apply to a live, focused window.
    void showForm()
    {
        window_->show();
        // Activation is requested explicitly and then awaited, so that QApplication::focusWidget
        // and the key clicks reach this window.
        QApplication::setActiveWindow(window_.get());
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

private slots:
    // Runs before every test function and data row: a fresh error recorder first, then a new
    // window.
    void init()
    {
        errors_.emplace();
        window_ = std::make_unique<mainwindow::MainWindow>();
        // The global pointer is set before DoCreate, so any code that DoCreate runs through
        // TheWindow finds this window.
        mainwindow::TheWindow = window_.get();
        window_->DoCreate();
        // Naming comes last, because the controls only exist once DoCreate has run.
        nameComponents();
    }
    // Tears down in the reverse order of init: the global pointer is cleared before the window is
    // destroyed, and the error recorder outlives the window.
    void cleanup()
    {
        mainwindow::TheWindow = nullptr;
        window_.reset();
        errors_.reset();
    }

    // ---------------------------------------------------------- layout

    void window()
    {
        // The client size of 872 x 675 is the one that areas splits into the column and the
        // preview.
        QCOMPARE(window_->Caption(), QStringLiteral("Brovik - rysownik tarcz"));
        QCOMPARE(QSize(window_->ClientWidth(), window_->ClientHeight()), QSize(872, 675));
        QCOMPARE(window_->pos(), QPoint(192, 114));
        QCOMPARE(window_->Color(), clBtnFace);
        // The form colour is checked both as a property and in the Qt palette, so it must actually
        // reach the painted window background.
        QCOMPARE(window_->palette().color(QPalette::Window), ToQColor(clBtnFace));
        QCOMPARE(window_->Font().Name, QStringLiteral("MS Sans Serif"));
        QCOMPARE(window_->Font().Height, -11);
        QVERIFY(window_->windowFlags() & Qt::WindowMinMaxButtonsHint);
        QVERIFY(window_->isWindow());
        // No Qt layout manager: the children are placed by absolute geometry, which is why the
        // layout tests expect exact rectangles and resizing expects the controls to stay where
        // they are.
        QVERIFY(window_->layout() == nullptr);
    }

    // The settings column runs down the left edge at its width, the preview
    // takes the rest of the client area.
    void areas()
    {
        // The pixel positions only hold at 96 logical dpi; on other screens the test is skipped
        // rather than failed.
        if (window_->logicalDpiY() != 96)
            QSKIP("the layout is checked at 96 dpi");
        showForm();
        // 169 + 703 = 872, the client width checked in window, and both areas take the full height
        // of 675.
        QCOMPARE(window_->SettingsGroup->geometry(), QRect(0, 0, 169, 675));
        QCOMPARE(window_->Preview->geometry(), QRect(169, 0, 703, 675));
    }

    // The column's controls come one below the other without overlapping,
    // each caption just above the control it names, the inputs lined up in
    // one indented column, the two buttons side by side, the credit lines
    // last, and everything inside the column.
    void settingsColumnTopToBottom()
    {
        if (window_->logicalDpiY() != 96)
            QSKIP("the layout is checked at 96 dpi");
        showForm();
        // Copies the 25 entries once, so every check in this test sees the same list.
        const auto controls = column();
        QWidget* group = window_->SettingsGroup;
        // The number of direct children must equal the number of column entries, so any extra
        // control placed in the group fails here.
        QCOMPARE(group->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(),
                 qsizetype(controls.size()));
        for (const auto& [name, widget] : controls) {
            QCOMPARE(widget->parentWidget(), group);
            // rect() is in the group's own coordinates, the same ones the children's geometry
            // uses.
            QVERIFY2(group->rect().contains(widget->geometry()), qPrintable(name));
        }
        // The credit lines are ours: they keep clear of the frame.
        for (TLabel* line : {window_->AuthorCreditLabel, window_->ContactCreditLabel, window_->HomePageLink})
            QVERIFY2(line->geometry().right() < group->width() - 4, qPrintable(line->Caption()));
        // Starts at the second entry so that every control can be compared with the one listed
        // above it.
        for (std::size_t i = 1; i < controls.size(); ++i) {
            const auto& [aboveName, above] = controls[i - 1];
            const auto& [name, widget] = controls[i];
            const QString pair = aboveName + QStringLiteral(" / ") + name;
            // PrintButton shares GenerateButton's row, so for it the below-check is replaced by
            // the same top edge and a start strictly right of the button's last pixel.
            if (widget == window_->PrintButton) {
                // Beside "Generuj", on its row.
                QCOMPARE(widget->y(), above->y());
                QVERIFY2(widget->x() > above->geometry().right(), qPrintable(pair));
                continue;
            }
            // bottom() is the last pixel row of the control above, so a strictly greater y means
            // the two never share a row; touching edges are allowed.
            QVERIFY2(widget->y() > above->geometry().bottom(), qPrintable(pair));
        }
        // Captions above their inputs, with at most a few pixels between: the
        // layout places the captions' tops (their heights are their face's),
        // at most 24 px above the input's.
        const std::pair<TLabel*, QWidget*> captioned[] = {
            {window_->SpacingLabel, window_->SpacingField},
            {window_->SideLabel, window_->SideField},
            {window_->ScoringLabel, window_->ScoringBox},
            {window_->StepLabel, window_->StepField},
            {window_->FilledRingsLabel, window_->FilledRingsField},
            {window_->LineColourLabel, window_->LineColourSwatch},
            {window_->BackgroundColourLabel, window_->BackgroundColourSwatch},
            {window_->TextColourLabel, window_->TextColourSwatch},
            {window_->CopiesLabel, window_->CopiesField},
            {window_->PrinterResolutionLabel, window_->PageSizeValue},
        };
        // Each caption starts at most 24 px above its input, lies to the left of it, and every
        // caption shares SpacingLabel's left edge.
        for (const auto& [label, input] : captioned) {
            QVERIFY2(input->y() - label->y() <= 24, qPrintable(label->Caption()));
            QVERIFY2(label->x() < input->x(), qPrintable(label->Caption()));
            QCOMPARE(label->x(), window_->SpacingLabel->x());
        }
        for (QWidget* input : std::initializer_list<QWidget*>{
                 window_->SideField, window_->ScoringBox, window_->StepField, window_->FilledRingsField,
                 window_->LineColourSwatch, window_->BackgroundColourSwatch, window_->TextColourSwatch,
                 window_->CopiesField, window_->PageSizeValue}) {
            // Every input shares SpacingField's left edge; PageSizeValue is a label that sizes
            // itself to its text, so its width is exempt.
            QCOMPARE(input->x(), window_->SpacingField->x());
            if (input != window_->PageSizeValue)
                QCOMPARE(input->width(), window_->SpacingField->width());
        }
        // The buttons and the credit lines start further left.
        for (QWidget* outer : std::initializer_list<QWidget*>{window_->GenerateButton, window_->AuthorCreditLabel,
                                                              window_->ContactCreditLabel, window_->HomePageLink})
            QVERIFY2(outer->x() < window_->SpacingLabel->x(), qPrintable(outer->objectName()));
    }

    // Every caption fits where the layout put it: the labels, which size
    // themselves to their text, end inside the column's frame (two lines
    // along its edge). The window's face is the one closest to the design's
    // metrics; with the wider stand-in that fontconfig gives by itself,
    // "Rozmiar pola zapełnionego:" covers the frame.
    void captionsFitTheirBoxes()
    {
        if (window_->logicalDpiY() != 96)
            QSKIP("the layout is checked at 96 dpi");
        showForm();
        // QFontInfo reports the face actually resolved, not the family requested, so this catches
        // a substituted font.
        QCOMPARE(QFontInfo(window_->SpacingLabel->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(window_->HomePageLink->font()).family(), QStringLiteral("Liberation Sans"));
        QWidget* group = window_->SettingsGroup;
        // The frame's two lines take the columns at width - 1 and width - 2; for example, at width
        // 169 a label may end at x = 166.
        const int frameInside = group->width() - 3; // the last pixel inside the frame's two lines
        // Direct children only, which includes the credit lines and PageSizeValue, since these are
        // TLabels in the group as well.
        for (auto* label : group->findChildren<TLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QFontMetrics metrics(label->font(), label);
            // A label that sizes itself to its text is exactly as wide as the caption's advance in
            // its own font.
            QCOMPARE(label->width(), metrics.horizontalAdvance(label->Caption()));
            QVERIFY2(label->geometry().right() <= frameInside,
                     qPrintable(QStringLiteral("%1 ends at %2").arg(label->Caption()).arg(label->geometry().right())));
        }
    }

    // The labels' texts exactly; each label sizes itself to its text, is
    // opaque and takes no focus.
    void captions_data()
    {
        // One row per label: its name in column() and its expected text.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        using namespace mainwindow;
        QTest::newRow("spacing") << "SpacingLabel"
                                 << "Odstęp pomiędzy liniami:";
        QTest::newRow("side") << "SideLabel"
                              << "Bok:";
        QTest::newRow("printer resolution") << "PrinterResolutionLabel"
                                            << "Rozdzielczość drukarki:";
        // PageSizeValue is a label listed with the captions; its starting text is the placeholder
        // shown here.
        QTest::newRow("page size") << "PageSizeValue"
                                   << "<brak danych>";
        QTest::newRow("scoring") << "ScoringLabel"
                                 << "Punktacja:";
        QTest::newRow("step") << "StepLabel"
                              << "Skok:";
        QTest::newRow("filled rings") << "FilledRingsLabel"
                                      << "Rozmiar pola zapełnionego:";
        QTest::newRow("line colour") << "LineColourLabel"
                                     << "Kolor linii:";
        QTest::newRow("background colour") << "BackgroundColourLabel"
                                           << "Kolor tła:";
        QTest::newRow("text colour") << "TextColourLabel"
                                     << "Kolor czcionki:";
        QTest::newRow("copies") << "CopiesLabel"
                                << "Liczba kopii";
        QTest::newRow("author") << "AuthorCreditLabel" << CreditAuthor();
        QTest::newRow("contact") << "ContactCreditLabel" << CreditContact();
        // The link shows only the host of the home page address; homePageLink checks the opened
        // URL's host against this caption.
        QTest::newRow("home page") << "HomePageLink" << QUrl(HomePageAddress()).host();
    }
    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        // qobject_cast yields null for an unknown name or for a control that is not a TLabel, and
        // QVERIFY then ends the row.
        auto* label = qobject_cast<TLabel*>(component(name));
        QVERIFY(label != nullptr);
        QCOMPARE(label->Caption(), caption);
        const QFontMetrics metrics(label->font(), label);
        // The height follows the font as well: exactly one line of metrics.height().
        QCOMPARE(label->size(), QSize(metrics.horizontalAdvance(caption), metrics.height()));
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        // With autoFillBackground set, the label paints its own background instead of letting the
        // group show through.
        QVERIFY(label->autoFillBackground());
    }

    // Only the link is underlined, blue and shown with a hand cursor; the contact line is checked
    // alongside it to prove these traits are not shared by every credit line.
    void linkLabelFont()
    {
        const TLabel* link = window_->HomePageLink;
        QVERIFY(link->font().underline());
        QVERIFY(!window_->ContactCreditLabel->font().underline());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(window_->ContactCreditLabel->palette().color(QPalette::WindowText), ToQColor(clWindowText));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }

    // The column keeps its width and follows the height, the preview takes
    // what is left, and nothing inside the column moves.
    void resizing()
    {
        // Shown first, so the geometries recorded below are the ones the window has after showing.
        showForm();
        std::vector<QRect> before;
        // Records each control's rectangle in column() order; the loop below compares against
        // these by the same index.
        for (const auto& control : column())
            before.push_back(control.second->geometry());
        // At 600 x 500 the column keeps its 169 px width and the preview gets 600 - 169 = 431.
        window_->SetClientSize(600, 500);
        QCOMPARE(window_->SettingsGroup->geometry(), QRect(0, 0, 169, 500));
        QCOMPARE(window_->Preview->geometry(), QRect(169, 0, 431, 500));
        // column() is rebuilt on each pass, but in the same order, so index i still names the same
        // control.
        for (std::size_t i = 0; i < before.size(); ++i)
            QCOMPARE(column()[i].second->geometry(), before[i]);
        // A client width of 100 is narrower than the 169 px column: the column keeps its width and
        // reaches past the client area, while the preview's width stops at 0 instead of going to
        // -69.
        window_->SetClientSize(100, 300);
        QCOMPARE(window_->SettingsGroup->geometry(), QRect(0, 0, 169, 300));
        QCOMPARE(window_->Preview->size(), QSize(0, 300));
    }

    void initialContents()
    {
        QCOMPARE(window_->SettingsGroup->Caption(), QStringLiteral("Ustawienia"));
        QCOMPARE(window_->GenerateButton->Caption(), QStringLiteral("Generuj"));
        QCOMPARE(window_->PrintButton->Caption(), QStringLiteral("Drukuj"));
        QCOMPARE(window_->SpacingField->Text(), QStringLiteral("45"));
        QCOMPARE(window_->SideField->Text(), QStringLiteral("1000"));
        QCOMPARE(window_->StepField->Text(), QStringLiteral("10"));
        QCOMPARE(window_->FilledRingsField->Text(), QStringLiteral("3"));
        QCOMPARE(window_->CopiesField->Text(), QStringLiteral("0"));
        for (TSpinEdit* edit :
             {window_->SpacingField, window_->SideField, window_->StepField, window_->FilledRingsField}) {
            // Min and Max are both 0 for the four render fields; the leavingSpinEdits rows expect
            // these fields to keep negative and large values, so this pair goes with no limits.
            QCOMPARE(edit->MinValue, 0);
            QCOMPARE(edit->MaxValue, 0);
            QCOMPARE(edit->Increment, 1);
        }
        // Only the copy count has a real range, 0 to 1000, which leaving the field enforces.
        QCOMPARE(window_->CopiesField->MinValue, 0);
        QCOMPARE(window_->CopiesField->MaxValue, 1000);
        QStringList entries;
        for (int i = 0; i < window_->ScoringBox->Items.Count(); ++i)
            entries.append(window_->ScoringBox->Items[i]);
        QCOMPARE(entries, (QStringList{"10", "50", "100", "150", "200", "500", "1000"}));
        // Index 2 is "100", the same scoring that settingsUntouched reads.
        QCOMPARE(window_->ScoringBox->ItemIndex(), 2);
        QCOMPARE(window_->ScoringBox->Text(), QStringLiteral("100"));
        // Eight visible rows are more than the seven entries, so the whole list shows at once in
        // choosing1000FromTheList.
        QCOMPARE(window_->ScoringBox->maxVisibleItems(), 8);
        QCOMPARE(window_->LineColourDialog->Color, clBlack);
        QCOMPARE(window_->BackgroundColourDialog->Color, clWhite);
        QCOMPARE(window_->TextColourDialog->Color, clBlack);
        QVERIFY(window_->Preview->Picture().Empty());
        // The preview starts with no picture and will centre it proportionally without stretching.
        QVERIFY(window_->Preview->Center && window_->Preview->Proportional && !window_->Preview->Stretch);
        // The swatches take no focus, which is why focusOrder's Tab cycle passes over them.
        for (TPanel* panel : {window_->LineColourSwatch, window_->BackgroundColourSwatch, window_->TextColourSwatch})
            QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
    }

    // The window opens with the focus on "Generuj", and Tab goes round the
    // tab stops.
    void focusOrder()
    {
        showForm();
        QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("GenerateButton"));
        // The list expected after each Tab starting from GenerateButton: eight presses come back
        // to GenerateButton, which proves the cycle closes, and no labels or swatches appear in
        // it.
        const QStringList expected = {"SpacingField",     "SideField",   "ScoringBox",  "StepField",
                                      "FilledRingsField", "PrintButton", "CopiesField", "GenerateButton"};
        QStringList visited;
        for (int i = 0; i < expected.size(); ++i) {
            // Each key goes to whichever widget holds the focus at that moment, as a user's key
            // would.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(nameOf(QApplication::focusWidget()));
        }
        QCOMPARE(visited, expected);
        // One Backtab from GenerateButton goes back to CopiesField, the stop just before it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("CopiesField"));
    }

    // ---------------------------------------------------------- settings mapping

    void settingsUntouched()
    {
        // Reads the settings with every control still at its starting value.
        const renderer::Target target = window_->ReadTarget();
        QCOMPARE(target.heading, QStringLiteral("TARCZA STRZELECKA"));
        QCOMPARE(target.scoring, 100);
        QCOMPARE(target.step, 10);
        QCOMPARE(target.filledRings, 3);
        // These match the dialogs' starting colours from initialContents: white background, black
        // lines and text.
        QCOMPARE(target.backgroundColour, TColor(0x00FFFFFF));
        QCOMPARE(target.lineColour, TColor(0));
        QCOMPARE(target.textColour, TColor(0));
        // Side and spacing are compared with the spin edits' own values, not with literals.
        QCOMPARE(target.side, window_->SideField->Value());
        QCOMPARE(target.spacing, window_->SpacingField->Value());
        // Without a printer object the window keeps the default target whole.
        QCOMPARE(target, renderer::Target{});
        // The copy count starts at 0, the CopiesField text checked in initialContents.
        QCOMPARE(window_->ReadCopyCount(), 0);
    }

    void settingsComeFromTheirControls()
    {
        // The text is written directly, bypassing what the spin edit does on losing focus, so
        // ReadTarget sees the raw text.
        window_->SpacingField->setText(QStringLiteral("-12"));
        window_->SideField->setText(QStringLiteral("2480"));
        window_->StepField->setText(QString()); // emptied: Step 0
        // Letters read as 0, like the emptied StepField: unparsable spin-edit text gives 0 on
        // reading rather than an exception.
        window_->FilledRingsField->setText(QStringLiteral("abc"));
        window_->CopiesField->setText(QStringLiteral("7"));
        // Index 6 is "1000", the last entry.
        window_->ScoringBox->SetItemIndex(6);
        // The colours are set on the dialogs only; ReadTarget takes them from the dialogs, which
        // the swatch line below proves.
        window_->LineColourDialog->Color = 0x000000FF;
        window_->BackgroundColourDialog->Color = 0x0000FF00;
        window_->TextColourDialog->Color = 0x00FF0000;
        // The swatches are never read.
        window_->LineColourSwatch->SetColor(clWhite);
        const renderer::Target target = window_->ReadTarget();
        // -12 comes through unchanged: nothing clamps the render settings when they are read.
        QCOMPARE(target.spacing, -12);
        QCOMPARE(target.side, 2480);
        QCOMPARE(target.step, 0);
        QCOMPARE(target.filledRings, 0);
        QCOMPARE(target.scoring, 1000);
        QCOMPARE(target.lineColour, TColor(0x000000FF));
        QCOMPARE(target.backgroundColour, TColor(0x0000FF00));
        QCOMPARE(target.textColour, TColor(0x00FF0000));
        // 7 lies inside the copy count's range of 0 to 1000, so it is read as typed.
        QCOMPARE(window_->ReadCopyCount(), 7);
        // Reading changes no text.
        QCOMPARE(window_->FilledRingsField->Text(), QStringLiteral("abc"));
        QCOMPARE(window_->StepField->Text(), QString());
    }

    // What the user does to the scoring field, and what a command then reads.
    void scoringEdits_data()
    {
        // The keys are pressed first, then the text is typed; "text" is the box's content after
        // the click on "Generuj".
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("scoring"); // -1: the conversion error
        // "7" matches no entry, so the box keeps "7" and reading the scoring raises the
        // EConvertError checked below.
        QTest::newRow("typing 7") << QList<int>{} << "7"
                                  << "7" << -1;
        // End then Backspace deletes the last digit of "100", leaving "10".
        QTest::newRow("backspace after 100") << QList<int>{Qt::Key_End, Qt::Key_Backspace} << ""
                                             << "10" << -1;
        // Down moves from index 2 ("100") to index 3 ("150").
        QTest::newRow("stepping down") << QList<int>{Qt::Key_Down} << ""
                                       << "150" << 150;
        // The combo box's inline completion extends a typed "5" to the first entry that starts
        // with it, "50".
        QTest::newRow("completing 5") << QList<int>{} << "5"
                                      << "50" << 50;
    }
    void scoringEdits()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, scoring);
        showForm();
        // Focus with TabFocusReason is given as a user's Tab would give it, before any keys are
        // sent.
        window_->ScoringBox->setFocus(Qt::TabFocusReason);
        for (int key : keys)
            QTest::keyClick(window_->ScoringBox, Qt::Key(key));
        QTest::keyClicks(window_->ScoringBox, typed);
        // "Generuj" takes the focus before its command reads the settings.
        std::optional<renderer::Target> target;
        QString error;
        // The handler is replaced for this test; the optional stays empty when ReadTarget throws,
        // and the error text is kept for comparison.
        window_->GenerateButton->OnClick = [&](QObject*) {
            try {
                target = window_->ReadTarget();
            } catch (const EConvertError& failure) {
                error = failure.Message();
            }
        };
        // A real mouse click moves the focus to the button before OnClick runs, so whatever the
        // box does on losing focus has already happened when the settings are read.
        QTest::mouseClick(window_->GenerateButton, Qt::LeftButton);
        QCOMPARE(window_->ScoringBox->Text(), text);
        if (scoring < 0) {
            QVERIFY(!target);
            // Both failing rows expect this same message.
            QCOMPARE(error, QStringLiteral("'' is not a valid integer value"));
        } else {
            QVERIFY(target);
            QCOMPARE(target->scoring, scoring);
        }
    }

    void choosing1000FromTheList()
    {
        showForm();
        window_->ScoringBox->showPopup();
        QAbstractItemView* list = window_->ScoringBox->view();
        // Waits until the popup is on screen; otherwise the click below would land on nothing.
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        const QModelIndex entry = window_->ScoringBox->model()->index(6, 0);
        // Clicks the centre of the seventh entry's rectangle, in the viewport's coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
        // Polls until the popup has closed, which happens once the choice has been taken.
        QTRY_VERIFY(!list->window()->isVisible());
        QCOMPARE(window_->ReadTarget().scoring, 1000);
    }

    // Leaving a spin edit: only the copy count has limits.
    void leavingSpinEdits_data()
    {
        // The name of the spin edit, the text typed into it, and the text it shows after the focus
        // has moved away.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        // 5000 is above the maximum and becomes 1000; the next row's -3 is below the minimum and
        // becomes 0.
        QTest::newRow("copies above 1000") << "CopiesField"
                                           << "5000"
                                           << "1000";
        QTest::newRow("copies negative") << "CopiesField"
                                         << "-3"
                                         << "0";
        // The other four fields keep whatever is typed, whether negative or large.
        QTest::newRow("spacing negative") << "SpacingField"
                                          << "-3"
                                          << "-3";
        QTest::newRow("side negative") << "SideField"
                                       << "-2480"
                                       << "-2480";
        QTest::newRow("step negative") << "StepField"
                                       << "-10"
                                       << "-10";
        QTest::newRow("filled rings negative") << "FilledRingsField"
                                               << "-1"
                                               << "-1";
        QTest::newRow("side large") << "SideField"
                                    << "50000"
                                    << "50000";
    }
    void leavingSpinEdits()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, left);
        showForm();
        auto* edit = qobject_cast<TSpinEdit*>(component(name));
        edit->setFocus(Qt::TabFocusReason);
        // Selects everything, so the typed text replaces the current value instead of being added
        // to it.
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        // While the field holds the focus it shows exactly what was typed; the range is applied
        // only on leaving.
        QCOMPARE(edit->Text(), typed);
        // Tab moves the focus away, and that is what makes CopiesField clamp its value.
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(!edit->hasFocus());
        QCOMPARE(edit->Text(), left);
    }

    void printSeesTheClampedCopyCount()
    {
        showForm();
        window_->CopiesField->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(window_->CopiesField, QStringLiteral("-3"));
        QString seen;
        // The handler runs after the click has taken the focus from CopiesField, so it sees the
        // clamped "0", and ReadCopyCount agrees with it.
        window_->PrintButton->OnClick = [&](QObject*) {
            seen = window_->CopiesField->Text();
            QCOMPARE(window_->ReadCopyCount(), 0);
        };
        QTest::mouseClick(window_->PrintButton, Qt::LeftButton);
        // Checked outside the handler too, so a handler that never ran would fail here.
        QCOMPARE(seen, QStringLiteral("0"));
    }

    void spacingUpButton_data()
    {
        // "45" steps by the increment of 1 to "46"; unreadable "abc" counts as 0 and steps to "1".
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stepped");
        QTest::newRow("45") << "45"
                            << "46";
        QTest::newRow("letters") << "abc"
                                 << "1";
    }
    void spacingUpButton()
    {
        QFETCH(QString, text);
        QFETCH(QString, stepped);
        showForm();
        window_->SpacingField->setText(text);
        // The up button is clicked with the mouse, as a user would click it.
        QTest::mouseClick(window_->SpacingField->UpButton(), Qt::LeftButton);
        QCOMPARE(window_->SpacingField->Text(), stepped);
    }

    // ---------------------------------------------------------- colour choices

    void colourChoice_data()
    {
        // The swatches are numbered 1 to 3 and index the arrays below at swatch - 1; OK and Cancel
        // for each makes six rows.
        QTest::addColumn<int>("swatch");
        QTest::addColumn<bool>("confirmed");
        for (int swatch = 1; swatch <= 3; ++swatch) {
            QTest::addRow("swatch %d OK", swatch) << swatch << true;
            QTest::addRow("swatch %d Cancel", swatch) << swatch << false;
        }
    }
    void colourChoice()
    {
        QFETCH(int, swatch);
        QFETCH(bool, confirmed);
        showForm();
        // Both arrays follow the order of lineColour, backgroundColour and textColour in read
        // below, so one index selects a matching swatch, dialog and setting.
        TPanel* panels[] = {window_->LineColourSwatch, window_->BackgroundColourSwatch, window_->TextColourSwatch};
        TColorDialog* dialogs[] = {window_->LineColourDialog, window_->BackgroundColourDialog,
                                   window_->TextColourDialog};
        TPanel* panel = panels[swatch - 1];
        TColorDialog* dialog = dialogs[swatch - 1];
        const TColor before = dialog->Color;
        panel->SetColor(before); // as the create handler leaves it
        QColor preselected;
        // Runs when the dialog opens: records the colour it was preselected with, picks red, then
        // accepts or cancels.
        onColourDialog([&](QColorDialog& open) {
            preselected = open.currentColor();
            open.setCurrentColor(Qt::red);
            if (confirmed)
                open.accept();
            else
                open.reject();
        });
        QTest::mouseClick(panel, Qt::LeftButton);
        // The dialog opens on the colour stored in its TColorDialog.
        QCOMPARE(preselected, ToQColor(before));
        // Accepting red is expected to store TColor(0x000000FF); cancelling leaves the previous
        // colour in both the dialog and the swatch.
        const TColor expected = confirmed ? TColor(0x000000FF) : before;
        QCOMPARE(dialog->Color, expected);
        QCOMPARE(panel->Color(), expected);
        const renderer::Target target = window_->ReadTarget();
        const TColor read[] = {target.lineColour, target.backgroundColour, target.textColour};
        QCOMPARE(read[swatch - 1], expected);
        // The other two are untouched.
        for (int other = 0; other < 3; ++other)
            if (other != swatch - 1)
                QCOMPARE(read[other], other == 1 ? clWhite : clBlack);
        // No error is recorded in either outcome, including Cancel.
        QVERIFY((*errors_)->messages.isEmpty());
    }

    // ---------------------------------------------------------- link

    void homePageLink_data()
    {
        // Whether the open request is taken; the second row is the case where nothing handles web
        // addresses.
        QTest::addColumn<bool>("opens");
        QTest::newRow("opened") << true;
        QTest::newRow("nothing handles web addresses") << false;
    }
    void homePageLink()
    {
        QFETCH(bool, opens);
        showForm();
        // Records the open requests made during this test; taken is set from the row.
        testsupport::RecordedUrls urls;
        urls->taken = opens;
        // A reference into the recorder, so it sees requests made after this line.
        const QList<QUrl>& opened = urls->urls;
        QTest::mouseClick(window_->HomePageLink, Qt::LeftButton);
        QCOMPARE(opened, QList<QUrl>{QUrl(mainwindow::HomePageAddress())});
        // The host of the opened URL is exactly the text the link shows.
        QCOMPARE(opened.front().host(), window_->HomePageLink->Caption());
        QVERIFY((*errors_)->messages.isEmpty());
        // The other credit lines are no links.
        QTest::mouseClick(window_->ContactCreditLabel, Qt::LeftButton);
        // Still one: clicking the contact line opens nothing.
        QCOMPARE(opened.size(), 1);
    }

    // The window binds the clicks of the two buttons, the three swatches and
    // the link, its create and close events, and nothing else.
    void eventBindings()
    {
        // Create and close handlers first, then the click handlers of the two buttons, the three
        // swatches and the link.
        QVERIFY(window_->OnCreate && window_->OnClose);
        for (TButton* button : {window_->GenerateButton, window_->PrintButton})
            QVERIFY(button->OnClick);
        for (TPanel* panel : {window_->LineColourSwatch, window_->BackgroundColourSwatch, window_->TextColourSwatch})
            QVERIFY(panel->OnClick);
        QVERIFY(window_->HomePageLink->OnClick);
        // None of these labels has a click handler; HomePageLink is the only label with one.
        for (TLabel* label :
             {window_->SpacingLabel, window_->SideLabel, window_->ScoringLabel, window_->LineColourLabel,
              window_->BackgroundColourLabel, window_->StepLabel, window_->FilledRingsLabel, window_->TextColourLabel,
              window_->CopiesLabel, window_->AuthorCreditLabel, window_->ContactCreditLabel,
              window_->PrinterResolutionLabel, window_->PageSizeValue})
            QVERIFY2(!label->OnClick, qPrintable(label->objectName()));
        // A click on a swatch runs its own colour choice: the line colour's
        // dialog opens for LineColourSwatch only.
        showForm();
        // Counts how many times a colour dialog opens.
        int opened = 0;
        onColourDialog([&](QColorDialog& open) {
            ++opened;
            // Blue is expected below as TColor(0x00FF0000), the opposite byte position from red's
            // 0x000000FF in colourChoice.
            open.setCurrentColor(QColor(0, 0, 255));
            open.accept();
        });
        QTest::mouseClick(window_->LineColourSwatch, Qt::LeftButton);
        // Exactly one dialog opens, the line colour's, as the colour checks below confirm.
        QCOMPARE(opened, 1);
        QCOMPARE(window_->LineColourDialog->Color, TColor(0x00FF0000));
        // The other two dialogs keep their starting colours.
        QCOMPARE(window_->BackgroundColourDialog->Color, clWhite);
        QCOMPARE(window_->TextColourDialog->Color, clBlack);
    }

    // Closing runs the close handler and cannot be refused.
    void closing()
    {
        showForm();
        int closedCalls = 0;
        TCloseAction closedWith = TCloseAction::caNone;
        // Records how often the handler runs and the action it is given.
        window_->OnClosed = [&](TCloseAction action) {
            ++closedCalls;
            closedWith = action;
        };
        // close() returns true when the close goes ahead.
        QVERIFY(window_->close());
        QCOMPARE(closedCalls, 1);
        // caHide hides the window without destroying it; window_ still owns it, and cleanup
        // deletes it.
        QCOMPARE(closedWith, TCloseAction::caHide);
        QVERIFY(!window_->isVisible());
    }
};

// Creates the application and runs every private slot as a test, calling init and cleanup around
// each function and data row.
QTEST_MAIN(MainWindowTest)
#include "test_mainwindow.moc"
