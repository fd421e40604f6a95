#include "menubar/ReminderSections.h"

#include "menubar/MenuBarView.h"
#include "menubar/NewReminderForm.h"
#include "menubar/ReminderList.h"
#include "menubar/RemindersTile.h"

void addReminderSections(MenuBarView &view)
{
    MenuBarView *v = &view;
    auto *form = new NewReminderForm(view.settings());
    QObject::connect(form, &NewReminderForm::formShownChanged, v, [v](bool shown) {
        v->state().showAddReminder = shown;
        v->stateChanged();
    });
    view.addSection(PopoverSlot::newReminderForm, new HostedSection(view, form));

    auto *tile = new RemindersTile(view.settings());
    QObject::connect(tile, &RemindersTile::openSettingsRequested, v, [v] { v->openSettingsTab(SettingsTab::reminder); });
    QObject::connect(tile, &RemindersTile::newReminderFormRequested, form, &NewReminderForm::showNewReminderForm);
    view.addSection(PopoverSlot::remindersTile, new HostedSection(view, tile, [tile] { tile->updateContent(); }));

    auto *list = new ReminderList(view.settings());
    list->onShowAllChanged = [v](bool showAll) {
        v->state().showAllReminders = showAll;
        v->stateChanged();
    };
    QObject::connect(list, &ReminderList::openSettingsRequested, v, [v] { v->openSettingsTab(SettingsTab::reminder); });
    view.addSection(PopoverSlot::otherReminders, new HostedSection(view, list, [v, list] {
        list->setShowAll(v->state().showAllReminders);
        // The section takes no space (nor a gap) without rows.
        list->parentWidget()->setVisible(list->hasRows());
    }));
}
