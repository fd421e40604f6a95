/*
 * Gives the fixed names, web pages and instructions for the four calendar services, and the rules
 * for judging and naming a feed address. The functions keep no state apart from one constant list,
 * so they can be called in any order. A typed address goes through checkFeedAddress() first; once
 * the feed is accepted, nameForNewCalendar() picks its name, with providerName() as the last
 * resort.
 */
#include "settings/CalendarProviders.h"

#include "model/Text.h"

namespace CalendarProviders {

// Built on the first call and returned by reference, so callers may keep hold of it. A new
// enumerator has to be added here too: the tiles are made from this list, and fromRawValue()
// searches only this list.
const QList<CalendarProvider> &all()
{
    static const QList<CalendarProvider> list = {CalendarProvider::google, CalendarProvider::microsoft,
                                                 CalendarProvider::yahoo, CalendarProvider::apple};
    return list;
}

QString rawValue(CalendarProvider provider)
{
    // There is no default case, so a compiler that warns about switches can point out an
    // enumerator left out. The empty return covers a value outside the enum.
    switch (provider) {
    case CalendarProvider::google: return QStringLiteral("google");
    case CalendarProvider::microsoft: return QStringLiteral("microsoft");
    case CalendarProvider::yahoo: return QStringLiteral("yahoo");
    case CalendarProvider::apple: return QStringLiteral("apple");
    }
    return {};
}

std::optional<CalendarProvider> fromRawValue(const QString &text)
{
    // Searches with rawValue() itself, so the two directions cannot drift apart. "yahoo" gives the
    // Yahoo value; "Yahoo" gives nullopt.
    for (const CalendarProvider provider : all())
        if (rawValue(provider) == text)
            return provider;
    return std::nullopt;
}

QString displayName(CalendarProvider provider)
{
    switch (provider) {
    case CalendarProvider::google: return QStringLiteral("Google");
    case CalendarProvider::microsoft: return QStringLiteral("Microsoft");
    case CalendarProvider::yahoo: return QStringLiteral("Yahoo");
    case CalendarProvider::apple: return QStringLiteral("Apple");
    }
    return {};
}

QString openButtonTitle(CalendarProvider provider)
{
    switch (provider) {
    case CalendarProvider::google: return Mivora::tr("Open Google Calendar");
    case CalendarProvider::microsoft: return Mivora::tr("Open Outlook Calendar");
    case CalendarProvider::yahoo: return Mivora::tr("Open Yahoo Calendar");
    case CalendarProvider::apple: return Mivora::tr("Open iCloud Calendar");
    }
    return {};
}

QUrl webPageURL(CalendarProvider provider)
{
    switch (provider) {
    case CalendarProvider::google: return QUrl(QStringLiteral("https://calendar.google.com/calendar/u/0/r/settings"));
    case CalendarProvider::microsoft: return QUrl(QStringLiteral("https://outlook.live.com/calendar/"));
    case CalendarProvider::yahoo: return QUrl(QStringLiteral("https://calendar.yahoo.com/"));
    case CalendarProvider::apple: return QUrl(QStringLiteral("https://www.icloud.com/calendar/"));
    }
    return {};
}

QStringList instructionSteps(CalendarProvider provider)
{
    QStringList steps;
    switch (provider) {
    case CalendarProvider::google:
        steps = {Mivora::tr("In the left sidebar, under 'Settings for my calendars', click the calendar you want — "
                            "this is the step people miss."),
                 Mivora::tr("Scroll down to the 'Integrate calendar' section."),
                 Mivora::tr("Copy the link shown under 'Secret address in iCal format'.")};
        break;
    case CalendarProvider::microsoft:
        steps = {Mivora::tr("Open Settings (the gear icon, top-right), then Calendar, then 'Shared calendars'."),
                 Mivora::tr("Under 'Publish a calendar', pick the calendar you want and set it to 'Can view all "
                            "details'."),
                 Mivora::tr("Click Publish, then copy the ICS link it gives you.")};
        break;
    case CalendarProvider::yahoo:
        steps = {Mivora::tr("In the left sidebar, select the calendar you want, then open its menu (the small arrow "
                            "beside its name)."),
                 Mivora::tr("Choose Share, then 'Get the iCal link'."), Mivora::tr("Copy the link.")};
        break;
    case CalendarProvider::apple:
        steps = {Mivora::tr("In the left sidebar, hover over the calendar you want and click the share icon next to "
                            "its name."),
                 Mivora::tr("Turn on 'Public Calendar'."), Mivora::tr("Click 'Copy Link'.")};
        break;
    }
    // Three steps plus this one make four, the number of rows CalendarTab lays out; a longer list
    // would lose its end there.
    steps.append(Mivora::tr("Paste it in the URL field below, then click Validate."));
    return steps;
}

}  // namespace CalendarProviders

// Looks for known words anywhere in the host, and the first group that matches wins. Path and
// query play no part: calendar.google.com gives "Google" whatever follows it, and
// outlook.office365.com gives "Microsoft" by its first word.
QString providerName(const QUrl &url)
{
    const QString host = url.host().toLower();
    const auto hasAny = [&host](std::initializer_list<const char *> words) {
        for (const char *word : words)
            if (host.contains(QLatin1String(word)))
                return true;
        return false;
    };
    if (hasAny({"google"}))
        return QStringLiteral("Google");
    if (hasAny({"outlook", "office", "live.com", "microsoft", "hotmail", "msn"}))
        return QStringLiteral("Microsoft");
    if (hasAny({"icloud", "apple", "me.com", "mac.com"}))
        return QStringLiteral("Apple");
    if (hasAny({"yahoo"}))
        return QStringLiteral("Yahoo");
    const QString written = url.host(QUrl::PrettyDecoded);
    return written.isEmpty() ? QStringLiteral("Calendar") : written;
}

QString feedHostText(const QUrl &url)
{
    const QString host = url.host(QUrl::PrettyDecoded);
    // This fallback is translated, while the one in providerName() is a fixed word.
    return host.isEmpty() ? Mivora::tr("calendar") : host;
}

FeedAddressCheck checkFeedAddress(const QString &typed, const QList<QUrl> &connected)
{
    // Trimming first lets an address pasted with a stray space or line break through. Strict mode
    // then rejects malformed input where the tolerant mode would try to repair it.
    const QUrl url(typed.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // An address typed without a scheme is refused with the same message as one that starts with
    // http.
    if (!url.isValid() || scheme.isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("webcal") && scheme != QLatin1String("webcals")))
        return {std::nullopt, Mivora::tr("URL must start with https:// or webcal://")};
    // Compares whole addresses, so two feeds on the same host with different paths both pass.
    if (connected.contains(url))
        return {std::nullopt, Mivora::tr("This calendar is already in your list.")};
    // A set url means success and comes with an empty error; every refusal above carries a message
    // and no url.
    return {url, {}};
}

QString nameForNewCalendar(const QString &typedName, std::optional<CalendarProvider> provider, const QUrl &url)
{
    const QString name = typedName.trimmed();
    if (!name.isEmpty())
        return name;
    // A picked provider outranks the host: a Google feed pasted while the Yahoo tile is selected
    // is named "Yahoo". The host is consulted only when no tile is selected.
    return provider ? CalendarProviders::displayName(*provider) : providerName(url);
}
