// The face chooser over the built-in faces: the list grouped by federation,
// the search field's filter, Up, Down and Enter typed in it, the selection
// kept or moved as the filter changes, and a user's face file added or
// refused.
#include "sheetwindow/face_chooser.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using sheetwindow::FaceChooser;

namespace {

const QString issf = QStringLiteral("ISSF — International Shooting Sport Federation");
const QString nra = QStringLiteral("NRA — National Rifle Association of America");
const QString dsb = QStringLiteral("DSB — Deutscher Schützenbund");
const QString wa = QStringLiteral("WA — World Archery");
const QString userFiles = QStringLiteral("Pliki użytkownika");

// The list as shown: a group's heading as it reads, a face by the name that
// ends its first line.
QStringList Shown(const FaceChooser& chooser)
{
    static const QRegularExpression name(QStringLiteral("\\(([a-z0-9-]+)\\)\n"));
    QStringList rows;
    const QListWidget* list = chooser.List();
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* item = list->item(row);
        if (item->isHidden())
            continue;
        const QRegularExpressionMatch match = name.match(item->text());
        rows << (match.hasMatch() ? match.captured(1) : item->text());
    }
    return rows;
}

QListWidgetItem* ItemOf(const FaceChooser& chooser, const QString& name)
{
    const QListWidget* list = chooser.List();
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text().contains(QStringLiteral("(%1)\n").arg(name)))
            return list->item(row);
    return nullptr;
}

bool WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A small valid face of no federation.
const QByteArray ownFace = R"({"name": "moja-tarcza", "title": "Moja tarcza klubowa", "source": "klub",
  "lineWidth": 0.2, "labelSize": 1, "black": 12, "numbered": [],
  "zones": [{"points": 10, "diameter": 10}, {"points": 9, "diameter": 20}]})";

} // namespace

class FaceChooserTest : public QObject {
    Q_OBJECT

    std::optional<renderer::FaceCatalogue> catalogue_;
    std::unique_ptr<FaceChooser> chooser_;

private slots:
    void initTestCase()
    {
        platform::Result<renderer::FaceCatalogue> catalogue =
            renderer::FaceCatalogue::Read(renderer::DefaultFaceFolders());
        QVERIFY2(catalogue, qPrintable(catalogue ? QString() : catalogue.Error()));
        catalogue_ = std::move(*catalogue);
    }
    void init()
    {
        chooser_ = std::make_unique<FaceChooser>();
        chooser_->SetFaces(*catalogue_);
        chooser_->resize(400, 600);
        chooser_->show();
        QVERIFY(QTest::qWaitForWindowExposed(chooser_.get()));
    }
    void cleanup() { chooser_.reset(); }

    void groups()
    {
        const QStringList expected{issf,
                                   QStringLiteral("issf-10m-air-pistol"),
                                   QStringLiteral("issf-10m-air-rifle"),
                                   QStringLiteral("issf-25m-precision"),
                                   QStringLiteral("issf-25m-rapid"),
                                   QStringLiteral("issf-300m-rifle"),
                                   QStringLiteral("issf-50m-pistol"),
                                   QStringLiteral("issf-50m-rifle"),
                                   nra,
                                   QStringLiteral("nra-a50"),
                                   QStringLiteral("nra-a51"),
                                   QStringLiteral("nra-b6"),
                                   QStringLiteral("nra-b8"),
                                   QStringLiteral("nra-lr"),
                                   QStringLiteral("nra-mr63"),
                                   QStringLiteral("nra-sr"),
                                   dsb,
                                   QStringLiteral("dsb-50m-running-target"),
                                   wa,
                                   QStringLiteral("wa-122"),
                                   QStringLiteral("wa-40"),
                                   QStringLiteral("wa-60"),
                                   QStringLiteral("wa-80"),
                                   QStringLiteral("wa-80-6ring")};
        QCOMPARE(Shown(*chooser_), expected);
        // A heading is no face: it cannot be selected.
        QCOMPARE(chooser_->List()->item(0)->flags() & Qt::ItemIsSelectable, Qt::NoItemFlags);
        QVERIFY(!chooser_->Select(issf));

        // A face's lines: its title and name, its sizes and a few words of
        // its source; the whole source in the tooltip.
        const QListWidgetItem* rifle = ItemOf(*chooser_, QStringLiteral("issf-10m-air-rifle"));
        QVERIFY(rifle);
        QCOMPARE(rifle->text(), QStringLiteral("ISSF, karabin pneumatyczny 10 m (issf-10m-air-rifle)\n"
                                               "zewn. 45,5 mm · czerń 30,5 mm · ISSF Rule Book, Edition 2017"));
        QCOMPARE(rifle->toolTip(), QStringLiteral("źródło: ISSF Rule Book, Edition 2017 (second print V1.1), General "
                                                  "Technical Rules, rule 6.3.4.3 (10 m Air Rifle Target)"));
        QVERIFY(ItemOf(*chooser_, QStringLiteral("wa-40"))->text().contains(QStringLiteral("czerń brak")));
    }

