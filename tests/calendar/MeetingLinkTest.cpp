/*
 * Checks how links are picked out of free text, through two functions called without a Meeting
 * object. One must settle on a single https link on a recognised host, or none; the other must
 * list web links wherever they point. The tests share no state and can run in any order.
 */
#include "model/Meeting.h"

#include <gtest/gtest.h>

TEST(MeetingLink, ChoosesTheJoinLink)
{
    const struct {
        const char *name;
        const char *text;
        const char *expected;  // "" for none
    } cases[] = {
        {"zoom join path", "Notes\nJoin: https://acme.zoom.us/j/123456?pwd=x", "https://acme.zoom.us/j/123456?pwd=x"},
        {"meet without a hint loses to a later zoom join",
         "https://meet.google.com/abc-defg-hij then https://zoom.us/j/987", "https://zoom.us/j/987"},
        {"meet alone", "Call: https://meet.google.com/abc-defg-hij.", "https://meet.google.com/abc-defg-hij"},
        {"lookalike host", "https://notzoom.us/j/1 https://zoom.us.evil.com/j/2", ""},
        {"plain http", "http://zoom.us/j/1", ""},
        {"unlisted host", "https://example.com/join/1", ""},
        {"empty", "", ""},
        {"inside an href", "<a href=\"https://teams.microsoft.com/l/meetup-join/19%3ameeting\">Join</a>",
         "https://teams.microsoft.com/l/meetup-join/19%3Ameeting"},
        {"angle brackets", "Click here<https://teams.live.com/meet/9312>", "https://teams.live.com/meet/9312"},
        {"closing parenthesis and comma", "(see https://whereby.com/room), thanks", "https://whereby.com/room"},
        {"case of host and path", "HTTPS://ACME.ZOOM.US/J/55", "https://acme.zoom.us/J/55"},
        {"jitsi subdomain", "https://meet.jit.si/TeamRoom", "https://meet.jit.si/TeamRoom"},
        {"first acceptable link without hints", "https://slack.com/x https://discord.gg/abc",
         "https://slack.com/x"},
    };
    for (const auto &c : cases) {
        const auto url = Meeting::extractMeetingURL(QString::fromUtf8(c.text));
        EXPECT_EQ(url ? url->toString() : QString(), QString::fromLatin1(c.expected)) << c.name;
    }
}

TEST(MeetingLink, DetectsEachLinkOnceInOrder)
{
    // Five candidates leave two: the repeat, the ftp link and the bare www address drop out, and
    // the final "!" is cut off.
    const auto links = Meeting::detectLinks(
        u"https://zoom.us/j/1 and again https://zoom.us/j/1; ftp://x.org/f, www.example.com, http://a.example/b?c=d!"_qs);
    QStringList got;
    for (const QUrl &u : links)
        got << u.toString();
    EXPECT_EQ(got, QStringList({"https://zoom.us/j/1", "http://a.example/b?c=d"}));
}
