#include "sheetwindow/face_chooser.h"

#include "cli/texts.h"
#include "renderer/sheet.h"
#include "renderer/texts.h"
#include "sheetwindow/face_chooser_texts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <vector>

namespace sheetwindow {

namespace {

// A face in the list: one of the catalogue, or one read from a user's file.
struct Listed {
    QString name; // the catalogue's name (a file's: the face's own)
    QString file; // the file a user added; empty for the catalogue's
    QStringList aliases;
    renderer::Face face;
};

// The item's roles: the index of its face in State::faces, or none for a
// group's heading; the group it belongs to.
constexpr int faceRole = Qt::UserRole;
constexpr int groupRole = Qt::UserRole + 1;
constexpr int heading = -1;

// The group of the faces added from files, after the federations' and the
// faces of none.
const QString userGroup = QStringLiteral("\x01user");

// A few words of the source for the list: up to the first colon,
// semicolon or bracket, and no more than its first two parts between
// commas; the whole line is in the tooltip.
QString ShortSource(const QString& source)
{
    QString text = source;
    const qsizetype cut = text.indexOf(QRegularExpression(QStringLiteral("[:;(]")));
    if (cut > 0)
        text.truncate(cut);
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() > 2)
        text = parts[0] + QLatin1Char(',') + parts[1];
    text = text.trimmed();
    constexpr qsizetype most = 60;
    if (text.size() > most)
        text = text.left(most - 1).trimmed() + QChar(0x2026);
    return text;
}

// A path as the list keeps it, so that one file is added once.
QString FilePath(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// Draws a face's two lines apart: the first as the list's text, the second
// smaller and lighter; a group's heading as any item, a little apart from
// the group above.
class FaceItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.data(faceRole).toInt() == heading) {
            QStyleOptionViewItem shifted = option;
            shifted.rect.setTop(shifted.rect.top() + HeadingGap(option));
            QStyledItemDelegate::paint(painter, shifted, index);
            return;
        }
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        // The text as the item holds it: the option's has its line break
        // made a line separator.
        const QString text = index.data(Qt::DisplayRole).toString();
        item.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

        const QStringList lines = text.split(QLatin1Char('\n'));
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        const QColor ink = option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 2;
        const QRect box = option.rect.adjusted(margin, padding, -margin, -padding);
        painter->save();
        painter->setPen(ink);
        painter->setFont(option.font);
        const QFontMetrics first(option.font);
        painter->drawText(QRect(box.left(), box.top(), box.width(), first.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          first.elidedText(lines.value(0), Qt::ElideRight, box.width()));
        const QFont smallFont = SmallFont(option.font);
        const QFontMetrics second(smallFont);
        QColor lighter = ink;
        lighter.setAlphaF(selected ? 0.85f : 0.7f);
        painter->setPen(lighter);
        painter->setFont(smallFont);
        painter->drawText(QRect(box.left(), box.top() + first.height(), box.width(), second.height()),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          second.elidedText(lines.value(1), Qt::ElideRight, box.width()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (index.data(faceRole).toInt() == heading)
            return size + QSize(0, HeadingGap(option));
        const int height = QFontMetrics(option.font).height() + QFontMetrics(SmallFont(option.font)).height();
        return QSize(size.width(), height + 2 * padding);
    }

private:
    static constexpr int padding = 3;
    static QFont SmallFont(const QFont& font)
    {
        QFont small = font;
        if (font.pointSizeF() > 0)
            small.setPointSizeF(font.pointSizeF() * 0.9);
        else
            small.setPixelSize(std::max(1, font.pixelSize() * 9 / 10));
        return small;
    }
    static int HeadingGap(const QStyleOptionViewItem& option) { return QFontMetrics(option.font).height() / 2; }
};

} // namespace

struct FaceChooser::State {
    QLineEdit* search = nullptr;
    QListWidget* list = nullptr;
    QPushButton* addFile = nullptr;
    std::vector<Listed> faces;
    // The face selected as last told (selectionChanged is sent when it
    // changes): its file, or its name, or none.
    std::optional<QString> told;
    // While the list is rebuilt or a face is selected, the changes on the
    // way are not told one by one.
    bool rebuilding = false;

