/*
 * Checks the screen picker in three steps: the choice rules on plain values, the widget against a
 * hand-fed screen list, and the widget on several real offscreen screens. The last needs its
 * screens at start-up, so a test launches a registered child by name, passes the screen count as
 * text and takes exit code 0 as success. Clicks go in through the check boxes and results are read
 * from the two bindings, which hold either "all" with an empty list or a list of screen numbers.
 */
#include "platform/DisplayNumber.h"
#include "settings/ScreenPicker.h"
#include "settings/SettingsTestSupport.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <cstdio>

namespace {

// Members initialise in declaration order, so both bindings exist before the view receives them,
// and the view is destroyed first. The source stays in use after construction, so a test must
// declare it before its Picker.
struct Picker {
    explicit Picker(ScreenListSource &source)
        : all(Binding<bool>::local(true)), ids(Binding<QList<qint64>>::local({})), view(all, ids, source)
    {
        view.show();
        settle();
    }
    ScreenChoice choice() const { return {all.get(), ids.get()}; }
    QList<bool> ticks() const
    {
        QList<bool> out;
        for (QCheckBox *b : view.checkBoxes())
            out.append(b->isChecked());
        return out;
    }
    // Indexes follow the boxes on show: one for each screen in list order, then "All screens"
    // last. The index must exist, as at() does not tolerate one out of range.
    void click(int index) { QTest::mouseClick(view.checkBoxes().at(index), Qt::LeftButton); }

    Binding<bool> all;
    Binding<QList<qint64>> ids;
    ScreenPickerSection view;
};

}  // namespace

TEST(ScreenChoices, NeverNoScreenAndDisconnectedScreensDropOut)
{
    const QList<qint64> two = {1, 2};
    struct Case {
        const char *what;
        ScreenChoice from;
        QList<qint64> connected;
        qint64 id;
        bool on;
        ScreenChoice to;
    };
    // Unticking starts from what is effectively ticked: "all" of {1, 2} less 2 gives {1}. A result
    // with no screen or with every connected screen becomes {true, {}}, so an explicit list is
    // always a real subset. Numbers that are not connected are dropped on a toggle, and a shared
    // number goes as one: {0, 0, 4} less 0 leaves {4}.
    for (const Case &c : {
             Case{"untick 2 of all", {true, {}}, two, 2, false, {false, {1}}},
             Case{"untick the last", {false, {1}}, two, 1, false, {true, {}}},
             Case{"tick the last unticked", {false, {1}}, two, 2, true, {true, {}}},
             Case{"stale ids drop out", {false, {7, 9}}, {1, 2, 3}, 2, true, {false, {2}}},
             Case{"stale ids, then every screen", {false, {7}}, {5}, 5, true, {true, {}}},
             Case{"order is the user's", {false, {3}}, {1, 2, 3}, 1, true, {false, {3, 1}}},
             Case{"no number: both share 0", {true, {}}, {0, 0, 4}, 0, false, {false, {4}}},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ScreenChoices::toggle(c.from, c.connected, c.id, c.on), c.to);
    }
    // Switching "all" off must still leave a screen, so the first connected one is kept. With
    // nothing connected the list stays empty.
    EXPECT_EQ(ScreenChoices::setAll(false, {5, 6}), (ScreenChoice{false, {5}}));
    EXPECT_EQ(ScreenChoices::setAll(false, {}), (ScreenChoice{false, {}}));
    EXPECT_EQ(ScreenChoices::setAll(true, {5, 6}), (ScreenChoice{true, {}}));
}