    void filter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("a title's words") << "B-8" << QStringList{nra, "nra-b8"};
        QTest::newRow("capitals alike") << "b-8" << QStringList{nra, "nra-b8"};
        QTest::newRow("an alias") << "AR10" << QStringList{issf, "issf-10m-air-rifle"};
        QTest::newRow("a part of a name") << "mr6" << QStringList{nra, "nra-mr63"};
        QTest::newRow("every word, anywhere") << "karabin  50 " << QStringList{issf, "issf-50m-rifle", nra, "nra-a50"};
        QTest::newRow("a federation") << "dsb" << QStringList{dsb, "dsb-50m-running-target"};
        QTest::newRow("centimetres") << "40 cm" << QStringList{wa, "wa-40"};
        QTest::newRow("no face") << "40 cm triple" << QStringList{};
    }
    void filter()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QTest::keyClicks(chooser_->SearchField(), typed);
        QCOMPARE(Shown(*chooser_), shown);
        // The first match is selected; none, when nothing matches.
        QCOMPARE(chooser_->SelectedName(), shown.value(1));
        QCOMPARE(chooser_->SelectedFace() != nullptr, !shown.isEmpty());
    }

    void keys()
    {
        QSignalSpy taken(chooser_.get(), &FaceChooser::faceTaken);
        QLineEdit* field = chooser_->SearchField();
        QTest::keyClicks(field, QStringLiteral("nra"));
        QCOMPARE(chooser_->SelectedName(), QStringLiteral("nra-a50"));
        QTest::keyClick(field, Qt::Key_Up); // the first stays
        QCOMPARE(chooser_->SelectedName(), QStringLiteral("nra-a50"));
        QTest::keyClick(field, Qt::Key_Down);
        QTest::keyClick(field, Qt::Key_Down);
        QCOMPARE(chooser_->SelectedName(), QStringLiteral("nra-b6"));
        QTest::keyClick(field, Qt::Key_Up);
        QCOMPARE(chooser_->SelectedName(), QStringLiteral("nra-a51"));
        QCOMPARE(field->text(), QStringLiteral("nra"));
        QCOMPARE(taken.count(), 0);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(taken.count(), 1);
        QCOMPARE(chooser_->SelectedName(), QStringLiteral("nra-a51"));

        // Escape: every face again, the one selected kept.
        QTest::keyClick(field, Qt::Key_Escape);
        QCOMPARE(field->text(), QString());
        QCOMPARE(Shown(*chooser_).size(), 24);
        QCOMPARE(chooser_->SelectedName(), QStringLiteral("nra-a51"));

        // Across a heading, and past the last face shown.
        QVERIFY(chooser_->Select(QStringLiteral("issf-50m-rifle")));
        QTest::keyClick(field, Qt::Key_Down);
        QCOMPARE(chooser_->SelectedName(), QStringLiteral("nra-a50"));
        QVERIFY(chooser_->Select(QStringLiteral("wa-80-6ring")));
        QTest::keyClick(field, Qt::Key_Down);
        QCOMPARE(chooser_->SelectedName(), QStringLiteral("wa-80-6ring"));
        QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(taken.count(), 2);

        // Nothing to take when nothing matches.
        QTest::keyClicks(field, QStringLiteral("zzz"));
        QTest::keyClick(field, Qt::Key_Down);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(taken.count(), 2);
        QVERIFY(!chooser_->SelectedFace());

        // In the list: the arrows pass over a heading; Enter and a double
        // click take the face.
        field->clear();
        QVERIFY(chooser_->Select(QStringLiteral("dsb-50m-running-target")));
        QListWidget* list = chooser_->List();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(chooser_->SelectedName(), QStringLiteral("wa-122"));
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(chooser_->SelectedName(), QStringLiteral("dsb-50m-running-target"));
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(taken.count(), 3);
        QListWidgetItem* b8 = ItemOf(*chooser_, QStringLiteral("nra-b8"));
        list->scrollToItem(b8);
        const QPoint at = list->visualItemRect(b8).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(taken.count(), 4);
        QCOMPARE(chooser_->SelectedName(), QStringLiteral("nra-b8"));
    }

    void selectionFiltered_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("changes");
        QTest::newRow("kept while it matches") << "NRA pistolet"
                                               << "nra-b8" << 0;
        QTest::newRow("moved to the first match") << "ISSF"
                                                  << "issf-10m-air-pistol" << 1;
        QTest::newRow("none left") << "qqq"
                                   << "" << 1;
    }
    void selectionFiltered()
    {
        QFETCH(QString, typed);
        QFETCH(QString, selected);
        QFETCH(int, changes);
        QVERIFY(chooser_->Select(QStringLiteral("nra-b8")));
        QSignalSpy changed(chooser_.get(), &FaceChooser::selectionChanged);
        QTest::keyClicks(chooser_->SearchField(), typed);
        QCOMPARE(chooser_->SelectedName(), selected);
        QCOMPARE(changed.count(), changes);
        // The list made again from the same faces keeps what is selected.
        chooser_->SetFaces(*catalogue_);
        QCOMPARE(chooser_->SelectedName(), selected);
        QCOMPARE(changed.count(), changes);
    }

    void addGoodFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("moja.json"));
        QVERIFY(WriteFile(path, ownFace));
        QTest::keyClicks(chooser_->SearchField(), QStringLiteral("B-8"));
        QSignalSpy changed(chooser_.get(), &FaceChooser::selectionChanged);
        const platform::Result<void> added = chooser_->AddFaceFile(path);
        QVERIFY2(added, qPrintable(added ? QString() : added.Error()));
        // Shown and selected, the filter that hid it cleared.
        QCOMPARE(chooser_->SearchField()->text(), QString());
        QCOMPARE(Shown(*chooser_).mid(Shown(*chooser_).size() - 2), (QStringList{userFiles, "moja-tarcza"}));
        QCOMPARE(chooser_->SelectedFile(), path);
        QCOMPARE(chooser_->SelectedName(), QString());
        QVERIFY(chooser_->SelectedFace());
        QCOMPARE(chooser_->SelectedFace()->title, QStringLiteral("Moja tarcza klubowa"));
        QCOMPARE(chooser_->FaceFiles(), QStringList{path});
        QCOMPARE(changed.count(), 1);
        // Found by typing as the catalogue's faces are.
        QTest::keyClicks(chooser_->SearchField(), QStringLiteral("klubowa"));
        QCOMPARE(Shown(*chooser_), (QStringList{userFiles, "moja-tarcza"}));

        // Added again, changed: still one, read afresh, and the sheet told.
        QVERIFY(WriteFile(path, QByteArray(ownFace).replace("klubowa", "nowa")));
        QVERIFY(chooser_->AddFaceFile(folder.filePath(QStringLiteral("./moja.json"))));
        QCOMPARE(chooser_->FaceFiles(), QStringList{path});
        QCOMPARE(chooser_->SelectedFace()->title, QStringLiteral("Moja tarcza nowa"));
        QCOMPARE(changed.count(), 2);
        // Remembered across a new list of faces.
        QVERIFY(chooser_->Select(QStringLiteral("wa-60")));
        chooser_->SetFaces(*catalogue_, chooser_->FaceFiles());
        QCOMPARE(chooser_->FaceFiles(), QStringList{path});
        QCOMPARE(chooser_->SelectedName(), QStringLiteral("wa-60"));
        QVERIFY(chooser_->Select(path));
        QCOMPARE(chooser_->SelectedFile(), path);
    }

    void addFaultyFile_data()
    {
        QTest::addColumn<QByteArray>("content"); // none: no file at all
        QTest::addColumn<QString>("fault");
        QTest::newRow("not JSON") << QByteArray("{\"name\": ") << "JSON";
        QTest::newRow("no zones") << QByteArray(ownFace).replace("\"zones\"", "\"strefy\"") << "strefy";
        QTest::newRow("diameters not outward")
            << QByteArray(ownFace).replace("\"diameter\": 20", "\"diameter\": 5") << "zła.json";
        QTest::newRow("no file") << QByteArray() << "zła.json";
    }
    void addFaultyFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, fault);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("zła.json"));
        if (!content.isEmpty())
            QVERIFY(WriteFile(path, content));
        QVERIFY(chooser_->Select(QStringLiteral("nra-b6")));
        QTest::keyClicks(chooser_->SearchField(), QStringLiteral("nra"));
        const QStringList before = Shown(*chooser_);
        QSignalSpy changed(chooser_.get(), &FaceChooser::selectionChanged);

        const platform::Result<void> added = chooser_->AddFaceFile(path);
        QVERIFY(!added);
        QVERIFY2(added.Error().contains(fault), qPrintable(added.Error()));
        QCOMPARE(Shown(*chooser_), before);
        QCOMPARE(chooser_->SearchField()->text(), QStringLiteral("nra"));
        QCOMPARE(chooser_->SelectedName(), QStringLiteral("nra-b6"));
        QCOMPARE(chooser_->FaceFiles(), QStringList());
        QCOMPARE(changed.count(), 0);
    }

    void controls()
    {
        // Every control says what it does, the list has a name, and the
        // field and the button are reached by their mnemonics.
        QVERIFY(!chooser_->SearchField()->toolTip().isEmpty());
        QVERIFY(!chooser_->List()->toolTip().isEmpty());
        QVERIFY(!chooser_->List()->accessibleName().isEmpty());
        QCOMPARE(chooser_->AddFileButton()->text(), QStringLiteral("&Dodaj plik tarczy…"));
        QVERIFY(!chooser_->AddFileButton()->toolTip().isEmpty());
        const QList<QLabel*> labels = chooser_->findChildren<QLabel*>();
        QVERIFY(std::any_of(labels.begin(), labels.end(), [&](const QLabel* label) {
            return label->buddy() == chooser_->SearchField() && label->text().contains(QLatin1Char('&'));
        }));
    }
};

QTEST_MAIN(FaceChooserTest)
#include "test_face_chooser.moc"