    QListWidgetItem* CurrentFace() const
    {
        QListWidgetItem* item = list->currentItem();
        if (!item || item->isHidden() || item->data(faceRole).toInt() == heading || !item->isSelected())
            return nullptr;
        return item;
    }
    std::optional<std::size_t> CurrentIndex() const
    {
        const QListWidgetItem* item = CurrentFace();
        if (!item)
            return std::nullopt;
        return static_cast<std::size_t>(item->data(faceRole).toInt());
    }
    QListWidgetItem* ItemOf(std::size_t index) const
    {
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(faceRole).toInt() == static_cast<int>(index))
                return list->item(row);
        return nullptr;
    }
    void Choose(QListWidgetItem* item)
    {
        if (item) {
            list->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
            Show(item);
        } else {
            list->clearSelection();
            list->setCurrentItem(nullptr);
        }
    }
    // Scrolls to the item, and to its group's heading when that is just
    // above it; to the top for the first one shown.
    void Show(QListWidgetItem* item) const
    {
        if (item == FirstShown()) {
            list->scrollToTop();
            return;
        }
        const int row = list->row(item);
        if (row > 0 && list->item(row - 1)->data(faceRole).toInt() == heading)
            list->scrollToItem(list->item(row - 1));
        list->scrollToItem(item);
    }
    // The next face shown after the current one (step 1) or before it (-1);
    // the first one shown when none is current.
    QListWidgetItem* Step(int step) const
    {
        const QListWidgetItem* current = CurrentFace();
        int row = current ? list->row(current) + step : (step > 0 ? 0 : list->count() - 1);
        for (; row >= 0 && row < list->count(); row += step) {
            QListWidgetItem* item = list->item(row);
            if (!item->isHidden() && item->data(faceRole).toInt() != heading)
                return item;
        }
        return nullptr;
    }
    QListWidgetItem* FirstShown() const
    {
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem* item = list->item(row);
            if (!item->isHidden() && item->data(faceRole).toInt() != heading)
                return item;
        }
        return nullptr;
    }
};

FaceChooser::FaceChooser(QWidget* parent) : QWidget(parent), state_(new State)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* caption = new QLabel(texts::SearchCaption(), this);
    state_->search = new QLineEdit(this);
    state_->search->setObjectName(QStringLiteral("faceSearch"));
    state_->search->setPlaceholderText(texts::SearchPlaceholder());
    state_->search->setToolTip(texts::SearchTip());
    state_->search->setAccessibleName(texts::SearchCaption().remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    state_->search->setClearButtonEnabled(true);
    caption->setBuddy(state_->search);

    state_->list = new QListWidget(this);
    state_->list->setObjectName(QStringLiteral("faceList"));
    state_->list->setAccessibleName(texts::FaceListName());
    state_->list->setToolTip(texts::FaceListTip());
    state_->list->setSelectionMode(QAbstractItemView::SingleSelection);
    state_->list->setUniformItemSizes(false);
    state_->list->setWordWrap(false);
    state_->list->setTextElideMode(Qt::ElideRight);
    state_->list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    state_->list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    state_->list->setItemDelegate(new FaceItemDelegate(state_->list));

    state_->addFile = new QPushButton(texts::AddFaceFileCaption(), this);
    state_->addFile->setObjectName(QStringLiteral("addFaceFile"));
    state_->addFile->setToolTip(texts::AddFaceFileTip());

    layout->addWidget(caption);
    layout->addWidget(state_->search);
    layout->addWidget(state_->list, 1);
    layout->addWidget(state_->addFile);
    setFocusProxy(state_->search);

    state_->search->installEventFilter(this);
    state_->list->installEventFilter(this);
    connect(state_->search, &QLineEdit::textChanged, this, [this] { Filter(); });
    connect(state_->list, &QListWidget::itemSelectionChanged, this, [this] { Tell(); });
    connect(state_->list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (item && item == state_->CurrentFace())
            emit faceTaken();
    });
    connect(state_->addFile, &QPushButton::clicked, this, [this] { AskFaceFile(); });
}

FaceChooser::~FaceChooser() { delete state_; }

