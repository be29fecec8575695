// The sheet window in the user's language: its menus, buttons, labels and
// messages, its lengths' decimal separator and Qt's save dialog in it,
// Polish under the C and Polish locales and English under an English one.
// CTest runs it once a locale, with the language expected in
// TARCZA_EXPECTED_LANGUAGE ("pl" or "en"), in tarcza's folder, where the
// translations and the built-in faces lie.
#include "platform/base/translation.h"
#include "sheetwindow/face_chooser.h"
#include "sheetwindow/printing.h"
#include "sheetwindow/settings_panel.h"
#include "sheetwindow/sheet_preview.h"
#include "sheetwindow/sheet_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>
#include <optional>

using sheetwindow::SheetWindow;

namespace {

// True only when TARCZA_EXPECTED_LANGUAGE is exactly "en". Any other value, or none set, makes
// every check below expect Polish.
bool english() { return qEnvironmentVariable("TARCZA_EXPECTED_LANGUAGE") == u"en"; }

// The texts of a widget's buttons and labels, their shortcut marks left out.
QStringList textsOf(const QWidget& widget)
{
    // Buttons come before labels in the list. The callers only test whether a text is in it, so
    // the order is never relied on.
    QStringList texts;
    // findChildren searches all descendants, so buttons inside a dialog's inner widgets are
    // collected too. remove drops every "&", an escaped "&&" included.
    for (const QAbstractButton* button : widget.findChildren<QAbstractButton*>())
        texts << button->text().remove(QLatin1Char('&'));
    for (const QLabel* label : widget.findChildren<QLabel*>())
        texts << label->text().remove(QLatin1Char('&'));
    return texts;
}

// The label whose buddy is `field`, or null.
const QLabel* labelOf(const QWidget& panel, const QWidget* field)
{
    // Returns the first match in findChildren order.
    for (const QLabel* label : panel.findChildren<QLabel*>())
        if (label->buddy() == field)
            return label;
    return nullptr;
}

// Answers the next modal dialog, once it is there, with `answer`, then
// closes it.
void whenModal(std::function<void(QWidget*)> answer)
{
    // The timer has no parent and deletes itself once it has found a dialog. It must be started
    // before the call that opens the dialog, because that call blocks in the dialog's own event
    // loop, and the timer fires inside that loop.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        // activeModalWidget stays null until the dialog is shown, so the early ticks do nothing
        // and the timer keeps polling.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopping first means `answer` runs once, even if answering takes longer than one 10
            // ms tick.
            poll->stop();
            poll->deleteLater();
            // The guarded pointer becomes null if `answer` destroys the dialog, so the check below
            // never touches a freed widget.
            const QPointer<QWidget> asked = modal;
            answer(modal);
            // Rejecting ends the dialog's exec loop, so the blocked call (Print or Save) can
            // return. A dialog that `answer` already closed is left alone, and a modal widget that
            // is not a QDialog is not closed.
            if (auto* dialog = qobject_cast<QDialog*>(asked.data()); dialog && dialog->isVisible())
                dialog->reject();
        }
    });
    poll->start(10);
}

// The letter after a caption's "&" (lower case), or none.
std::optional<QChar> mnemonicOf(const QString& caption)
{
    // Stops one character short of the end: a trailing "&" has no letter after it and gives none.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        // "&&" stands for a literal ampersand, not a mark, and ++i skips its second character.
        // Example: "A&&B &c" skips the pair at index 1 and returns 'c' from index 5.
        if (caption[i + 1] != u'&')
            return caption[i + 1].toLower();
        ++i;
    }
    return std::nullopt;
}

} // namespace

// init and cleanup give each test function a new window and an empty settings folder, so nothing
// one test changes reaches the next.
class SheetWindowLanguageTest : public QObject {
    Q_OBJECT
    std::optional<QTemporaryDir> config_;
    // Destroyed in cleanup before config_, so the settings folder still exists while the window is
    // torn down.
    std::unique_ptr<SheetWindow> window_;

