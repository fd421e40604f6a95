/*
 * Implements a top-level panel that floats above other windows and never takes the focus when
 * shown. The content widget is stretched over the panel on each resize. Whether the desktop
 * composites decides two things: if a translucent panel is blended or cut to a mask, and if
 * retiring it fades or happens at once. The blend or mask choice is made once in the constructor,
 * while the fade asks again. On X11 the window manager hints are written just before the window is
 * mapped, and retiring is final.
 */
#include "platform/NonactivatingPanel.h"

#include "model/AppEvents.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPropertyAnimation>

#include <cstdlib>
#include <cstring>
#include <utility>

#ifdef MIVORA_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace {
#ifdef MIVORA_HAVE_XCB
// Waits for the server's answer, one round trip per name. The atom is created if it does not exist
// yet; a failed request gives XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    const auto cookie = xcb_intern_atom(c, 0, uint16_t(strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return a;
}
#endif

// While empty, the real desktop is asked; a value overrides that on every platform.
std::optional<bool> g_compositesForTesting;
}  // namespace

bool NonactivatingPanel::desktopComposites()
{
    if (g_compositesForTesting)
        return *g_compositesForTesting;
#ifdef MIVORA_HAVE_XCB
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || !x11->connection())
            return false;
        // A compositing manager owns the _NET_WM_CM_S<screen> selection.
        xcb_connection_t *c = x11->connection();
        int screen = 0;
        if (const char *display = std::getenv("DISPLAY")) {
            const char *dot = std::strrchr(display, '.');
            const char *colon = std::strrchr(display, ':');
            // The screen number follows a dot after the last colon: ":0.1" gives 1, while ":0" and
            // "my.host:0" stay at 0.
            if (dot && colon && dot > colon)
                screen = std::atoi(dot + 1);
        }
        const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
        const xcb_atom_t selection = atom(c, name.constData());
        if (selection == XCB_ATOM_NONE)
            return false;
        xcb_get_selection_owner_reply_t *reply =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
        // An owner means a compositor is running. A failed request counts as none, which leads to
        // the opaque, masked panel.
        const bool owned = reply && reply->owner != XCB_NONE;
        free(reply);
        return owned;
    }
#endif
    // Wayland always composites; offscreen surfaces are images.
    return true;
}

void NonactivatingPanel::setDesktopCompositesForTesting(std::optional<bool> composites)
{
    g_compositesForTesting = composites;
}

NonactivatingPanel::NonactivatingPanel(QWidget *content, bool translucent)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint),
      content_(content)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    // These attributes have to be set before the native window exists, since its pixel format is
    // chosen at creation.
    if (translucent && desktopComposites()) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_NoSystemBackground);
    } else if (translucent) {
        // Nothing would blend: the transparent corners would show black.
        shaped_ = true;
    }
    // The member is emptied first because setContent asserts that there is no content yet.
    if (content_)
        setContent(std::exchange(content_, nullptr));
}

// May be called once, and only with a real widget. The panel becomes its parent and so deletes it.
void NonactivatingPanel::setContent(QWidget *content)
{
    Q_ASSERT(!content_);
    content_ = content;
    content_->setParent(this);
    content_->setGeometry(rect());
    // Reparenting hides a widget, so in a panel already on screen it must be shown again.
    if (isVisible())
        content_->show();
}

void NonactivatingPanel::orderFront()
{
    if (retired_)
        return;
    if (!isVisible()) {
        // The mask and hints come before show, as a window manager reads the state properties when
        // the window is mapped; later changes would need messages to it.
        applyShape();
        applyWindowManagerHints();
        show();
    }
    raise();
}

void NonactivatingPanel::setShape(std::function<QRegion()> shape)
{
    shape_ = std::move(shape);
    applyShape();
}

// Asks the callback for a fresh region on each show and resize, so the mask follows the current
// size. Does nothing for a blended panel or before a callback is set.
void NonactivatingPanel::applyShape()
{
    if (!shaped_ || !shape_)
        return;
    const QRegion region = shape_();
    if (region.isEmpty())
        clearMask();
    else
        setMask(region);
}

void NonactivatingPanel::orderOut() { hide(); }

// The panel must live on the heap, since it ends in deleteLater. Only the first call counts, and
// orderFront is ignored from then on.
void NonactivatingPanel::retire(bool animated, int milliseconds)
{
    if (retired_)
        return;
    retired_ = true;
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setEnabled(false);
    // Without a compositor the window's opacity does nothing: no fade to wait for.
    if (!animated || !isVisible() || !desktopComposites()) {
        hide();
        deleteLater();
        return;
    }
    // The animation is a child of the panel and goes with it. It starts from the current opacity,
    // so a panel already half faded does not flash up.
    auto *fade = new QPropertyAnimation(this, "windowOpacity", this);
    fade->setDuration(milliseconds);
    fade->setStartValue(windowOpacity());
    fade->setEndValue(0.0);
    QPointer<NonactivatingPanel> self(this);
    connect(fade, &QPropertyAnimation::finished, this, [self] {
        if (!self)
            return;
        self->hide();
        self->deleteLater();
    });
    fade->start();
}

void NonactivatingPanel::keyPressEvent(QKeyEvent *event)
{
    // Only a bare Esc counts; with a modifier it goes to the normal handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Queued: the receivers may finish the countdown and delete this panel.
        QMetaObject::invokeMethod(&AppEvents::shared(), &AppEvents::countdownEscape, Qt::QueuedConnection);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void NonactivatingPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (content_)
        content_->setGeometry(rect());
    applyShape();
}

void NonactivatingPanel::applyWindowManagerHints()
{
#ifdef MIVORA_HAVE_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *c = x11->connection();
    const xcb_window_t w = xcb_window_t(winId());  // creates the native window, still unmapped
    // On every workspace, above others, and out of the task bar and pager.
    const uint32_t all = 0xFFFFFFFFu;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, 32, 1, &all);
    const xcb_atom_t states[] = {atom(c, "_NET_WM_STATE_ABOVE"), atom(c, "_NET_WM_STATE_STICKY"),
                                 atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), atom(c, "_NET_WM_STATE_SKIP_PAGER")};
    // The 32 is the bits per item and the 4 the number of atoms in the array, so the count must
    // follow any change to the list.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 4, states);
    xcb_flush(c);
#endif
}