void FaceChooser::SetFaces(const renderer::FaceCatalogue& catalogue, const QStringList& faceFiles)
{
    const QString selected = SelectedFile().isEmpty() ? SelectedName() : SelectedFile();
    std::vector<Listed> faces;
    for (const renderer::CatalogueEntry& entry : catalogue.Entries())
        if (entry.face)
            faces.push_back(Listed{entry.name, QString(), entry.aliases, *entry.face});
    for (const QString& path : faceFiles) {
        const QString file = FilePath(path);
        if (std::any_of(faces.begin(), faces.end(), [&](const Listed& listed) { return listed.file == file; }))
            continue;
        // A file that has gone or gone wrong since it was added is left out.
        platform::Result<renderer::Face> face = renderer::LoadFaceFile(file);
        if (face)
            faces.push_back(Listed{face->name, file, face->aliases, std::move(*face)});
    }
    state_->faces = std::move(faces);
    Rebuild(selected);
}

platform::Result<void> FaceChooser::AddFaceFile(const QString& path)
{
    platform::Result<renderer::Face> face = renderer::LoadFaceFile(path);
    if (!face)
        return face.Failed();
    const QString file = FilePath(path);
    const auto same = std::find_if(state_->faces.begin(), state_->faces.end(),
                                   [&](const Listed& listed) { return listed.file == file; });
    if (same != state_->faces.end())
        *same = Listed{face->name, file, face->aliases, std::move(*face)};
    else
        state_->faces.push_back(Listed{face->name, file, face->aliases, std::move(*face)});
    // Read again, the same file may hold another face: the sheet follows.
    state_->told.reset();
    Rebuild(file);
    return platform::Ok();
}

QStringList FaceChooser::FaceFiles() const
{
    QStringList files;
    for (const Listed& listed : state_->faces)
        if (!listed.file.isEmpty())
            files << listed.file;
    return files;
}

QString FaceChooser::SelectedName() const
{
    const std::optional<std::size_t> index = state_->CurrentIndex();
    return index && state_->faces[*index].file.isEmpty() ? state_->faces[*index].name : QString();
}

QString FaceChooser::SelectedFile() const
{
    const std::optional<std::size_t> index = state_->CurrentIndex();
    return index ? state_->faces[*index].file : QString();
}

const renderer::Face* FaceChooser::SelectedFace() const
{
    const std::optional<std::size_t> index = state_->CurrentIndex();
    return index ? &state_->faces[*index].face : nullptr;
}

bool FaceChooser::Select(const QString& nameOrFile)
{
    const std::optional<std::size_t> index = IndexOf(nameOrFile);
    if (!index)
        return false;
    QListWidgetItem* item = state_->ItemOf(*index);
    state_->rebuilding = true; // one change told, not the filter's on the way
    if (item->isHidden())
        state_->search->clear(); // every face shown again
    state_->Choose(item);
    state_->rebuilding = false;
    Tell();
    return true;
}

QLineEdit* FaceChooser::SearchField() const { return state_->search; }

QListWidget* FaceChooser::List() const { return state_->list; }

QPushButton* FaceChooser::AddFileButton() const { return state_->addFile; }

