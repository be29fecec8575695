/*
 * Shows a sheet's pages as pictures on a grey desk, either fitted to the widget or at true size,
 * with zoom buttons, a scale bar and a page switcher above them. SetPages or SetMessage fill the
 * shared State, and showPage and showZoom then refresh the bar and the view's minimum size.
 * View::paintEvent renders the current page on demand into a cached picture, reusing its memory
 * when the size matches, and shades what the printer cannot reach. True size comes from the
 * screen's reported pixels and millimetres, which are rejected when they match a made-up
 * resolution; in that case the logical dpi is used instead.
 */
#include "sheetwindow/sheet_preview.h"

#include "cli/sheet_picture.h"
#include "sheetwindow/preview_texts.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <functional>

namespace sheetwindow {
namespace {

// The room around the paper, in pixels, and its shadow's offset.
constexpr int paperMargin = 12;
constexpr int shadowOffset = 3;

// The most pixels the page is pictured in, some 190 MB: room for A1 at
// true size on a screen of 200 dpi. A larger picture is said to be too
// large to show.
constexpr double largestShownPicture = 48e6;

// The resolutions a platform reports when it does not know a screen's size:
// Qt's own default and the X server's.
constexpr std::array<double, 2> madeUpDotsPerInch{100, 96};

// The colour laid over the part of the sheet a printer cannot print.
const QColor unprintableShade(64, 64, 64, 72);

// The background the paper lies on, and the paper's edge.
const QColor deskColour(0x8a, 0x8d, 0x91);
const QColor paperBorder(0x50, 0x50, 0x50);

// The lengths a scale bar takes, and the most pixels it has for them.
constexpr std::array<double, 10> scaleBarLengths{1, 2, 5, 10, 20, 50, 100, 200, 500, 1000};
// Also sets the bar's width in sizeHint, plus 8 pixels for the 4-pixel inset on each side.
constexpr double longestScaleBar = 100;

// Returns true when the reported millimetres are what the pixel count would give at `dotsPerInch`,
// within 0.51 mm on both sides. For example, 1920 pixels at 96 dpi give 1920 / 96 × 25.4 = 508 mm,
// so a screen reported as 508 mm wide, and matching in height too, is rejected.
bool madeUp(const ScreenSize& screen, double dotsPerInch)
{
    const auto near = [&](double pixels, double mm) { return std::abs(pixels / dotsPerInch * 25.4 - mm) <= 0.51; };
    return near(screen.pixels.width(), screen.millimetres.width()) &&
           near(screen.pixels.height(), screen.millimetres.height());
}

} // namespace

// Gives pixels per mm as the mean of the horizontal and vertical densities. For example, 2560×1440
// pixels on 597×336 mm give (4.288 + 4.286) / 2 ≈ 4.29.
std::optional<double> PixelsPerMmOf(const ScreenSize& screen)
{
    const double widthMm = screen.millimetres.width(), heightMm = screen.millimetres.height();
    const double width = screen.pixels.width(), height = screen.pixels.height();
    // The test is written negated so that NaN fails it. Sizes under 10 mm a side, fewer than one
    // pixel, or an infinite product give none.
    if (!(widthMm >= 10 && heightMm >= 10 && width >= 1 && height >= 1) || !std::isfinite(widthMm * heightMm) ||
        !std::isfinite(width * height))
        return std::nullopt;
    for (double dotsPerInch : madeUpDotsPerInch)
        if (madeUp(screen, dotsPerInch))
            return std::nullopt;
    return (width / widthMm + height / heightMm) / 2;
}

// Holds everything the preview keeps behind its pointer: the pages and printable area from
// SetPages, the page and zoom shown, the screen-size override, the cached picture and the child
// widgets the constructor builds.
struct SheetPreview::State {
    // Where the paper is drawn: the page at the preview's scale, on the
    // desk, with a shadow; a scale bar where the scale is not true.
    class View : public QWidget {
    public:
        View(SheetPreview& preview, QWidget* parent) : QWidget(parent), preview_(preview)
        {
            // Qt can skip clearing the background because paintEvent first fills the whole exposed
            // rect with the desk colour.
            setAttribute(Qt::WA_OpaquePaintEvent);
            setToolTip(SheetTip());
        }

    protected:
        void paintEvent(QPaintEvent* event) override;
        void resizeEvent(QResizeEvent* event) override;

