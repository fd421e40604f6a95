#include "menubar/PopoverWindow.h"

#include "design/Transition.h"
#include "design/WindowTheme.h"
#include "menubar/MenuBarView.h"
#include "model/Clock.h"

#include <QApplication>
#include <QBackingStore>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <sys/mman.h>
#include <unistd.h>

#include <utility>

namespace {

// The window's pixels where the platform keeps them in memory (X11, offscreen).
const QImage *bufferImage(QBackingStore *store)
{
    QPaintDevice *device = store ? store->paintDevice() : nullptr;
    return device && device->devType() == QInternal::Image ? static_cast<const QImage *>(device) : nullptr;
}

}  // namespace

PopoverWindow::Dependencies PopoverWindow::Dependencies::system(Clock *clock, std::function<PopoverAnchor()> anchor)
{
    Dependencies deps;
    deps.clock = clock;
    deps.anchor = std::move(anchor);
    deps.screenAreas = [] {
        QList<QRect> areas;
        if (QScreen *primary = QGuiApplication::primaryScreen())
            areas.append(primary->availableGeometry());
        for (QScreen *screen : QGuiApplication::screens())
            if (screen != QGuiApplication::primaryScreen())
                areas.append(screen->availableGeometry());
        return areas;
    };
    return deps;
}

