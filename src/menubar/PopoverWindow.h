#pragma once

#include "menubar/PopoverPlacement.h"

#include <QWidget>

#include <functional>

class Clock;
class QBackingStore;
class MenuBarView;
class QScrollArea;

// The window that holds the popover's content. As a popover it is a
// frameless managed window (never override-redirect: its pointer grab breaks
// under XWayland) placed at the tray icon, activated when opened and closed
// on Esc, on a click elsewhere (losing activation to anything but its own
// menus and pickers) or on a second click of the icon; a click that arrives
// within 300 ms of such a close is the same click and is ignored. Without a
// tray it is a normal titled window. Its height follows the content up to
// the screen's available height, then the column scrolls.
class PopoverWindow final : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        Clock *clock = nullptr;                     // required: steady time for the 300 ms rule
        std::function<PopoverAnchor()> anchor;      // where the icon or pointer is now
        std::function<QList<QRect>()> screenAreas;  // available areas, primary first
        static Dependencies system(Clock *clock, std::function<PopoverAnchor()> anchor);
    };

    static constexpr qint64 kReopenGuardMs = 300;

    PopoverWindow(MenuBarView *content, Dependencies deps, QWidget *parent = nullptr);

    // A tray icon click: closes an open popover, opens a closed one.
    void toggle();
    void open();
    void close();
    // With no tray the popover is an ordinary window (title, taskbar entry).
    void setAsWindow(bool asWindow);
    bool isWindowMode() const { return asWindow_; }
    bool isOpen() const { return isVisible(); }
    // Gives back the memory of a closed popover's pixels, which are all drawn
    // again when it next opens. The window and its buffer stay, so the next
    // open is as quick as ever. True when memory was given back.
    bool releaseBuffer();

    MenuBarView *content() const { return content_; }
    QScrollArea *scrollArea() const { return scroll_; }

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void fitToContent();
    void reserveBuffer(int endHeight);
    QList<QRect> screenAreas() const;
    void settleLayouts();
    void closeUnlessStillOurs();
    bool ownsWindow(const QWidget *window) const;

    MenuBarView *content_;
    Dependencies deps_;
    QScrollArea *scroll_;
    PopoverAnchor anchor_;
    bool asWindow_ = false;
    bool fitting_ = false;
    qint64 closedAt_ = -1;
    QBackingStore *reservedStore_ = nullptr;
    int reservedHeight_ = 0;
};
