// The main window: its layout at 96 dpi, focus order, initial contents, the
// settings mapping and its order of reading, the colour choices and the link.
#include "mainwindow/mainwindow.h"
#include "mainwindow/texts.h"

#include "platform/base/events.h"
#include "platform/base/shell.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QTest>

#include "tests/support/window.h"
#include <QTimer>

#include <memory>
#include <optional>

using namespace platform;
using testsupport::onColourDialog;

namespace {


QString nameOf(const QObject* object)
{
    return object == nullptr ? QStringLiteral("(none)") : object->objectName();
}

} // namespace

class MainFormTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form_;
    QStringList errors_;

    // The component of the given name, by the form's own members.
    QWidget* component(const QString& name) const
    {
        const TMainForm& f = *form_;
        const std::pair<const char*, QWidget*> all[] = {
            {"GroupBox1", f.GroupBox1}, {"Button1", f.Button1},     {"SpinEdit1", f.SpinEdit1},
            {"Label1", f.Label1},       {"SpinEdit2", f.SpinEdit2}, {"Label2", f.Label2},
            {"Panel1", f.Panel1},       {"Label4", f.Label4},       {"Panel2", f.Panel2},
            {"Label5", f.Label5},       {"Label3", f.Label3},       {"ComboBox1", f.ComboBox1},
            {"Image1", f.Image1},       {"Label6", f.Label6},       {"SpinEdit3", f.SpinEdit3},
            {"Label7", f.Label7},       {"SpinEdit4", f.SpinEdit4}, {"Label8", f.Label8},
            {"Panel3", f.Panel3},       {"Button2", f.Button2},     {"SpinEdit5", f.SpinEdit5},
            {"Label9", f.Label9},       {"Label10", f.Label10},     {"Label11", f.Label11},
            {"Label12", f.Label12},     {"Label13", f.Label13},     {"Label14", f.Label14},
        };
        for (const auto& [componentName, widget] : all)
            if (name == QLatin1String(componentName))
                return widget;
        return nullptr;
    }

    void nameComponents()
    {
        for (const char* name : {"GroupBox1", "Button1",   "SpinEdit1", "Label1",    "SpinEdit2", "Label2",
                                 "Panel1",    "Label4",    "Panel2",    "Label5",    "Label3",    "ComboBox1",
                                 "Image1",    "Label6",    "SpinEdit3", "Label7",    "SpinEdit4", "Label8",
                                 "Panel3",    "Button2",   "SpinEdit5", "Label9",    "Label10",   "Label11",
                                 "Label12",   "Label13",   "Label14"}) {
            QWidget* widget = component(QLatin1String(name));
            QVERIFY2(widget != nullptr, name);
            widget->setObjectName(QLatin1String(name));
        }
    }

    void showForm()
    {
        form_->show();
        QApplication::setActiveWindow(form_.get());
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

private slots:
    void init()
    {
        errors_.clear();
        SetExceptionHandler([this](const Exception& error) { errors_.append(error.Message()); });
        form_ = std::make_unique<TMainForm>();
        MainForm = form_.get();
        form_->DoCreate();
        nameComponents();
    }
    void cleanup()
    {
        MainForm = nullptr;
        form_.reset();
        SetExceptionHandler({});
        SetUrlOpener({});
    }

    // ---------------------------------------------------------- layout

    void window()
    {
        QCOMPARE(form_->Caption(), QStringLiteral("Brovik - rysownik tarcz"));
        QCOMPARE(QSize(form_->ClientWidth(), form_->ClientHeight()), QSize(872, 675));
        QCOMPARE(form_->pos(), QPoint(192, 114));
        QCOMPARE(form_->Color(), clBtnFace);
        QCOMPARE(form_->palette().color(QPalette::Window), ToQColor(clBtnFace));
        QCOMPARE(form_->Font().Name, QStringLiteral("MS Sans Serif"));
        QCOMPARE(form_->Font().Height, -11);
        QVERIFY(form_->windowFlags() & Qt::WindowMinMaxButtonsHint);
        QVERIFY(form_->isWindow());
        QVERIFY(form_->layout() == nullptr);
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("GroupBox1") << "GroupBox1" << QRect(0, 0, 169, 675);
        QTest::newRow("Image1") << "Image1" << QRect(169, 0, 703, 675);
        QTest::newRow("SpinEdit1") << "SpinEdit1" << QRect(32, 48, 121, 22);
        QTest::newRow("SpinEdit2") << "SpinEdit2" << QRect(32, 104, 121, 22);
        QTest::newRow("ComboBox1") << "ComboBox1" << QRect(32, 192, 121, 21);
        QTest::newRow("SpinEdit3") << "SpinEdit3" << QRect(32, 240, 121, 22);
        QTest::newRow("SpinEdit4") << "SpinEdit4" << QRect(32, 288, 121, 22);
        QTest::newRow("Panel1") << "Panel1" << QRect(32, 336, 121, 41);
        QTest::newRow("Panel2") << "Panel2" << QRect(32, 408, 121, 41);
        QTest::newRow("Panel3") << "Panel3" << QRect(32, 480, 121, 41);
        QTest::newRow("SpinEdit5") << "SpinEdit5" << QRect(32, 552, 121, 22);
        QTest::newRow("Button1") << "Button1" << QRect(8, 584, 75, 25);
        QTest::newRow("Button2") << "Button2" << QRect(88, 584, 75, 25);
    }
    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, placed);
        if (form_->logicalDpiY() != 96)
            QSKIP("the layout is checked at 96 dpi");
        showForm();
        QWidget* widget = component(name);
        QCOMPARE(widget->geometry(), placed);
        if (name != QLatin1String("GroupBox1") && name != QLatin1String("Image1"))
            QCOMPARE(widget->parentWidget(), form_->GroupBox1);
    }

    // Labels keep their places and size themselves to their text.
    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("caption");
        using namespace mainwindow;
        QTest::newRow("Label1") << "Label1" << QPoint(16, 24) << "Odstęp pomiędzy liniami:";
        QTest::newRow("Label2") << "Label2" << QPoint(16, 88) << "Bok:";
        QTest::newRow("Label13") << "Label13" << QPoint(16, 136) << "Rozdzielczość drukarki:";
        QTest::newRow("Label14") << "Label14" << QPoint(32, 152) << "<brak danych>";
        QTest::newRow("Label3") << "Label3" << QPoint(16, 176) << "Punktacja:";
        QTest::newRow("Label6") << "Label6" << QPoint(16, 224) << "Skok:";
        QTest::newRow("Label7") << "Label7" << QPoint(16, 272) << "Rozmiar pola zapełnionego:";
        QTest::newRow("Label4") << "Label4" << QPoint(16, 320) << "Kolor linii:";
        QTest::newRow("Label5") << "Label5" << QPoint(16, 392) << "Kolor tła:";
        QTest::newRow("Label8") << "Label8" << QPoint(16, 464) << "Kolor czcionki:";
        QTest::newRow("Label9") << "Label9" << QPoint(16, 536) << "Liczba kopii";
        QTest::newRow("Label10") << "Label10" << QPoint(8, 624) << CreditAuthor();
        QTest::newRow("Label11") << "Label11" << QPoint(8, 640) << CreditContact();
        QTest::newRow("Label12") << "Label12" << QPoint(8, 656) << QUrl(HomePageAddress()).host();
    }
    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, at);
        QFETCH(QString, caption);
        auto* label = qobject_cast<TLabel*>(component(name));
        QVERIFY(label != nullptr);
        QCOMPARE(label->Caption(), caption);
        QCOMPARE(label->pos(), at);
        const QFontMetrics metrics(label->font(), label);
        QCOMPARE(label->size(), QSize(metrics.horizontalAdvance(caption), metrics.height()));
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        QVERIFY(label->autoFillBackground());
    }

    // The credit lines are ours: they must fit in the settings column at the
    // design metrics.
    void creditLinesFitTheColumn()
    {
        for (TLabel* label : {form_->Label10, form_->Label11, form_->Label12})
            QVERIFY2(label->geometry().right() < form_->GroupBox1->width() - 4, qPrintable(label->Caption()));
    }

    void linkLabelFont()
    {
        const TLabel* link = form_->Label12;
        QVERIFY(link->font().underline());
        QVERIFY(!form_->Label11->font().underline());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(form_->Label11->palette().color(QPalette::WindowText), ToQColor(clWindowText));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }

    void resizing()
    {
        showForm();
        form_->SetClientSize(600, 500);
        QCOMPARE(form_->GroupBox1->geometry(), QRect(0, 0, 169, 500));
        QCOMPARE(form_->Image1->geometry(), QRect(169, 0, 431, 500));
        QCOMPARE(form_->Button1->geometry(), QRect(8, 584, 75, 25));
        form_->SetClientSize(100, 300);
        QCOMPARE(form_->GroupBox1->geometry(), QRect(0, 0, 169, 300));
        QCOMPARE(form_->Image1->size(), QSize(0, 300));
    }

    void initialContents()
    {
        QCOMPARE(form_->GroupBox1->Caption(), QStringLiteral("Ustawienia"));
        QCOMPARE(form_->Button1->Caption(), QStringLiteral("Generuj"));
        QCOMPARE(form_->Button2->Caption(), QStringLiteral("Drukuj"));
        QCOMPARE(form_->SpinEdit1->Text(), QStringLiteral("45"));
        QCOMPARE(form_->SpinEdit2->Text(), QStringLiteral("1000"));
        QCOMPARE(form_->SpinEdit3->Text(), QStringLiteral("10"));
        QCOMPARE(form_->SpinEdit4->Text(), QStringLiteral("3"));
        QCOMPARE(form_->SpinEdit5->Text(), QStringLiteral("0"));
        for (TSpinEdit* edit : {form_->SpinEdit1, form_->SpinEdit2, form_->SpinEdit3, form_->SpinEdit4}) {
            QCOMPARE(edit->MinValue, 0);
            QCOMPARE(edit->MaxValue, 0);
            QCOMPARE(edit->Increment, 1);
        }
        QCOMPARE(form_->SpinEdit5->MinValue, 0);
        QCOMPARE(form_->SpinEdit5->MaxValue, 1000);
        QStringList entries;
        for (int i = 0; i < form_->ComboBox1->Items.Count(); ++i)
            entries.append(form_->ComboBox1->Items[i]);
        QCOMPARE(entries, (QStringList{"10", "50", "100", "150", "200", "500", "1000"}));
        QCOMPARE(form_->ComboBox1->ItemIndex(), 2);
        QCOMPARE(form_->ComboBox1->Text(), QStringLiteral("100"));
        QCOMPARE(form_->ComboBox1->maxVisibleItems(), 8);
        QCOMPARE(form_->Linie->Color, clBlack);
        QCOMPARE(form_->Tlo->Color, clWhite);
        QCOMPARE(form_->kolor_czcionki->Color, clBlack);
        QVERIFY(form_->Image1->Picture().Empty());
        QVERIFY(form_->Image1->Center && form_->Image1->Proportional && !form_->Image1->Stretch);
        for (TPanel* panel : {form_->Panel1, form_->Panel2, form_->Panel3})
            QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
    }

    // The window opens with the focus on "Generuj", and Tab goes round the
    // tab stops.
    void focusOrder()
    {
        showForm();
        QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("Button1"));
        const QStringList expected = {"SpinEdit1", "SpinEdit2", "ComboBox1", "SpinEdit3",
                                      "SpinEdit4", "Button2",   "SpinEdit5", "Button1"};
        QStringList visited;
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(nameOf(QApplication::focusWidget()));
        }
        QCOMPARE(visited, expected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("SpinEdit5"));
    }

    // ---------------------------------------------------------- settings mapping

    void settingsUntouched()
    {
        const renderer::Target target = form_->ReadTarget();
        QCOMPARE(target.heading, QStringLiteral("TARCZA STRZELECKA"));
        QCOMPARE(target.scoring, 100);
        QCOMPARE(target.step, 10);
        QCOMPARE(target.filledRings, 3);
        QCOMPARE(target.backgroundColour, TColor(0x00FFFFFF));
        QCOMPARE(target.lineColour, TColor(0));
        QCOMPARE(target.textColour, TColor(0));
        QCOMPARE(target.side, form_->SpinEdit2->Value());
        QCOMPARE(target.spacing, form_->SpinEdit1->Value());
        // Without a printer object the window keeps the default target whole.
        QCOMPARE(target, renderer::Target{});
        QCOMPARE(form_->ReadCopyCount(), 0);
    }

    void settingsComeFromTheirControls()
    {
        form_->SpinEdit1->setText(QStringLiteral("-12"));
        form_->SpinEdit2->setText(QStringLiteral("2480"));
        form_->SpinEdit3->setText(QString()); // emptied: Step 0
        form_->SpinEdit4->setText(QStringLiteral("abc"));
        form_->SpinEdit5->setText(QStringLiteral("7"));
        form_->ComboBox1->SetItemIndex(6);
        form_->Linie->Color = 0x000000FF;
        form_->Tlo->Color = 0x0000FF00;
        form_->kolor_czcionki->Color = 0x00FF0000;
        // The swatches are never read.
        form_->Panel1->SetColor(clWhite);
        const renderer::Target target = form_->ReadTarget();
        QCOMPARE(target.spacing, -12);
        QCOMPARE(target.side, 2480);
        QCOMPARE(target.step, 0);
        QCOMPARE(target.filledRings, 0);
        QCOMPARE(target.scoring, 1000);
        QCOMPARE(target.lineColour, TColor(0x000000FF));
        QCOMPARE(target.backgroundColour, TColor(0x0000FF00));
        QCOMPARE(target.textColour, TColor(0x00FF0000));
        QCOMPARE(form_->ReadCopyCount(), 7);
        // Reading changes no text.
        QCOMPARE(form_->SpinEdit4->Text(), QStringLiteral("abc"));
        QCOMPARE(form_->SpinEdit3->Text(), QString());
    }

    void orderOfReading()
    {
        QStringList read;
        form_->OnSettingRead = [&](QObject* source) {
            if (source == form_->Linie)
                read.append(QStringLiteral("Linie"));
            else if (source == form_->Tlo)
                read.append(QStringLiteral("Tlo"));
            else if (source == form_->kolor_czcionki)
                read.append(QStringLiteral("kolor_czcionki"));
            else
                read.append(source->objectName());
        };
        form_->ReadTarget();
        QCOMPARE(read, (QStringList{"SpinEdit3", "ComboBox1", "SpinEdit4", "Tlo", "Linie", "kolor_czcionki",
                                    "SpinEdit1", "SpinEdit2"}));
        // Without a selected scoring the reading stops at it.
        read.clear();
        form_->ComboBox1->SetItemIndex(-1);
        QVERIFY_THROWS_EXCEPTION(EConvertError, form_->ReadTarget());
        QCOMPARE(read, (QStringList{"SpinEdit3", "ComboBox1"}));
    }

    // What the user does to the scoring field, and what a command then reads.
    void scoringEdits_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("scoring"); // -1: the conversion error
        QTest::newRow("typing 7") << QList<int>{} << "7" << "7" << -1;
        QTest::newRow("backspace after 100") << QList<int>{Qt::Key_End, Qt::Key_Backspace} << "" << "10" << -1;
        QTest::newRow("stepping down") << QList<int>{Qt::Key_Down} << "" << "150" << 150;
        QTest::newRow("completing 5") << QList<int>{} << "5" << "50" << 50;
    }
    void scoringEdits()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, scoring);
        showForm();
        form_->ComboBox1->setFocus(Qt::TabFocusReason);
        for (int key : keys)
            QTest::keyClick(form_->ComboBox1, Qt::Key(key));
        QTest::keyClicks(form_->ComboBox1, typed);
        // "Generuj" takes the focus before its command reads the settings.
        std::optional<renderer::Target> target;
        QString error;
        form_->Button1->OnClick = [&](QObject*) {
            try {
                target = form_->ReadTarget();
            } catch (const EConvertError& failure) {
                error = failure.Message();
            }
        };
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(form_->ComboBox1->Text(), text);
        if (scoring < 0) {
            QVERIFY(!target);
            QCOMPARE(error, QStringLiteral("'' is not a valid integer value"));
        } else {
            QVERIFY(target);
            QCOMPARE(target->scoring, scoring);
        }
    }

    void choosing1000FromTheList()
    {
        showForm();
        form_->ComboBox1->showPopup();
        QAbstractItemView* list = form_->ComboBox1->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        const QModelIndex entry = form_->ComboBox1->model()->index(6, 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
        QTRY_VERIFY(!list->window()->isVisible());
        QCOMPARE(form_->ReadTarget().scoring, 1000);
    }

    // Leaving a spin edit: only the copy count has limits.
    void leavingSpinEdits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::newRow("copies above 1000") << "SpinEdit5" << "5000" << "1000";
        QTest::newRow("copies negative") << "SpinEdit5" << "-3" << "0";
        QTest::newRow("spacing negative") << "SpinEdit1" << "-3" << "-3";
        QTest::newRow("side negative") << "SpinEdit2" << "-2480" << "-2480";
        QTest::newRow("step negative") << "SpinEdit3" << "-10" << "-10";
        QTest::newRow("filled rings negative") << "SpinEdit4" << "-1" << "-1";
        QTest::newRow("side large") << "SpinEdit2" << "50000" << "50000";
    }
    void leavingSpinEdits()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, left);
        showForm();
        auto* edit = qobject_cast<TSpinEdit*>(component(name));
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->Text(), typed);
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(!edit->hasFocus());
        QCOMPARE(edit->Text(), left);
    }

    void printSeesTheClampedCopyCount()
    {
        showForm();
        form_->SpinEdit5->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(form_->SpinEdit5, QStringLiteral("-3"));
        QString seen;
        form_->Button2->OnClick = [&](QObject*) {
            seen = form_->SpinEdit5->Text();
            QCOMPARE(form_->ReadCopyCount(), 0);
        };
        QTest::mouseClick(form_->Button2, Qt::LeftButton);
        QCOMPARE(seen, QStringLiteral("0"));
    }

    void spacingUpButton_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stepped");
        QTest::newRow("45") << "45" << "46";
        QTest::newRow("letters") << "abc" << "1";
    }
    void spacingUpButton()
    {
        QFETCH(QString, text);
        QFETCH(QString, stepped);
        showForm();
        form_->SpinEdit1->setText(text);
        QTest::mouseClick(form_->SpinEdit1->UpButton(), Qt::LeftButton);
        QCOMPARE(form_->SpinEdit1->Text(), stepped);
    }

    // ---------------------------------------------------------- colour choices

    void colourChoice_data()
    {
        QTest::addColumn<int>("swatch");
        QTest::addColumn<bool>("confirmed");
        for (int swatch = 1; swatch <= 3; ++swatch) {
            QTest::addRow("Panel%d OK", swatch) << swatch << true;
            QTest::addRow("Panel%d Cancel", swatch) << swatch << false;
        }
    }
    void colourChoice()
    {
        QFETCH(int, swatch);
        QFETCH(bool, confirmed);
        showForm();
        TPanel* panels[] = {form_->Panel1, form_->Panel2, form_->Panel3};
        TColorDialog* dialogs[] = {form_->Linie, form_->Tlo, form_->kolor_czcionki};
        TPanel* panel = panels[swatch - 1];
        TColorDialog* dialog = dialogs[swatch - 1];
        const TColor before = dialog->Color;
        panel->SetColor(before); // as the create handler leaves it
        QColor preselected;
        onColourDialog([&](QColorDialog& open) {
            preselected = open.currentColor();
            open.setCurrentColor(Qt::red);
            if (confirmed)
                open.accept();
            else
                open.reject();
        });
        QTest::mouseClick(panel, Qt::LeftButton);
        QCOMPARE(preselected, ToQColor(before));
        const TColor expected = confirmed ? TColor(0x000000FF) : before;
        QCOMPARE(dialog->Color, expected);
        QCOMPARE(panel->Color(), expected);
        const renderer::Target target = form_->ReadTarget();
        const TColor read[] = {target.lineColour, target.backgroundColour, target.textColour};
        QCOMPARE(read[swatch - 1], expected);
        // The other two are untouched.
        for (int other = 0; other < 3; ++other)
            if (other != swatch - 1)
                QCOMPARE(read[other], other == 1 ? clWhite : clBlack);
        QVERIFY(errors_.isEmpty());
    }

    // ---------------------------------------------------------- link

    void homePageLink_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("opened") << true;
        QTest::newRow("nothing handles web addresses") << false;
    }
    void homePageLink()
    {
        QFETCH(bool, opens);
        showForm();
        QList<QUrl> opened;
        SetUrlOpener([&](const QUrl& url) {
            opened.append(url);
            return opens;
        });
        QTest::mouseClick(form_->Label12, Qt::LeftButton);
        QCOMPARE(opened, QList<QUrl>{QUrl(mainwindow::HomePageAddress())});
        QCOMPARE(opened.front().host(), form_->Label12->Caption());
        QVERIFY(errors_.isEmpty());
        // The other credit lines are no links.
        QTest::mouseClick(form_->Label11, Qt::LeftButton);
        QCOMPARE(opened.size(), 1);
    }

    // The window binds the clicks of the two buttons, the three swatches and
    // the link, its create and close events, and nothing else.
    void eventBindings()
    {
        QVERIFY(form_->OnCreate && form_->OnClose);
        for (TButton* button : {form_->Button1, form_->Button2})
            QVERIFY(button->OnClick);
        for (TPanel* panel : {form_->Panel1, form_->Panel2, form_->Panel3})
            QVERIFY(panel->OnClick);
        QVERIFY(form_->Label12->OnClick);
        for (TLabel* label : {form_->Label1, form_->Label2, form_->Label3, form_->Label4, form_->Label5,
                              form_->Label6, form_->Label7, form_->Label8, form_->Label9, form_->Label10,
                              form_->Label11, form_->Label13, form_->Label14})
            QVERIFY2(!label->OnClick, qPrintable(label->objectName()));
        // A click on a swatch runs its own colour choice: the line colour's
        // dialog opens for Panel1 only.
        showForm();
        int opened = 0;
        onColourDialog([&](QColorDialog& open) {
            ++opened;
            open.setCurrentColor(QColor(0, 0, 255));
            open.accept();
        });
        QTest::mouseClick(form_->Panel1, Qt::LeftButton);
        QCOMPARE(opened, 1);
        QCOMPARE(form_->Linie->Color, TColor(0x00FF0000));
        QCOMPARE(form_->Tlo->Color, clWhite);
        QCOMPARE(form_->kolor_czcionki->Color, clBlack);
    }

    // Closing runs the close handler and cannot be refused.
    void closing()
    {
        showForm();
        int closedCalls = 0;
        TCloseAction closedWith = TCloseAction::caNone;
        form_->OnClosed = [&](TCloseAction action) {
            ++closedCalls;
            closedWith = action;
        };
        QVERIFY(form_->close());
        QCOMPARE(closedCalls, 1);
        QCOMPARE(closedWith, TCloseAction::caHide);
        QVERIFY(!form_->isVisible());
    }
};

QTEST_MAIN(MainFormTest)
#include "test_mainwindow.moc"
