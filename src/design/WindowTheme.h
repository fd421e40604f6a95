#pragma once

#include <QObject>
#include <QPalette>
#include <QPointer>

class QWidget;

// Qt's own widgets (line edits, scroll bars, menus, tool tips, file dialogs)
// draw with the Fusion style and this palette, so they follow the theme too.
QPalette themePalette();

// Fusion plus the palette of the current theme for the whole application,
// and from then on a re-theme and repaint of every widget on each switch of
// the appearance mode. Call once after the QApplication exists; later calls
// do nothing.
void installApplicationTheme();

// Brings one window in line with the theme now: palette and window
// background (#16171F / #FAFAF7). Title-bar looks belong to the window
// manager on Linux; frameless windows draw their own.
void applyWindowTheme(QWidget *window);

// Keeps one top-level window themed: applies the theme at once, again when
// the window is shown or activated, and on every appearance-mode change
// (one connection per window, gone with the window).
class ForceThemeWindow final : public QObject {
    Q_OBJECT
public:
    static ForceThemeWindow *attach(QWidget *window);
    static int attachedCount(const QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ForceThemeWindow(QWidget *window);
    QPointer<QWidget> window_;
};
