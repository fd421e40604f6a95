/*
 * Turns the calendar feeds in the settings into a list of web pages to open, each with a title and
 * perhaps a subtitle. fromSettings walks the feeds and asks webCalendarURL for the page and
 * providerName for the service. Both sort the host through providerOf, so page and name agree. The
 * list is built afresh at each call.
 */
#include "menubar/CalendarShortcuts.h"

#include "calendar/ICSParser.h"
#include "model/SettingsStore.h"
#include "model/Text.h"

#include <QSet>
#include <QUrlQuery>

namespace {

enum class Provider { google, outlookWork, outlookPersonal, icloud, yahoo, otherHost, unknown };

// Looks for parts of the host, case-sensitively, so callers pass it in lower case. The order
// matters: "outlook.office.com" also contains "outlook" and must meet the work test first, while
// "outlook.live.com" falls through to the personal one.
Provider providerOf(const QString &host)
{
    const auto has = [&host](const char *part) { return host.contains(QLatin1String(part)); };
    if (has("google"))
        return Provider::google;
    if (has("office365") || has("outlook.office.com"))
        return Provider::outlookWork;
    if (has("outlook") || has("live.com") || has("hotmail") || has("msn"))
        return Provider::outlookPersonal;
    if (has("icloud") || has("me.com") || has("mac.com"))
        return Provider::icloud;
    if (has("yahoo"))
        return Provider::yahoo;
    return host.isEmpty() ? Provider::unknown : Provider::otherHost;
}

QUrl https(const char *host, const char *path)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QLatin1String(host));
    url.setPath(QLatin1String(path));
    return url;
}

}  // namespace

QString CalendarShortcut::menuTitle() const
{
    if (subtitle && !subtitle->isEmpty())
        return title + QStringLiteral(" — ") + *subtitle;
    return title;
}

namespace CalendarShortcuts {

QUrl webCalendarURL(const QUrl &feed, const std::optional<QString> &email)
{
    const QString host = feed.host().toLower();
    switch (providerOf(host)) {
    case Provider::google: {
        // Shared calendars have identifiers on the calendar's own domain, not an account.
        if (!email || email->endsWith(QLatin1String("calendar.google.com")))
            return https("calendar.google.com", "/");
        // The address goes in as authuser, so the page opens for that account when the browser is
        // signed in to several.
        QUrl url = https("calendar.google.com", "/calendar/r");
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("authuser"), *email);
        url.setQuery(query);
        return url;
    }
    case Provider::outlookWork: return https("outlook.office.com", "/calendar/");
    case Provider::outlookPersonal: return https("outlook.live.com", "/calendar/");
    case Provider::icloud: return https("www.icloud.com", "/calendar/");
    case Provider::yahoo: return https("calendar.yahoo.com", "/");
    // Only the host is carried over; the feed's path, query and port are left behind.
    case Provider::otherHost: {
        QUrl url;
        url.setScheme(QStringLiteral("https"));
        url.setHost(host);
        url.setPath(QStringLiteral("/"));
        return url.isValid() ? url : feed;
    }
    case Provider::unknown: break;
    }
    // A feed without a host has no page to derive, so it is returned unchanged.
    return feed;
}

QString providerName(const QUrl &feed)
{
    const QString host = feed.host().toLower();
    switch (providerOf(host)) {
    case Provider::google: return Mivora::tr("Google Calendar");
    case Provider::outlookWork:
    case Provider::outlookPersonal: return QStringLiteral("Outlook");
    case Provider::icloud: return Mivora::tr("iCloud Calendar");
    case Provider::yahoo: return Mivora::tr("Yahoo Calendar");
    case Provider::otherHost: return host;
    case Provider::unknown: break;
    }
    return Mivora::tr("Calendar");
}

QList<CalendarShortcut> fromSettings(const SettingsStore &settings)
{
    QList<CalendarShortcut> shortcuts;
    QSet<QString> pages;
    for (const QUrl &feed : settings.calendarURLs()) {
        const std::optional<QString> email = ICSParser::emailFromFeedURL(feed);
        const QUrl page = webCalendarURL(feed, email);
        // Feeds that lead to the same page share one entry, and the first one names it. Two work
        // Outlook feeds, for instance, give a single shortcut.
        const QString id = page.toString();
        if (pages.contains(id))
            continue;
        pages.insert(id);
        std::optional<QString> name = settings.calendarName(feed);
        // Trimmed before the test for empty, so a name of blanks counts as none.
        if (name)
            name = name->trimmed();
        if (name && name->isEmpty())
            name.reset();
        const QString provider = providerName(feed);
        CalendarShortcut shortcut{id, {}, std::nullopt, page};
        // A name "Team" with an address gives "Team" over the address. A name equal to the
        // address, or an address alone, gives the address over the provider. With neither, the
        // provider is the title.
        if (name && email && *name != *email) {
            shortcut.title = *name;
            shortcut.subtitle = *email;
        } else {
            shortcut.title = name ? *name : email ? *email : provider;
            // Keeps the provider from appearing twice when it already serves as the title.
            if (provider != shortcut.title)
                shortcut.subtitle = provider;
        }
        shortcuts.append(shortcut);
    }
    return shortcuts;
}

}  // namespace CalendarShortcuts
