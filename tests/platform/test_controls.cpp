// The window controls driven by real key and mouse events: the spin edit's
// reading, writing, typing, stepping and leaving rules, the combo box's
// selected entry and completion, the swatch, label and button clicks, the
// colour dialog and the link opener.
#include "platform/base/events.h"
#include "platform/base/shell.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/forms.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QInputMethodEvent>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/services.h"
#include "tests/support/window.h"
#include <QTimer>

#include <limits>
#include <memory>
#include <optional>

using namespace platform;
using testsupport::onColourDialog;

namespace {

// Types `text` key by key; characters beyond ASCII come as keys with text,
// as a keyboard layout gives them.
void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The colour at (x, y) in a widget's picture, (x, y) in its own pixels
// whatever the screen's scaling.
QColor colourAt(const QImage& picture, int x, int y)
{
    const qreal ratio = picture.devicePixelRatio();
    return QColor(picture.pixel(int(x * ratio), int(y * ratio)));
}

} // namespace

class ControlsTest : public QObject {
    Q_OBJECT

    // A shown, active window with one spin edit and one more control to move
    // the focus to.
    struct Window {
        QWidget widget;
        TSpinEdit* edit;
        TButton* other;
        Window()
        {
            widget.resize(300, 100);
            edit = new TSpinEdit(&widget);
            edit->setGeometry(10, 10, 121, 22);
            other = new TButton(&widget);
            other->setGeometry(10, 50, 75, 25);
            QWidget::setTabOrder(edit, other);
            widget.show();
            QApplication::setActiveWindow(&widget);
        }
    };
    std::unique_ptr<Window> window_;
    std::shared_ptr<testsupport::BeepCounter> beeper_ = std::make_shared<testsupport::BeepCounter>();
    std::optional<ServiceOverride<Beeper>> beepOverride_;
    QTemporaryDir config_;

    TSpinEdit* freshEdit(std::int32_t minValue, std::int32_t maxValue, const QString& text)
    {
        window_ = std::make_unique<Window>();
        if (!QTest::qWaitForWindowActive(&window_->widget))
            qWarning("window not active");
        TSpinEdit* edit = window_->edit;
        edit->MinValue = minValue;
        edit->MaxValue = maxValue;
        edit->setText(text);
        // Entered with the keyboard, from the other control.
        window_->other->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(window_->other, Qt::Key_Tab);
        if (!edit->hasFocus())
            qWarning("spin edit not focused");
        return edit;
    }

private slots:
    void initTestCase()
    {
        // Where Qt would keep its settings, watched by the test that custom
        // colours are not saved.
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
        beepOverride_.emplace(beeper_);
    }
    void cleanupTestCase() { beepOverride_.reset(); }
    void init() { beeper_->beeps = 0; }
    void cleanup() { window_.reset(); }

    // ---------------------------------------------------------- spin edit

