#pragma once

#include <QObject>

// The program's own process-wide notifications, each carrying nothing.
class AppEvents final : public QObject {
    Q_OBJECT
public:
    static AppEvents &shared();

Q_SIGNALS:
    // "Mivora.countdownEscape": Esc in a countdown panel.
    void countdownEscape();
    // "Mivora.settingsRequested": open settings on the router's tab.
    void settingsRequested();
    // "Mivora.appearanceModeChanged": the appearance mode changed; isLightTheme already holds it.
    void appearanceModeChanged();
};
