/*
 * Checks the status line of the sleep tile and that the tile in the menu bar popover and the sleep
 * card stay in step. The first test calls the static text function with a store and a time, with
 * no widget built. The second builds both views on one store and one scheduler, so a change made
 * through either has to travel through that shared state, first by the clock passing the start of
 * the window and then by a click on the tile.
 */
#include "editors/SleepBlocks.h"
#include "editors/SleepModeCard.h"
#include "editors/SleepRig.h"
#include "design/Switches.h"
#include "design/LineLabel.h"
#include "menubar/MenuBarView.h"
#include "menubar/SleepTile.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>

TEST(SleepTile, StatusTexts)
{
    SleepRig rig(SleepRig::at(2026, 3, 2, 23, 0));  // a Monday, inside 22:00-07:00
    SleepSchedule once = rig.nightly();
    once.repeatMode = SleepRepeat::once;
    // Eight days after the rig's clock, so the 22:00 window of the current evening does not count
    // for it.
    once.date = QStringLiteral("2026-03-10");
    SleepSchedule custom = rig.nightly();
    custom.repeatMode = SleepRepeat::custom;
    // Two slots under one key: the expected "Times per week: 2" counts slots, not days.
    custom.customSlots[1] = {{QStringLiteral("13:00"), QStringLiteral("14:00")}, {QStringLiteral("15:00"), QStringLiteral("16:00")}};
    SleepSchedule weekly = rig.nightly();
    weekly.repeatMode = SleepRepeat::weekly;
    weekly.date = QStringLiteral("2026-03-03");  // Tuesdays: not tonight
    SleepSchedule off = rig.nightly();
    off.enabled = false;

    struct Case {
        const char *name;
        SleepSchedule schedule;
        bool paused;
        QString text;
    };
    // A manual switch outranks the schedule: inside the same window the text is "On now" when
    // paused and "Until 07:00" when not.
    const QList<Case> cases = {
        {"window in force", rig.nightly(), false, QStringLiteral("Until 07:00")},
        {"manual switch inside a window", rig.nightly(), true, QStringLiteral("On now")},
        {"manual switch, schedule off", off, true, QStringLiteral("On now")},
        {"schedule off", off, false, QStringLiteral("Off")},
        {"weekly, another day", weekly, false, QStringLiteral("22:00 – 07:00")},
        {"once, another day", once, false, QStringLiteral("Once · Tue, 10 Mar")},
        {"custom", custom, false, QStringLiteral("Custom · Times per week: 2")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The store is shared by the cases, so both values are set each round; otherwise the pause
        // of one case would carry over into the next.
        rig.store->setSleepSchedule(c.schedule);
        rig.store->setIsPaused(c.paused);
        EXPECT_EQ(SleepTile::statusText(*rig.store, rig.clock.now()), c.text);
    }
}

TEST(SleepTile, CardAndTileFlipTogetherWhenTheWindowBegins)
{
    // Declared first and so destroyed last: the popover and the card below are given its store,
    // scheduler and clock by pointer or reference.
    SleepRig rig;  // 21:59:30
    rig.startScheduler();
    rig.store->setSleepSchedule(rig.nightly());
    QList<SettingsTab> opened;
    MenuBarView::Dependencies deps;
    deps.settings = rig.store.get();
    deps.scheduler = rig.scheduler.get();
    deps.meetings = &rig.source;
    deps.clock = &rig.clock;
    deps.openSettingsTab = [&](SettingsTab tab) { opened.append(tab); };
    MenuBarView popover(deps);
    popover.setShown(true);
    showSettled(popover, {MenuBarView::kWidth, popover.sizeHint().height()});
    auto *hosted = qobject_cast<HostedSection *>(popover.section(PopoverSlot::sleepTile));
    ASSERT_NE(hosted, nullptr);
    auto &tile = *qobject_cast<SleepTile *>(hosted->content());
    SleepModeCard card(*rig.store, rig.scheduler.get(), false);
    showSettled(card, {480, 90});
    EXPECT_EQ(tile.statusLabel()->text(), QStringLiteral("22:00 – 07:00"));
    EXPECT_FALSE(tile.nowSwitch()->isOn());

    // From 21:59:30 to 22:00:01, one second past the start of the window.
    rig.advance(std::chrono::seconds(31));
    EXPECT_TRUE(tile.nowSwitch()->isOn());
    EXPECT_TRUE(card.nowSwitch()->isOn());
    EXPECT_EQ(tile.statusLabel()->text(), QStringLiteral("Until 07:00"));
    EXPECT_EQ(card.statusLabel()->text(), QStringLiteral("On now · notifications silenced"));
    // The schedule, then what pressing does: both reach a screen reader.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(tile.settingsButton())->text(QAccessible::Description),
              QStringLiteral("Daily · 22:00 – 07:00\nOpens Settings on the Sleep mode tab"));

    // Off from the tile: both follow within one pass of the event loop.
    QTest::mouseClick(tile.nowSwitch(), Qt::LeftButton);
    // No event processing is asked for between the click and this check, unlike for the labels
    // below.
    EXPECT_FALSE(card.nowSwitch()->isOn());
    QCoreApplication::processEvents();
    // The clock still stands inside the window, yet the tile goes back to the plain hours because
    // sleep was switched off by hand.
    EXPECT_EQ(tile.statusLabel()->text(), QStringLiteral("22:00 – 07:00"));
    EXPECT_EQ(card.statusLabel()->text(), QStringLiteral("Off · scheduled"));
    EXPECT_FALSE(rig.scheduler->isPaused());

    QTest::mouseClick(tile.settingsButton(), Qt::LeftButton);
    // Comparing the whole list also proves that one click asks for the tab once.
    EXPECT_EQ(opened, QList<SettingsTab>{SettingsTab::sleep});
}
