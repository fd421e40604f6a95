/*
 * Checks how times, dates and weekday names are written for a locale, and which locale results
 * from an app language chosen on a given system. Most tests pass the locale in, so the machine's
 * own settings do not matter; the one on instants takes zone, locale and current day from a fake
 * clock. Exact texts are compared for a few locales, while two tests go through the locales Qt
 * lists and check a rule instead of a wording.
 */
#include "model/AppLanguage.h"
#include "model/Clock.h"
#include "model/DateText.h"

#include <gtest/gtest.h>

#include <QTextBoundaryFinder>

namespace {
QLocale locale(const char *name) { return QLocale(QString::fromLatin1(name)); }

// Counts characters as a reader sees them, not QChars: a Hindi consonant with its vowel sign is
// two QChars but one grapheme. The finder starts at 0 and returns the end of each grapheme, then
// -1, so "abc" gives 1, 2, 3 and a count of 3, and an empty text gives 0.
int graphemes(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}
}  // namespace

TEST(DateText, ShortTimesInEachLocaleWithoutTheDayPeriodLetter)
{
    struct Case {
        const char *locale;
        QTime time;
        QString expected;
    };
    const Case cases[] = {
        {"zh_TW", QTime(15, 5), QStringLiteral("15:05")},  // Qt's format is "Bh:mm"
        {"zh_TW", QTime(9, 0), QStringLiteral("9:00")},
        {"en_US", QTime(15, 5), QStringLiteral("3:05\u202FPM")},
        {"en_GB", QTime(15, 5), QStringLiteral("15:05")},
        {"de_DE", QTime(9, 5), QStringLiteral("09:05")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale);
        QString text = DateText::shortTime(c.time, locale(c.locale));
        // Only the two no-break spaces count as equal; an ordinary blank before PM would still
        // fail.
        text.replace(QChar(0x00A0), QChar(0x202F));  // CLDR versions differ in the space before AM/PM
        EXPECT_EQ(text, c.expected);
        EXPECT_FALSE(DateText::shortTimeFormat(locale(c.locale)).contains(QLatin1Char('B')));
    }
    // An invalid time gives an empty text, not a made-up midnight.
    EXPECT_EQ(DateText::shortTime(QTime(), locale("en_US")), QString());
}

// Banners and labels wrap long texts; a time is never split across two lines.
TEST(DateText, ATimeOfDayIsNeverBrokenAcrossLines)
{
    QList<QLocale> all = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // Added by hand so that the C locale is covered whatever the match returns.
    all.append(QLocale::c());
    for (const QLocale &l : std::as_const(all)) {
        // One time in each half of the day, so that both day period markers are tried where a
        // locale has them.
        for (const QTime time : {QTime(9, 5), QTime(21, 45)}) {
            const QString text = DateText::shortTime(time, l);
            // Line breaks may follow a blank: none may stand inside the time.
            QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
            // The end of the text is a boundary too, so it is left out, and -1 ends the loop. With
            // an ordinary blank in "9:05 PM" the boundary would be 5 and the character before it,
            // at 4, a space: that fails.
            for (qsizetype at = lines.toNextBoundary(); at > 0 && at < text.size(); at = lines.toNextBoundary())
                EXPECT_FALSE(text.at(at - 1).isSpace() && text.at(at - 1) != QChar(0x00A0))
                    << l.name().toStdString() << ": " << text.toStdString();
        }
    }
}

TEST(DateText, ATimeOfDayNeverShowsSeconds)
{
    // The C locale (no language set, as on many minimal systems) writes "HH:mm:ss".
    EXPECT_EQ(DateText::shortTime(QTime(13, 43, 27), QLocale::c()), QStringLiteral("13:43"));
    EXPECT_EQ(DateText::shortTimeFormat(QLocale::c()), QStringLiteral("HH:mm"));
    QList<QLocale> all = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    all.append(QLocale::c());
    for (const QLocale &l : std::as_const(all)) {
        SCOPED_TRACE(l.name().toStdString());
        const QString text = DateText::shortTime(QTime(13, 43, 27), l);
        EXPECT_FALSE(text.isEmpty());
        // The seconds are 27 because that number appears in neither the hour (13 or 1) nor the
        // minutes (43). It is written by the locale itself, as some use digits of their own;
        // finding 43 the same way shows that the digits compared are the right ones.
        EXPECT_FALSE(text.contains(l.toString(27))) << text.toStdString();
        EXPECT_TRUE(text.contains(l.toString(43))) << text.toStdString();
    }
}

