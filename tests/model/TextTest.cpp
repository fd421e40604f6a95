/*
 * Checks that formatText() fills printf-like specifiers from typed values, once through a table of
 * formats with value lists and once through the variadic form.
 */
#include "model/Text.h"

#include <gtest/gtest.h>

TEST(FormatText, FillsSpecifiersWithoutPrintf)
{
    // Widths count the sign, so -5 in "%03d" becomes "-05", and 2.26 in "%.1f" rounds to 2.3. The
    // integer type need not match the length modifier: a plain int fills "%1$lld". An unknown "%s"
    // uses up no value, which is why "y" still reaches the "%@" after it.
    struct Case {
        QString format;
        QVariantList values;
        QString expected;
    } cases[] = {
        {QStringLiteral("%@ min"), {QStringLiteral("5")}, QStringLiteral("5 min")},
        {QStringLiteral("%lld sec"), {qint64(42)}, QStringLiteral("42 sec")},
        {QStringLiteral("%d:%02d"), {3, 7}, QStringLiteral("3:07")},
        {QStringLiteral("%02ld:%02ld"), {qint64(7), qint64(0)}, QStringLiteral("07:00")},
        {QStringLiteral("%04ld-%02ld-%02ld"), {2026, 3, 9}, QStringLiteral("2026-03-09")},
        {QStringLiteral("%2$@ then %1$@"), {QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("b then a")},
        {QStringLiteral("%1$lld of %2$lld"), {1, 3}, QStringLiteral("1 of 3")},
        {QStringLiteral("100%% sure %@"), {QStringLiteral("!")}, QStringLiteral("100% sure !")},
        {QStringLiteral("%.1f"), {2.26}, QStringLiteral("2.3")},
        {QStringLiteral("%03d"), {-5}, QStringLiteral("-05")},
        // Broken translations never crash: missing values are empty, unknown specifiers stay.
        {QStringLiteral("%@ and %@"), {QStringLiteral("x")}, QStringLiteral("x and ")},
        {QStringLiteral("%s %@"), {QStringLiteral("y")}, QStringLiteral("%s y")},
        {QStringLiteral("ends with %"), {}, QStringLiteral("ends with %")},
        {QStringLiteral("%9$@"), {QStringLiteral("z")}, QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatText(c.format, c.values), c.expected) << c.format.toStdString();
}

TEST(FormatText, VariadicFormAcceptsMixedValues)
{
    // Text and numbers mix freely, and the arguments are used in the order given.
    EXPECT_EQ(formatText(QStringLiteral("%@ · %lldm %llds"), QStringLiteral("On"), qint64(2), qint64(30)),
              QStringLiteral("On · 2m 30s"));
}