TEST(ScreenPicker, FollowsScreensComingAndGoingWithoutKeepingScreens)
{
    FakeScreens screens;
    screens.list = {{11, QStringLiteral("HDMI-1")}};
    Picker p(screens);
    // One screen leaves nothing to choose, so the section has no boxes and takes no height.
    EXPECT_TRUE(p.view.checkBoxes().isEmpty());
    EXPECT_EQ(p.view.sizeHint().height(), 0);

    screens.set({{11, QStringLiteral("HDMI-1")}, {22, QStringLiteral("DP-1")}});
    settle();
    EXPECT_GT(p.view.sizeHint().height(), 46);
    EXPECT_EQ(p.ticks(), (QList<bool>{true, true, true}));
    EXPECT_EQ(p.view.checkBoxes().last()->accessibleName(), QStringLiteral("All screens"));
    EXPECT_EQ(p.view.checkBoxes().first()->accessibleName(), QStringLiteral("Screen 1"));

    // Box 1 is screen 22. Taking it from "all" leaves {11}, and the "All screens" box loses its
    // tick too.
    p.click(1);
    EXPECT_EQ(p.choice(), (ScreenChoice{false, {11}}));
    EXPECT_EQ(p.ticks(), (QList<bool>{true, false, false}));
    p.click(2);  // "All screens"
    EXPECT_EQ(p.choice(), (ScreenChoice{true, {}}));
    // Unticking "All screens" falls back to the first connected screen, 11.
    p.click(2);
    EXPECT_EQ(p.choice(), (ScreenChoice{false, {11}}));

    // Screen 1 unplugged: its number stays stored and ticks nothing until the next toggle.
    screens.set({{22, QStringLiteral("DP-1")}, {33, QStringLiteral("DP-2")}});
    settle();
    EXPECT_EQ(p.ticks(), (QList<bool>{false, false, false}));
    // The toggle drops the unplugged 11 and adds 22. Screen 33 is still unticked, so the result
    // stays a list and does not turn into "all".
    p.click(0);
    EXPECT_EQ(p.choice(), (ScreenChoice{false, {22}}));

    screens.set({{22, QStringLiteral("DP-1")}});
    settle();
    EXPECT_TRUE(p.view.checkBoxes().isEmpty());
}

// In a child with the offscreen screens of the test's configuration file.
MIVORA_TEST_CHILD(pickerOnRealScreens)
{
    // A missing argument reads as 0, which the size check below then rejects.
    const int count = args.value(0).toInt();
    const QList<QScreen *> all = QGuiApplication::screens();
    CHILD_CHECK(all.size() == count);
    SystemScreenList source;
    const QList<ScreenSnapshot> listed = source.screens();
    CHILD_CHECK(listed.size() == count);
    CHILD_CHECK(listed.first().name == QGuiApplication::primaryScreen()->name());
    QSet<qint64> numbers;
    for (const ScreenSnapshot &s : listed)
        numbers.insert(s.number);
    // Every screen has a number of its own, the one the countdown uses.
    CHILD_CHECK(numbers.size() == count);
    for (QScreen *s : all)
        CHILD_CHECK(numbers.contains(qint64(displayNumber(s))));

    auto all_ = Binding<bool>::local(true);
    auto ids = Binding<QList<qint64>>::local({});
    ScreenPickerSection picker(all_, ids, source);
    picker.show();
    QCoreApplication::processEvents();
    CHILD_CHECK(picker.checkBoxes().size() == count + 1);
    // The last screen's box sits just before "All screens": with two screens it is index 1, and
    // unticking it leaves one number stored.
    QTest::mouseClick(picker.checkBoxes().at(count - 1), Qt::LeftButton);
    CHILD_CHECK(!all_.get());
    CHILD_CHECK(ids.get().size() == count - 1);
    CHILD_CHECK(!ids.get().contains(listed.last().number));
    return 0;
}

TEST(DisplayNumber, IdenticalMonitorsAreToldApartByTheirConnector)
{
    const QString maker = QStringLiteral("ACME"), model = QStringLiteral("View 24");
    // The plain number ignores the connector, so twin monitors collide on it. The connector
    // variant separates them and must not give 0, the value that screens without a number share.
    EXPECT_EQ(displayNumber(maker, model, {}, QStringLiteral("DP-1")), displayNumber(maker, model, {}, QStringLiteral("DP-2")));
    EXPECT_NE(displayNumberWithConnector(maker, model, {}, QStringLiteral("DP-1")),
              displayNumberWithConnector(maker, model, {}, QStringLiteral("DP-2")));
    EXPECT_NE(displayNumberWithConnector(maker, model, {}, QStringLiteral("DP-1")), 0u);
}

TEST(ScreenPicker, RealOffscreenScreensOfTwoAndThree)
{
    for (const int count : {2, 3}) {
        SCOPED_TRACE(count);
        static const char *const names[] = {"DP-1", "DP-2", "DP-3"};
        QList<TestEnv::OffscreenScreen> screens;
        // Screens stand side by side at x = 0, 1280 and 2560, so they never overlap. The name
        // table has three entries, which caps the count at 3.
        for (int i = 0; i < count; ++i)
            screens.append({names[i], i * 1280, 0, 1280, 800});
        QByteArray output;
        EXPECT_EQ(TestEnv::runChildOnScreens(QStringLiteral("pickerOnRealScreens"), screens, &output,
                                             {QString::number(count)}),
                  0)
            << output.toStdString();
    }
}
