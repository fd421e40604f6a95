#pragma once

#include "settings/SettingsContext.h"

#include <QScrollArea>

class SleepModeEditor;

// The Sleep mode tab: the sleep-mode editor in a scrolling page. Made when
// the tab is shown, so it opens on the stored schedule every time.
class SleepModeTab final : public QScrollArea {
    Q_OBJECT
public:
    explicit SleepModeTab(const SettingsContext &context, QWidget *parent = nullptr);
    SleepModeEditor *editor() const { return editor_; }

private:
    SleepModeEditor *editor_;
};
