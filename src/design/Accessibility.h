#pragma once

#include <QAccessible>

#include <functional>

class QAbstractButton;
class QWidget;

// How our own controls present themselves on the accessibility bus (AT-SPI),
// where screen readers, voice control and UI test tools reach them.
namespace Accessibility {

// Announces a widget (a section's or tab's title) as a heading.
void markHeading(QWidget *widget);
bool isHeading(const QWidget *widget);

// The widget's name is computed each time a tool reads it (a countdown that
// would be stale or announced every second if it were set as it ticks).
void setNameSource(QWidget *widget, std::function<QString()> name);

// Makes a container one element: its name joins its children's names, its
// children are not read on their own, and it offers `action`'s press.
void combineChildren(QWidget *container, QAbstractButton *action = nullptr);

// A control's value and the hint of what it does. The bus carries no help
// text, so the hint follows the value in the description, on its own line.
void setValueAndHint(QWidget *widget, const QString &value, const QString &hint);

// Puts the Tab order of the shown focusable widgets under `root` in reading
// order: top to bottom, then along the line. A column (see markReadingColumn)
// or a scroll area is read whole where it begins, its page unscrolled. Called
// as Tab is pressed, so a widget made later (a rebuilt row) takes its place.
void orderTabsByReading(QWidget *root);
// The shown focusable widgets under `root` in that reading order.
QList<QWidget *> inReadingOrder(QWidget *root);
// Side-by-side columns are read one after the other, not line by line.
void markReadingColumn(QWidget *widget);

// Tells assistive tools which of a control's states changed.
void announceState(QObject *control, QAccessible::State changed);

// The interfaces of painted buttons and headings; installed once, on first use.
void install();

}  // namespace Accessibility
