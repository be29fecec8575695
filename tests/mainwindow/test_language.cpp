// The window in the user's language, started as the program starts it (the
// platform's module makes the application object): the window's own texts
// and Qt's save and colour dialogs, Polish under the C and Polish locales
// and English under an English one. CTest runs it once a locale, with the
// language expected in TARCZA_EXPECTED_LANGUAGE ("pl" or "en"), in the
// window program's folder, where its translations lie.
#include "mainwindow/mainwindow.h"
#include "mainwindow/texts.h"

#include "platform/base/translation.h"
#include "platform/widgets/application.h"
#include "platform/widgets/dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "tests/support/window.h"

#include <functional>
#include <memory>
#include <optional>

namespace {

bool english() { return qEnvironmentVariable("TARCZA_EXPECTED_LANGUAGE") == u"en"; }

// The texts of a dialog's buttons and labels, their shortcut marks left out.
QStringList textsOf(const QWidget& dialog)
{
    QStringList texts;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text().remove(QLatin1Char('&'));
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text().remove(QLatin1Char('&'));
    return texts;
}

// Runs `look` on the modal dialog of class T once it is open, then closes
// it; gives up after a few seconds.
template <class T>
void onDialog(std::function<void(T&)> look, int attempts = 300)
{
    QTimer::singleShot(10, [look = std::move(look), attempts] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            look(*dialog);
            dialog->reject();
            return;
        }
        if (attempts > 0)
            onDialog<T>(look, attempts - 1);
    });
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<mainwindow::MainWindow> window_;
    std::optional<testsupport::RecordedErrors> errors_;

    // Every text the window shows, by the row's name, in its language.
    QString shown(const QByteArray& row) const
    {
        const mainwindow::MainWindow& w = *window_;
        if (row == "title")
            return w.Caption();
        if (row == "settings")
            return w.SettingsGroup->Caption();
        if (row == "spacing")
            return w.SpacingLabel->Caption();
        if (row == "side")
            return w.SideLabel->Caption();
        if (row == "printer resolution")
            return w.PrinterResolutionLabel->Caption();
        if (row == "page size")
            return w.PageSizeValue->Caption();
        if (row == "scoring")
            return w.ScoringLabel->Caption();
        if (row == "step")
            return w.StepLabel->Caption();
        if (row == "filled rings")
            return w.FilledRingsLabel->Caption();
        if (row == "line colour")
            return w.LineColourLabel->Caption();
        if (row == "background colour")
            return w.BackgroundColourLabel->Caption();
        if (row == "text colour")
            return w.TextColourLabel->Caption();
        if (row == "copies")
            return w.CopiesLabel->Caption();
        if (row == "generate")
            return w.GenerateButton->Caption();
        if (row == "print")
            return w.PrintButton->Caption();
        if (row == "author")
            return w.AuthorCreditLabel->Caption();
        if (row == "contact")
            return w.ContactCreditLabel->Caption();
        if (row == "save entry")
            return w.SaveItem->Caption();
        if (row == "save dialog")
            return mainwindow::SaveDialogTitle();
        if (row == "png type")
            return mainwindow::PngFileType();
        if (row == "pdf type")
            return mainwindow::PdfFileType();
        if (row == "proposed file")
            return mainwindow::ProposedFileName();
        if (row == "save error")
            return mainwindow::SaveErrorCaption();
        if (row == "print error")
            return mainwindow::PrintErrorCaption();
        if (row == "job")
            return mainwindow::JobTitle(1);
        return QStringLiteral("(no such text)");
    }