    private:
        SheetPreview& preview_;
    };

    // How long a millimetre of the sheet is on the screen: the longest
    // round length of it that the bar holds, labelled.
    class ScaleBar : public QWidget {
    public:
        using QWidget::QWidget;
        QSize sizeHint() const override;
        void SetPixelsPerMm(double pixelsPerMm);
        QString label() const;

    protected:
        void paintEvent(QPaintEvent* event) override;

    private:
        double pixelsPerMm_ = 0;
        // Stays 0 when even 1 mm is longer than the bar allows; paintEvent then draws nothing.
        double lengthMm_ = 0;
    };

    std::vector<renderer::SheetLayout> pages;
    QRectF printableMm;
    int page = 0; // the page shown, or to be shown again when there are pages
    Zoom zoom = Zoom::Fit;
    // When set, it is used instead of the window's screen; see TrueSizePixelsPerMm.
    std::optional<ScreenSize> screenSize;

    // The page's picture at the last scale it was shown at, in device
    // pixels.
    QImage picture;
    // -1 here and 0 below never match a page that is shown or a positive scale, so after
    // forgetPicture the next paint renders anew.
    int picturePage = -1;
    double picturePixelsPerMm = 0;
    // Empty until the first paint and after forgetPicture; ShownPaper then returns an empty rect.
    QRectF shownPaper; // in the view's coordinates

    QStackedWidget* stack = nullptr;
    QScrollArea* scroll = nullptr;
    View* view = nullptr;
    QLabel* message = nullptr;
    QToolButton* fit = nullptr;
    QToolButton* trueSize = nullptr;
    QLabel* unknownSize = nullptr;
    ScaleBar* scaleBar = nullptr;
    QToolButton* previous = nullptr;
    QLabel* pageNumber = nullptr;
    QToolButton* next = nullptr;
    QShortcut* previousKey = nullptr;
    QShortcut* nextKey = nullptr;
    // Lets showEvent connect to the window's screenChanged only once, however often the preview is
    // shown.
    bool screenWatched = false;

