/*
 * Turns the calendar shortcuts derived from the settings into one button, whose click opens a
 * menu, a page or the settings, depending on how many there are. updateSection() keeps the list in
 * shortcuts_ and rebuilds the menu when the list changed. If the menu is open at that moment, only
 * menuStale_ is set and the rebuild follows once it has hidden.
 */
#include "menubar/ScheduleMeetingSection.h"

#include "design/Mirroring.h"
#include "design/MenuLook.h"
#include "menubar/MeetingButtons.h"
#include "menubar/MeetingTexts.h"
#include "menubar/MenuBarView.h"
#include "model/Text.h"

#include <QMenu>
#include <QVBoxLayout>

ScheduleMeetingSection::ScheduleMeetingSection(MenuBarView &view) : PopoverSection(view)
{
    button_ = new AddRowButton(Mivora::tr("Schedule a meeting"), this);
    menu_ = new QMenu(this);
    applyMenuLook(menu_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(button_);
    connect(button_, &QAbstractButton::clicked, this, &ScheduleMeetingSection::activate);
    // A menu is never rebuilt while it is open.
    connect(menu_, &QMenu::aboutToHide, this, [this] {
        // Queued because a menu hides before its chosen action is triggered: clearing it right
        // here would delete that action and lose the click.
        if (menuStale_)
            QMetaObject::invokeMethod(this, &ScheduleMeetingSection::rebuildMenu, Qt::QueuedConnection);
    });
}

void ScheduleMeetingSection::updateSection()
{
    const QList<CalendarShortcut> shortcuts = CalendarShortcuts::fromSettings(view().settings());
    if (shortcuts == shortcuts_)
        return;
    shortcuts_ = shortcuts;
    if (menu_->isVisible())
        menuStale_ = true;
    else
        rebuildMenu();
}

void ScheduleMeetingSection::rebuildMenu()
{
    menuStale_ = false;
    menu_->clear();
    for (const CalendarShortcut &shortcut : std::as_const(shortcuts_)) {
        QAction *item = menu_->addAction(menuItemText(shortcut.menuTitle()));
        // The entry holds its own copy of the shortcut, since shortcuts_ may be replaced while the
        // menu is open.
        connect(item, &QAction::triggered, this, [this, shortcut] { open(shortcut); });
    }
}

void ScheduleMeetingSection::activate()
{
    if (shortcuts_.size() >= 2) {
        popupBelow(menu_, button_, 4);
        return;
    }
    if (shortcuts_.size() == 1)
        open(shortcuts_.first());
    else
        view().openSettingsTab(SettingsTab::calendar);
}

void ScheduleMeetingSection::open(const CalendarShortcut &shortcut)
{
    // A stored feed address of another scheme is never handed to the desktop.
    if (!MeetingTexts::mayOpen(shortcut.url)) {
        view().openSettingsTab(SettingsTab::calendar);
        return;
    }
    // openURL may be unset; the click then does nothing.
    if (const auto &openURL = view().dependencies().openURL)
        openURL(shortcut.url);
}
