#pragma once

#include "design/Binding.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

class QCheckBox;
class QHBoxLayout;

// One connected screen as the picker knows it: a plain copy, never a
// QScreen pointer that dangles once the monitor is unplugged.
struct ScreenSnapshot {
    qint64 number = 0;  // the display number the countdown uses
    QString name;
    bool operator==(const ScreenSnapshot &) const = default;
};

// The connected screens, screen 1 first (Qt's primary screen), and a signal
// when a screen comes, goes or becomes primary.
class ScreenListSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual QList<ScreenSnapshot> screens() const = 0;

Q_SIGNALS:
    void screensChanged();
};

// The desktop's screens through QGuiApplication.
class SystemScreenList final : public ScreenListSource {
    Q_OBJECT
public:
    explicit SystemScreenList(QObject *parent = nullptr);
    QList<ScreenSnapshot> screens() const override;
    // The one list every picker shares.
    static SystemScreenList &shared();
};

// The stored choice: every screen, or the chosen display numbers.
struct ScreenChoice {
    bool allScreens = true;
    QList<qint64> ids;  // empty while allScreens
    bool operator==(const ScreenChoice &) const = default;
};

namespace ScreenChoices {
// A screen's box ticked or unticked. Numbers of screens no longer connected
// drop out; choosing none or every connected screen means "all screens".
ScreenChoice toggle(const ScreenChoice &current, const QList<qint64> &connected, qint64 id, bool on);
// "All screens" ticked, or unticked: then only screen 1 stays chosen.
ScreenChoice setAll(bool on, const QList<qint64> &connected);
bool isChecked(const ScreenChoice &choice, qint64 id);
}  // namespace ScreenChoices

// The screen picker: a tile per connected screen, numbered from 1, and
// "All screens", each with its box. Shows nothing while fewer than two
// screens are connected, and follows screens coming and going.
class ScreenPickerSection final : public QWidget {
    Q_OBJECT
public:
    ScreenPickerSection(Binding<bool> allScreens, Binding<QList<qint64>> selectedIDs, ScreenListSource &source,
                        QWidget *parent = nullptr);

    const QList<ScreenSnapshot> &screens() const { return screens_; }
    // The boxes, screens in order then "All screens"; empty while hidden.
    QList<QCheckBox *> checkBoxes() const { return boxes_; }
    void toggleScreen(qint64 id, bool on);
    void setAllScreens(bool on);

private:
    void reloadScreens();
    void rebuildItems();
    void updateChecks();
    ScreenChoice choice() const;
    void write(const ScreenChoice &choice);
    QList<qint64> connectedIDs() const;

    Binding<bool> allScreens_;
    Binding<QList<qint64>> selectedIDs_;
    ScreenListSource &source_;
    QList<ScreenSnapshot> screens_;
    QHBoxLayout *row_;
    QList<QWidget *> items_;
    QList<QCheckBox *> boxes_;
};
