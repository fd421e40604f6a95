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
// closing brackets are not part of the link. Brackets are counted once, so a
// link followed by any number of them costs one pass.
qsizetype trimmedEnd(QStringView text, qsizetype begin, qsizetype end)
{
    static constexpr char16_t pairs[3][2] = {{u'(', u')'}, {u'[', u']'}, {u'{', u'}'}};
    qsizetype opens[3] = {}, closes[3] = {};
    for (qsizetype i = begin; i < end; ++i) {
        const char16_t c = text[i].unicode();
        for (int k = 0; k < 3; ++k) {
            opens[k] += c == pairs[k][0];
            closes[k] += c == pairs[k][1];
        }
    }
    while (end > begin) {
        const char16_t c = text[end - 1].unicode();
        if (QStringView(u".,;:!?").contains(QChar(c))) {
            --end;
            continue;
        }
        bool unmatched = false;
        for (int k = 0; k < 3; ++k) {
            if (c == pairs[k][1] && opens[k] < closes[k]) {
                --closes[k];
                unmatched = true;
            }
        }
        if (!unmatched)
            break;
        --end;
    }
    return end;
}

// Calls fn(url) for each link of the text in order, repeats included; fn
// returns false to stop.
template <typename Fn>
void forEachLink(const QString &text, Fn fn)
{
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
        if (!fn(url))
            return;
    }
}

}  // namespace

QList<QUrl> Meeting::detectLinks(const QString &text)
{
    QList<QUrl> links;
    QSet<QString> taken;
    forEachLink(text, [&](const QUrl &url) {
        const QString key = url.toString(QUrl::FullyEncoded);
        if (!taken.contains(key)) {
            taken.insert(key);
            links.append(url);
        }
        return true;
    });
    return links;
}

std::optional<QUrl> Meeting::extractMeetingURL(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    // Links in order; a repeat decides as its first did, so the walk stops at
    // the first known host with a meeting path.
    std::optional<QUrl> first, found;
    forEachLink(text, [&](const QUrl &url) {
        if (url.scheme().toLower() != u"https")
            return true;
        const QString host = url.host().toLower();
        const bool known = std::any_of(knownMeetingHosts.begin(), knownMeetingHosts.end(), [&](const char *h) {
            const QLatin1String entry(h);
            return host == entry || (host.endsWith(entry) && host.size() > entry.size() &&
                                     host[host.size() - entry.size() - 1] == u'.');
        });
        if (!known)
            return true;
        const QString path = url.path().toLower();
        if (std::any_of(meetingPathHints.begin(), meetingPathHints.end(),
                        [&](const char *hint) { return path.contains(QLatin1String(hint)); })) {
            found = url;
            return false;
        }
        if (!first)
            first = url;
        return true;
    });
    return found ? found : first;
}
