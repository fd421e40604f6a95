#include "design/Accessibility.h"

#include "design/Choices.h"
#include "design/PaintedButton.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>

namespace {

const char *const kHeading = "mivoraHeading";
const char *const kCombined = "mivoraCombined";
const char *const kColumn = "mivoraReadingColumn";

// The computed name of a widget, kept beside it and gone with it.
class NameSource final : public QObject {
public:
    NameSource(QObject *parent, std::function<QString()> name) : QObject(parent), name(std::move(name))
    {
        setObjectName(QLatin1String(kNameSource));
    }
    static constexpr const char *kNameSource = "mivoraNameSource";
    std::function<QString()> name;
};

// Found by its object name: it has no meta-object of its own to cast by.
NameSource *nameSourceOf(const QObject *object)
{
    QObject *child = object->findChild<QObject *>(QLatin1String(NameSource::kNameSource), Qt::FindDirectChildrenOnly);
    return static_cast<NameSource *>(child);
}

// A painted button answers the bus's actions with exactly what a click does:
// Qt's own button interface answers "Toggle" with setChecked(), which skips
// nextCheckState() and the clicked() handlers where our controls write their
// binding.
class PaintedButtonAccessible final : public QAccessibleWidget {
public:
    explicit PaintedButtonAccessible(PaintedButton *button) : QAccessibleWidget(button) {}

    QAccessible::Role role() const override { return button()->accessibleRole(); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            if (const NameSource *source = nameSourceOf(widget()))
                return source->name();
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty())
            s = QString(button()->text()).remove(QLatin1Char('&'));
        return s;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const PaintedButton *b = button();
        if (b->isCheckable()) {
            s.checkable = true;
            s.checked = b->isChecked();
        }
        s.pressed = b->isDown();
        b->adjustAccessibleState(s);
        return s;
    }

    QStringList actionNames() const override
    {
        const PaintedButton *b = button();
        QStringList names;
        if (!b->isEnabled())
            return names;
        if (b->answersClicks()) {
            const QAccessible::State s = state();
            if (s.checkable || s.expandable)
                names << toggleAction();
            names << pressAction();
        }
        if (b->focusPolicy() & Qt::TabFocus)
            names << setFocusAction();
        return names;
    }

    void doAction(const QString &action) override
    {
        PaintedButton *b = button();
        if (!actionNames().contains(action))
            return;
        if (action == setFocusAction())
            b->setFocus(Qt::OtherFocusReason);
        else
            b->click();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    PaintedButton *button() const { return static_cast<PaintedButton *>(widget()); }
};

// A check box that toggles as a click does: Qt's answer to "Toggle" is
// setChecked(), which never reaches the clicked() handlers that store it.
class CheckBoxAccessible final : public QAccessibleWidget {
public:
    explicit CheckBoxAccessible(QCheckBox *box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty())
            s = box()->text().remove(QLatin1Char('&'));
        return s;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = box()->isChecked();
        return s;
    }
    QStringList actionNames() const override
    {
        if (!box()->isEnabled())
            return {};
        return {toggleAction(), pressAction(), setFocusAction()};
    }
    void doAction(const QString &action) override
    {
        if (!actionNames().contains(action))
            return;
        if (action == setFocusAction())
            box()->setFocus(Qt::OtherFocusReason);
        else
            box()->click();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QCheckBox *box() const { return static_cast<QCheckBox *>(widget()); }
};

// The painted slider as the bus knows a slider: a value with its range,
// Increase and Decrease as the arrow keys do.
class SliderAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SliderAccessible(IndigoSlider *slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QVariant currentValue() const override { return slider()->value(); }
    void setCurrentValue(const QVariant &value) override
    {
        if (slider()->isEnabled())
            slider()->setValue(value.toDouble());
    }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return qMax(slider()->step(), 1.0); }