PopoverWindow::PopoverWindow(MenuBarView *content, Dependencies deps, QWidget *parent)
    : QWidget(parent), content_(content), deps_(std::move(deps))
{
    setObjectName(QStringLiteral("popover"));
    setWindowTitle(QStringLiteral("Mivora"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setWidgetResizable(false);
    // The column is no Tab stop: its controls are, and each scrolls into
    // view as it takes the focus.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidget(content_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
    content_->installEventFilter(this);
    connect(content_, &MenuBarView::closeRequested, this, [this] {
        if (!asWindow_)
            close();
    });
    ForceThemeWindow::attach(this);
}

void PopoverWindow::setAsWindow(bool asWindow)
{
    if (asWindow == asWindow_)
        return;
    asWindow_ = asWindow;
    const bool wasOpen = isVisible();
    setWindowFlags(asWindow ? Qt::Window : (Qt::Tool | Qt::FramelessWindowHint));
    if (wasOpen)
        open();
}

void PopoverWindow::toggle()
{
    if (isVisible() && !asWindow_) {
        close();
        return;
    }
    // The click that took activation away already closed it.
    if (closedAt_ >= 0 && deps_.clock->steadyMs() - closedAt_ < kReopenGuardMs)
        return;
    open();
}

void PopoverWindow::open()
{
    anchor_ = deps_.anchor && !asWindow_ ? deps_.anchor() : PopoverAnchor{};
    content_->setShown(true);  // sections are current before the size is taken
    content_->updateNow();
    settleLayouts();
    fitToContent();
    show();
    // Room for what it can grow to while open, before its first frame: the
    // buffer made for that frame is then the one every later growth draws in.
    reserveBuffer(popoverGeometry(QSize(width(), QWIDGETSIZE_MAX), anchor_, screenAreas()).height());
    raise();
    activateWindow();
    fadesToPrepare_ = true;
}

QList<QRect> PopoverWindow::screenAreas() const
{
    return deps_.screenAreas ? deps_.screenAreas() : QList<QRect>();
}

void PopoverWindow::settleLayouts()
{
    // A hidden window's layouts wait for it to be shown; the first frame must
    // already have the final size. Innermost first, so each sees its children's sizes.
    const QList<QWidget *> all = content_->findChildren<QWidget *>();
    for (auto it = all.crbegin(); it != all.crend(); ++it)
        if (QLayout *layout = (*it)->layout())
            layout->activate();
    content_->layout()->activate();
}

void PopoverWindow::close()
{
    if (!isVisible())
        return;
    closedAt_ = deps_.clock->steadyMs();
    hide();
}

void PopoverWindow::fitToContent()
{
    if (fitting_)
        return;
    fitting_ = true;
    // Nested layouts first, so the content's hint is that of this frame.
    settleLayouts();
    // The window takes its new size before the content does, so the column
    // never meets a smaller view (and shows no scroll bar for a moment).
    const QSize wanted = content_->sizeHint().expandedTo(content_->minimumSizeHint());
    const QList<QRect> areas = screenAreas();
    QRect geometry = popoverGeometry(QSize(MenuBarView::kWidth, wanted.height()), anchor_, areas);
    // A column taller than the screen scrolls: make room for the bar beside it.
    // One that fits never shows the bar, not even while the window manager
    // still reports an older, shorter size of the window.
    const bool scrolls = geometry.height() < wanted.height();
    scroll_->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (scrolls) {
        const int bar = scroll_->verticalScrollBar()->sizeHint().width();
        geometry = popoverGeometry(QSize(MenuBarView::kWidth + bar, wanted.height()), anchor_, areas);
    }
    const int grows = geometry.height() - height();
    const QSize before = size();
    if (asWindow_ && isVisible())
        resize(geometry.size());  // the user may have moved it
    else
        setGeometry(geometry);
    if (isVisible() && size() != before)
        keepDrawnContent(before);
    if (grows > 0 && isVisible()) {
        if (const int more = Reveal::heightToCome(content_); more > 0)
            reserveBuffer(popoverGeometry(QSize(geometry.width(), wanted.height() + more), anchor_, areas).height());
    }
    layout()->activate();  // the scroll view takes the window's new size now, not at the next pass
    content_->resize(MenuBarView::kWidth, wanted.height());
    fitting_ = false;
}

void PopoverWindow::keepDrawnContent(QSize before)
{
    // Qt repaints a whole window whose buffer changed size. Where the buffer
    // keeps its memory (X11 within what was reserved) what is drawn stays
    // valid: taking the new size here leaves to paint what is new and what
    // changed (widgets that moved or grew mark themselves).
    QBackingStore *store = backingStore();
    const QImage *old = bufferImage(store);
    if (!old || store->size() != before || width() != before.width() || height() > reservedHeight_ ||
        height() * 2 <= reservedHeight_)
        return;
    const uchar *bits = old->constBits();
    const qsizetype stride = old->bytesPerLine();
    store->resize(size());
    const QImage *now = bufferImage(store);
    if (!now || now->constBits() != bits || now->bytesPerLine() != stride) {
        update();  // a new buffer: all of it
        return;
    }
    if (height() > before.height())
        update(QRect(0, before.height(), width(), height() - before.height()));
}

void PopoverWindow::reserveBuffer(int endHeight)
{
    // A window that grows gets a new buffer from the platform at each new
    // size, fresh memory that each frame of a transition pays for in page
    // faults. X11 keeps a buffer that is big enough, down to half its size:
    // asked for the end height before the first step, every step fits in it.
    // Rows of it that were never drawn in take no memory.
    QBackingStore *store = backingStore();
    if (!store)
        return;
    if (store != reservedStore_ || height() * 2 <= reservedHeight_)
        reservedHeight_ = 0;  // a new store, or the old buffer was let go
    const int reserve = std::min(endHeight, height() * 2 - 1);
    if (reserve <= std::max(reservedHeight_, store->size().height()))
        return;
    store->resize(QSize(width(), reserve));
    reservedStore_ = store;
    reservedHeight_ = reserve;
}

bool PopoverWindow::releaseBuffer()
{
    // A shown window is drawn in full before its first frame, so a hidden
    // one's pixels are not needed. On X11 the buffer is memory shared with the
    // X server (a MIT-SHM segment), whose pages can be handed back without
    // unmapping it: read again they are zero until drawn. Elsewhere (another
    // platform's buffer, the compositor may still hold) it stays.
    if (isVisible() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    const QImage *image = bufferImage(backingStore());
    if (!image || image->isNull())
        return false;
    const auto page = quintptr(::sysconf(_SC_PAGESIZE));
    const auto start = (quintptr(image->constBits()) + page - 1) & ~(page - 1);
    const auto end = (quintptr(image->constBits()) + quintptr(image->sizeInBytes())) & ~(page - 1);
    // Only shared memory takes MADV_REMOVE; a buffer on the heap refuses it and stays.
    return end > start && ::madvise(reinterpret_cast<void *>(start), end - start, MADV_REMOVE) == 0;
}

bool PopoverWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The content's size changed (a banner came, a list grew): follow it at
    // once, keeping the anchored edge, so the next frame is painted at the new
    // size (a transition changes it every frame).
    if (watched == content_ && event->type() == QEvent::LayoutRequest && isVisible())
        fitToContent();
    // After the first frame, when idle: the pictures that the fades of a
    // first "See more" take, so its first frame finds them made.
    if (watched == content_ && event->type() == QEvent::Paint && std::exchange(fadesToPrepare_, false))
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                RevealRows::prepareFades(this);
        });
    return QWidget::eventFilter(watched, event);
}

bool PopoverWindow::event(QEvent *e)
{
    if (e->type() == QEvent::WindowDeactivate && !asWindow_ && isVisible())
        // Decided once the new active window or menu is known.
        QTimer::singleShot(0, this, &PopoverWindow::closeUnlessStillOurs);
    if (e->type() == QEvent::Hide && !e->spontaneous()) {
        content_->setShown(false);
        Transition::finishAll(this);  // closed mid-transition: it opens again in the end state
        Transition::releaseSparePictures();  // a closed popover holds no pictures for fades to come
    }
    return QWidget::event(e);
}

void PopoverWindow::closeUnlessStillOurs()
{
    if (!isVisible() || isActiveWindow())
        return;
    if (ownsWindow(QApplication::activePopupWidget()) || ownsWindow(QApplication::activeWindow()))
        return;
    close();
}

bool PopoverWindow::ownsWindow(const QWidget *window) const
{
    for (const QWidget *w = window; w; w = w->parentWidget())
        if (w == this)
            return true;
    return false;
}

void PopoverWindow::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}
