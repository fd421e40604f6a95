/*
 * Drives a sound chooser against real settings and a real sound folder, checking what the user
 * sees and what is stored. One test follows a sound from import through selection and playing to
 * removal; the other destroys the chooser while its import may still be running. Both build the
 * chooser from a binding to the alert sound setting and a set of actions whose dialog and playback
 * are substituted, so no step needs a user or audio output.
 */
#include "countdown/SoundService.h"
#include "design/Buttons.h"
#include "design/Choices.h"
#include "settings/SettingsControls.h"
#include "settings/SettingsTestSupport.h"
#include "settings/SoundChooser.h"
#include "support/TestEnv.h"
#include "support/SoundFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QTest>

namespace {

// The real sound folder and import; only the file dialog is replaced by a
// chosen path, and playing is recorded.
SoundActions importing(SettingsStore &store, const QString &chosen, QList<AlertSound> *played)
{
    SoundActions a = SoundActions::system(store);
    // The list is held by pointer, so it must outlive every chooser given these actions.
    a.play = [played](const AlertSound &s) { played->append(s); };
    a.importSound = [chosen](QWidget *context, std::function<void(std::optional<AlertSound>)> done) {
        // The widget passed in goes on as the import's context, and of the result only the
        // optional sound reaches the chooser.
        CustomSounds::importSound(chosen, context,
                                  [done](CustomSounds::ImportResult result) { done(result.sound); });
    };
    return a;
}

QStringList menuTexts(SoundChooser &chooser)
{
    QStringList texts;
    // Texts are taken raw, so an ampersand escaped for the menu still reads as two.
    for (QAction *a : chooser.popup()->menu()->actions())
        texts.append(a->text());
    return texts;
}

class SoundChooserTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Imported files sit on disk and would otherwise show up in the next test's menu.
        for (const QString &name : CustomSounds::listCustomSounds())
            QFile::remove(CustomSounds::soundsDirectory() + QLatin1Char('/') + name);
    }

    SettingsFixture f;
    QList<AlertSound> played;
};

}  // namespace

TEST_F(SoundChooserTest, ImportingSelectsAndListsTheSoundAndRemovingSilencesEveryUser)
{
    const QString file = writeFile(TestEnv::root() + QStringLiteral("/picked/Rock & Roll.wav"), toneWav(0.3));
    SoundChooser chooser(Binding<AlertSound>::setting(*f.settings, SettingsStore::Setting::alertSound,
                                                      &SettingsStore::alertSound, &SettingsStore::setAlertSound),
                         importing(*f.settings, file, &played));
    chooser.show();
    settle();
    // The setting starts at off, so there is nothing to play or remove yet.
    EXPECT_FALSE(chooser.playButton()->isEnabled());
    EXPECT_FALSE(chooser.removeButton()->isVisible());

    QTest::mouseClick(chooser.addButton(), Qt::LeftButton);
    // The import answers later, through the event loop; everything below needs its sound, so a
    // timeout ends the test here.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.settings->alertSound().isOff(); }, 20000));
    const AlertSound imported{QStringLiteral("custom:Rock & Roll.wav")};
    EXPECT_EQ(f.settings->alertSound(), imported);
    EXPECT_EQ(chooser.popup()->selectedLabel(), QStringLiteral("Rock & Roll"));
    EXPECT_TRUE(menuTexts(chooser).contains(QStringLiteral("Rock && Roll")));  // shown as it is, not as a mnemonic
    EXPECT_TRUE(chooser.removeButton()->isVisible());
    QTest::mouseClick(chooser.playButton(), Qt::LeftButton);
    EXPECT_EQ(played, QList<AlertSound>{imported});

    // The reminders use the same sound; removing it must not leave them pointing at nothing.
    f.settings->setReminderAlertSound(imported);
    // The chooser is bound to the alert sound alone, so the reminder going off as well shows that
    // removal reaches beyond its own binding.
    QTest::mouseClick(chooser.removeButton(), Qt::LeftButton);
    EXPECT_TRUE(f.settings->alertSound().isOff());
    EXPECT_TRUE(f.settings->reminderAlertSound().isOff());
    EXPECT_FALSE(QFile::exists(CustomSounds::soundsDirectory() + QStringLiteral("/Rock & Roll.wav")));
    EXPECT_FALSE(menuTexts(chooser).contains(QStringLiteral("Rock && Roll")));
    EXPECT_FALSE(chooser.removeButton()->isVisible());
}

TEST_F(SoundChooserTest, AChooserGoneBeforeItsImportAnswersIsLeftAlone)
{
    const QString file = writeFile(TestEnv::root() + QStringLiteral("/picked/Late.wav"), toneWav(0.3));
    auto chooser = std::make_unique<SoundChooser>(
        Binding<AlertSound>::setting(*f.settings, SettingsStore::Setting::alertSound, &SettingsStore::alertSound,
                                     &SettingsStore::setAlertSound),
        importing(*f.settings, file, &played));
    chooser->importSound();
    chooser.reset();
    // Success here means nothing happens, so there is no condition to poll: the wait gives a late
    // answer time to arrive.
    QTest::qWait(1500);
    EXPECT_TRUE(f.settings->alertSound().isOff());

    // Labels: "Off", a file's name without its last extension, a built-in name.
    EXPECT_EQ(SoundChooser::label(AlertSound::off()), QStringLiteral("Off"));
    EXPECT_EQ(SoundChooser::label({QStringLiteral("custom:My Bell.mp3")}), QStringLiteral("My Bell"));
    // Only the part after the last dot goes: "a.b.wav" gives "a.b", not "a".
    EXPECT_EQ(SoundChooser::label({QStringLiteral("custom:a.b.wav")}), QStringLiteral("a.b"));
    EXPECT_EQ(SoundChooser::label({QStringLiteral("Chime")}), QStringLiteral("Chime"));
}
