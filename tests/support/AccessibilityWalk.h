#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QScrollArea>
#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>

// Walks a window the way an assistive tool does: through the accessibility
// interfaces, never through the widgets' own API.
namespace AccessibilityWalk {

inline QWidget *widgetOf(QAccessibleInterface *a) { return a ? qobject_cast<QWidget *>(a->object()) : nullptr; }

inline void collect(QAccessibleInterface *a, QList<QAccessibleInterface *> &out)
{
    if (!a || a->state().invisible)
        return;
    out.append(a);
    for (int i = 0; i < a->childCount(); ++i)
        collect(a->child(i), out);
}

// Every visible interface under `root`, depth first.
inline QList<QAccessibleInterface *> tree(QWidget *root)
{
    QList<QAccessibleInterface *> out;
    collect(QAccessible::queryAccessibleInterface(root), out);
    return out;
}

inline QStringList actions(QAccessibleInterface *a)
{
    QStringList names = a->actionInterface() ? a->actionInterface()->actionNames() : QStringList();
    names.removeAll(QAccessibleActionInterface::setFocusAction());
    return names;
}

// The controls: what offers an action besides taking the focus, or would
// while enabled (a disabled control offers none).
inline QList<QAccessibleInterface *> controls(QWidget *root)
{
    QList<QAccessibleInterface *> out;
    for (QAccessibleInterface *a : tree(root)) {
        QWidget *w = widgetOf(a);
        if (!actions(a).isEmpty() || (w && !w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)))
            out.append(a);
    }
    return out;
}

inline std::string describe(QAccessibleInterface *a)
{
    return QStringLiteral("%1 \"%2\"")
        .arg(QLatin1String(a->object() ? a->object()->metaObject()->className() : "?"), a->text(QAccessible::Name))
        .toStdString();
}

// The interface under `root` with this role and name; null when none is.
inline QAccessibleInterface *find(QWidget *root, QAccessible::Role role, const QString &name)
{
    for (QAccessibleInterface *a : tree(root))
        if (a->role() == role && a->text(QAccessible::Name) == name)
            return a;
    return nullptr;
}

// Invokes an action as the bus would; false when the control does not offer it.
inline bool invoke(QAccessibleInterface *a, const QString &action)
{
    if (!a || !a->actionInterface() || !a->actionInterface()->actionNames().contains(action))
        return false;
    a->actionInterface()->doAction(action);
    QApplication::processEvents();
    return true;
}

// What every control of every window owes an assistive tool: a role that says
// it is a control, a name, actions only while enabled, and no English "header"
// note standing in for a heading.
inline void expectDescribed(QWidget *root)
{
    const QList<QAccessibleInterface *> all = tree(root);
    for (QAccessibleInterface *a : all) {
        SCOPED_TRACE(describe(a));
        EXPECT_NE(a->text(QAccessible::Description), QStringLiteral("header"));
    }
    const QList<QAccessibleInterface *> found = controls(root);
    EXPECT_FALSE(found.isEmpty());
    for (QAccessibleInterface *a : found) {
        SCOPED_TRACE(describe(a));
        EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty());
        const QAccessible::Role role = a->role();
        EXPECT_TRUE(role != QAccessible::Client && role != QAccessible::NoRole && role != QAccessible::StaticText &&
                    role != QAccessible::Grouping);
        QWidget *w = widgetOf(a);
        if (w && !w->isEnabled()) {
            EXPECT_TRUE(a->state().disabled);
            EXPECT_TRUE(actions(a).isEmpty());
        }
    }
    // What Tab reaches says what it is too, actions or not (a slider, a field).
    for (QAccessibleInterface *a : all) {
        QWidget *w = widgetOf(a);
        if (!w || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            continue;
        SCOPED_TRACE(describe(a));
        EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty());
        EXPECT_NE(a->role(), QAccessible::Client);
        EXPECT_NE(a->role(), QAccessible::NoRole);
    }
}

inline void closePopups()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    QApplication::processEvents();
}

// Each control's first action on the bus runs the very handlers a click runs
// (one clicked()), for controls added later too.
inline void expectActionsClick(QWidget *root)
{
    QList<QPointer<QWidget>> widgets;
    for (QAccessibleInterface *a : controls(root))
        widgets << widgetOf(a);
    // Backwards, so what a press rebuilds further up is not yet walked.
    for (auto it = widgets.crbegin(); it != widgets.crend(); ++it) {
        QWidget *w = *it;
        if (!w || !w->isVisible() || !w->isEnabled())
            continue;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        SCOPED_TRACE(describe(a));
        const QStringList offered = actions(a);
        ASSERT_FALSE(offered.isEmpty());
        auto *button = qobject_cast<QAbstractButton *>(w);
        if (!button)
            continue;
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        invoke(a, offered.first());
        EXPECT_EQ(clicks.count(), 1);
        closePopups();
    }
}

