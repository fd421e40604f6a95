#pragma once

#include "design/PaintedButton.h"
#include "model/Reminder.h"

#include <QWidget>

#include <functional>
#include <memory>

class QVBoxLayout;
class RevealRows;
class SettingsStore;
class SymbolCircleButton;

// The small round "xmark" button that deletes a reminder row.
SymbolCircleButton *makeRemoveReminderButton(QWidget *parent = nullptr);

// One reminder of the list: its time, title and caption as one button that
// asks for the Reminder tab, and a delete button.
class ReminderRow final : public QWidget {
    Q_OBJECT
public:
    ReminderRow(const Reminder &reminder, QWidget *parent = nullptr);

    QUuid reminderId() const { return id_; }
    void setTexts(const QString &time, const QString &title, const QString &caption);
    QAbstractButton *labelButton() const;
    QAbstractButton *removeButton() const { return remove_; }
    QString timeText() const;
    QString titleText() const;
    QString captionText() const;

Q_SIGNALS:
    void openRequested();
    void removeRequested(const QUuid &id);

private:
    QUuid id_;
    class RowLabel *label_;
    QAbstractButton *remove_;
};

// The reminders after the next one, collapsed to two rows below three or
// more with a "See more" / "See less" button; its owner hides it when there
// are none. Rows are kept by reminder id across store changes, come and go
// with the open Transaction, and a deleted row goes with deleteLater(),
// never inside its own click.
class ReminderList final : public QWidget {
    Q_OBJECT
public:
    explicit ReminderList(SettingsStore &store, QWidget *parent = nullptr);
    ~ReminderList() override;

    // Shown rows in order.
    QList<ReminderRow *> rows() const;
    QAbstractButton *seeMoreButton() const { return seeMore_; }
    bool showsAll() const { return showAll_; }
    // False when no reminder besides the next one exists.
    bool hasRows() const { return hasRows_; }
    void setShowAll(bool showAll);
    // Reads the store again; the owner calls it after the list changed, and
    // never from inside a row's click.
    void updateRows();
    // The see-more button asks for the other state; without a handler the
    // list switches by itself.
    std::function<void(bool showAll)> onShowAllChanged;
    // A row's delete button; without a handler the store deletes at once.
    std::function<void(const QUuid &id)> onDeleteRequested;

Q_SIGNALS:
    void openSettingsRequested();

protected:
    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *e) override;

private:
    ReminderRow *makeRow(const Reminder &reminder);

    SettingsStore &store_;
    QVBoxLayout *column_;
    std::unique_ptr<RevealRows> rows_;
    QAbstractButton *seeMore_;
    bool showAll_ = false;  // kept while the list shrinks and grows again
    bool hasRows_ = false;
};