TEST(DateText, InstantsAreWrittenInTheClocksZoneAndDays)
{
    // 23:30 UTC on 28 March is 00:30 (CET) on the 29th in Berlin; the clock's "now" is 10:00 Berlin on the 28th.
    FakeClock clock(QDateTime(QDate(2026, 3, 28), QTime(9, 0), Qt::UTC), QTimeZone("Europe/Berlin"),
                    QLocale(QLocale::German, QLocale::Germany));
    const QDateTime lateEvening(QDate(2026, 3, 28), QTime(23, 30), Qt::UTC);
    EXPECT_EQ(DateText::shortTime(lateEvening, clock), QStringLiteral("00:30"));
    // The day word follows the Berlin date, not the UTC one, which is still the 28th.
    EXPECT_EQ(DateText::relativeDateTime(lateEvening, clock), QStringLiteral("Tomorrow 00:30"));
    // 16:00 UTC is 17:00 in Berlin, on the same day as the clock's now.
    EXPECT_EQ(DateText::relativeDateTime(QDateTime(QDate(2026, 3, 28), QTime(16, 0), Qt::UTC), clock),
              QStringLiteral("Today 17:00"));
    // After the switch to summer time the same UTC hour is two hours ahead.
    EXPECT_EQ(DateText::relativeDateTime(QDateTime(QDate(2026, 3, 30), QTime(7, 0), Qt::UTC), clock),
              QStringLiteral("30.03.26 09:00"));
    // An invalid instant gives an empty text.
    EXPECT_EQ(DateText::shortDate(QDateTime(), clock), QString());
}

TEST(DateText, WeekdayNamesAndLettersRunMondayFirst)
{
    // The week starts on Sunday in the US, so this shows that the order does not follow the
    // locale.
    EXPECT_EQ(DateText::weekdayNames(locale("en_US")).first(), QStringLiteral("Monday"));
    EXPECT_EQ(DateText::weekdayNames(locale("en_US")).last(), QStringLiteral("Sunday"));
    // French writes weekday names in lower case, so the capital has to come from weekdayName.
    EXPECT_EQ(DateText::weekdayName(QDate(2026, 12, 16), locale("fr_FR")), QStringLiteral("Mercredi"));
    EXPECT_EQ(DateText::weekdayLetters(locale("en_US")),
              QStringList({"M", "T", "W", "T", "F", "S", "S"}));

    // Short names share their first character in these locales; the letters must not.
    for (const char *name : {"zh_TW", "ar_EG", "hi_IN", "ja_JP", "ko_KR", "ru_RU"}) {
        SCOPED_TRACE(name);
        const QStringList letters = DateText::weekdayLetters(locale(name));
        ASSERT_EQ(letters.size(), 7);
        for (const QString &letter : letters)
            EXPECT_EQ(graphemes(letter), 1) << letter.toStdString();
        if (QString::fromLatin1(name) != QLatin1String("ru_RU")) {  // Russian repeats letters, as English does
            // A set drops duplicates, so seven entries mean that no two days share a letter.
            EXPECT_EQ(QSet<QString>(letters.begin(), letters.end()).size(), 7);
        }
    }
}

TEST(AppLanguageLocale, TheChosenLanguageKeepsTheSystemsRegion)
{
    struct Case {
        const char *code;
        const char *system;
        QLocale::Language language;
        QLocale::Territory territory;
        QString time;  // 15:05 in the resulting locale
    };
    // The region decides the time format: English on a German system writes 15:05, where US
    // English would write 3:05 PM.
    const Case cases[] = {
        {"en", "en_GB", QLocale::English, QLocale::UnitedKingdom, QStringLiteral("15:05")},
        {"en", "de_DE", QLocale::English, QLocale::Germany, QStringLiteral("15:05")},
        {"de", "en_US", QLocale::German, QLocale::Germany, QStringLiteral("15:05")},  // no German for the US: its own region
        {"fr", "fr_CA", QLocale::French, QLocale::Canada, QString()},
        {"zh-Hant", "zh_TW", QLocale::Chinese, QLocale::Taiwan, QStringLiteral("15:05")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.code) + " on " + c.system);
        const AppLanguage language{QString::fromLatin1(c.code), {}};
        const QLocale result = language.locale(locale(c.system));
        EXPECT_EQ(result.language(), c.language);
        EXPECT_EQ(result.territory(), c.territory);
        // An empty expected time leaves the format unchecked; language and territory are still
        // compared.
        if (!c.time.isEmpty()) {
            EXPECT_EQ(DateText::shortTime(QTime(15, 5), result), c.time);
        }
    }
    // Serbian defaults to Cyrillic in Qt, so this fails if the script part of the code is lost on
    // the way to the locale.
    const AppLanguage serbian{QStringLiteral("sr-Latn"), {}};
    EXPECT_EQ(serbian.locale(locale("de_DE")).script(), QLocale::LatinScript);
}
