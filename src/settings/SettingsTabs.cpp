/*
 * Maps each settings tab to what the window shows for it: title, subtitle, colours, symbol and
 * content widget. The functions keep no state and choose by the tab alone, so adding a tab means
 * going through each mapping here. makeContent() builds a new widget at every call and leaves it
 * to the caller to place, show and later delete it.
 */
#include "settings/SettingsTabs.h"

#include "design/Fonts.h"
#include "design/Symbols.h"
#include "model/Text.h"
#include "settings/AboutTab.h"
#include "settings/AppearanceTab.h"
#include "settings/CalendarTab.h"
#include "settings/CountdownTab.h"
#include "settings/ReminderTab.h"
#include "settings/SleepModeTab.h"

#include <QLabel>
#include <QVBoxLayout>

namespace SettingsTabs {

// There is no default case, so a compiler that checks enum switches can point out a tab without a
// title; a value outside the enum yields an empty string.
QString title(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::calendar: return Mivora::tr("Calendar");
    case SettingsTab::countdown: return Mivora::tr("Countdown");
    case SettingsTab::reminder: return Mivora::tr("Reminder");
    case SettingsTab::sleep: return Mivora::tr("Sleep mode");
    case SettingsTab::appearance: return Mivora::tr("Appearance");
    case SettingsTab::about: return Mivora::tr("About");
    }
    return {};
}

QString subtitle(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::calendar: return Mivora::tr("Connect the calendars Mivora should watch.");
    case SettingsTab::countdown: return Mivora::tr("How many seconds of heads-up do you want?");
    case SettingsTab::reminder: return Mivora::tr("Your own alarms, with snooze and alerts.");
    case SettingsTab::sleep: return Mivora::tr("Quiet hours when Mivora stays silent.");
    case SettingsTab::appearance: return Mivora::tr("Pick how the countdown looks.");
    case SettingsTab::about: return Mivora::tr("Version, credits and removing Mivora.");
    }
    return {};
}

Tone tileTone(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::calendar: return Tones::indigoFill;
    case SettingsTab::countdown: return Tones::invertedFill;
    case SettingsTab::reminder: return Tones::lavenderFill;
    case SettingsTab::sleep: return Tones::sageFill;
    case SettingsTab::appearance: return Tones::sandFill;
    case SettingsTab::about: return Tones::stoneFill;
    }
    return Tones::surface;
}

Tone symbolTone(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::calendar: return Tones::white;
    case SettingsTab::countdown: return Tones::onInvertedFill;
    // Reminder, sleep, appearance and about share this tone, and a new tab would get it without a
    // change here.
    default: return Tones::onThemeFill;
    }
}

void drawSymbol(QPainter &p, SettingsTab tab, const QRectF &box, const QColor &color)
{
    // Indexed by the tab's enum value, so the order must follow SettingsTab and each new tab needs
    // an entry: value 1 draws "timer".
    static const char *const names[] = {"calendar", "timer", "bell", "moon.zzz", "paintpalette", "info.circle"};
    Symbols::paint(p, QLatin1String(names[int(tab)]), box, color);
}

QWidget *makeContent(SettingsTab tab, const SettingsContext &context, QWidget *parent)
{
    switch (tab) {
    case SettingsTab::calendar: return new CalendarTab(context, parent);
    case SettingsTab::countdown: return new CountdownTab(context, parent);
    case SettingsTab::reminder: return new ReminderTab(context, parent);
    case SettingsTab::sleep: return new SleepModeTab(context, parent);
    case SettingsTab::appearance: return new AppearanceTab(context, parent);
    case SettingsTab::about: return new AboutTab(context, rgbColor(0x2A2B38), parent);
    // The six named tabs have their own cases, so the placeholder is only for a tab value added
    // without one.
    default: return new TabPlaceholder(tab, parent);
    }
}

}  // namespace SettingsTabs

TabPlaceholder::TabPlaceholder(SettingsTab tab, QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(28, 10, 28, 28);
    column->setSpacing(14);
    // The visible note is the same whichever tab this stands for, so the accessible name carries
    // the tab's title.
    setAccessibleName(SettingsTabs::title(tab));
    auto *note = new QLabel(Mivora::tr("This page is on its way."), this);
    note->setTextFormat(Qt::PlainText);
    note->setFont(bodyFont(14, QFont::Medium));
    column->addWidget(note);
    // Takes up the spare height, keeping the note at the top.
    column->addStretch(1);
}
