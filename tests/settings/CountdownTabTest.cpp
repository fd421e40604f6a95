/*
 * Drives the countdown settings tab with clicks and key presses and checks that the store and the
 * widgets agree, after a separate table test of the parser for custom seconds. Choices made in the
 * tab are written to the store held by the fixture, and opening another tab on the same store
 * shows what is remembered and what belongs to one tab only. The fixture's screen list is shared
 * with the tab, so a test can add or remove a screen while the tab is open.
 */
#include "design/Buttons.h"
#include "design/Choices.h"
#include "design/Containers.h"
#include "design/Switches.h"
#include "platform/XdgAutostart.h"
#include "settings/CountdownTab.h"
#include "settings/ScreenPicker.h"
#include "settings/SettingsControls.h"
#include "settings/SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

namespace {

class CountdownTabTest : public ::testing::Test {
protected:
    // Takes a fresh context on each call, so a store put into f.settings beforehand is the one the
    // tab uses. The screens are passed by address, which lets a later screens.set() reach a tab
    // that is already open.
    std::unique_ptr<CountdownTab> openTab()
    {
        SettingsContext context = f.context();
        context.screens = &screens;
        context.sounds = silentSounds();
        auto tab = std::make_unique<CountdownTab>(context);
        tab->resize(640, 1000);
        tab->show();
        settle();
        return tab;
    }

    SettingsFixture f;
    FakeScreens screens;
};

}  // namespace

TEST(CustomSeconds, OnlyWholeAsciiNumbersFromThreeToThreeHundred)
{
    // An empty optional stands for text that must be refused.
    struct Case {
        const char16_t *text;
        std::optional<int> seconds;
    };
    // Spaces, tabs, the no-break space and the thin space are trimmed at the ends, but a line
    // break is not. One plus sign and leading zeros are allowed. Both limits belong to the range:
    // 3 and 300 pass, 2 and 301 do not. The Arabic-Indic digits for 45 are refused although
    // Unicode counts them as digits, and the twenty nines are too large even for 64 bits, so they
    // must be refused and not wrap round into the range.
    for (const Case c : {Case{u" 45 ", 45}, Case{u"\t45\t", 45}, Case{u"+45", 45}, Case{u"045", 45}, Case{u"3", 3},
                         Case{u"300", 300}, Case{u"\u00a045\u2009", 45}, Case{u"45.0", {}}, Case{u"4 5", {}},
                         Case{u"-5", {}}, Case{u"2", {}}, Case{u"301", {}}, Case{u"+", {}}, Case{u"", {}},
                         Case{u"abc", {}}, Case{u"45\n", {}}, Case{u"\u0664\u0665", {}}, Case{u"+-5", {}},
                         Case{u"99999999999999999999", {}}}) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(parseCustomSeconds(text), c.seconds);
    }
}

TEST_F(CountdownTabTest, PresetsAndTheCustomPanelFollowTheStoredDuration)
{
    auto tab = openTab();
    QStringList labels;
    for (PaintedButton *choice : tab->durationPicker()->choices())
        labels.append(choice->text());
    // The order matters as well as the wording, since the tests pick the choices by position.
    EXPECT_EQ(labels, (QStringList{"10 sec", "20 sec", "30 sec", "60 sec", "2 min", "Custom…"}));
    EXPECT_EQ(tab->durationSelection(), 10);
    EXPECT_FALSE(tab->customPanel()->isVisible());
    EXPECT_EQ(tab->warningSentence()->text(), QStringLiteral("Mivora will warn you 10 sec before each meeting."));

    // Position 4 is "2 min", stored as 120 seconds.
    QTest::mouseClick(tab->durationPicker()->choices().at(4), Qt::LeftButton);
    EXPECT_EQ(f.settings->countdownSeconds(), 120);

    // A stored duration that is no preset opens on "Custom…" with its value.
    f.settings->setCountdownSeconds(90);
    // The new tab is built before the old one is released, so both share the store for a moment.
    tab = openTab();
    // The selection is -1 while "Custom…" is chosen. The actual duration is then in the store.
    EXPECT_EQ(tab->durationSelection(), -1);
    EXPECT_TRUE(tab->customPanel()->isVisible());
    EXPECT_TRUE(tab->customValueLabel()->isVisible());
    EXPECT_EQ(tab->customValueLabel()->text(), QStringLiteral("90 sec"));
    // The sentence splits 90 into 1 min 30 sec, while the label above keeps plain seconds.
    EXPECT_EQ(tab->warningSentence()->text(), QStringLiteral("Mivora will warn you 1 min 30 sec before each meeting."));
}