bool FaceChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        (watched == state_->search || watched == state_->list)) {
        if (state_->CurrentFace())
            emit faceTaken();
        return true;
    }
    if (plain && watched == state_->search && key->key() == Qt::Key_Escape && !state_->search->text().isEmpty()) {
        state_->search->clear(); // the whole list again, the selection kept
        return true;
    }
    if (plain && watched == state_->search && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up)) {
        if (QListWidgetItem* item = state_->Step(key->key() == Qt::Key_Down ? 1 : -1))
            state_->Choose(item);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

std::optional<std::size_t> FaceChooser::IndexOf(const QString& nameOrFile) const
{
    if (nameOrFile.isEmpty())
        return std::nullopt;
    for (std::size_t i = 0; i < state_->faces.size(); ++i)
        if (state_->faces[i].file.isEmpty() && state_->faces[i].name == nameOrFile)
            return i;
    const QString file = FilePath(nameOrFile);
    for (std::size_t i = 0; i < state_->faces.size(); ++i)
        if (!state_->faces[i].file.isEmpty() && state_->faces[i].file == file)
            return i;
    return std::nullopt;
}

void FaceChooser::Rebuild(const QString& selected)
{
    state_->rebuilding = true;
    QListWidget* list = state_->list;
    list->clear();
    QStringList groups = renderer::FaceFederations();
    groups << QString() << userGroup;
    QFont headingFont = list->font();
    headingFont.setBold(true);
    for (const QString& group : groups) {
        std::vector<std::size_t> members;
        for (std::size_t i = 0; i < state_->faces.size(); ++i) {
            const Listed& listed = state_->faces[i];
            const QString of = !listed.file.isEmpty() ? userGroup : listed.face.federation;
            // A federation the program does not know goes with the faces
            // of none.
            const bool known = of == userGroup || renderer::FaceFederations().contains(of);
            if (of == group || (group.isEmpty() && !known))
                members.push_back(i);
        }
        if (members.empty())
            continue;
        const QString title = group == userGroup ? texts::UserFilesHeading()
                              : group.isEmpty()  ? cli::texts::NoFederationHeading()
                                                 : cli::texts::FederationHeading(group);
        auto* head = new QListWidgetItem(title, list);
        head->setFlags(Qt::NoItemFlags);
        head->setFont(headingFont);
        head->setForeground(list->palette().brush(QPalette::Active, QPalette::Text));
        head->setData(faceRole, heading);
        head->setData(groupRole, group);
        for (std::size_t i : members) {
            const Listed& listed = state_->faces[i];
            const renderer::Face& face = listed.face;
            const QString black =
                face.blackDiameterMm > 0 ? renderer::MillimetreText(face.blackDiameterMm) : texts::NoBlack();
            const QString origin = listed.file.isEmpty() ? ShortSource(face.source) : QFileInfo(listed.file).fileName();
            auto* item = new QListWidgetItem(
                texts::FaceTitleLine(renderer::FaceTitleText(face.title), listed.name) + QLatin1Char('\n') +
                    texts::FaceSizesLine(renderer::MillimetreText(face.OuterDiameterMm()), black, origin),
                list);
            QString tip = cli::texts::FaceSourceLine(face.source);
            if (!listed.file.isEmpty())
                tip += QLatin1Char('\n') + texts::FaceFileTip(listed.file);
            item->setToolTip(tip);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setData(faceRole, static_cast<int>(i));
            item->setData(groupRole, group);
        }
    }
    Filter();
    if (const std::optional<std::size_t> index = IndexOf(selected)) {
        QListWidgetItem* item = state_->ItemOf(*index);
        if (item->isHidden())
            state_->search->clear(); // every face shown again
        state_->Choose(item);
    }
    state_->rebuilding = false;
    Tell();
}

void FaceChooser::Filter()
{
    const QStringList words =
        state_->search->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QListWidget* list = state_->list;
    QListWidgetItem* head = nullptr;
    bool headShown = false;
    const auto closeGroup = [&] {
        if (head)
            head->setHidden(!headShown);
    };
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        const int index = item->data(faceRole).toInt();
        if (index == heading) {
            closeGroup();
            head = item;
            headShown = false;
            continue;
        }
        const Listed& listed = state_->faces[static_cast<std::size_t>(index)];
        const bool shown = renderer::FaceMatchesWords(listed.name, listed.aliases, &listed.face, words);
        item->setHidden(!shown);
        headShown = headShown || shown;
    }
    closeGroup();
    // The selection filtered away: the first match takes its place.
    QListWidgetItem* current = list->currentItem();
    if (!current || current->isHidden() || current->data(faceRole).toInt() == heading || !current->isSelected())
        state_->Choose(state_->FirstShown());
    else
        state_->Show(current);
    Tell();
}

void FaceChooser::Tell()
{
    if (state_->rebuilding)
        return;
    std::optional<QString> now;
    if (const std::optional<std::size_t> index = state_->CurrentIndex()) {
        const Listed& listed = state_->faces[*index];
        now = listed.file.isEmpty() ? QStringLiteral("name:") + listed.name : QStringLiteral("file:") + listed.file;
    }
    if (now == state_->told)
        return;
    state_->told = now;
    emit selectionChanged();
}

void FaceChooser::AskFaceFile()
{
    const QString path =
        QFileDialog::getOpenFileName(this, texts::FaceFileDialogTitle(), QString(), texts::FaceFileFilter());
    if (path.isEmpty())
        return;
    const platform::Result<void> added = AddFaceFile(path);
    if (added) {
        state_->list->setFocus();
        return;
    }
    QMessageBox box(QMessageBox::Warning, texts::FaceFileRefusedTitle(), texts::FaceFileRefused(added.Error()),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace sheetwindow
