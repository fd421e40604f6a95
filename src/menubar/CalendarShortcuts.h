#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

class SettingsStore;

// A way to the web calendar where a connected feed lives, for scheduling a meeting.
struct CalendarShortcut {
    QString id;  // the page address; one shortcut per page
    QString title;
    std::optional<QString> subtitle;
    QUrl url;

    bool operator==(const CalendarShortcut &) const = default;
    // "title — subtitle", or the title alone.
    QString menuTitle() const;
};

namespace CalendarShortcuts {
// The provider's web calendar page for a feed address (https), the account
// chosen by the guessed e-mail on Google.
QUrl webCalendarURL(const QUrl &feed, const std::optional<QString> &email);
// "Google Calendar", "Outlook", "iCloud Calendar", "Yahoo Calendar", the host, or "Calendar".
QString providerName(const QUrl &feed);
// One shortcut per distinct page, in the order the feeds were added.
QList<CalendarShortcut> fromSettings(const SettingsStore &settings);
}  // namespace CalendarShortcuts