// The widgets Tab (or Shift+Tab) visits from the window's focus, once round.
// Read from the window's own focus, which holds even while another program
// on the same display has taken the activation.
inline QList<QWidget *> tabChain(QWidget *window, bool forward = true)
{
    QWidget *top = window->window();
    top->activateWindow();
    QApplication::setActiveWindow(top);
    QApplication::processEvents();
    QList<QWidget *> chain;
    QWidget *w = top->focusWidget();
    if (!w) {
        QTest::keyClick(top, Qt::Key_Tab);
        w = top->focusWidget();
    }
    while (w && !chain.contains(w) && chain.size() < 500) {
        chain.append(w);
        // A time field's Tab first walks its own hour and minute.
        QWidget *from = w;
        for (int presses = 0; presses < 4 && w == from; ++presses) {
            QTest::keyClick(w, forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
            w = top->focusWidget();
        }
    }
    return chain;
}

// The widget itself, or the outermost scroll area it sits in that `other` is
// not in: seen from outside, a scrolled page reads as one block.
inline QWidget *readingBlock(QWidget *w, QWidget *other)
{
    QWidget *block = w;
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<QAbstractScrollArea *>(p) && p != other && !p->isAncestorOf(other))
            block = p;
    return block;
}

// Whether `next` comes after `previous` when reading the window: further
// down, or in a column further along (the settings sidebar, then its page).
// Measured where scrolling moves neither.
inline bool readsAfter(QWidget *previous, QWidget *next)
{
    if (previous->isAncestorOf(next))
        return true;
    QWidget *a = readingBlock(previous, next);
    QWidget *b = readingBlock(next, previous);
    QWidget *common = a->parentWidget();
    while (common && !common->isAncestorOf(b))
        common = common->parentWidget();
    if (!common)
        return false;
    const QRect ra(a->mapTo(common, QPoint()), a->size());
    const QRect rb(b->mapTo(common, QPoint()), b->size());
    if (common->isRightToLeft())
        return rb.top() >= ra.top() - 4 || rb.right() <= ra.left() + 4;
    return rb.top() >= ra.top() - 4 || rb.left() >= ra.right() - 4;
}

// Tab visits every enabled control of the window once, in reading order, and
// Shift+Tab walks the same way back.
inline QList<QWidget *> expectKeyboardWalk(QWidget *window)
{
    const QList<QWidget *> forward = tabChain(window, true);
    for (QAccessibleInterface *a : controls(window)) {
        QWidget *w = widgetOf(a);
        if (!w || !w->isEnabled() || !w->isVisible() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        SCOPED_TRACE(describe(a));
        EXPECT_EQ(forward.count(w), 1);
    }
    for (int i = 1; i < forward.size(); ++i) {
        SCOPED_TRACE(describe(QAccessible::queryAccessibleInterface(forward[i - 1])) + " then " +
                     describe(QAccessible::queryAccessibleInterface(forward[i])));
        EXPECT_TRUE(readsAfter(forward[i - 1], forward[i]));
    }
    if (!forward.isEmpty()) {
        forward.first()->setFocus(Qt::TabFocusReason);
        QList<QWidget *> backward = tabChain(window, false);
        std::reverse(backward.begin() + (backward.isEmpty() ? 0 : 1), backward.end());
        EXPECT_EQ(backward, forward);
    }
    return forward;
}

// Return and Space on a focused button act as a click does.
inline void expectKeysAct(const QList<QWidget *> &chain, Qt::Key key)
{
    // Backwards, so what a press rebuilds further up is not yet walked.
    QList<QPointer<QWidget>> guarded(chain.crbegin(), chain.crend());
    for (QWidget *w : guarded) {
        auto *button = qobject_cast<QAbstractButton *>(w);
        if (!button || !button->isVisible() || !button->isEnabled())
            continue;
        SCOPED_TRACE(describe(QAccessible::queryAccessibleInterface(w)));
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, key);
        QApplication::processEvents();
        EXPECT_EQ(clicks.count(), 1);
        closePopups();
    }
}

// Relative luminance of an sRGB colour, as contrast ratios are reckoned.
inline double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

inline double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Each control of the chain shows where the keyboard is: focused from the
// keyboard, it looks different enough from itself unfocused (at least 3:1
// between the two looks) over a good part of a line round it. Rendered, so
// it holds for what a user sees, whatever the control sits on.
inline void expectVisibleFocus(const QList<QWidget *> &chain)
{
    // What the state opened or chose fades in first: judged as it stays.
    QTest::qWait(600);
    for (QWidget *w : chain) {
        // A window or pane that holds the focus for what it contains shows none itself.
        const bool holder = w->isWindow() || std::any_of(chain.cbegin(), chain.cend(), [w](QWidget *other) {
            return other != w && w->isAncestorOf(other);
        });
        if (!w->isVisible() || !w->isEnabled() || holder)
            continue;
        SCOPED_TRACE(describe(QAccessible::queryAccessibleInterface(w)));
        // Seen in the window, on what it sits on: scrolled into sight first.
        for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            if (auto *scroll = qobject_cast<QScrollArea *>(p))
                scroll->ensureWidgetVisible(w, 3, 3);
        QWidget *top = w->window();
        const QRect area(w->mapTo(top, QPoint(-3, -3)), w->size() + QSize(6, 6));
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage focused = top->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        w->clearFocus();
        QApplication::processEvents();
        const QImage plain = top->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(focused.size(), plain.size());
        int seen = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                seen += contrast(focused.pixel(x, y), plain.pixel(x, y)) >= 3.0;
        // A 2 px ring round a control is well over its width and height together;
        // round a part of a wide one (a slider's thumb), over a hundred pixels.
        const qreal dpr = focused.devicePixelRatio();
        EXPECT_GE(seen, int(std::min(w->width() + w->height(), 100) * dpr)) << "pixels that show the focus: " << seen;
    }
}

}  // namespace AccessibilityWalk
