/*
 * Builds a palette from the adaptive colours of the moment and sets it on the application and on
 * single windows. The palette is a snapshot, so both levels listen to
 * AppEvents::appearanceModeChanged and build it again on a switch. installApplicationTheme() does
 * this for the application; a ForceThemeWindow child does it for its own window through
 * applyWindowTheme(), and also on show and activation.
 */
#include "design/WindowTheme.h"

#include "design/Colors.h"
#include "model/AppEvents.h"

#include <QApplication>
#include <QEvent>
#include <QStyleFactory>
#include <QWidget>

QPalette themePalette()
{
    const QColor window = adaptiveColor(Tones::windowBackground);
    const QColor surface = adaptiveColor(Tones::surface);
    const QColor text = adaptiveColor(Tones::primaryText);
    const QColor secondary = adaptiveColor(Tones::secondaryText);
    const QColor border = adaptiveColor(Tones::border);
    const QColor accent = adaptiveColor(Tones::indigoFill);

    QPalette p;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Disabled differs only in its three text roles, which take the secondary colour.
        const bool disabled = group == QPalette::Disabled;
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, disabled ? secondary : text);
        p.setColor(group, QPalette::Base, surface);
        p.setColor(group, QPalette::AlternateBase, window);
        p.setColor(group, QPalette::Text, disabled ? secondary : text);
        p.setColor(group, QPalette::PlaceholderText, secondary);
        p.setColor(group, QPalette::Button, surface);
        p.setColor(group, QPalette::ButtonText, disabled ? secondary : text);
        p.setColor(group, QPalette::BrightText, rgbColor(0xFFFFFF));
        p.setColor(group, QPalette::ToolTipBase, surface);
        p.setColor(group, QPalette::ToolTipText, text);
        p.setColor(group, QPalette::Highlight, accent);
        p.setColor(group, QPalette::HighlightedText, rgbColor(0xFFFFFF));
        p.setColor(group, QPalette::Link, adaptiveColor(Tones::accentText));
        p.setColor(group, QPalette::LinkVisited, adaptiveColor(Tones::accentText));
        // Fusion draws frames and scroll-bar grooves from these.
        p.setColor(group, QPalette::Light, border.lighter(120));
        p.setColor(group, QPalette::Midlight, border);
        p.setColor(group, QPalette::Mid, border);
        p.setColor(group, QPalette::Dark, border.darker(130));
        p.setColor(group, QPalette::Shadow, rgbColor(0x000000));
    }
    return p;
}

void installApplicationTheme()
{
    static bool installed = false;
    // The flag is set only once an application exists, so a call made too early leaves a later one
    // free to do the work.
    if (installed || !qApp)
        return;
    installed = true;
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(themePalette());
    QObject::connect(&AppEvents::shared(), &AppEvents::appearanceModeChanged, qApp, [] {
        QApplication::setPalette(themePalette());
        // Custom-painted controls read their colours at paint time.
        for (QWidget *w : QApplication::allWidgets())
            w->update();
    });
}

void applyWindowTheme(QWidget *window)
{
    if (!window)
        return;
    // A palette set on the window itself wins over the application's, so a switch reaches this
    // window only when it is set again.
    window->setPalette(themePalette());
    // Makes Qt fill the window with the palette's Window colour before it paints.
    window->setAutoFillBackground(true);
    window->update();
    for (QWidget *child : window->findChildren<QWidget *>())
        child->update();
}

ForceThemeWindow::ForceThemeWindow(QWidget *window) : QObject(window), window_(window)
{
    setObjectName(QStringLiteral("ForceThemeWindow"));
    window->installEventFilter(this);
    connect(&AppEvents::shared(), &AppEvents::appearanceModeChanged, this, [this] { applyWindowTheme(window_); });
    applyWindowTheme(window);
}

ForceThemeWindow *ForceThemeWindow::attach(QWidget *window)
{
    if (!window)
        return nullptr;
    // Direct children only, so the ForceThemeWindow of a window nested inside is not taken for
    // this one's. A second attach re-themes and returns the first object.
    if (auto *existing = window->findChild<ForceThemeWindow *>(QString(), Qt::FindDirectChildrenOnly)) {
        applyWindowTheme(window);
        return existing;
    }
    return new ForceThemeWindow(window);
}

int ForceThemeWindow::attachedCount(const QWidget *window)
{
    return window ? int(window->findChildren<ForceThemeWindow *>(QString(), Qt::FindDirectChildrenOnly).size()) : 0;
}

bool ForceThemeWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Setting the palette sends further events through this filter, but of other types, so it does
    // not run in a loop. The base call returns false, so the window still gets the event.
    if (watched == window_ && (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate))
        applyWindowTheme(window_);
    return QObject::eventFilter(watched, event);
}
