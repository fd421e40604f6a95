#pragma once

#include "countdown/CountdownPorts.h"

class SettingsStore;

// The connected screens of the running desktop (QScreen, display numbers).
class SystemScreenSource final : public ScreenSource {
public:
    QList<CountdownScreen> screens() const override;
};

// Non-activating panels hosting the countdown widgets.
class WidgetPanelFactory final : public PanelFactory {
public:
    explicit WidgetPanelFactory(SettingsStore *settings) : settings_(settings) {}
    std::unique_ptr<CountdownPanel> makePanel(Kind kind, const QRect &frame, const CountdownScreen *screen,
                                              const std::shared_ptr<CountdownViewModel> &model) override;

private:
    SettingsStore *settings_;
};

// Opens an address with the desktop's handler (xdg-open); the caller checks the scheme.
class DesktopLinkOpener final : public LinkOpener {
public:
    void open(const QUrl &url) override;
};