    // The picture is out of date; its memory is kept to be painted again.
    void forgetPicture()
    {
        picturePage = -1;
        picturePixelsPerMm = 0;
        shownPaper = QRectF();
    }
};

namespace {

QToolButton* toolButton(const QString& caption, const QString& tip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setToolTip(tip);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

// Shades the pixels of `picture`, at `pixelsPerMm`, that are not wholly
// inside `printableMm`; those inside are left as they are. Nothing when no
// printable area is given.
void shadeUnprintable(QImage& picture, const QRectF& printableMm, double pixelsPerMm)
{
    if (picture.isNull() || printableMm.isEmpty())
        return;
    // Edges are rounded inward, so a pixel that is partly outside counts as outside. For example,
    // at 10 px/mm a printable left of 4.2 mm gives 42 and a right of 205.8 mm gives 2058.
    const double left = std::ceil(printableMm.left() * pixelsPerMm), top = std::ceil(printableMm.top() * pixelsPerMm);
    const double right = std::floor(printableMm.right() * pixelsPerMm),
                 bottom = std::floor(printableMm.bottom() * pixelsPerMm);
    QRegion outside(picture.rect());
    // When rounding leaves no inside, as with a printable area narrower than a pixel, the whole
    // picture is shaded.
    if (right > left && bottom > top) {
        // The edges are clamped to the picture, and right and bottom get 1 subtracted, because
        // QRect's two-point form includes both corners; the example above covers columns 42 to
        // 2057.
        const QRect inside = QRect(QPoint(int(std::clamp(left, 0.0, double(picture.width()))),
                                          int(std::clamp(top, 0.0, double(picture.height())))),
                                   QPoint(int(std::clamp(right, 0.0, double(picture.width()))) - 1,
                                          int(std::clamp(bottom, 0.0, double(picture.height()))) - 1));
        outside -= QRegion(inside);
    }
    QPainter painter(&picture);
    painter.setClipRegion(outside);
    painter.fillRect(picture.rect(), unprintableShade);
}

QShortcut* shortcut(const QKeySequence& key, QWidget* parent, const std::function<void()>& action)
{
    auto* keys = new QShortcut(key, parent);
    // WindowShortcut makes the key work anywhere in the preview's window. With `parent` as the
    // connection's context, the connection ends when the parent is destroyed.
    keys->setContext(Qt::WindowShortcut);
    QObject::connect(keys, &QShortcut::activated, parent, action);
    return keys;
}

} // namespace

void SheetPreview::State::View::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), deskColour);
    State& state = *preview_.state_;
    // The value is 0 with no pages or with a paper lacking positive sides, and then only the desk
    // is painted. Because it is positive only when pages exist, indexing the current page below
    // stays in range.
    const double perMm = preview_.ShownPixelsPerMm();
    if (perMm <= 0)
        return;
    const renderer::SheetLayout& layout = state.pages[std::size_t(state.page)];
    const double ratio = devicePixelRatioF();
    // The picture is made in device pixels. For example, 3 px/mm at ratio 2 gives 6 device px/mm,
    // so A4 (210×297 mm) becomes 1260×1782.
    const double devicePerMm = perMm * ratio;
    // The page is rendered again only when the page or the device scale changed since the last
    // paint.
    if (state.picturePage != state.page || state.picturePixelsPerMm != devicePerMm) {
        // Each side is capped at INT_MAX before converting to int.
        const QSize size(int(std::min(std::round(layout.paper.widthMm * devicePerMm), double(INT_MAX))),
                         int(std::min(std::round(layout.paper.heightMm * devicePerMm), double(INT_MAX))));
        // The product is taken in double. Above the limit the picture is dropped and a note is
        // painted instead.
        if (double(size.width()) * size.height() > largestShownPicture) {
            state.picture = QImage();
        } else if (state.picture.size() == size && state.picture.format() == QImage::Format_RGB32 &&
                   state.picture.isDetached()) {
            // The picture of the size there is, painted again.
            state.picture.setDevicePixelRatio(1);
            // Reuse requires the same size, RGB32 and no shared copy, so painting in place changes
            // no image held elsewhere. Resetting the ratio to 1 first makes the painter work in
            // device pixels.
            cli::PaintSheetPicture(state.picture, layout, devicePerMm);
            shadeUnprintable(state.picture, state.printableMm, devicePerMm);
        } else {
            // A fresh picture, which PagePicture also shades.
            state.picture = preview_.PagePicture(state.page, devicePerMm);
        }
        // The ratio makes drawImage place the picture at its logical size.
        state.picture.setDevicePixelRatio(ratio);
        state.picturePage = state.page;
        state.picturePixelsPerMm = devicePerMm;
    }
    // The paper centred, on whole device pixels.
    const QSizeF paper = state.picture.isNull() ? QSizeF(layout.paper.widthMm * perMm, layout.paper.heightMm * perMm)
                                                : QSizeF(state.picture.size()) / ratio;
    // The paper is centred when it fits, else kept paperMargin from the top-left so scrolling
    // reaches all of it. Rounding to whole device pixels keeps the image sharp. For example, a
    // view 800 wide and paper 600 wide give x = 100.
    const QPointF corner(std::round(std::max(double(paperMargin), (width() - paper.width()) / 2) * ratio) / ratio,
                         std::round(std::max(double(paperMargin), (height() - paper.height()) / 2) * ratio) / ratio);
    const QRectF area(corner, paper);
    state.shownPaper = area;
    // The shadow is painted first, so the border and paper cover all of it except its offset edge.
    painter.fillRect(area.translated(shadowOffset, shadowOffset), QColor(0, 0, 0, 90));
    // A thin border around the paper, outside it.
    painter.fillRect(area.adjusted(-1, -1, 1, 1), paperBorder);
    // When the picture was too large, a white page of the same size carrying the note stands in
    // for it.
    if (state.picture.isNull()) {
        painter.fillRect(area, Qt::white);
        painter.setPen(Qt::black);
        painter.drawText(area.intersected(QRectF(rect())), Qt::AlignCenter | Qt::TextWordWrap, SheetTooLargeToShow());
    } else {
        painter.drawImage(corner, state.picture);
    }
}

void SheetPreview::State::View::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // At Fit the scale follows the viewport's size, so the scale bar is refreshed on each resize.
    preview_.showScale();
}

QSize SheetPreview::State::ScaleBar::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {int(longestScaleBar) + 8, metrics.height() + 10};
}

