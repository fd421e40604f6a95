#pragma once

#include <QWidget>

#include <functional>
#include <optional>

// The window of every countdown and of the preview: frameless, above other
// windows, on every workspace, shown without taking the focus (a click makes
// it active so it receives Esc). A managed window, never override-redirect,
// so a locked screen stays above it. Esc posts the countdown-escape
// notification, queued.
class NonactivatingPanel final : public QWidget {
    Q_OBJECT
public:
    // The content fills the panel and resizes with it; the panel owns it.
    // A panel made ahead of its content (null) gets it with setContent.
    // A translucent panel blends with what lies under it where the desktop
    // composites windows; where it does not, the panel is opaque and cut to
    // the shape given by setShape.
    explicit NonactivatingPanel(QWidget *content, bool translucent = false);

    // Whether a compositing manager blends windows (and fades them) now.
    static bool desktopComposites();
    static void setDesktopCompositesForTesting(std::optional<bool> composites);

    // Without compositing, a translucent panel keeps only this region (empty: all).
    bool isShaped() const { return shaped_; }
    void setShape(std::function<QRegion()> shape);

    QWidget *content() const { return content_; }
    void setContent(QWidget *content);
    // Puts the panel in front without activating the application.
    void orderFront();
    void orderOut();
    // Fades to transparent over the given time, then hides and deletes itself;
    // without animation it hides and deletes itself at once. Takes no input meanwhile.
    void retire(bool animated, int milliseconds = 250);
    bool isRetired() const { return retired_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyWindowManagerHints();
    void applyShape();
    QWidget *content_;
    bool retired_ = false;
    bool shaped_ = false;
    std::function<QRegion()> shape_;
};
