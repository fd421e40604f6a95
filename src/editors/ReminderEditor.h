#pragma once

#include "editors/ReminderDraft.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class IndigoButton;
class QAbstractButton;
class IndigoPopupView;
class MivoraSwitch;
class MivoraDatePicker;
class MivoraTimePicker;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class ReminderWeekdayCircles;
class SettingsStore;

// The inline form that creates a reminder or changes one: title, when,
// repeat rule and, for a custom rule, further times and weekdays. It edits
// its own draft; the store is written only by a save that passes the rules
// (ReminderDraft::save). Store changes elsewhere never touch the form, so
// focus, typed text and scroll position survive a reminder firing.
//
// The owner removes the editor when onDone is called (Cancel, or a
// successful save), with deleteLater().
class ReminderEditorView final : public QWidget {
    Q_OBJECT
public:
    // The popover's quick form has a heading, no panel of its own and its
    // fields on the window colour.
    enum class Placement { settings, popover };

    ReminderEditorView(SettingsStore &store, const std::optional<Reminder> &reminder,
                       Placement placement = Placement::settings, QWidget *parent = nullptr);

    // Called by Cancel (or Esc) and after a successful save.
    std::function<void()> onDone;

    // The one way to save (Save, Return anywhere in the form). Does nothing
    // while Save is disabled or after a save has succeeded.
    void requestSave();

    const ReminderDraft &draft() const { return draft_; }
    QLineEdit *titleField() const { return title_; }
    MivoraDatePicker *datePicker() const { return date_; }
    MivoraTimePicker *timePicker() const { return time_; }
    IndigoPopupView *repeatPopup() const { return repeat_; }
    QWidget *customSection() const { return custom_; }
    QAbstractButton *addTimeButton() const { return addTime_; }
    MivoraSwitch *repeatWeeklySwitch() const { return repeatWeekly_; }
    ReminderWeekdayCircles *weekdayCircles() const { return circles_; }
    // The rows of the extra times, in draft order.
    int extraTimeCount() const { return int(draft_.extraTimes.size()); }
    QWidget *extraTimeRow(int index) const;
    MivoraTimePicker *extraTimePicker(int index) const;
    QAbstractButton *removeTimeButton(int index) const;
    // The message line; hidden while there is no message.
    QLabel *messageLabel() const { return message_; }
    QWidget *messageLine() const { return messageLine_; }
    IndigoButton *cancelButton() const { return cancel_; }
    IndigoButton *saveButton() const { return save_; }

Q_SIGNALS:
    // The rule or the ticked days changed; the controls showing them follow.
    void draftChanged();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *) override;
    bool focusNextPrevChild(bool next) override;

private:
    void buildFields(QVBoxLayout *column);
    QWidget *buildWhenRow();
    QWidget *buildRepeatRow();
    QWidget *buildCustomSection();
    QWidget *buildButtons();
    void buildMessageLine();
    void addExtraTimeRow(const ReminderDraft::ExtraTime &time);
    void addExtraTime();
    void removeExtraTime(const QUuid &id);
    void setRule(ReminderRepeat rule);
    void setRepeatWeekly(bool on);
    void updateShownParts();
    void showMessage(const QString &text);
    // Saves whatever the draft holds, blank title included (refused with its message).
    void trySave();
    void finish();

    SettingsStore &store_;
    bool inPopover_;
    ReminderDraft draft_;
    bool saved_ = false;

    QLineEdit *title_ = nullptr;
    MivoraDatePicker *date_ = nullptr;
    MivoraTimePicker *time_ = nullptr;
    IndigoPopupView *repeat_ = nullptr;
    QWidget *custom_ = nullptr;
    QAbstractButton *addTime_ = nullptr;
    MivoraSwitch *repeatWeekly_ = nullptr;
    ReminderWeekdayCircles *circles_ = nullptr;
    QVBoxLayout *rowsColumn_ = nullptr;
    struct ExtraRow {
        QPointer<QWidget> widget;
        MivoraTimePicker *picker = nullptr;
        QAbstractButton *remove = nullptr;
    };
    ExtraRow extraRow(int index) const;
    QHash<QUuid, ExtraRow> rows_;
    QWidget *messageLine_ = nullptr;
    QLabel *message_ = nullptr;
    IndigoButton *cancel_ = nullptr;
    IndigoButton *save_ = nullptr;
};