    // The text the window shows as the row names it.
    QString shown(const QByteArray& row) const
    {
        // `row` is the data tag of windowTexts. Each known tag reads one widget's text, and an
        // unknown tag gives a text that matches no expected value.
        const SheetWindow& w = *window_;
        // Looks a widget up by object name among all descendants. A missing widget turns into a
        // descriptive text, so the QCOMPARE failure names it.
        const auto named = [&](const char* name) { return w.findChild<QWidget*>(QLatin1String(name)); };
        const auto buttonNamed = [&](const char* name) {
            auto* button = qobject_cast<QAbstractButton*>(named(name));
            return button ? button->text() : QStringLiteral("(no button %1)").arg(QLatin1String(name));
        };
        const auto labelFor = [&](const QWidget& panel, const char* name) {
            const QLabel* label = labelOf(panel, named(name));
            return label ? label->text() : QStringLiteral("(no label for %1)").arg(QLatin1String(name));
        };
        // Top-level menus by position: 0 is file, 1 is view, 2 is help. An index out of range
        // gives an empty string.
        const auto menu = [&](int index) {
            const QList<QAction*> menus = w.menuBar()->actions();
            return index < menus.size() ? menus[index]->text() : QString();
        };
        const auto toolButton = [&](int index) {
            // The preview's tool buttons in findChildren order: fit is read as the first, true
            // size as the second.
            const QList<QToolButton*> buttons = w.Preview()->findChildren<QToolButton*>();
            return index < buttons.size() ? buttons[index]->text() : QString();
        };
        if (row == "title")
            return w.windowTitle();
        if (row == "file menu")
            return menu(0);
        if (row == "view menu")
            return menu(1);
        if (row == "help menu")
            return menu(2);
        if (row == "save entry")
            return w.SaveAction()->text();
        if (row == "print entry")
            return w.PrintAction()->text();
        if (row == "close entry")
            return w.CloseAction()->text();
        if (row == "fit entry")
            return w.FitAction()->text();
        if (row == "true size entry")
            return w.TrueSizeAction()->text();
        if (row == "manual entry")
            return w.ManualAction()->text();
        // The save action's tooltip, not its caption.
        if (row == "save tip")
            return w.SaveAction()->toolTip();
        if (row == "search label")
            return labelFor(*w.Chooser(), "faceSearch");
        if (row == "search placeholder")
            return w.Chooser()->SearchField()->placeholderText();
        if (row == "add face file")
            return w.Chooser()->AddFileButton()->text();
        if (row == "count label")
            return labelFor(*w.Settings(), "count");
        if (row == "calibre label")
            return labelFor(*w.Settings(), "calibre");
        if (row == "score boxes")
            return buttonNamed("scoreBoxes");
        if (row == "marks")
            return buttonNamed("marks");
        if (row == "printer label")
            return labelFor(*w.Printing(), "printer");
        if (row == "copies label")
            return labelFor(*w.Printing(), "copies");
        if (row == "print button")
            return buttonNamed("print");
        if (row == "calibrate button")
            return buttonNamed("calibrate");
        if (row == "fit button")
            return toolButton(0);
        if (row == "true size button")
            return toolButton(1);
        return QStringLiteral("(no such text)");
    }

private slots:
    // Runs once, before every other test function.
    void initTestCase()
    {
        // The translation is there to be chosen: Polish is not for want of it.
        QVERIFY(QFile::exists(QStringLiteral("translations/rysownik-tarcz_en.qm")));
        // Under the English locale the texts must be translated. Under the C and Polish locales
        // they must not be, even though the .qm file checked above exists.
        QCOMPARE(platform::TextsTranslated(), english());
    }

    void init()
    {
        // What the window remembers goes to a folder of the test's own.
        config_.emplace();
        QVERIFY(config_->isValid());
        // Set before the window is built, so any settings it reads or writes use this test's empty
        // folder.
        qputenv("XDG_CONFIG_HOME", config_->path().toUtf8());
        window_ = std::make_unique<SheetWindow>();
        window_->show();
        // Waits until the window is mapped. qWait(0) then handles the events queued while it was
        // shown.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QTest::qWait(0);
    }
    void cleanup()
    {
        // The window is reset before its settings folder; this order must be kept.
        window_.reset();
        config_.reset();
    }

