#pragma once

#include "design/CoalescedUpdate.h"
#include "editors/ReminderEditor.h"
#include "settings/SettingsContext.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <optional>

class ElidedLabel;
class IndigoButton;
class IndigoSlider;
class LineLabel;
class MivoraSection;
class MivoraToggleRow;
class QLabel;
class QVBoxLayout;
class ScreenPickerSection;
class SoundChooser;
class SymbolButton;
class ToneLabel;

// One reminder in the Reminder tab: its title (two lines at most) over its
// summary, then the edit and delete buttons. The tab acts on the requests.
class ReminderTabRow final : public QWidget {
    Q_OBJECT
public:
    ReminderTabRow(const QUuid &id, QWidget *parent = nullptr);
    void setTexts(const QString &title, const QString &summary);

    QUuid id() const { return id_; }
    ElidedLabel *titleLabel() const { return title_; }
    LineLabel *summaryLabel() const { return summary_; }
    SymbolButton *editButton() const { return edit_; }
    SymbolButton *deleteButton() const { return delete_; }

Q_SIGNALS:
    void editRequested(const QUuid &id);
    void deleteRequested(const QUuid &id);

private:
    QUuid id_;
    ElidedLabel *title_;
    LineLabel *summary_;
    SymbolButton *edit_;
    SymbolButton *delete_;
};

// The Reminder tab: the user's reminders with inline editing (at most one
// editor open: a new reminder's below the list, or an existing one's in its
// row's place), then the reminder alert settings, the snooze time and, with
// two or more screens, the screens reminders cover. Every setting is written
// at once; reminders change only through the editor's save and the delete
// buttons. Leaving the tab deletes it, so an open editor closes unsaved.
class ReminderTab final : public QWidget {
    Q_OBJECT
public:
    static constexpr int snoozeMin = 1;
    static constexpr int snoozeMax = 30;

    explicit ReminderTab(const SettingsContext &context, QWidget *parent = nullptr);

    // The inline editor's state: never editing and adding at once.
    std::optional<QUuid> editingID() const { return editingID_; }
    bool isAdding() const { return isAdding_; }

    void startAdding();
    void finishAdding();
    void editReminder(const QUuid &id);
    void finishEditing();
    void deleteReminder(const QUuid &id);

    double snoozeSliderValue() const;
    // Rounds to the nearest whole minute, halves away from zero (2.5 → 3).
    void setSnoozeMinutes(double value);

    // The open editor, or null (also while editingID names a reminder that
    // is gone from the list).
    ReminderEditorView *editor() const { return editor_; }
    // The rows in list order; the edited reminder has none.
    QList<ReminderTabRow *> rows() const;
    ReminderTabRow *row(const QUuid &id) const { return rows_.value(id); }
    ToneLabel *emptyLabel() const { return empty_; }
    IndigoButton *addButton() const { return add_; }
    MivoraToggleRow *soundRow() const { return soundRow_; }
    SoundChooser *soundChooser() const { return sound_; }
    MivoraToggleRow *skipRow() const { return skipRow_; }
    MivoraToggleRow *compactRow() const { return compactRow_; }
    QLabel *snoozeValueLabel() const { return snoozeValue_; }
    IndigoSlider *snoozeSlider() const { return slider_; }
    MivoraSection *screensSection() const { return screensSection_; }
    ScreenPickerSection *screenPicker() const { return screens_; }

protected:
    void showEvent(QShowEvent *e) override;

private:
    QWidget *buildReminderList();
    QWidget *buildAlerts();
    QWidget *buildSnooze();
    MivoraSection *buildScreens();
    void updateList();
    // Opens or closes the editor to match the state; true when it opened one.
    bool updateEditor();
    void closeEditor();
    void updateFocus(bool editorOpened);
    void focusAfterRemoving(const QList<ReminderTabRow *> &before, ReminderTabRow *gone, bool onEdit);
    void updateTabOrder();
    static QList<QWidget *> tabStops(QWidget *container);
    void updateSnoozeValue();

    SettingsContext context_;
    std::optional<QUuid> editingID_;
    bool isAdding_ = false;

    QWidget *listBox_ = nullptr;
    QVBoxLayout *listColumn_ = nullptr;
    ToneLabel *empty_ = nullptr;
    QHash<QUuid, ReminderTabRow *> rows_;
    QPointer<ReminderEditorView> editor_;
    // The reminder the open editor edits; none for a new one.
    std::optional<QUuid> editorFor_;
    // Where the focus goes once the editor that had it closed: the edited
    // reminder's row, or the add button for a null id.
    std::optional<QUuid> focusBackTo_;
    IndigoButton *add_ = nullptr;
    MivoraToggleRow *soundRow_ = nullptr;
    SoundChooser *sound_ = nullptr;
    MivoraToggleRow *skipRow_ = nullptr;
    MivoraToggleRow *compactRow_ = nullptr;
    QLabel *snoozeValue_ = nullptr;
    IndigoSlider *slider_ = nullptr;
    MivoraSection *screensSection_ = nullptr;
    ScreenPickerSection *screens_ = nullptr;
    QList<QWidget *> sectionsAfterList_;
    CoalescedUpdate pendingListUpdate_{this, [this] { updateList(); }};
};
