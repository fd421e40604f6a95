#include "model/Meeting.h"

#include <QSet>

const std::array<const char *, 19> Meeting::knownMeetingHosts = {
    "zoom.us", "zoomgov.com",                  // Zoom
    "meet.google.com",                         // Google Meet
    "teams.microsoft.com", "teams.live.com",   // Microsoft Teams
    "webex.com",                               // Webex
    "gotomeeting.com", "goto.com",             // GoTo
    "bluejeans.com",                           // BlueJeans
    "whereby.com",                             // Whereby
    "around.co",                               // Around
    "discord.gg", "discord.com",               // Discord
    "slack.com",                               // Slack
    "8x8.vc",                                  // 8x8
    "jit.si", "meet.jit.si",                   // Jitsi
    "ringcentral.com",                         // RingCentral
    "skype.com",                               // Skype
};

const std::array<const char *, 9> Meeting::meetingPathHints = {
    "/j/", "/wc/", "/s/", "/huddle/", "/meetup-join", "/l/meetup-join", "/meet/", "/join", "/event/"};

namespace {

bool endsLink(QChar c)
{
    return c.isSpace() || c == u'"' || c == u'\'' || c == u'<' || c == u'>' || c == u'`' || c.unicode() < 0x20 ||
           c == u'\\';
}

// Like a text link detector: trailing sentence punctuation and unmatched
// closing brackets are not part of the link.
qsizetype trimmedEnd(QStringView text, qsizetype begin, qsizetype end)
{
    while (end > begin) {
        const QChar c = text[end - 1];
        if (QStringView(u".,;:!?").contains(c)) {
            --end;
            continue;
        }
        const auto unmatched = [&](QChar open, QChar close) {
            if (c != close)
                return false;
            const QStringView link = text.sliced(begin, end - begin);
            return link.count(open) < link.count(close);
        };
        if (unmatched(u'(', u')') || unmatched(u'[', u']') || unmatched(u'{', u'}')) {
            --end;
            continue;
        }
        break;
    }
    return end;
}

}  // namespace

QList<QUrl> Meeting::detectLinks(const QString &text)
{
    QList<QUrl> links;
    QSet<QString> taken;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(u"://", from);
        if (at < 0)
            break;
        from = at + 3;
        qsizetype begin = at;
        while (begin > 0 && text[begin - 1].isLetter() && text[begin - 1].unicode() < 0x80)
            --begin;
        const QStringView scheme = QStringView(text).sliced(begin, at - begin);
        qsizetype schemeStart = begin;
        // "xhttps://" still holds an https link.
        if (scheme.endsWith(u"https", Qt::CaseInsensitive))
            schemeStart = at - 5;
        else if (scheme.endsWith(u"http", Qt::CaseInsensitive))
            schemeStart = at - 4;
        else
            continue;
        qsizetype end = at + 3;
        while (end < text.size() && !endsLink(text[end]))
            ++end;
        from = end;
        end = trimmedEnd(text, schemeStart, end);
        if (end <= at + 3)
            continue;
        const QUrl url(text.sliced(schemeStart, end - schemeStart));
        if (!url.isValid() || url.host().isEmpty())
            continue;
        const QString key = url.toString(QUrl::FullyEncoded);
        if (taken.contains(key))
            continue;
        taken.insert(key);
        links.append(url);
    }
    return links;
}

std::optional<QUrl> Meeting::extractMeetingURL(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    std::optional<QUrl> first;
    for (const QUrl &url : detectLinks(text)) {
        if (url.scheme().toLower() != u"https")
            continue;
        const QString host = url.host().toLower();
        const bool known = std::any_of(knownMeetingHosts.begin(), knownMeetingHosts.end(), [&](const char *h) {
            const QLatin1String entry(h);
            return host == entry || (host.endsWith(entry) && host.size() > entry.size() &&
                                     host[host.size() - entry.size() - 1] == u'.');
        });
        if (!known)
            continue;
        const QString path = url.path().toLower();
        if (std::any_of(meetingPathHints.begin(), meetingPathHints.end(),
                        [&](const char *hint) { return path.contains(QLatin1String(hint)); }))
            return url;
        if (!first)
            first = url;
    }
    return first;
}