// Picks the longest length in scaleBarLengths that fits in longestScaleBar pixels; the list is
// ascending, so the last one that fits wins. For example, at 3.78 px/mm, 20 mm is 75.6 px and 50
// mm is 189 px, so the bar shows 20 mm. An unchanged scale returns without a repaint.
void SheetPreview::State::ScaleBar::SetPixelsPerMm(double pixelsPerMm)
{
    if (pixelsPerMm == pixelsPerMm_)
        return;
    pixelsPerMm_ = pixelsPerMm;
    lengthMm_ = 0;
    for (double length : scaleBarLengths)
        if (length * pixelsPerMm <= longestScaleBar)
            lengthMm_ = length;
    update();
}

void SheetPreview::State::ScaleBar::paintEvent(QPaintEvent*)
{
    if (lengthMm_ <= 0)
        return;
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const double length = lengthMm_ * pixelsPerMm_;
    // The bar sits 4 px above the bottom with 5 px end ticks. The label is centred above it, in a
    // box widened to the label's width when the bar is shorter.
    const double x = 4, y = height() - 4;
    painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
    painter.drawLine(QPointF(x, y), QPointF(x + length, y));
    painter.drawLine(QPointF(x, y - 5), QPointF(x, y));
    painter.drawLine(QPointF(x + length, y - 5), QPointF(x + length, y));
    painter.drawText(QRectF(x, 0, std::max(length, double(metrics.horizontalAdvance(label()))), metrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop, label());
}

QString SheetPreview::State::ScaleBar::label() const { return renderer::MillimetreText(lengthMm_); }

SheetPreview::SheetPreview(QWidget* parent) : QWidget(parent), state_(new State)
{
    State& state = *state_;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    auto* bar = new QHBoxLayout;
    state.fit = toolButton(FitZoomCaption(), FitZoomTip(), this);
    state.trueSize = toolButton(TrueSizeZoomCaption(), TrueSizeZoomTip(), this);
    // A QButtonGroup is exclusive by default, so checking one zoom button unchecks the other.
    auto* zooms = new QButtonGroup(this);
    for (QToolButton* button : {state.fit, state.trueSize}) {
        button->setCheckable(true);
        zooms->addButton(button);
        bar->addWidget(button);
    }
    // Fit is checked first to match State's default zoom.
    state.fit->setChecked(true);
    connect(state.fit, &QToolButton::clicked, this, [this] { SetZoom(Zoom::Fit); });
    connect(state.trueSize, &QToolButton::clicked, this, [this] { SetZoom(Zoom::TrueSize); });
    // Stays hidden until showZoom finds the true size unknown.
    state.unknownSize = new QLabel(ScreenSizeUnknown(), this);
    state.unknownSize->setToolTip(ScreenSizeUnknownTip());
    state.unknownSize->hide();
    bar->addWidget(state.unknownSize);
    state.scaleBar = new State::ScaleBar(this);
    state.scaleBar->setToolTip(ScaleBarTip());
    bar->addWidget(state.scaleBar);
    bar->addStretch();
    state.previous = toolButton(PreviousPageCaption(), PreviousPageTip(), this);
    state.pageNumber = new QLabel(this);
    state.pageNumber->setToolTip(PageNumberTip());
    state.next = toolButton(NextPageCaption(), NextPageTip(), this);
    bar->addWidget(state.previous);
    bar->addWidget(state.pageNumber);
    bar->addWidget(state.next);
    connect(state.previous, &QToolButton::clicked, this, [this] { SetCurrentPage(CurrentPage() - 1); });
    connect(state.next, &QToolButton::clicked, this, [this] { SetCurrentPage(CurrentPage() + 1); });
    column->addLayout(bar);

    state.stack = new QStackedWidget(this);
    state.scroll = new QScrollArea(state.stack);
    // The area is resizable, so at Fit the view fills the viewport; the minimum size set in
    // showZoom makes it scroll at true size.
    state.scroll->setWidgetResizable(true);
    state.scroll->setFrameShape(QFrame::NoFrame);
    state.view = new State::View(*this, state.scroll);
    state.scroll->setWidget(state.view);
    state.message = new QLabel(state.stack);
    state.message->setAlignment(Qt::AlignCenter);
    state.message->setWordWrap(true);
    state.message->setMargin(paperMargin);
    state.message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    state.stack->addWidget(state.scroll);
    state.stack->addWidget(state.message);
    column->addWidget(state.stack, 1);

    shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this, [this] { SetZoom(Zoom::Fit); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_1), this, [this] { SetZoom(Zoom::TrueSize); });
    // The page keys are kept so that showPage can disable them at either end.
    state.previousKey = shortcut(QKeySequence(Qt::Key_PageUp), this, [this] { SetCurrentPage(CurrentPage() - 1); });
    state.nextKey = shortcut(QKeySequence(Qt::Key_PageDown), this, [this] { SetCurrentPage(CurrentPage() + 1); });
    // These are called last, once every widget they touch exists.
    showPage();
    showZoom();
}