    QStringList actionNames() const override
    {
        if (!slider()->isEnabled())
            return {};
        return {increaseAction(), decreaseAction(), setFocusAction()};
    }
    void doAction(const QString &action) override
    {
        if (!actionNames().contains(action))
            return;
        if (action == increaseAction())
            slider()->increment();
        else if (action == decreaseAction())
            slider()->decrement();
        else
            slider()->setFocus(Qt::OtherFocusReason);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    IndigoSlider *slider() const { return static_cast<IndigoSlider *>(widget()); }
};

class ComputedNameAccessible final : public QAccessibleWidget {
public:
    explicit ComputedNameAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            if (const NameSource *source = nameSourceOf(widget()))
                return source->name();
        return QAccessibleWidget::text(t);
    }
};

// A container read as one element: the children's names joined, the
// children's own actions offered as its press.
class CombinedAccessible final : public QAccessibleWidget {
public:
    explicit CombinedAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Grouping) {}

    QAccessible::Role role() const override { return action() ? QAccessible::Button : QAccessible::Grouping; }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        QStringList parts;
        if (!widget()->accessibleName().isEmpty())
            parts << widget()->accessibleName();
        else
            for (QWidget *child : widget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                if (child->isHidden())
                    continue;
                QAccessibleInterface *a = QAccessible::queryAccessibleInterface(child);
                const QString name = a ? a->text(QAccessible::Name) : QString();
                if (!name.isEmpty())
                    parts << name;
            }
        return parts.join(QStringLiteral(", "));
    }
    QStringList actionNames() const override
    {
        QAbstractButton *b = action();
        return b && b->isEnabled() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString &name) override
    {
        if (name == pressAction() && !actionNames().isEmpty())
            action()->click();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QAbstractButton *action() const { return widget()->property(kCombined).value<QAbstractButton *>(); }
};

class HeadingAccessible final : public QAccessibleWidget {
public:
    explicit HeadingAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Heading) {}

    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty())
            if (const auto *label = qobject_cast<const QLabel *>(widget()))
                s = label->text();
        return s;
    }
    QStringList actionNames() const override { return {}; }
};

// Qt's own scroll area interface reads child(i) without a bounds check, and a
// tool asking by an index from before a scroll bar hid reads freed memory. A
// plain widget interface checks; the tree below is the same viewport and page.
class ScrollAreaAccessible final : public QAccessibleWidget {
public:
    explicit ScrollAreaAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Pane) {}
};

// Answers for the most derived class already, before Qt's own interfaces.
QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (auto *button = qobject_cast<PaintedButton *>(widget))
        return new PaintedButtonAccessible(button);
    if (auto *box = qobject_cast<QCheckBox *>(widget))
        return new CheckBoxAccessible(box);
    if (auto *slider = qobject_cast<IndigoSlider *>(widget))
        return new SliderAccessible(slider);
    if (widget->property(kHeading).toBool())
        return new HeadingAccessible(widget);
    if (widget->property(kCombined).isValid())
        return new CombinedAccessible(widget);
    if (nameSourceOf(widget))
        return new ComputedNameAccessible(widget);
    if (qobject_cast<QScrollArea *>(widget))
        return new ScrollAreaAccessible(widget);
    return nullptr;
}

// An interface made before the widget was marked (a name set in a
// constructor makes one) would keep answering; the next query makes ours.
template <typename Wanted>
void replaceInterface(QWidget *widget)
{
    QAccessibleInterface *current = QAccessible::queryAccessibleInterface(widget);
    if (current && !dynamic_cast<Wanted *>(current))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
}

}  // namespace

