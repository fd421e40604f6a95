#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>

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
}

// The widgets Tab (or Shift+Tab) visits from the window's focus, once round.
inline QList<QWidget *> tabChain(QWidget *window, bool forward = true)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
    QList<QWidget *> chain;
    QWidget *w = QApplication::focusWidget();
    if (!w || w->window() != window->window()) {
        QTest::keyClick(window, Qt::Key_Tab);
        w = QApplication::focusWidget();
    }
    while (w && !chain.contains(w) && chain.size() < 500) {
        chain.append(w);
        QTest::keyClick(w, forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        w = QApplication::focusWidget();
    }
    return chain;
}

}  // namespace AccessibilityWalk