SheetPreview::~SheetPreview() { delete state_; }

void SheetPreview::SetPages(std::vector<renderer::SheetLayout> pages, QRectF printableMm)
{
    State& state = *state_;
    // Holds the index as seen before, 0 when there were no pages, to compare with the index
    // afterwards.
    const int shown = CurrentPage();
    state.pages = std::move(pages);
    state.printableMm = printableMm;
    state.forgetPicture();
    if (!state.pages.empty())
        state.page = std::clamp(state.page, 0, PageCount() - 1);
    // Switches back from the message, if one was shown.
    state.stack->setCurrentWidget(state.scroll);
    showPage();
    showZoom();
    state.view->update();
    if (CurrentPage() != shown)
        emit pageChanged(CurrentPage());
}

void SheetPreview::SetMessage(const QString& message)
{
    State& state = *state_;
    const int shown = CurrentPage();
    state.pages.clear();
    state.forgetPicture();
    state.message->setText(message);
    state.stack->setCurrentWidget(state.message);
    showPage();
    showZoom();
    // CurrentPage reads 0 without pages, so pageChanged is emitted only if another page was shown
    // before; state.page itself is kept.
    if (shown != 0)
        emit pageChanged(0);
}

SheetPreview::Zoom SheetPreview::CurrentZoom() const { return state_->zoom; }

void SheetPreview::SetZoom(Zoom zoom)
{
    // The same zoom still resyncs the buttons through showZoom but emits nothing.
    if (state_->zoom == zoom) {
        showZoom();
        return;
    }
    state_->zoom = zoom;
    showZoom();
    emit zoomChanged(zoom);
}

int SheetPreview::PageCount() const { return int(state_->pages.size()); }

int SheetPreview::CurrentPage() const { return state_->pages.empty() ? 0 : state_->page; }

void SheetPreview::SetCurrentPage(int page)
{
    State& state = *state_;
    // Out-of-range requests, the current page, or a call with no pages are ignored without a
    // signal, so the buttons and keys need no checks of their own.
    if (state.pages.empty() || page < 0 || page >= PageCount() || page == state.page)
        return;
    state.page = page;
    showPage();
    showZoom();
    state.view->update();
    emit pageChanged(page);
}

std::optional<double> SheetPreview::TrueSizePixelsPerMm() const
{
    // A set screen size takes precedence. Otherwise the widget's screen is used, its geometry in
    // logical pixels set against its physical size; none when there is no screen or PixelsPerMmOf
    // rejects the size.
    if (state_->screenSize)
        return PixelsPerMmOf(*state_->screenSize);
    const QScreen* shownOn = screen();
    if (!shownOn)
        return std::nullopt;
    return PixelsPerMmOf(ScreenSize{QSizeF(shownOn->geometry().size()), shownOn->physicalSize()});
}

void SheetPreview::SetScreenSize(std::optional<ScreenSize> screen)
{
    // nullopt goes back to the window's own screen.
    state_->screenSize = screen;
    showZoom();
}

double SheetPreview::ShownPixelsPerMm() const
{
    const State& state = *state_;
    if (state.pages.empty())
        return 0;
    const renderer::Paper& paper = state.pages[std::size_t(state.page)].paper;
    if (!(paper.widthMm > 0 && paper.heightMm > 0))
        return 0;
    if (state.zoom == Zoom::TrueSize) {
        if (const auto perMm = TrueSizePixelsPerMm())
            return *perMm;
        const QScreen* shownOn = screen();
        // With an unknown screen, true size falls back to the logical dpi, or 96 with no screen:
        // 96 / 25.4 ≈ 3.78 px/mm.
        return (shownOn ? shownOn->logicalDotsPerInch() : 96.0) / 25.4;
    }
    const QSize room = state.scroll->viewport()->size() - QSize(2 * paperMargin, 2 * paperMargin);
    // At Fit the scale is the smaller ratio of room to paper. For example, a 600×800 viewport and
    // A4 give min(576/210, 776/297) = min(2.74, 2.61) = 2.61.
    const double perMm = std::min(room.width() / paper.widthMm, room.height() / paper.heightMm);
    // A viewport smaller than the margins gives a negative value, which is reported as 0.
    return perMm > 0 ? perMm : 0;
}

