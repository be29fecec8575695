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

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<mainwindow::MainWindow> window_;
    QStringList errors_;

    // The component of the given name, by the form's own members.
    QWidget* component(const QString& name) const
    {
        const mainwindow::MainWindow& f = *window_;
        const std::pair<const char*, QWidget*> all[] = {
            {"SettingsGroup", f.SettingsGroup}, {"GenerateButton", f.GenerateButton},     {"SpacingField", f.SpacingField},
            {"SpacingLabel", f.SpacingLabel},       {"SideField", f.SideField}, {"SideLabel", f.SideLabel},
            {"LineColourSwatch", f.LineColourSwatch},       {"LineColourLabel", f.LineColourLabel},       {"BackgroundColourSwatch", f.BackgroundColourSwatch},
            {"BackgroundColourLabel", f.BackgroundColourLabel},       {"ScoringLabel", f.ScoringLabel},       {"ScoringBox", f.ScoringBox},
            {"Preview", f.Preview},       {"StepLabel", f.StepLabel},       {"StepField", f.StepField},
            {"FilledRingsLabel", f.FilledRingsLabel},       {"FilledRingsField", f.FilledRingsField}, {"TextColourLabel", f.TextColourLabel},
            {"TextColourSwatch", f.TextColourSwatch},       {"PrintButton", f.PrintButton},     {"CopiesField", f.CopiesField},
            {"CopiesLabel", f.CopiesLabel},       {"AuthorCreditLabel", f.AuthorCreditLabel},     {"ContactCreditLabel", f.ContactCreditLabel},
            {"HomePageLink", f.HomePageLink},     {"PrinterResolutionLabel", f.PrinterResolutionLabel},     {"PageSizeValue", f.PageSizeValue},
        };
        for (const auto& [componentName, widget] : all)
            if (name == QLatin1String(componentName))
                return widget;
        return nullptr;
    }

    void nameComponents()
    {
        for (const char* name : {"SettingsGroup", "GenerateButton",   "SpacingField", "SpacingLabel",    "SideField", "SideLabel",
                                 "LineColourSwatch",    "LineColourLabel",    "BackgroundColourSwatch",    "BackgroundColourLabel",    "ScoringLabel",    "ScoringBox",
                                 "Preview",    "StepLabel",    "StepField", "FilledRingsLabel",    "FilledRingsField", "TextColourLabel",
                                 "TextColourSwatch",    "PrintButton",   "CopiesField", "CopiesLabel",    "AuthorCreditLabel",   "ContactCreditLabel",
                                 "HomePageLink",   "PrinterResolutionLabel",   "PageSizeValue"}) {
            QWidget* widget = component(QLatin1String(name));
            QVERIFY2(widget != nullptr, name);
            widget->setObjectName(QLatin1String(name));
        }
    }

    void showForm()
    {
        window_->show();
        QApplication::setActiveWindow(window_.get());
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

private slots:
    void init()
    {
        errors_.clear();
        SetExceptionHandler([this](const Exception& error) { errors_.append(error.Message()); });
        window_ = std::make_unique<mainwindow::MainWindow>();
        mainwindow::TheWindow = window_.get();
        window_->DoCreate();
        nameComponents();
    }
    void cleanup()
    {
        mainwindow::TheWindow = nullptr;
        window_.reset();
        SetExceptionHandler({});
        SetUrlOpener({});
    }

    // ---------------------------------------------------------- layout

    void window()
    {
        QCOMPARE(window_->Caption(), QStringLiteral("Brovik - rysownik tarcz"));
        QCOMPARE(QSize(window_->ClientWidth(), window_->ClientHeight()), QSize(872, 675));
        QCOMPARE(window_->pos(), QPoint(192, 114));
        QCOMPARE(window_->Color(), clBtnFace);
        QCOMPARE(window_->palette().color(QPalette::Window), ToQColor(clBtnFace));
        QCOMPARE(window_->Font().Name, QStringLiteral("MS Sans Serif"));
        QCOMPARE(window_->Font().Height, -11);
        QVERIFY(window_->windowFlags() & Qt::WindowMinMaxButtonsHint);
        QVERIFY(window_->isWindow());
        QVERIFY(window_->layout() == nullptr);
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("SettingsGroup") << "SettingsGroup" << QRect(0, 0, 169, 675);
        QTest::newRow("Preview") << "Preview" << QRect(169, 0, 703, 675);
        QTest::newRow("SpacingField") << "SpacingField" << QRect(32, 48, 121, 22);
        QTest::newRow("SideField") << "SideField" << QRect(32, 104, 121, 22);
        QTest::newRow("ScoringBox") << "ScoringBox" << QRect(32, 192, 121, 21);
        QTest::newRow("StepField") << "StepField" << QRect(32, 240, 121, 22);
        QTest::newRow("FilledRingsField") << "FilledRingsField" << QRect(32, 288, 121, 22);
        QTest::newRow("LineColourSwatch") << "LineColourSwatch" << QRect(32, 336, 121, 41);
        QTest::newRow("BackgroundColourSwatch") << "BackgroundColourSwatch" << QRect(32, 408, 121, 41);
        QTest::newRow("TextColourSwatch") << "TextColourSwatch" << QRect(32, 480, 121, 41);
        QTest::newRow("CopiesField") << "CopiesField" << QRect(32, 552, 121, 22);
        QTest::newRow("GenerateButton") << "GenerateButton" << QRect(8, 584, 75, 25);
        QTest::newRow("PrintButton") << "PrintButton" << QRect(88, 584, 75, 25);
    }
    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, placed);
        if (window_->logicalDpiY() != 96)
            QSKIP("the layout is checked at 96 dpi");
        showForm();
        QWidget* widget = component(name);
        QCOMPARE(widget->geometry(), placed);
        if (name != QLatin1String("SettingsGroup") && name != QLatin1String("Preview"))
            QCOMPARE(widget->parentWidget(), window_->SettingsGroup);
    }

    // Labels keep their places and size themselves to their text.
    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("caption");
        using namespace mainwindow;
        QTest::newRow("SpacingLabel") << "SpacingLabel" << QPoint(16, 24) << "Odstęp pomiędzy liniami:";
        QTest::newRow("SideLabel") << "SideLabel" << QPoint(16, 88) << "Bok:";
        QTest::newRow("PrinterResolutionLabel") << "PrinterResolutionLabel" << QPoint(16, 136) << "Rozdzielczość drukarki:";
        QTest::newRow("PageSizeValue") << "PageSizeValue" << QPoint(32, 152) << "<brak danych>";
        QTest::newRow("ScoringLabel") << "ScoringLabel" << QPoint(16, 176) << "Punktacja:";
        QTest::newRow("StepLabel") << "StepLabel" << QPoint(16, 224) << "Skok:";
        QTest::newRow("FilledRingsLabel") << "FilledRingsLabel" << QPoint(16, 272) << "Rozmiar pola zapełnionego:";
        QTest::newRow("LineColourLabel") << "LineColourLabel" << QPoint(16, 320) << "Kolor linii:";
        QTest::newRow("BackgroundColourLabel") << "BackgroundColourLabel" << QPoint(16, 392) << "Kolor tła:";
        QTest::newRow("TextColourLabel") << "TextColourLabel" << QPoint(16, 464) << "Kolor czcionki:";
        QTest::newRow("CopiesLabel") << "CopiesLabel" << QPoint(16, 536) << "Liczba kopii";
        QTest::newRow("AuthorCreditLabel") << "AuthorCreditLabel" << QPoint(8, 624) << CreditAuthor();
        QTest::newRow("ContactCreditLabel") << "ContactCreditLabel" << QPoint(8, 640) << CreditContact();
        QTest::newRow("HomePageLink") << "HomePageLink" << QPoint(8, 656) << QUrl(HomePageAddress()).host();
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
        for (TLabel* label : {window_->AuthorCreditLabel, window_->ContactCreditLabel, window_->HomePageLink})
            QVERIFY2(label->geometry().right() < window_->SettingsGroup->width() - 4, qPrintable(label->Caption()));
    }

    void linkLabelFont()
    {
        const TLabel* link = window_->HomePageLink;
        QVERIFY(link->font().underline());
        QVERIFY(!window_->ContactCreditLabel->font().underline());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(window_->ContactCreditLabel->palette().color(QPalette::WindowText), ToQColor(clWindowText));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }

    void resizing()
    {
        showForm();
        window_->SetClientSize(600, 500);
        QCOMPARE(window_->SettingsGroup->geometry(), QRect(0, 0, 169, 500));
        QCOMPARE(window_->Preview->geometry(), QRect(169, 0, 431, 500));
        QCOMPARE(window_->GenerateButton->geometry(), QRect(8, 584, 75, 25));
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
        for (TSpinEdit* edit : {window_->SpacingField, window_->SideField, window_->StepField, window_->FilledRingsField}) {
            QCOMPARE(edit->MinValue, 0);
            QCOMPARE(edit->MaxValue, 0);
            QCOMPARE(edit->Increment, 1);
        }
        QCOMPARE(window_->CopiesField->MinValue, 0);
        QCOMPARE(window_->CopiesField->MaxValue, 1000);
        QStringList entries;
        for (int i = 0; i < window_->ScoringBox->Items.Count(); ++i)
            entries.append(window_->ScoringBox->Items[i]);
        QCOMPARE(entries, (QStringList{"10", "50", "100", "150", "200", "500", "1000"}));
        QCOMPARE(window_->ScoringBox->ItemIndex(), 2);
        QCOMPARE(window_->ScoringBox->Text(), QStringLiteral("100"));
        QCOMPARE(window_->ScoringBox->maxVisibleItems(), 8);
        QCOMPARE(window_->LineColourDialog->Color, clBlack);
        QCOMPARE(window_->BackgroundColourDialog->Color, clWhite);
        QCOMPARE(window_->TextColourDialog->Color, clBlack);
        QVERIFY(window_->Preview->Picture().Empty());
        QVERIFY(window_->Preview->Center && window_->Preview->Proportional && !window_->Preview->Stretch);
        for (TPanel* panel : {window_->LineColourSwatch, window_->BackgroundColourSwatch, window_->TextColourSwatch})
            QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
    }

    // The window opens with the focus on "Generuj", and Tab goes round the
    // tab stops.
    void focusOrder()
    {
        showForm();
        QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("GenerateButton"));
        const QStringList expected = {"SpacingField", "SideField", "ScoringBox", "StepField",
                                      "FilledRingsField", "PrintButton",   "CopiesField", "GenerateButton"};
        QStringList visited;
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(nameOf(QApplication::focusWidget()));
        }
        QCOMPARE(visited, expected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("CopiesField"));
    }

    // ---------------------------------------------------------- settings mapping

    void settingsUntouched()
    {
        const renderer::Target target = window_->ReadTarget();
        QCOMPARE(target.heading, QStringLiteral("TARCZA STRZELECKA"));
        QCOMPARE(target.scoring, 100);
        QCOMPARE(target.step, 10);
        QCOMPARE(target.filledRings, 3);
        QCOMPARE(target.backgroundColour, TColor(0x00FFFFFF));
        QCOMPARE(target.lineColour, TColor(0));
        QCOMPARE(target.textColour, TColor(0));
        QCOMPARE(target.side, window_->SideField->Value());
        QCOMPARE(target.spacing, window_->SpacingField->Value());
        // Without a printer object the window keeps the default target whole.
        QCOMPARE(target, renderer::Target{});
        QCOMPARE(window_->ReadCopyCount(), 0);
    }

    void settingsComeFromTheirControls()
    {
        window_->SpacingField->setText(QStringLiteral("-12"));
        window_->SideField->setText(QStringLiteral("2480"));
        window_->StepField->setText(QString()); // emptied: Step 0
        window_->FilledRingsField->setText(QStringLiteral("abc"));
        window_->CopiesField->setText(QStringLiteral("7"));
        window_->ScoringBox->SetItemIndex(6);
        window_->LineColourDialog->Color = 0x000000FF;
        window_->BackgroundColourDialog->Color = 0x0000FF00;
        window_->TextColourDialog->Color = 0x00FF0000;
        // The swatches are never read.
        window_->LineColourSwatch->SetColor(clWhite);
        const renderer::Target target = window_->ReadTarget();
        QCOMPARE(target.spacing, -12);
        QCOMPARE(target.side, 2480);
        QCOMPARE(target.step, 0);
        QCOMPARE(target.filledRings, 0);
        QCOMPARE(target.scoring, 1000);
        QCOMPARE(target.lineColour, TColor(0x000000FF));
        QCOMPARE(target.backgroundColour, TColor(0x0000FF00));
        QCOMPARE(target.textColour, TColor(0x00FF0000));
        QCOMPARE(window_->ReadCopyCount(), 7);
        // Reading changes no text.
        QCOMPARE(window_->FilledRingsField->Text(), QStringLiteral("abc"));
        QCOMPARE(window_->StepField->Text(), QString());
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
        window_->ScoringBox->setFocus(Qt::TabFocusReason);
        for (int key : keys)
            QTest::keyClick(window_->ScoringBox, Qt::Key(key));
        QTest::keyClicks(window_->ScoringBox, typed);
        // "Generuj" takes the focus before its command reads the settings.
        std::optional<renderer::Target> target;
        QString error;
        window_->GenerateButton->OnClick = [&](QObject*) {
            try {
                target = window_->ReadTarget();
            } catch (const EConvertError& failure) {
                error = failure.Message();
            }
        };
        QTest::mouseClick(window_->GenerateButton, Qt::LeftButton);
        QCOMPARE(window_->ScoringBox->Text(), text);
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
        window_->ScoringBox->showPopup();
        QAbstractItemView* list = window_->ScoringBox->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        const QModelIndex entry = window_->ScoringBox->model()->index(6, 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
        QTRY_VERIFY(!list->window()->isVisible());
        QCOMPARE(window_->ReadTarget().scoring, 1000);
    }

    // Leaving a spin edit: only the copy count has limits.
    void leavingSpinEdits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::newRow("copies above 1000") << "CopiesField" << "5000" << "1000";
        QTest::newRow("copies negative") << "CopiesField" << "-3" << "0";
        QTest::newRow("spacing negative") << "SpacingField" << "-3" << "-3";
        QTest::newRow("side negative") << "SideField" << "-2480" << "-2480";
        QTest::newRow("step negative") << "StepField" << "-10" << "-10";
        QTest::newRow("filled rings negative") << "FilledRingsField" << "-1" << "-1";
        QTest::newRow("side large") << "SideField" << "50000" << "50000";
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
        window_->CopiesField->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(window_->CopiesField, QStringLiteral("-3"));
        QString seen;
        window_->PrintButton->OnClick = [&](QObject*) {
            seen = window_->CopiesField->Text();
            QCOMPARE(window_->ReadCopyCount(), 0);
        };
        QTest::mouseClick(window_->PrintButton, Qt::LeftButton);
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
        window_->SpacingField->setText(text);
        QTest::mouseClick(window_->SpacingField->UpButton(), Qt::LeftButton);
        QCOMPARE(window_->SpacingField->Text(), stepped);
    }

    // ---------------------------------------------------------- colour choices

    void colourChoice_data()
    {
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
        TPanel* panels[] = {window_->LineColourSwatch, window_->BackgroundColourSwatch, window_->TextColourSwatch};
        TColorDialog* dialogs[] = {window_->LineColourDialog, window_->BackgroundColourDialog, window_->TextColourDialog};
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
        const renderer::Target target = window_->ReadTarget();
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
        QTest::mouseClick(window_->HomePageLink, Qt::LeftButton);
        QCOMPARE(opened, QList<QUrl>{QUrl(mainwindow::HomePageAddress())});
        QCOMPARE(opened.front().host(), window_->HomePageLink->Caption());
        QVERIFY(errors_.isEmpty());
        // The other credit lines are no links.
        QTest::mouseClick(window_->ContactCreditLabel, Qt::LeftButton);
        QCOMPARE(opened.size(), 1);
    }

    // The window binds the clicks of the two buttons, the three swatches and
    // the link, its create and close events, and nothing else.
    void eventBindings()
    {
        QVERIFY(window_->OnCreate && window_->OnClose);
        for (TButton* button : {window_->GenerateButton, window_->PrintButton})
            QVERIFY(button->OnClick);
        for (TPanel* panel : {window_->LineColourSwatch, window_->BackgroundColourSwatch, window_->TextColourSwatch})
            QVERIFY(panel->OnClick);
        QVERIFY(window_->HomePageLink->OnClick);
        for (TLabel* label : {window_->SpacingLabel, window_->SideLabel, window_->ScoringLabel, window_->LineColourLabel, window_->BackgroundColourLabel,
                              window_->StepLabel, window_->FilledRingsLabel, window_->TextColourLabel, window_->CopiesLabel, window_->AuthorCreditLabel,
                              window_->ContactCreditLabel, window_->PrinterResolutionLabel, window_->PageSizeValue})
            QVERIFY2(!label->OnClick, qPrintable(label->objectName()));
        // A click on a swatch runs its own colour choice: the line colour's
        // dialog opens for LineColourSwatch only.
        showForm();
        int opened = 0;
        onColourDialog([&](QColorDialog& open) {
            ++opened;
            open.setCurrentColor(QColor(0, 0, 255));
            open.accept();
        });
        QTest::mouseClick(window_->LineColourSwatch, Qt::LeftButton);
        QCOMPARE(opened, 1);
        QCOMPARE(window_->LineColourDialog->Color, TColor(0x00FF0000));
        QCOMPARE(window_->BackgroundColourDialog->Color, clWhite);
        QCOMPARE(window_->TextColourDialog->Color, clBlack);
    }

    // Closing runs the close handler and cannot be refused.
    void closing()
    {
        showForm();
        int closedCalls = 0;
        TCloseAction closedWith = TCloseAction::caNone;
        window_->OnClosed = [&](TCloseAction action) {
            ++closedCalls;
            closedWith = action;
        };
        QVERIFY(window_->close());
        QCOMPARE(closedCalls, 1);
        QCOMPARE(closedWith, TCloseAction::caHide);
        QVERIFY(!window_->isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "test_mainwindow.moc"