TEST_F(CountdownTabTest, CustomSecondsApplyOrShowTheErrorAndNeverReachTheStoreWhenWrong)
{
    auto tab = openTab();
    QTest::mouseClick(tab->durationPicker()->choices().last(), Qt::LeftButton);
    EXPECT_TRUE(tab->customField()->isVisible());
    EXPECT_EQ(tab->customField()->text(), QStringLiteral("10"));

    tab->customField()->setText(QStringLiteral("4 5"));
    EXPECT_FALSE(tab->applyButton()->isEnabled());
    // Return gets through although Apply is disabled, and it is what brings up the error.
    // Disabling the button is therefore not enough to protect the store; the text has to be parsed
    // here too.
    QTest::keyClick(tab->customField(), Qt::Key_Return);
    EXPECT_TRUE(tab->customError()->isVisible());
    EXPECT_EQ(f.settings->countdownSeconds(), 10);
    // The wrong text stays in the field so that it can be corrected.
    EXPECT_EQ(tab->customField()->text(), QStringLiteral("4 5"));

    // A preset hides the panel and the error; "Custom…" again starts from the stored value.
    QTest::mouseClick(tab->durationPicker()->choices().at(2), Qt::LeftButton);
    EXPECT_FALSE(tab->customPanel()->isVisible());
    EXPECT_EQ(f.settings->countdownSeconds(), 30);
    QTest::mouseClick(tab->durationPicker()->choices().last(), Qt::LeftButton);
    EXPECT_FALSE(tab->customError()->isVisible());
    EXPECT_EQ(tab->customField()->text(), QStringLiteral("30"));

    tab->customField()->setText(QStringLiteral(" +45 "));
    QTest::mouseClick(tab->applyButton(), Qt::LeftButton);
    EXPECT_EQ(f.settings->countdownSeconds(), 45);
    EXPECT_TRUE(tab->customValueLabel()->isVisible());
    EXPECT_EQ(tab->customValueLabel()->text(), QStringLiteral("45 sec"));
    QTest::mouseClick(tab->editButton(), Qt::LeftButton);
    // Editing starts from the stored number, so the typed " +45 " comes back as "45".
    EXPECT_EQ(tab->customField()->text(), QStringLiteral("45"));

    // A custom value equal to a preset keeps "Custom…" until the tab is shown again.
    tab->customField()->setText(QStringLiteral("20"));
    QTest::keyClick(tab->customField(), Qt::Key_Return);
    EXPECT_EQ(tab->durationSelection(), -1);
    // Which choice is selected belongs to the tab and is not stored. A new tab sees only the 20 in
    // the store and matches it to the preset.
    EXPECT_EQ(openTab()->durationSelection(), 20);
}

TEST_F(CountdownTabTest, SwitchesWriteTheirSettingsAndLaunchAtLoginManagesTheAutostartFile)
{
    auto prefs = std::make_shared<Preferences>();
    prefs->setValue(QStringLiteral("mivora.brandStyleV1"), true);
    SettingsStore::Dependencies deps;
    deps.preferences = prefs;
    deps.loginItem = std::make_shared<XdgAutostart>();
    // This store manages a real autostart entry. It must be in place before openTab(), which takes
    // its context from f.
    f.settings = std::make_unique<SettingsStore>(std::move(deps));
    const QString autostart = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart");
    // The clicks below create and delete files, so the test stops here unless the folder lies
    // inside the test's own root.
    ASSERT_TRUE(autostart.startsWith(TestEnv::root()));
    auto tab = openTab();

    ASSERT_EQ(tab->toggleRows().size(), 4);
    // Switches are found by their position in the list, so a new order of rows has to be followed
    // here and at index 0 below.
    MivoraSwitch *launch = tab->toggleRows().at(3)->switchControl();
    // Reads the folder anew on each call. A folder that does not exist yet simply gives an empty
    // list.
    const auto autostartFiles = [&] { return QDir(autostart).entryList({QStringLiteral("*.desktop")}, QDir::Files); };
    ASSERT_TRUE(f.settings->launchAtLogin());
    QTest::mouseClick(launch, Qt::LeftButton);
    EXPECT_FALSE(f.settings->launchAtLogin());
    EXPECT_TRUE(autostartFiles().isEmpty());
    QTest::mouseClick(launch, Qt::LeftButton);
    EXPECT_TRUE(f.settings->launchAtLogin());
    // Exactly one entry: switching on again after switching off must not leave a second file
    // beside the first.
    EXPECT_EQ(autostartFiles().size(), 1);
    QTest::mouseClick(launch, Qt::LeftButton);
    EXPECT_TRUE(autostartFiles().isEmpty());

    QTest::mouseClick(tab->toggleRows().at(0)->switchControl(), Qt::LeftButton);
    EXPECT_TRUE(f.settings->skipCountdownIfAlreadyJoined());
    QTest::mouseClick(tab->autoOpenSwitch(), Qt::LeftButton);
    // One click turns this off and the one before turned its setting on, so the two start from
    // opposite defaults.
    EXPECT_FALSE(f.settings->autoOpenMeetingURL());
    for (MivoraToggleRow *row : tab->toggleRows())
        EXPECT_FALSE(row->infoButton() == nullptr);
}

TEST_F(CountdownTabTest, TheScreensSectionComesAndGoesWithTheSecondScreen)
{
    // With a single screen there is nothing to choose, so the section stays hidden.
    screens.set({{11, QStringLiteral("A")}});
    auto tab = openTab();
    EXPECT_FALSE(tab->screensSection()->isVisible());
    screens.set({{11, QStringLiteral("A")}, {22, QStringLiteral("B")}});
    settle();
    EXPECT_TRUE(tab->screensSection()->isVisible());
    // There is one box more than there are screens. The one at index 1 belongs to screen 11, as
    // the stored ID shows.
    ASSERT_EQ(tab->screenPicker()->checkBoxes().size(), 3);
    QTest::mouseClick(tab->screenPicker()->checkBoxes().at(1), Qt::LeftButton);
    // Ticking a single screen ends the choice of all screens and leaves just that ID in the list.
    EXPECT_FALSE(f.settings->countdownAllScreens());
    EXPECT_EQ(f.settings->countdownScreenIDs(), QList<qint64>{11});
    screens.set({{11, QStringLiteral("A")}});
    settle();
    // The section follows the number of screens connected now, even though a choice of screen is
    // stored.
    EXPECT_FALSE(tab->screensSection()->isVisible());
}
