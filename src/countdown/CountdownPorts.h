#pragma once

// What the countdown window controller needs of the desktop, as small
// interfaces: the system implementations are in SystemCountdownPorts.h,
// tests use fakes.

#include "countdown/CountdownViewModel.h"

#include <QList>
#include <QRect>
#include <QUrl>

#include <memory>

class QScreen;

struct CountdownScreen {
    qint64 number = 0;   // display number
    QRect frame;         // the whole screen
    QRect visibleFrame;  // without panels and docks
    bool primary = false;
    QScreen *screen = nullptr;  // none in tests
};

class ScreenSource {
public:
    virtual ~ScreenSource() = default;
    // The connected screens in the system's order.
    virtual QList<CountdownScreen> screens() const = 0;
};

// One countdown window. The controller owns it until it retires it.
class CountdownPanel {
public:
    virtual ~CountdownPanel() = default;
    virtual void orderFront() = 0;
    virtual void orderOut() = 0;
    virtual bool isShown() const = 0;
    virtual QRect frame() const = 0;
    // Takes the panel away (faded over 0.25 s when animated); it takes no input
    // any more and deletes itself when done. The caller gives up ownership.
    virtual void retire(bool animated) = 0;
};

class PanelFactory {
public:
    enum class Kind { fullScreen, compactCard, mini };
    virtual ~PanelFactory() = default;
    // A panel with the given frame hosting the view of that kind for the model.
    virtual std::unique_ptr<CountdownPanel> makePanel(Kind kind, const QRect &frame, const CountdownScreen *screen,
                                                      const std::shared_ptr<CountdownViewModel> &model) = 0;
};

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void open(const QUrl &url) = 0;
};
