#pragma once

#include "settings/SettingsContext.h"

#include <QList>
#include <QWidget>

#include <optional>

class IndigoButton;
class IndigoSegmentedView;
class MivoraHeader;
class MivoraSection;
class MivoraSwitch;
class MivoraToggleRow;
class QLabel;
class QKeyEvent;
class QLineEdit;
class ScreenListSource;
class ScreenPickerSection;
class SoundChooser;
class SymbolLine;

// The custom number of seconds as typed: ASCII digits with an optional sign,
// blanks (not line breaks) around them, 3 to 300; none otherwise.
std::optional<int> parseCustomSeconds(const QString &text);

// The heading of a screens section, shared with the Reminder tab.
MivoraHeader *screensSectionHeader();
// The "Show on screen" section holding the picker; it is shown only while
// two or more screens are connected.
MivoraSection *makeScreensSection(ScreenPickerSection *picker, ScreenListSource &source);

// The Countdown tab: the lead time (presets or custom seconds), the alert
// sound, the screens when there are two or more, and the behaviour switches.
// Every control writes its setting at once.
class CountdownTab final : public QWidget {
    Q_OBJECT
public:
    static constexpr int customMin = 3;
    static constexpr int customMax = 300;
    static const QList<int> &presets();

    explicit CountdownTab(const SettingsContext &context, QWidget *parent = nullptr);

    // The picker's value: a preset's seconds, or -1 for "Custom…".
    int durationSelection() const;
    void setDurationSelection(int value);
    void applyCustomDuration();
    void editCustomDuration();
    // Leaves the field unapplied: the stored duration shows again (Esc).
    void cancelCustomDuration();

    IndigoSegmentedView *durationPicker() const { return picker_; }
    QWidget *customPanel() const { return customPanel_; }
    QLineEdit *customField() const { return customField_; }
    IndigoButton *applyButton() const { return apply_; }
    IndigoButton *editButton() const { return edit_; }
    QLabel *customValueLabel() const { return customValue_; }
    SymbolLine *customError() const { return customError_; }
    QLabel *warningSentence() const { return sentence_; }
    SoundChooser *soundChooser() const { return sound_; }
    MivoraSection *screensSection() const { return screensSection_; }
    ScreenPickerSection *screenPicker() const { return screens_; }
    MivoraSwitch *autoOpenSwitch() const { return autoOpen_; }
    const QList<MivoraToggleRow *> &toggleRows() const { return toggles_; }

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    QWidget *buildDurationSection();
    QWidget *buildCustomPanel();
    QWidget *buildBehaviourSection();
    void syncFromStore();
    void updateDuration();

    SettingsContext context_;
    bool showCustomField_ = false;
    bool customEditing_ = false;
    bool customFieldError_ = false;

    IndigoSegmentedView *picker_ = nullptr;
    QWidget *customPanel_ = nullptr;
    QLineEdit *customField_ = nullptr;
    IndigoButton *apply_ = nullptr;
    QLabel *customValue_ = nullptr;
    IndigoButton *edit_ = nullptr;
    SymbolLine *customError_ = nullptr;
    QLabel *sentence_ = nullptr;
    SoundChooser *sound_ = nullptr;
    MivoraSection *screensSection_ = nullptr;
    ScreenPickerSection *screens_ = nullptr;
    MivoraSwitch *autoOpen_ = nullptr;
    QList<MivoraToggleRow *> toggles_;
};
