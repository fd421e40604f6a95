#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// The services whose published-feed steps the Calendar tab shows, in tile order.
enum class CalendarProvider { google, microsoft, yahoo, apple };

namespace CalendarProviders {
const QList<CalendarProvider> &all();
// "google", "microsoft", …; fromRawValue matches exactly.
QString rawValue(CalendarProvider provider);
std::optional<CalendarProvider> fromRawValue(const QString &text);
// The plain provider name (never translated).
QString displayName(CalendarProvider provider);
QString openButtonTitle(CalendarProvider provider);
// The provider's calendar web page; always an https address.
QUrl webPageURL(CalendarProvider provider);
// The provider's three steps and the closing step shared by all.
QStringList instructionSteps(CalendarProvider provider);
}  // namespace CalendarProviders

// The provider name guessed from a feed's host: "Google", "Microsoft",
// "Apple", "Yahoo", else the host as written, else "Calendar".
QString providerName(const QUrl &url);

// How a feed address is shown: its host only, since the rest of a published
// feed address is the secret that grants access; "calendar" without a host.
QString feedHostText(const QUrl &url);

// The local checks of a typed feed address, before any download.
struct FeedAddressCheck {
    std::optional<QUrl> url;  // set when the address may be tested
    QString error;            // the message otherwise
};
FeedAddressCheck checkFeedAddress(const QString &typed, const QList<QUrl> &connected);

// The name a newly connected feed gets: the typed name trimmed; when blank,
// the provider picked at that moment, or the one guessed from the host.
QString nameForNewCalendar(const QString &typedName, std::optional<CalendarProvider> provider, const QUrl &url);