namespace Accessibility {

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

void markHeading(QWidget *widget)
{
    install();
    widget->setProperty(kHeading, true);
    replaceInterface<HeadingAccessible>(widget);
}

bool isHeading(const QWidget *widget) { return widget->property(kHeading).toBool(); }

void setNameSource(QWidget *widget, std::function<QString()> name)
{
    install();
    delete nameSourceOf(widget);
    new NameSource(widget, std::move(name));
    if (!qobject_cast<PaintedButton *>(widget))
        replaceInterface<ComputedNameAccessible>(widget);
}

void combineChildren(QWidget *container, QAbstractButton *action)
{
    install();
    container->setProperty(kCombined, QVariant::fromValue(action));
    replaceInterface<CombinedAccessible>(container);
}

void setValueAndHint(QWidget *widget, const QString &value, const QString &hint)
{
    QStringList lines;
    for (const QString &line : {value, hint})
        if (!line.isEmpty())
            lines << line;
    widget->setAccessibleDescription(lines.join(QLatin1Char('\n')));
    widget->setWhatsThis(hint);
}

namespace {

// A place in reading order: a focusable widget, or a block (a marked column,
// a scroll area) whose own stops are read together, where the block begins.
struct ReadingUnit {
    QWidget *widget;
    bool block;
    int top, middle, bottom, along;
};

bool isBlock(const QWidget *w) { return w->property(kColumn).toBool() || qobject_cast<const QScrollArea *>(w); }

void collectUnits(QWidget *container, QWidget *under, QWidget *root, QList<ReadingUnit> &out)
{
    const bool rtl = root->isRightToLeft();
    for (QWidget *w : under->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->isVisibleTo(root) || w->isWindow())
            continue;
        const bool block = isBlock(w);
        const bool stop = (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->focusProxy();
        if (block || stop) {
            // Measured in the container, so a scrolled page keeps its order.
            const QRect r(w->mapTo(container, QPoint()), w->size());
            out.append({w, block, r.top(), r.center().y(), r.bottom(), rtl ? -r.right() : r.left()});
        }
        if (!block)
            collectUnits(container, w, root, out);
    }
}

void appendInReadingOrder(QWidget *container, QWidget *root, QList<QWidget *> &order)
{
    QList<ReadingUnit> units;
    // A scroll area's stops live on its page.
    auto *scroll = qobject_cast<QScrollArea *>(container);
    QWidget *inside = scroll && scroll->widget() ? scroll->widget() : container;
    if (scroll && (scroll->focusPolicy() & Qt::TabFocus) && scroll->isEnabled())
        order.append(scroll);
    collectUnits(inside, inside, root, units);
    std::stable_sort(units.begin(), units.end(), [](const ReadingUnit &a, const ReadingUnit &b) {
        return a.top != b.top ? a.top < b.top : a.along < b.along;
    });
    // A line: units beside each other, each with its middle within the
    // other's height (a label's info button and the switch at the end of
    // the row), read along the line. A tall tile beside two stacked controls
    // is no line with them.
    const auto sameLine = [](const ReadingUnit &a, const ReadingUnit &b) {
        return b.middle <= a.bottom && a.middle >= b.top && a.middle <= b.bottom;
    };
    for (qsizetype start = 0; start < units.size();) {
        qsizetype end = start + 1;
        while (end < units.size() && sameLine(units[start], units[end]))
            ++end;
        std::stable_sort(units.begin() + start, units.begin() + end,
                         [](const ReadingUnit &a, const ReadingUnit &b) { return a.along < b.along; });
        start = end;
    }
    for (const ReadingUnit &u : units) {
        if (u.block)
            appendInReadingOrder(u.widget, root, order);
        else
            order.append(u.widget);
    }
}

}  // namespace

void markReadingColumn(QWidget *widget) { widget->setProperty(kColumn, true); }

QList<QWidget *> inReadingOrder(QWidget *root)
{
    QList<QWidget *> order;
    appendInReadingOrder(root, root, order);
    return order;
}

void orderTabsByReading(QWidget *root)
{
    const QList<QWidget *> order = inReadingOrder(root);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void announceState(QObject *control, QAccessible::State changed)
{
    QAccessibleStateChangeEvent event(control, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace Accessibility
