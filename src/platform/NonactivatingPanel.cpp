#include "platform/NonactivatingPanel.h"

#include "model/AppEvents.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPropertyAnimation>

#ifdef MIVORA_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace {
#ifdef MIVORA_HAVE_XCB
xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    const auto cookie = xcb_intern_atom(c, 0, uint16_t(strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return a;
}
#endif
}  // namespace

NonactivatingPanel::NonactivatingPanel(QWidget *content, bool translucent)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint),
      content_(content)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    if (translucent) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    content_->setParent(this);
    content_->setGeometry(rect());
}

void NonactivatingPanel::orderFront()
{
    if (retired_)
        return;
    if (!isVisible()) {
        applyWindowManagerHints();
        show();
    }
    raise();
}

void NonactivatingPanel::orderOut() { hide(); }

void NonactivatingPanel::retire(bool animated, int milliseconds)
{
    if (retired_)
        return;
    retired_ = true;
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setEnabled(false);
    if (!animated || !isVisible()) {
        hide();
        deleteLater();
        return;
    }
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
    content_->setGeometry(rect());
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
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 4, states);
    xcb_flush(c);
#endif
}