    // Each row's tag is also the key that shown() looks up. There is one column per language.
    void windowTexts_data()
    {
        QTest::addColumn<QString>("polish");
        QTest::addColumn<QString>("english");
        QTest::newRow("title") << QStringLiteral("Arkusz tarcz") << QStringLiteral("Target sheet");
        QTest::newRow("file menu") << QStringLiteral("&Plik") << QStringLiteral("&File");
        QTest::newRow("view menu") << QStringLiteral("&Widok") << QStringLiteral("&View");
        QTest::newRow("help menu") << QStringLiteral("Pomo&c") << QStringLiteral("&Help");
        QTest::newRow("save entry") << QStringLiteral("&Zapisz…") << QStringLiteral("&Save…");
        QTest::newRow("print entry") << QStringLiteral("&Drukuj…") << QStringLiteral("&Print…");
        QTest::newRow("close entry") << QStringLiteral("Za&mknij") << QStringLiteral("&Close");
        // The tab separates an entry's text from its shortcut, as Qt lays out menu entries.
        QTest::newRow("fit entry") << QStringLiteral("&Dopasuj\tCtrl+0") << QStringLiteral("&Fit\tCtrl+0");
        // Polish writes a space before "%" ("100 %"), English does not ("100%").
        QTest::newRow("true size entry") << QStringLiteral("&100 %\tCtrl+1") << QStringLiteral("&100%\tCtrl+1");
        QTest::newRow("manual entry") << QStringLiteral("&Podręcznik") << QStringLiteral("&Manual");
        QTest::newRow("save tip") << QStringLiteral("Zapisuje arkusz do pliku PDF, SVG albo PNG")
                                  << QStringLiteral("Saves the sheet to a PDF, SVG or PNG file");
        QTest::newRow("search label") << QStringLiteral("&Szukaj tarczy:") << QStringLiteral("&Search faces:");
        QTest::newRow("search placeholder") << QStringLiteral("nazwa, opis lub federacja, np. B-8")
                                            << QStringLiteral("name, description or federation, e.g. B-8");
        QTest::newRow("add face file") << QStringLiteral("&Dodaj plik tarczy…") << QStringLiteral("&Add face file…");
        QTest::newRow("count label") << QStringLiteral("&Liczba tarcz:") << QStringLiteral("&Number of faces:");
        QTest::newRow("calibre label") << QStringLiteral("&Kaliber:") << QStringLiteral("&Calibre:");
        QTest::newRow("score boxes") << QStringLiteral("P&ola na wynik") << QStringLiteral("Score bo&xes");
        QTest::newRow("marks") << QStringLiteral("Pasek kontrolny i linia &marginesu")
                               << QStringLiteral("Check bar and &margin line");
        QTest::newRow("printer label") << QStringLiteral("Dr&ukarka:") << QStringLiteral("P&rinter:");
        QTest::newRow("copies label") << QStringLiteral("Ko&pie:") << QStringLiteral("C&opies:");
        QTest::newRow("print button") << QStringLiteral("&Drukuj") << QStringLiteral("&Print");
        QTest::newRow("calibrate button")
            << QStringLiteral("&Kalibracja drukarki…") << QStringLiteral("&Calibrate printer…");
        QTest::newRow("fit button") << QStringLiteral("Dopasu&j") << QStringLiteral("Fi&t");
        QTest::newRow("true size button") << QStringLiteral("&100 %") << QStringLiteral("&100%");
    }
    void windowTexts()
    {
        QFETCH(QString, polish);
        QFETCH(QString, english);
        // Inside this function `english` names the fetched column, so the global helper is reached
        // as ::english().
        QCOMPARE(shown(QTest::currentDataTag()), ::english() ? english : polish);
    }

    // No Polish word is left among what the window shows in English, and
    // no English one among the Polish texts: every caption, tip and
    // placeholder of every widget of the window, and its menus' entries.
    void noTextOfTheOtherLanguage()
    {
        QStringList texts;
        // Every descendant widget takes part, hidden ones too. An empty tooltip adds an empty
        // string, which contains no word.
        for (const QWidget* widget : window_->findChildren<QWidget*>()) {
            texts << widget->toolTip();
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                texts << button->text();
            if (const auto* label = qobject_cast<const QLabel*>(widget))
                texts << label->text();
            if (const auto* group = qobject_cast<const QGroupBox*>(widget))
                texts << group->title();
            if (const auto* field = qobject_cast<const QLineEdit*>(widget))
                texts << field->placeholderText();
        }
        // A QAction is not a widget, so the loop above never reaches menu captions, entries or
        // their tips; they are collected here.
        for (const QAction* menu : window_->menuBar()->actions()) {
            texts << menu->text();
            if (menu->menu())
                for (const QAction* entry : menu->menu()->actions())
                    texts << entry->text() << entry->toolTip();
        }
        // Words of one language only; the faces' titles (their own
        // translations) and the printers' names are not among the texts.
        const QStringList polishWords = {QStringLiteral("arkusz"), QStringLiteral("tarcz"),  QStringLiteral("drukark"),
                                         QStringLiteral("papier"), QStringLiteral("korekt"), QStringLiteral("zapisz")};
        // These are stems, matched as lower-case substrings. "tarcz" catches "tarcza" and
        // "tarczy"; "face" catches "faces".
        const QStringList englishWords = {QStringLiteral("sheet"),      QStringLiteral("face"),
                                          QStringLiteral("printer"),    QStringLiteral("paper"),
                                          QStringLiteral("correction"), QStringLiteral("save")};
        const QStringList& foreign = english() ? polishWords : englishWords;
        const QStringList& own = english() ? englishWords : polishWords;
        int ownFound = 0;
        for (const QString& text : texts) {
            const QString lower = text.toLower();
            // Any foreign stem in any text fails the test, with that text as the message.
            for (const QString& word : foreign)
                QVERIFY2(!lower.contains(word), qPrintable(text));
            // Polish letters in an English text are a Polish word left.
            if (english())
                for (const QChar letter : QStringLiteral("ąćęłńóśźż"))
                    QVERIFY2(!lower.contains(letter), qPrintable(text));
            // Counts one hit for each own stem a text contains. A text holding two stems counts
            // twice.
            for (const QString& word : own)
                ownFound += lower.contains(word) ? 1 : 0;
        }
        // The texts looked at are the window's own: its words are there.
        QVERIFY2(ownFound > 20, qPrintable(texts.join(QStringLiteral(" | "))));
    }