private slots:
    void initTestCase()
    {
        // The translation is there to be chosen: Polish is not for want of it.
        QVERIFY(QFile::exists(QStringLiteral("translations/rysownik-tarcz_en.qm")));
        QCOMPARE(platform::TextsTranslated(), english());
    }

    void init()
    {
        errors_.emplace();
        window_ = std::make_unique<mainwindow::MainWindow>();
        mainwindow::TheWindow = window_.get();
        window_->DoCreate();
    }
    void cleanup()
    {
        mainwindow::TheWindow = nullptr;
        window_.reset();
        errors_.reset();
    }

    // The window's texts in the language; its title is the program's and
    // the print job's name goes with the printed target: both stay as they are.
    void windowTexts_data()
    {
        QTest::addColumn<QString>("polish");
        QTest::addColumn<QString>("english");
        QTest::newRow("title") << QStringLiteral("Brovik - rysownik tarcz")
                               << QStringLiteral("Brovik - rysownik tarcz");
        QTest::newRow("settings") << QStringLiteral("Ustawienia") << QStringLiteral("Settings");
        QTest::newRow("spacing") << QStringLiteral("Odstęp pomiędzy liniami:")
                                 << QStringLiteral("Spacing between lines:");
        QTest::newRow("side") << QStringLiteral("Bok:") << QStringLiteral("Side:");
        QTest::newRow("printer resolution")
            << QStringLiteral("Rozdzielczość drukarki:") << QStringLiteral("Printer resolution:");
        QTest::newRow("page size") << QStringLiteral("<brak danych>") << QStringLiteral("<no data>");
        QTest::newRow("scoring") << QStringLiteral("Punktacja:") << QStringLiteral("Scoring:");
        QTest::newRow("step") << QStringLiteral("Skok:") << QStringLiteral("Step:");
        QTest::newRow("filled rings") << QStringLiteral("Rozmiar pola zapełnionego:")
                                      << QStringLiteral("Size of the filled field:");
        QTest::newRow("line colour") << QStringLiteral("Kolor linii:") << QStringLiteral("Line colour:");
        QTest::newRow("background colour") << QStringLiteral("Kolor tła:") << QStringLiteral("Background colour:");
        QTest::newRow("text colour") << QStringLiteral("Kolor czcionki:") << QStringLiteral("Text colour:");
        QTest::newRow("copies") << QStringLiteral("Liczba kopii") << QStringLiteral("Number of copies");
        QTest::newRow("generate") << QStringLiteral("Generuj") << QStringLiteral("Generate");
        QTest::newRow("print") << QStringLiteral("Drukuj") << QStringLiteral("Print");
        QTest::newRow("author") << QStringLiteral("Rysownik tarcz strzeleckich")
                                << QStringLiteral("Shooting target drawer");
        QTest::newRow("contact") << QStringLiteral("Pisz: tarcze@example.org")
                                 << QStringLiteral("Mail: tarcze@example.org");
        QTest::newRow("save entry") << QStringLiteral("Zapisz jako…") << QStringLiteral("Save as…");
        QTest::newRow("save dialog") << QStringLiteral("Zapisz tarczę jako") << QStringLiteral("Save the target as");
        QTest::newRow("png type") << QStringLiteral("Obraz PNG") << QStringLiteral("PNG image");
        QTest::newRow("pdf type") << QStringLiteral("Dokument PDF") << QStringLiteral("PDF document");
        QTest::newRow("proposed file") << QStringLiteral("tarcza.png") << QStringLiteral("target.png");
        QTest::newRow("save error") << QStringLiteral("Wystąpił błąd przy próbie zapisu")
                                    << QStringLiteral("An error occurred while saving");
        QTest::newRow("print error") << QStringLiteral("Wystąpił błąd przy próbie drukowania")
                                     << QStringLiteral("An error occurred while printing");
        QTest::newRow("job") << QStringLiteral("Tarcza strzelecka x2") << QStringLiteral("Tarcza strzelecka x2");
    }
    void windowTexts()
    {
        QFETCH(QString, polish);
        QFETCH(QString, english);
        QCOMPARE(shown(QTest::currentDataTag()), ::english() ? english : polish);
    }

    // In either language the settings column holds its captions whole.
    void captionsFitTheColumn()
    {
        const QWidget* group = window_->SettingsGroup;
        for (const QLabel* label : group->findChildren<QLabel*>())
            QVERIFY2(label->geometry().right() < group->width() - 4, qPrintable(label->text()));
    }

    // The save dialog, Qt's own: its buttons and labels speak the language.
    void saveDialog()
    {
        QStringList texts;
        QString title;
        onDialog<QFileDialog>([&](QFileDialog& dialog) {
            texts = textsOf(dialog);
            title = dialog.windowTitle();
        });
        platform::TSaveDialog dialog(window_.get());
        dialog.Title = mainwindow::SaveDialogTitle();
        dialog.Filter = mainwindow::PngFileType() + QStringLiteral("|*.png");
        QVERIFY(!dialog.Execute());
        QCOMPARE(title, mainwindow::SaveDialogTitle());
        const QStringList wanted =
            english()
                ? QStringList{QStringLiteral("Cancel"), QStringLiteral("File name:"), QStringLiteral("Look in:")}
                : QStringList{QStringLiteral("Anuluj"), QStringLiteral("Nazwa pliku:"), QStringLiteral("Szukaj w:")};
        for (const QString& text : wanted)
            QVERIFY2(texts.contains(text), qPrintable(texts.join(QStringLiteral(" | "))));
    }

    // The colour chooser, Qt's own, likewise.
    void colourDialog()
    {
        QStringList texts;
        QString title;
        onDialog<QColorDialog>([&](QColorDialog& dialog) {
            texts = textsOf(dialog);
            title = dialog.windowTitle();
        });
        platform::TColorDialog dialog(window_.get());
        QVERIFY(!dialog.Execute());
        QCOMPARE(title, english() ? QStringLiteral("Select Color") : QStringLiteral("Wybierz kolor"));
        const QStringList wanted =
            english() ? QStringList{QStringLiteral("Cancel"), QStringLiteral("Pick Screen Color")}
                      : QStringList{QStringLiteral("Anuluj"), QStringLiteral("Wybierz kolor z ekranu")};
        for (const QString& text : wanted)
            QVERIFY2(texts.contains(text), qPrintable(texts.join(QStringLiteral(" | "))));
    }
};

int main(int argc, char** argv)
{
    // As the program starts: the platform's module makes the application
    // object and puts Qt's translation in force.
    const platform::PlatformModule platformModule(argv[0]);
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_language.moc"