QRectF SheetPreview::ShownPaper() const
{
    const State& state = *state_;
    if (state.shownPaper.isEmpty())
        return {};
    // Maps the paper's rect from the view into the preview's coordinates, as it was at the last
    // paint.
    return state.shownPaper.translated(state.view->mapTo(this, QPoint()));
}

QImage SheetPreview::PagePicture(int page, double pixelsPerMm) const
{
    const State& state = *state_;
    // Renders any page afresh, without touching the view's cached picture. An empty image results
    // for a page out of range or a scale that is not positive and finite.
    if (page < 0 || page >= PageCount() || !(pixelsPerMm > 0) || !std::isfinite(pixelsPerMm))
        return {};
    QImage picture = cli::SheetPictureAtScale(state.pages[std::size_t(page)], pixelsPerMm);
    shadeUnprintable(picture, state.printableMm, pixelsPerMm);
    return picture;
}

void SheetPreview::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    State& state = *state_;
    // The window handle may not exist before the first show, so the connection is made here. A
    // screen change refreshes the zoom and repaints, because the true size and the device ratio
    // may differ.
    if (!state.screenWatched && window()->windowHandle()) {
        state.screenWatched = true;
        connect(window()->windowHandle(), &QWindow::screenChanged, this, [this] {
            showZoom();
            state_->view->update();
        });
    }
    showZoom();
}

// The page switcher for the pages there are.
void SheetPreview::showPage()
{
    State& state = *state_;
    const bool several = PageCount() > 1;
    state.previous->setVisible(several);
    state.pageNumber->setVisible(several);
    state.next->setVisible(several);
    // PageOfPages takes one-based numbers, so index 1 of 3 pages is passed as 2 and 3.
    state.pageNumber->setText(PageOfPages(CurrentPage() + 1, PageCount()));
    const bool previous = several && CurrentPage() > 0, next = several && CurrentPage() < PageCount() - 1;
    state.previous->setEnabled(previous);
    state.next->setEnabled(next);
    // Where there is no page to go to, the keys are the focused control's.
    state.previousKey->setEnabled(previous);
    state.nextKey->setEnabled(next);
}

// The zoom buttons, the note on the screen's size, and the sheet's room:
// the widget's at Fit, the paper's at true size (scrolled when larger).
void SheetPreview::showZoom()
{
    State& state = *state_;
    const bool trueSize = state.zoom == Zoom::TrueSize;
    state.fit->setChecked(!trueSize);
    state.trueSize->setChecked(trueSize);
    state.unknownSize->setVisible(trueSize && !TrueSizePixelsPerMm());
    // At Fit the room stays 0, so the view shrinks with the viewport.
    QSize room(0, 0);
    if (trueSize && !state.pages.empty()) {
        const renderer::Paper& paper = state.pages[std::size_t(state.page)].paper;
        const double perMm = ShownPixelsPerMm();
        const auto side = [&](double mm) {
            // Each side is the paper at this scale plus a margin on both sides and the shadow,
            // capped at QWIDGETSIZE_MAX. For example, A4 at 3.78 px/mm gives ceil(793.7) + 24 + 3
            // = 821 wide.
            return int(std::min(std::ceil(mm * perMm) + 2 * paperMargin + shadowOffset, double(QWIDGETSIZE_MAX)));
        };
        room = QSize(side(paper.widthMm), side(paper.heightMm));
    }
    state.view->setMinimumSize(room);
    state.view->update();
    showScale();
}

// The scale bar where the sheet is not at a known true size.
void SheetPreview::showScale()
{
    State& state = *state_;
    const double perMm = ShownPixelsPerMm();
    state.scaleBar->SetPixelsPerMm(perMm);
    // The bar is hidden when the true size is known, because a millimetre on screen is then a
    // millimetre. It shows at Fit and at the fallback dpi.
    state.scaleBar->setVisible(perMm > 0 && !(state.zoom == Zoom::TrueSize && TrueSizePixelsPerMm()));
}

} // namespace sheetwindow
