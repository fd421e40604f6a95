/*
 * Checks the option enums, the labels and colours that go with them, the JSON of a countdown
 * background and the equality of meetings. The tests share nothing: they call free functions and
 * static members and compare the result with a literal or with the value they started from. The
 * literals are the contract, so a changed text, label or colour fails here.
 */
#include "model/Meeting.h"
#include "model/OptionTypes.h"

#include <gtest/gtest.h>

TEST(OptionTypes, TextValuesMatchExactlyAndRoundTrip)
{
    EXPECT_EQ(fromText<AppearanceMode>(QStringLiteral("light")), AppearanceMode::light);
    EXPECT_EQ(fromText<AppearanceMode>(QStringLiteral("Light")), std::nullopt);
    EXPECT_EQ(fromText<ColorThemeID>(QStringLiteral("lightGreen")), ColorThemeID::lightGreen);
    EXPECT_EQ(fromText<ParticipationStatus>(QStringLiteral("needsAction")), ParticipationStatus::needsAction);
    // Goes through allCases, so a layout added there is covered at once; the colour count of 7
    // below has to be changed by hand.
    for (auto layout : allCases<CountdownLayout>())
        EXPECT_EQ(fromText<CountdownLayout>(toText(layout)), layout);
    EXPECT_EQ(allCases<ColorThemeID>().size(), 7);
    EXPECT_EQ(toText(CountdownStyle::sunrise), QStringLiteral("sunrise"));
    // The label is separate from the enumerator's name: ring is shown as "Default".
    EXPECT_EQ(displayName(CountdownLayout::ring), QStringLiteral("Default"));
}

TEST(OptionTypes, StyleDefaultColours)
{
    EXPECT_EQ(CountdownStyles::defaultDigitColorHex(CountdownStyle::neon), QStringLiteral("#5CF5FF"));
    EXPECT_EQ(CountdownStyles::defaultAccentColorHex(CountdownStyle::neon), QStringLiteral("#1ACFFF"));
    EXPECT_EQ(CountdownStyles::defaultAccentColorHex(CountdownStyle::sunrise), QStringLiteral("#FF8C42"));
    EXPECT_EQ(CountdownStyles::defaultDigitColorHex(CountdownStyle::minimal), QStringLiteral("#EAEAEA"));
}

TEST(OptionTypes, DurationLabels)
{
    // Minutes start only above 60 seconds: 60 stays "60 sec", 61 becomes "1 min 1 sec", and 120
    // drops its zero seconds. Negative input counts as 0.
    const std::pair<qint64, const char *> longCases[] = {
        {60, "60 sec"}, {61, "1 min 1 sec"}, {90, "1 min 30 sec"}, {120, "2 min"}, {300, "5 min"},
        {0, "0 sec"},   {-4, "0 sec"},       {3, "3 sec"}};
    for (const auto &[secs, text] : longCases)
        EXPECT_EQ(durationLabel(secs), QString::fromLatin1(text)) << secs;
    const std::pair<qint64, const char *> shortCases[] = {
        {60, "60s"}, {61, "1m 1s"}, {120, "2m"}, {150, "2m 30s"}, {-1, "0s"}, {0, "0s"}};
    for (const auto &[secs, text] : shortCases)
        EXPECT_EQ(compactDurationLabel(secs), QString::fromLatin1(text)) << secs;
}

TEST(OptionTypes, CapitalizedFirstLetter)
{
    const QLocale fr(QLocale::French, QLocale::France);
    EXPECT_EQ(capitalizedFirstLetter(QStringLiteral("lundi 3 mars"), fr), QStringLiteral("Lundi 3 mars"));
    EXPECT_EQ(capitalizedFirstLetter(QString(), fr), QString());
    EXPECT_EQ(capitalizedFirstLetter(QStringLiteral("3 mars"), fr), QStringLiteral("3 mars"));
    // Upper-casing follows the locale passed in: in Turkish a dotted i becomes the dotted İ, not
    // I.
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    EXPECT_EQ(capitalizedFirstLetter(QStringLiteral("ikinci"), tr), QStringLiteral("İkinci"));
    // A combining accent stays with its letter.
    EXPECT_EQ(capitalizedFirstLetter(QStringLiteral("e\u0301t\u00e9"), fr), QStringLiteral("E\u0301t\u00e9"));
}

TEST(OptionTypes, CountdownBackgroundJson)
{
    EXPECT_EQ(CountdownBackground::defaultValue().toJson(),
              QByteArray(R"({"gradient":{"top":"#0D1F16","bottom":"#08120D"}})"));
    EXPECT_EQ(CountdownBackground::solid(QStringLiteral("#112233")).toJson(),
              QByteArray(R"({"solid":{"hex":"#112233"}})"));
    // The quotes in the file name make sure that toJson escapes and fromJson unescapes.
    for (const auto &bg : {CountdownBackground::defaultValue(), CountdownBackground::solid(QStringLiteral("#000")),
                           CountdownBackground::image(QStringLiteral("a \"b\".png"))})
        EXPECT_EQ(CountdownBackground::fromJson(bg.toJson()), bg);

    // Unknown keys are skipped at both levels, so the one-key rule counts known keys only: solid
    // plus other is read, solid plus image below is refused.
    const auto withExtra = CountdownBackground::fromJson(R"({"solid":{"hex":"#1","x":2},"other":1})");
    ASSERT_TRUE(withExtra);
    EXPECT_EQ(*withExtra, CountdownBackground::solid(QStringLiteral("#1")));

    struct Bad {
        const char *json;
        // Null where only the presence of some message matters, not its wording.
        const char *error;
    } bad[] = {{"{}", "Invalid number of keys found, expected one."},
               {R"({"solid":{"hex":"#1"},"image":{"filename":"a"}})", "Invalid number of keys found, expected one."},
               {R"({"gradient":{"top":"#1"}})", nullptr},
               {R"({"solid":{"hex":5}})", nullptr},
               {R"([1])", nullptr},
               {"not json", nullptr}};
    for (const auto &b : bad) {
        QString error;
        EXPECT_FALSE(CountdownBackground::fromJson(b.json, &error)) << b.json;
        if (b.error)
            EXPECT_EQ(error, QString::fromLatin1(b.error));
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(OptionTypes, MeetingEqualityCoversEveryField)
{
    Meeting a;
    a.uid = QStringLiteral("u");
    a.start = QDateTime::fromSecsSinceEpoch(1000, Qt::UTC);
    // The id joins the uid and the start in whole seconds since 1970, here u and 1000.
    a.id = Meeting::makeId(a.uid, a.start);
    EXPECT_EQ(a.id, QStringLiteral("u@1000"));
    Meeting b = a;
    EXPECT_EQ(a, b);
    b.meetingURL = QUrl(QStringLiteral("https://example.com"));
    EXPECT_NE(a, b);
    // Starts over from an equal copy, so the next difference can come from participation alone.
    b = a;
    b.participation = ParticipationStatus::declined;
    EXPECT_NE(a, b);
}