    // Within each panel and each menu, a letter marks one control only.
    void mnemonicsUnique()
    {
        // A label's mnemonic works only through its buddy, so only labels with a buddy count.
        // Every button counts.
        const auto captions = [](const QWidget& panel) {
            QStringList list;
            for (const QAbstractButton* button : panel.findChildren<QAbstractButton*>())
                list << button->text();
            for (const QLabel* label : panel.findChildren<QLabel*>())
                if (label->buddy())
                    list << label->text();
            return list;
        };
        // One group for each panel. Each menu and the menu bar itself are added after these.
        std::vector<std::pair<QString, QStringList>> groups = {
            {QStringLiteral("chooser"), captions(*window_->Chooser())},
            {QStringLiteral("settings"), captions(*window_->Settings())},
            {QStringLiteral("printing"), captions(*window_->Printing())},
            {QStringLiteral("preview"), captions(*window_->Preview())}};
        QStringList bar;
        for (const QAction* menu : window_->menuBar()->actions()) {
            bar << menu->text();
            QStringList entries;
            for (const QAction* entry : menu->menu()->actions())
                entries << entry->text();
            // Each menu's entries form a group named by the menu's caption.
            groups.emplace_back(menu->text(), entries);
        }
        // The bar's top-level captions form their own group, since Alt plus a letter chooses among
        // the menus.
        groups.emplace_back(QStringLiteral("menu bar"), bar);
        for (const auto& [group, list] : groups) {
            // An empty group fails, so a panel or menu whose captions were not found cannot pass
            // without being checked.
            QVERIFY2(!list.isEmpty(), qPrintable(group));
            // Holds the letters already taken in this group. Example: in the file menu "&Zapisz…"
            // takes 'z' and "Za&mknij" takes 'm', so both pass; a second "&Z…" entry would fail.
            QString letters;
            for (const QString& caption : list) {
                const std::optional<QChar> letter = mnemonicOf(caption);
                if (!letter)
                    continue;
                QVERIFY2(!letters.contains(*letter),
                         qPrintable(QStringLiteral("%1: %2 in %3").arg(group, caption, list.join(u','))));
                letters += *letter;
            }
        }
    }

