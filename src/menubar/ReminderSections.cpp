/*
 * Creates the popover's reminder form, tile and list, hosts each in a section of the view, and
 * keeps what is expanded or open in the view's state rather than in the widgets alone.
 */
#include "menubar/ReminderSections.h"

#include "design/Transition.h"
#include "menubar/MenuBarView.h"
#include "menubar/NewReminderForm.h"
#include "menubar/ReminderList.h"
#include "menubar/RemindersTile.h"
#include "model/SettingsStore.h"

void addReminderSections(MenuBarView &view)
{
    MenuBarView *v = &view;
    // Made before the tile, whose request for a new reminder is connected to it below.
    auto *form = new NewReminderForm(view.settings());
    QObject::connect(form, &NewReminderForm::formShownChanged, v, [v](bool shown) {
        // The state is written first, so whatever stateChanged() sets off reads the new value.
        v->state().showAddReminder = shown;
        v->stateChanged();
    });
    view.addSection(PopoverSlot::newReminderForm, new HostedSection(view, form));

    auto *tile = new RemindersTile(view.settings());
    QObject::connect(tile, &RemindersTile::openSettingsRequested, v, [v] { v->openSettingsTab(SettingsTab::reminder); });
    QObject::connect(tile, &RemindersTile::newReminderFormRequested, form, &NewReminderForm::showNewReminderForm);
    view.addSection(PopoverSlot::remindersTile, new HostedSection(view, tile, [tile] { tile->updateContent(); }));

    auto *list = new ReminderList(view.settings());
    // The list does not switch itself: the click changes the state, and the section's callback
    // below passes it back through setShowAll().
    list->onShowAllChanged = [v](bool showAll) { v->animateStoreAction([v, showAll] { v->state().showAllReminders = showAll; }); };
    list->onDeleteRequested = [v](const QUuid &id) { v->animateStoreAction([v, id] { v->settings().deleteReminder(id); }); };
    QObject::connect(list, &ReminderList::openSettingsRequested, v, [v] { v->openSettingsTab(SettingsTab::reminder); });
    view.addSection(PopoverSlot::otherReminders, new HostedSection(view, list, [v, list] {
        // Must run before hasRows() is read, since it recomputes the rows from the store.
        list->setShowAll(v->state().showAllReminders);
        // The section takes no space (nor a gap) without rows.
        setPresent(list->parentWidget(), list->hasRows());
    }));
}