    void spinReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minValue");
        QTest::addColumn<int>("maxValue");
        QTest::addColumn<int>("value");
        QTest::newRow("empty") << "" << 0 << 0 << 0;
        QTest::newRow("letters") << "abc" << 0 << 0 << 0;
        QTest::newRow("decimal comma") << "12,5" << 0 << 0 << 0;
        QTest::newRow("decimal point") << "12.5" << 0 << 0 << 0;
        QTest::newRow("trailing blank") << "7 " << 0 << 0 << 0;
        QTest::newRow("one beyond the range") << "2147483648" << 0 << 0 << 0;
        QTest::newRow("sign alone") << "-" << 0 << 0 << 0;
        QTest::newRow("leading blanks") << "   7" << 0 << 0 << 7;
        QTest::newRow("plus sign") << "+5" << 0 << 0 << 5;
        QTest::newRow("lowest") << "-2147483648" << 0 << 0 << std::numeric_limits<int>::min();
        QTest::newRow("negative kept") << "-45" << 0 << 0 << -45;
        QTest::newRow("fallback is the minimum") << "x" << 5 << 10 << 5;
        QTest::newRow("limits not applied on reading") << "5000" << 0 << 1000 << 5000;
    }
    void spinReading()
    {
        QFETCH(QString, text);
        QFETCH(int, minValue);
        QFETCH(int, maxValue);
        QFETCH(int, value);
        TSpinEdit edit;
        edit.MinValue = minValue;
        edit.MaxValue = maxValue;
        edit.setText(text);
        QCOMPARE(edit.Value(), value);
        QCOMPARE(edit.Text(), text);
    }

    void spinWriting_data()
    {
        QTest::addColumn<int>("minValue");
        QTest::addColumn<int>("maxValue");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("no limits, negative") << 0 << 0 << -7 << "-7";
        QTest::newRow("no limits, large") << 0 << 0 << 2000000000 << "2000000000";
        QTest::newRow("above the maximum") << 0 << 1000 << 5000 << "1000";
        QTest::newRow("below the minimum") << 0 << 1000 << -3 << "0";
        QTest::newRow("inside") << 0 << 1000 << 17 << "17";
        QTest::newRow("minimum above maximum") << 10 << 5 << 7 << "10";
    }
    void spinWriting()
    {
        QFETCH(int, minValue);
        QFETCH(int, maxValue);
        QFETCH(int, value);
        QFETCH(QString, text);
        TSpinEdit edit;
        edit.MinValue = minValue;
        edit.MaxValue = maxValue;
        edit.SetValue(value);
        QCOMPARE(edit.Text(), text);
    }

    void spinTyping_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("beeps");
        QTest::newRow("digits") << "123"
                                << "123" << 0;
        QTest::newRow("letter refused") << "1a2"
                                        << "12" << 1;
        QTest::newRow("signs") << "+-5"
                               << "+-5" << 0;
        // The test runs in the C locale, whose separator is the point.
        QTest::newRow("decimal separator") << "1.5"
                                           << "1.5" << 0;
        QTest::newRow("other separator refused") << "1,5"
                                                 << "15" << 1;
        QTest::newRow("blank refused") << "1 2"
                                       << "12" << 1;
        QTest::newRow("polish letter refused") << QString::fromUtf8("ą9") << "9" << 1;
    }
    void spinTyping()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, beeps);
        TSpinEdit* edit = freshEdit(0, 0, QStringLiteral("45"));
        QCOMPARE(edit->selectedText(), QStringLiteral("45"));
        typeText(edit, typed);
        QCOMPARE(edit->Text(), text);
        QCOMPARE(beeper_->beeps, beeps);
    }

    // Composed and input-method text passes the same filter as typing.
    void spinInputMethodText_data()
    {
        QTest::addColumn<QString>("commit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("beeps");
        QTest::newRow("digit") << "5"
                               << "455" << 0;
        QTest::newRow("composed letter") << QString::fromUtf8("é") << "45" << 1;
        QTest::newRow("digits and a letter") << "1x"
                                             << "45" << 1;
    }
    void spinInputMethodText()
    {
        QFETCH(QString, commit);
        QFETCH(QString, text);
        QFETCH(int, beeps);
        TSpinEdit* edit = freshEdit(0, 0, QStringLiteral("45"));
        QTest::keyClick(edit, Qt::Key_End);
        QInputMethodEvent event;
        event.setCommitString(commit);
        QApplication::sendEvent(edit, &event);
        QCOMPARE(edit->Text(), text);
        QCOMPARE(beeper_->beeps, beeps);
    }

    void spinEnterBeepsAndBackspaceDoesNot()
    {
        TSpinEdit* edit = freshEdit(0, 0, QStringLiteral("45"));
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(beeper_->beeps, 1);
        QCOMPARE(edit->Text(), QStringLiteral("45"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->Text(), QStringLiteral("4"));
        QCOMPARE(beeper_->beeps, 1);
    }

    void spinPasteIsNotFiltered()
    {
        TSpinEdit* edit = freshEdit(0, 0, QStringLiteral("45"));
        QApplication::clipboard()->setText(QStringLiteral("ab c"));
        QTest::keySequence(edit, QKeySequence::Paste);
        QCOMPARE(edit->Text(), QStringLiteral("ab c"));
        QCOMPARE(edit->Value(), 0);
        QCOMPARE(beeper_->beeps, 0);
        QTest::keySequence(edit, QKeySequence::SelectAll);
        QTest::keySequence(edit, QKeySequence::Cut);
        QCOMPARE(edit->Text(), QString());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("ab c"));
    }

    void spinStepping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxValue");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("stepped");
        QTest::newRow("up") << "45" << 0 << int(Qt::Key_Up) << "46";
        QTest::newRow("down") << "45" << 0 << int(Qt::Key_Down) << "44";
        QTest::newRow("letters up") << "abc" << 0 << int(Qt::Key_Up) << "1";
        QTest::newRow("letters down") << "abc" << 0 << int(Qt::Key_Down) << "-1";
        QTest::newRow("highest wraps") << "2147483647" << 0 << int(Qt::Key_Up) << "-2147483648";
        QTest::newRow("stops at the maximum") << "1000" << 1000 << int(Qt::Key_Up) << "1000";
        QTest::newRow("out of range clamped") << "5000" << 1000 << int(Qt::Key_Down) << "1000";
    }
    void spinStepping()
    {
        QFETCH(QString, text);
        QFETCH(int, maxValue);
        QFETCH(int, key);
        QFETCH(QString, stepped);
        TSpinEdit* edit = freshEdit(0, maxValue, QString());
        edit->setText(text); // after entering: no clamp of leaving another field
        QTest::keyClick(edit, Qt::Key(key));
        QCOMPARE(edit->Text(), stepped);
        // PageUp and the wheel are not ways of stepping.
        QTest::keyClick(edit, Qt::Key_PageUp);
        QCOMPARE(edit->Text(), stepped);
    }

    void spinButtons()
    {
        TSpinEdit* edit = freshEdit(0, 0, QStringLiteral("45"));
        QVERIFY(edit->UpButton()->autoRepeat());
        QCOMPARE(edit->UpButton()->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(edit->UpButton(), Qt::LeftButton);
        QCOMPARE(edit->Text(), QStringLiteral("46"));
        edit->setText(QStringLiteral("abc"));
        QTest::mouseClick(edit->DownButton(), Qt::LeftButton);
        QCOMPARE(edit->Text(), QStringLiteral("-1"));
        // Pressing a spin button is not leaving the field.
        QVERIFY(edit->hasFocus());
    }

    void spinLeaving_data()
    {
        QTest::addColumn<int>("maxValue");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("left");
        QTest::newRow("above the maximum") << 1000 << "5000"
                                           << "1000";
        QTest::newRow("below the minimum") << 1000 << "-3"
                                           << "0";
        QTest::newRow("inside kept as typed") << 1000 << "+7"
                                              << "+7";
        QTest::newRow("not a number stays") << 1000 << "abc"
                                            << "abc";
        QTest::newRow("no limits, negative stays") << 0 << "-5"
                                                   << "-5";
    }
    void spinLeaving()
    {
        QFETCH(int, maxValue);
        QFETCH(QString, text);
        QFETCH(QString, left);
        // Pasted: any text can be in the field.
        TSpinEdit* edit = freshEdit(0, maxValue, text);
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(window_->other->hasFocus());
        QCOMPARE(edit->Text(), left);
    }

    void spinKeyboardEntrySelectsAll()
    {
        TSpinEdit* edit = freshEdit(0, 0, QStringLiteral("123"));
        window_->other->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(window_->other, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(edit->hasFocus());
        QCOMPARE(edit->selectedText(), QStringLiteral("123"));
    }

    // ---------------------------------------------------------- combo box

    void combo_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("itemIndex");
        QTest::addColumn<QString>("highlighted");
        const QStringList scorings = {"10", "50", "100", "150", "200", "500", "1000"};
        const QList<int> none;
        QTest::newRow("typing 7 over the text") << scorings << 2 << none << "7"
                                                << "7" << -1 << "";
        QTest::newRow("completion of 1") << scorings << 2 << none << "1"
                                         << "10" << 0 << "0";
        QTest::newRow("completion to 100") << scorings << 2 << none << "100"
                                           << "100" << 2 << "";
        QTest::newRow("completion of 2") << scorings << 2 << none << "2"
                                         << "200" << 4 << "00";
        QTest::newRow("completion ignores case") << QStringList{"Alfa", "beta"} << 0 << none << "B"
                                                 << "beta" << 1 << "eta";
        QTest::newRow("backspace after 100") << scorings << 2 << QList<int>{Qt::Key_End, Qt::Key_Backspace} << ""
                                             << "10" << -1 << "";
        QTest::newRow("down") << scorings << 2 << QList<int>{Qt::Key_Down} << ""
                              << "150" << 3 << "150";
        QTest::newRow("up") << scorings << 2 << QList<int>{Qt::Key_Up} << ""
                            << "50" << 1 << "50";
        QTest::newRow("down at the end") << scorings << 6 << QList<int>{Qt::Key_Down} << ""
                                         << "1000" << 6 << "1000";
        QTest::newRow("down from none") << scorings << -1 << QList<int>{Qt::Key_Down} << ""
                                        << "10" << 0 << "10";
        QTest::newRow("enter selects nothing")
            << scorings << 2 << QList<int>{Qt::Key_End, Qt::Key_Backspace, Qt::Key_Return} << ""
            << "10" << -1 << "";
    }
    void combo()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, selected);
        QFETCH(QList<int>, keys);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, itemIndex);
        QFETCH(QString, highlighted);
        window_ = std::make_unique<Window>();
        QVERIFY(QTest::qWaitForWindowActive(&window_->widget));
        auto* box = new TComboBox(&window_->widget);
        box->setGeometry(150, 10, 121, 21);
        for (const QString& entry : entries)
            box->Items.Add(entry);
        box->SetItemIndex(selected);
        box->show();
        window_->other->setFocus(Qt::OtherFocusReason);
        QWidget::setTabOrder(window_->other, box);
        QTest::keyClick(window_->other, Qt::Key_Tab); // entered with the keyboard: text selected
        QVERIFY(box->hasFocus());
        for (int key : keys)
            QTest::keyClick(box, Qt::Key(key));
        QTest::keyClicks(box, typed);
        QCOMPARE(box->Text(), text);
        QCOMPARE(box->ItemIndex(), itemIndex);
        QCOMPARE(box->lineEdit()->selectedText(), highlighted);
        // Leaving the field selects no entry by its text.
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY(!box->hasFocus());
        QCOMPARE(box->ItemIndex(), itemIndex);
        QCOMPARE(box->Text(), text);
        QCOMPARE(box->count(), entries.size());
    }

    void comboChoosingFromTheList()
    {
        window_ = std::make_unique<Window>();
        QVERIFY(QTest::qWaitForWindowActive(&window_->widget));
        auto* box = new TComboBox(&window_->widget);
        box->setGeometry(150, 10, 121, 21);
        for (const char* entry : {"10", "50", "100", "150", "200", "500", "1000"})
            box->Items.Add(QString::fromLatin1(entry));
        box->SetItemIndex(2);
        box->show();
        QCOMPARE(box->maxVisibleItems(), 8);
        box->showPopup();
        QAbstractItemView* list = box->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        const QModelIndex last = box->model()->index(6, 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(last).center());
        QTRY_VERIFY(!list->window()->isVisible());
        QCOMPARE(box->ItemIndex(), 6);
        QCOMPARE(box->Text(), QStringLiteral("1000"));
    }

    void comboItemsOutsideTheList_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("none selected") << -1 << "";
        QTest::newRow("first") << 0 << "10";
        QTest::newRow("last") << 1 << "50";
        QTest::newRow("one past the end") << 2 << "";
        QTest::newRow("lowest") << std::numeric_limits<int>::min() << "";
    }
    void comboItemsOutsideTheList()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        TComboBox box;
        box.Items.Add(QStringLiteral("10"));
        box.Items.Add(QStringLiteral("50"));
        QCOMPARE(box.Items[index], text);
        box.SetItemIndex(index);
        QCOMPARE(box.ItemIndex(), text.isEmpty() ? -1 : index);
        QCOMPARE(box.Text(), text);
    }

    // ---------------------------------------------------------- panel, label, button

    void panelClickAndColour()
    {
        window_ = std::make_unique<Window>();
        auto* panel = new TPanel(&window_->widget);
        panel->setGeometry(150, 40, 121, 41);
        panel->show();
        QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
        QList<QObject*> senders;
        panel->OnClick = [&](QObject* sender) { senders.append(sender); };
        panel->SetColor(clRed);
        QCOMPARE(panel->Color(), clRed);
        const QImage picture = panel->grab().toImage();
        QCOMPARE(colourAt(picture, 60, 20), QColor(Qt::red));
        // The one-pixel bevel is not the interior's colour.
        QVERIFY(colourAt(picture, 0, 0) != QColor(Qt::red));
        QCOMPARE(colourAt(picture, 1, 1), QColor(Qt::red));
        QTest::mouseClick(panel, Qt::LeftButton);
        QCOMPARE(senders, QList<QObject*>{panel});
        // A press that ends outside the panel is no click.
        QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(500, 5));
        QCOMPARE(senders.size(), 1);
    }

    void labelSizesToItsText()
    {
        TLabel label;
        label.SetCaption(QStringLiteral("Odstęp pomiędzy liniami:"));
        const QFontMetrics metrics(label.font(), &label);
        QCOMPARE(label.size(), QSize(metrics.horizontalAdvance(label.Caption()), metrics.height()));
        QCOMPARE(label.focusPolicy(), Qt::NoFocus);
        QVERIFY(label.autoFillBackground());
        int clicks = 0;
        label.OnClick = [&](QObject* sender) {
            QCOMPARE(sender, &label);
            ++clicks;
        };
        label.show();
        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(clicks, 1);
    }

    void buttonRunsItsCommand_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("keypad enter") << int(Qt::Key_Enter);
        QTest::newRow("space") << int(Qt::Key_Space);
    }
    void buttonRunsItsCommand()
    {
        QFETCH(int, key);
        window_ = std::make_unique<Window>();
        QVERIFY(QTest::qWaitForWindowActive(&window_->widget));
        TButton* button = window_->other;
        QVERIFY(!button->isDefault() && !button->autoDefault());
        int clicks = 0;
        button->OnClick = [&](QObject* sender) {
            QCOMPARE(sender, button);
            ++clicks;
        };
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key(key));
        QCOMPARE(clicks, 1);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks, 2);
    }

    // An error in a handler goes to the application's error handling and
    // never through Qt.
    void handlerErrorIsHandled()
    {
        window_ = std::make_unique<Window>();
        testsupport::RecordedErrors errors;
        window_->other->OnClick = [](QObject*) { StrToInt(QString()); };
        QTest::mouseClick(window_->other, Qt::LeftButton);
        QCOMPARE(errors->messages, QStringList{QStringLiteral("'' is not a valid integer value")});
    }

    // ---------------------------------------------------------- image

    void imageEmptyPaintsTheBackground()
    {
        TImage image;
        image.resize(40, 30);
        const QImage shown = image.grab().toImage();
        QCOMPARE(colourAt(shown, 0, 0), ToQColor(clBtnFace));
        QCOMPARE(colourAt(shown, 39, 29), ToQColor(clBtnFace));
    }

    // The image keeps its own copy, placed anew at every repaint.
    void imageShowsItsOwnCopy()
    {
        TImage image;
        image.Center = true;
        image.Proportional = true;
        image.resize(703, 675);
        auto bitmap = std::make_unique<TBitmap>();
        bitmap->SetWidth(500);
        bitmap->SetHeight(500);
        bitmap->Canvas().Brush.SetColor(clRed);
        bitmap->Canvas().FillRect(QRect(0, 0, 500, 500));
        image.Picture().Assign(*bitmap);
        // Drawing on the bitmap afterwards, then freeing it, leaves the copy.
        bitmap->Canvas().Brush.SetColor(clBlue);
        bitmap->Canvas().FillRect(QRect(0, 0, 500, 500));
        bitmap.reset();
        QCOMPARE(image.Picture().Width(), 500);
        QCOMPARE(image.DestRect(), QRect(101, 87, 500, 500));
        QImage shown = image.grab().toImage();
        QCOMPARE(colourAt(shown, 101, 87), QColor(Qt::red));
        QCOMPARE(colourAt(shown, 600, 586), QColor(Qt::red));
        QCOMPARE(colourAt(shown, 100, 87), ToQColor(clBtnFace));
        QCOMPARE(colourAt(shown, 601, 586), ToQColor(clBtnFace));
        // Narrowed: reduced to fit, centred, without a new picture.
        image.resize(400, 675);
        QCOMPARE(image.DestRect(), QRect(0, 137, 400, 400));
        shown = image.grab().toImage();
        QCOMPARE(colourAt(shown, 200, 137), QColor(Qt::red));
        QCOMPARE(colourAt(shown, 200, 136), ToQColor(clBtnFace));
        QCOMPARE(colourAt(shown, 200, 537), ToQColor(clBtnFace));
        // An empty picture again shows only the background.
        image.Picture().Clear();
        shown = image.grab().toImage();
        QCOMPARE(colourAt(shown, 200, 300), ToQColor(clBtnFace));
    }

    // ---------------------------------------------------------- form

    void formCreateAndClose()
    {
        TForm form;
        QStringList events;
        testsupport::RecordedErrors errors;
        errors->onError = [&](const QString& message) { events.append(QStringLiteral("error ") + message); };
        form.OnCreate = [&](QObject* sender) {
            QCOMPARE(sender, &form);
            events.append(QStringLiteral("create"));
            throw EZeroDivide();
        };
        form.OnClose = [&](QObject* sender, TCloseAction& action) {
            QCOMPARE(sender, &form);
            QCOMPARE(action, TCloseAction::caHide);
            events.append(QStringLiteral("close"));
            action = TCloseAction::caNone; // refusing is not possible
            throw EInvalidOp();
        };
        form.OnClosed = [&](TCloseAction action) {
            QCOMPARE(action, TCloseAction::caNone);
            events.append(QStringLiteral("closed"));
        };
        QVERIFY(events.isEmpty()); // nothing runs from the constructor
        form.DoCreate();
        form.show();
        QVERIFY(form.close());
        QVERIFY(!form.isVisible());
        QCOMPARE(events, (QStringList{"create", "error Floating point division by zero", "close",
                                      "error Invalid floating point operation", "closed"}));
    }

    void formAlignsItsControls()
    {
        TForm form;
        form.SetClientSize(872, 675);
        auto* column = new QWidget(&form);
        column->resize(169, 10);
        SetAlign(column, TAlign::alLeft);
        auto* rest = new QWidget(&form);
        SetAlign(rest, TAlign::alClient);
        auto* fixed = new QWidget(&form);
        fixed->setGeometry(5, 6, 7, 8);
        form.SetClientSize(500, 300);
        QCOMPARE(column->geometry(), QRect(0, 0, 169, 300));
        QCOMPARE(rest->geometry(), QRect(169, 0, 331, 300));
        QCOMPARE(fixed->geometry(), QRect(5, 6, 7, 8));
    }

    // ---------------------------------------------------------- colour dialog

    void colourDialogConfirmed()
    {
        TColorDialog dialog;
        dialog.Color = clWhite;
        QColor preselected;
        onColourDialog([&](QColorDialog& open) {
            preselected = open.currentColor();
            QVERIFY(open.testOption(QColorDialog::DontUseNativeDialog));
            QVERIFY(open.isModal());
            open.setCurrentColor(Qt::red);
            open.accept();
        });
        QVERIFY(dialog.Execute());
        QCOMPARE(preselected, QColor(Qt::white));
        QCOMPARE(dialog.Color, TColor(0x000000FF));
    }

    void colourDialogCancelled()
    {
        TColorDialog dialog;
        dialog.Color = 0x00123456;
        onColourDialog([](QColorDialog& open) {
            open.setCurrentColor(Qt::red);
            open.reject();
        });
        QVERIFY(!dialog.Execute());
        QCOMPARE(dialog.Color, TColor(0x00123456));
    }

    void customColoursPerDialog()
    {
        TColorDialog lines, background;
        const QColor green(0, 200, 0);
        const QColor before = QColorDialog::customColor(0);
        // The user defines a custom colour in the first dialog.
        onColourDialog([&](QColorDialog& open) {
            QColorDialog::setCustomColor(0, green);
            open.accept();
        });
        QVERIFY(lines.Execute());
        QCOMPARE(lines.CustomColor(0), FromQColor(green));
        QCOMPARE(QColorDialog::customColor(0), before);
        // The second dialog has its own, unset ones.
        QColor seen;
        onColourDialog([&](QColorDialog& open) {
            seen = QColorDialog::customColor(0);
            open.reject();
        });
        QVERIFY(!background.Execute());
        QCOMPARE(seen, QColor(Qt::white));
        // The first offers its colour again.
        onColourDialog([&](QColorDialog& open) {
            seen = QColorDialog::customColor(0);
            open.reject();
        });
        QVERIFY(!lines.Execute());
        QCOMPARE(seen, green);
        // Nothing went to Qt's settings file.
        QCOMPARE(QDir(config_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // ---------------------------------------------------------- link

    void onlyWebAddressesOpen_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://tarcze.example.org/" << true;
        QTest::newRow("http") << "http://example.org/a?b=c" << true;
        QTest::newRow("no host") << "https://" << false;
        QTest::newRow("local file") << "/etc/passwd" << false;
        QTest::newRow("file url") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyWebAddressesOpen()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        testsupport::RecordedUrls urls;
        QCOMPARE(OpenWebAddress(address), opened);
        QCOMPARE(urls->urls.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(urls->urls.front(), QUrl(address));
    }
};

QTEST_MAIN(ControlsTest)
#include "test_controls.moc"