    // Lengths are shown and typed with the language's decimal separator,
    // in the fields and in the list of faces alike, where the built-in
    // faces' titles are in the language too.
    void lengthsInTheLanguage()
    {
        auto* reduce = window_->findChild<QAbstractButton*>(QStringLiteral("reduce"));
        auto* calibre = window_->findChild<QDoubleSpinBox*>(QStringLiteral("calibre"));
        QVERIFY(reduce && calibre);
        // Checking "reduce" is what enables the calibre field, and the next line verifies that it
        // did.
        reduce->setChecked(true);
        QVERIFY(calibre->isEnabled());
        calibre->setValue(4.5);
        // The field shows two decimals, the locale's separator and the " mm" suffix.
        QCOMPARE(calibre->text(), english() ? QStringLiteral("4.50 mm") : QStringLiteral("4,50 mm"));
        // What is typed is read in the language too.
        calibre->setFocus();
        // Selecting all makes the typed keys replace the value instead of adding to it.
        calibre->selectAll();
        QTest::keyClicks(calibre, english() ? QStringLiteral("5.6") : QStringLiteral("5,6"));
        // Return commits the typed text, so value() reflects what was typed.
        QTest::keyClick(calibre, Qt::Key_Return);
        // QCOMPARE on doubles compares fuzzily, so the 5.6 parsed from the text counts as equal.
        QCOMPARE(calibre->value(), 5.6);

        // Each item has two lines: the title with the face's id in parentheses, then its sizes.
        QListWidget* list = window_->Chooser()->List();
        QString rifle;
        // The id is the same in both languages, so it finds the row in either. With several
        // matches the last one wins; with none, rifle stays empty and the comparison fails.
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->text().contains(QStringLiteral("(issf-10m-air-rifle)")))
                rifle = list->item(row)->text();
        QCOMPARE(rifle, english() ? QStringLiteral("ISSF, 10 m air rifle (issf-10m-air-rifle)\n"
                                                   "outer 45.5 mm · black 30.5 mm · ISSF Rule Book, Edition 2017")
                                  : QStringLiteral("ISSF, karabin pneumatyczny 10 m (issf-10m-air-rifle)\n"
                                                   "zewn. 45,5 mm · czerń 30,5 mm · ISSF Rule Book, Edition 2017"));
    }

    // A message: printing with no face chosen says why, in the language.
    void messageWithoutFace()
    {
        QLineEdit* search = window_->Chooser()->SearchField();
        search->setFocus();
        // "zzzz" is meant to match no face, which leaves the filtered list empty and no face
        // chosen.
        QTest::keyClicks(search, QStringLiteral("zzzz"));
        QString title, text;
        // Registered before Print, because Print blocks inside the message box's event loop.
        whenModal([&](QWidget* modal) {
            title = modal->windowTitle();
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                text = box->text();
        });
        // Returns once whenModal has rejected the message box.
        window_->Print();
        QCOMPARE(title, english() ? QStringLiteral("Sheet not printed") : QStringLiteral("Nie wydrukowano arkusza"));
        QCOMPARE(text, english() ? QStringLiteral("No face chosen: no face in the list matches the search.")
                                 : QStringLiteral("Nie wybrano tarczy: żadna tarcza z listy nie pasuje do "
                                                  "wyszukiwania."));
    }

    // The save dialog: the window's texts in it, and Qt's own in the
    // language as well.
    void saveDialog()
    {
        QString title;
        QStringList texts, filters;
        whenModal([&](QWidget* modal) {
            title = modal->windowTitle();
            texts = textsOf(*modal);
            if (auto* dialog = qobject_cast<QFileDialog*>(modal))
                filters = dialog->nameFilters();
        });
        // Opens the file dialog modally. The texts are captured while it is open, and then it is
        // rejected.
        window_->Save();
        QCOMPARE(title, english() ? QStringLiteral("Save sheet") : QStringLiteral("Zapisz arkusz"));
        const QStringList englishFilters = {QStringLiteral("PDF document (*.pdf)"),
                                            QStringLiteral("SVG drawing (*.svg)"), QStringLiteral("PNG image (*.png)")};
        const QStringList polishFilters = {QStringLiteral("Dokument PDF (*.pdf)"),
                                           QStringLiteral("Rysunek SVG (*.svg)"), QStringLiteral("Obraz PNG (*.png)")};
        QCOMPARE(filters, english() ? englishFilters : polishFilters);
        // The resolution label comes from the window's own widget in the dialog. "Cancel" and
        // "File name:" are Qt's texts, which come out in the language only through the toolkit
        // translation installed in main.
        const QStringList wanted = english() ? QStringList{QStringLiteral("PNG resolution (dpi):"),
                                                           QStringLiteral("Cancel"), QStringLiteral("File name:")}
                                             : QStringList{QStringLiteral("Rozdzielczość PNG (dpi):"),
                                                           QStringLiteral("Anuluj"), QStringLiteral("Nazwa pliku:")};
        // Each wanted text must equal one whole collected text, with its "&" marks already
        // removed.
        for (const QString& text : wanted)
            QVERIFY2(texts.contains(text), qPrintable(texts.join(QStringLiteral(" | "))));
    }
};

int main(int argc, char** argv)
{
    // The application object must exist before translators are installed and any widget is built.
    QApplication application(argc, argv);
    // As the program starts: Qt's own texts in the program's language.
    platform::InstallToolkitTranslation();
    SheetWindowLanguageTest test;
    // qExec runs initTestCase first, then each test slot wrapped in init and cleanup. argc and
    // argv carry QTest's options, such as choosing a single test function.
    return QTest::qExec(&test, argc, argv);
}

#include "test_sheet_window_language.moc"
