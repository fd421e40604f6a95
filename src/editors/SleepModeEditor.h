#pragma once

#include "design/Binding.h"
#include "model/Clock.h"
#include "model/SleepSchedule.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class IndigoButton;
class MeetingScheduler;
class MivoraSwitch;
class SettingsStore;
class SleepCustomPanel;
class SleepDatePicker;
class SleepModeCard;
class SleepRepeatDropdown;
class SleepTimePicker;
class SymbolView;
class ToneLabel;

// The sleep-mode page: the status card, the schedule edited as a draft and
// stored only by "Save schedule", and the reminder-alarm switch, which acts
// on the store at once. The draft is loaded when the host says the page is
// opened (loadDraft), never on a mere show event, so un-minimising the
// window or a change the scheduler writes to the stored schedule keeps the
// user's unsaved edits.
class SleepModeEditor final : public QWidget {
    Q_OBJECT
public:
    struct Options {
        bool showsModeCard = true;
        bool compact = false;               // tighter cards and the compact Save button
        std::function<void()> onSaved;      // after every successful save
        Clock *clock = &Clock::system();    // times the saved mark; the store's clock in tests
    };

    SleepModeEditor(SettingsStore &store, MeetingScheduler *scheduler, Options options, QWidget *parent = nullptr);
    ~SleepModeEditor() override;

    // Replaces the draft with the stored schedule; an unsaved edit is dropped.
    void loadDraft();
    void pickRepeat(SleepRepeat kind);
    // Stores a valid draft with the stored silencing; false (nothing stored) otherwise.
    bool save();

    const SleepSchedule &draft() const { return draft_; }
    void setDraft(const SleepSchedule &draft);
    int selectedDay() const { return selectedDay_; }
    bool isRepeatOpen() const { return repeatOpen_; }
    bool isSavedFlashShown() const { return savedFlash_; }

    SleepModeCard *modeCard() const { return modeCard_; }
    MivoraSwitch *scheduleSwitch() const { return scheduleSwitch_; }
    QWidget *scheduleFields() const { return enabledBlock_; }
    ToneLabel *dateLabel() const { return dateLabel_; }
    SleepDatePicker *datePicker() const { return datePicker_; }
    SleepTimePicker *startPicker() const { return startPicker_; }
    SleepTimePicker *endPicker() const { return endPicker_; }
    ToneLabel *timesNote() const { return timesNote_; }
    SleepRepeatDropdown *repeatDropdown() const { return dropdown_; }
    SleepCustomPanel *customPanel() const { return customPanel_; }
    ToneLabel *disabledNote() const { return disabledNote_; }
    QWidget *summaryRow() const { return summaryRow_; }
    ToneLabel *summaryLabel() const { return summary_; }
    MivoraSwitch *alarmSwitch() const { return alarmSwitch_; }
    ToneLabel *alarmNote() const { return alarmNote_; }
    IndigoButton *saveButton() const { return saveButton_; }

Q_SIGNALS:
    void draftChanged();
    void selectedDayChanged();

protected:
    bool focusNextPrevChild(bool next) override;

private:
    QWidget *buildScheduleCard(bool compact);
    QWidget *buildHeader(QWidget *parent);
    QWidget *buildFields(QWidget *parent);
    QWidget *buildTimeColumn(QWidget *parent, const QString &title, bool end);
    QWidget *buildAlarmCard(bool compact);
    QWidget *buildSaveRow(bool compact);
    void refresh();
    void setSavedFlash(bool shown);
    Binding<SleepSchedule> draftBinding();
    Binding<int> selectedDayBinding();
    template <typename T>
    Binding<T> draftField(T SleepSchedule::*field);
    // View state that no one else observes; `after` runs once it is written.
    template <typename T>
    Binding<T> stateBinding(T SleepModeEditor::*member, std::function<void(SleepModeEditor &)> after = {});

    SettingsStore &store_;
    Options options_;
    SleepSchedule draft_;
    int selectedDay_ = 0;
    bool repeatOpen_ = false;
    bool savedFlash_ = false;
    std::vector<std::unique_ptr<ClockTimer>> flashTimers_;

    SleepModeCard *modeCard_ = nullptr;
    MivoraSwitch *scheduleSwitch_ = nullptr;
    QWidget *enabledBlock_ = nullptr;
    ToneLabel *dateLabel_ = nullptr;
    SleepDatePicker *datePicker_ = nullptr;
    SleepTimePicker *startPicker_ = nullptr;
    SleepTimePicker *endPicker_ = nullptr;
    ToneLabel *timesNote_ = nullptr;
    SleepRepeatDropdown *dropdown_ = nullptr;
    SleepCustomPanel *customPanel_ = nullptr;
    ToneLabel *disabledNote_ = nullptr;
    QWidget *summaryRow_ = nullptr;
    SymbolView *summaryIcon_ = nullptr;
    ToneLabel *summary_ = nullptr;
    MivoraSwitch *alarmSwitch_ = nullptr;
    ToneLabel *alarmNote_ = nullptr;
    IndigoButton *saveButton_ = nullptr;
};
