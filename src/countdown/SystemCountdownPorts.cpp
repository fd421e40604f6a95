/*
 * Connects the countdown to the running desktop: it reads the connected screens from Qt, puts
 * countdown widgets into non-activating windows and hands links to the desktop. The window factory
 * picks a widget for the requested kind, finds or makes a window for it, and returns a wrapper
 * through which the window is shown, hidden and retired. The last function gathers these ports
 * with the shared settings and the system clock for the window controller.
 */
#include "countdown/SystemCountdownPorts.h"

#include "countdown/CountdownViews.h"
#include "countdown/CountdownWindowController.h"
#include "countdown/PreparedScenes.h"
#include "design/Colors.h"
#include "model/SettingsStore.h"
#include "platform/DisplayNumber.h"
#include "platform/NonactivatingPanel.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace {
// Holds the window weakly: once Qt has destroyed it, showing and hiding do nothing, isShown is
// false and the frame is empty.
class WidgetPanel final : public CountdownPanel {
public:
    explicit WidgetPanel(NonactivatingPanel *panel) : panel_(panel) {}
    ~WidgetPanel() override
    {
        // Dropped without retire: take the window away at once.
        if (panel_ && !panel_->isRetired())
            panel_->retire(false);
    }
    void orderFront() override
    {
        if (panel_)
            panel_->orderFront();
    }
    void orderOut() override
    {
        if (panel_)
            panel_->orderOut();
    }
    bool isShown() const override { return panel_ && panel_->isVisible(); }
    QRect frame() const override { return panel_ ? panel_->geometry() : QRect(); }
    void retire(bool animated) override
    {
        if (panel_)
            panel_->retire(animated);
        // The wrapper ends its own life here, so the caller must have released its unique_ptr
        // first and must not touch the object afterwards.
        delete this;
    }

private:
    QPointer<NonactivatingPanel> panel_;
};
}  // namespace

QList<CountdownScreen> SystemScreenSource::screens() const
{
    QList<CountdownScreen> list;
    const QScreen *primary = QGuiApplication::primaryScreen();
    for (QScreen *s : QGuiApplication::screens())
        list.append({qint64(displayNumber(s)), s->geometry(), s->availableGeometry(), s == primary, s});
    return list;
}

std::unique_ptr<CountdownPanel> WidgetPanelFactory::makePanel(Kind kind, const QRect &frame,
                                                              const CountdownScreen *screen,
                                                              const std::shared_ptr<CountdownViewModel> &model)
{
    QWidget *content = nullptr;
    switch (kind) {
    case Kind::fullScreen:
        content = new CountdownOverlayWidget(model, settings_);
        break;
    case Kind::compactCard:
        content = new ReminderCornerWidget(model, settings_);
        break;
    case Kind::mini:
        content = new CountdownMiniWidget(model, settings_);
        break;
    }
    // A full-screen window made ahead has its buffer written already.
    NonactivatingPanel *panel = kind == Kind::fullScreen ? PreparedScenes::takeWindow(model->meeting().id, frame,
                                                                                       screen ? screen->screen : nullptr)
                                                         : nullptr;
    // Without a prepared window, which is always so for the card and the mini kind, a new one is
    // built around the content.
    if (panel)
        panel->setContent(content);
    else
        panel = new NonactivatingPanel(content, kind != Kind::fullScreen);
    if (panel->isShaped()) {
        // Opaque and cut to the card: what shows at its antialiased edge is the card's own colour.
        QPalette colours = panel->palette();
        colours.setColor(QPalette::Window, DesignColors::card());
        panel->setPalette(colours);
        panel->setAutoFillBackground(true);
        auto *view = static_cast<SceneView *>(content);
        // The lambda keeps a bare pointer to the view, so it must not be called once that widget
        // is gone.
        panel->setShape([view] { return view->opaqueShape(); });
    }
    panel->setWindowTitle(model->meeting().title);
    // The screen is chosen before the geometry, so that the requested frame has the last word on
    // position and size.
    if (screen && screen->screen)
        panel->setScreen(screen->screen);
    panel->setGeometry(frame);
    return std::make_unique<WidgetPanel>(panel);
}

void DesktopLinkOpener::open(const QUrl &url) { QDesktopServices::openUrl(url); }

CountdownWindowController::Dependencies CountdownWindowController::Dependencies::system(AlertSoundPlayer *sound)
{
    Dependencies d;
    d.settings = &SettingsStore::shared();
    d.sound = sound;
    d.clock = &Clock::system();
    d.screens = std::make_shared<SystemScreenSource>();
    // The factory copies the settings pointer, so d.settings has to be filled in before this.
    d.panels = std::make_shared<WidgetPanelFactory>(d.settings);
    d.links = std::make_shared<DesktopLinkOpener>();
    return d;
}
