#include "PopoverFixture.h"
#include "design/Appearance.h"
#include "menubar/PopoverHeader.h"
#include "menubar/PopoverPlacement.h"
#include "menubar/PopoverWindow.h"
#include "support/OwnScreen.h"

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A section of a given height that counts its updates.
class ProbeSection final : public PopoverSection {
public:
    ProbeSection(MenuBarView &view, int height, bool present = true)
        : PopoverSection(view), present_(present)
    {
        setFixedHeight(height);
    }
    void updateSection() override
    {
        ++updates;
        setVisible(present_);
    }
    void popoverShown() override { ++shown; }
    void popoverHidden() override { ++hidden; }
    void setPresent(bool present) { present_ = present; }
    int updates = 0, shown = 0, hidden = 0;

private:
    bool present_;
};

class PopoverFrame : public ::testing::Test, public PopoverFixture {};

}  // namespace

TEST_F(PopoverFrame, ThemeSwitchRepaintsWithoutRebuildingAndKeepsTheViewState)
{
    MenuBarView &v = view();
    v.state().dayOffset = 3;  // as if the user paged on; the popover stays open
    const QSet<QWidget *> before = widgetsOf(v);
    EXPECT_TRUE(near(pixel(render(v), 2, 2), QColor(0x16, 0x17, 0x1F)));

    auto *header = static_cast<PopoverHeader *>(v.section(PopoverSlot::header));
    QTest::mouseClick(header->themeButton(), Qt::LeftButton);
    QCoreApplication::processEvents();

    EXPECT_EQ(settings.appearanceMode(), AppearanceMode::light);
    EXPECT_TRUE(near(pixel(render(v), 2, 2), QColor(0xFA, 0xFA, 0xF7)));
    EXPECT_EQ(widgetsOf(v), before);
    EXPECT_EQ(v.state().dayOffset, 3);
}

TEST_F(PopoverFrame, SignalsOfOnePassMakeOneUpdateAndAHiddenPopoverDoesNone)
{
    MenuBarView &v = view();
    auto *probe = new ProbeSection(v, 20);
    v.addSection(PopoverSlot::dayMeetingList, probe);
    QCoreApplication::processEvents();
    const QSet<QWidget *> widgets = widgetsOf(v);
    const int passes = v.updatePasses();

    // A feed refresh with nothing new, a setting and the scheduler, all in one pass.
    source.publish({});
    settings.setCountdownSeconds(30);
    Q_EMIT scheduler->nextMeetingChanged();
    QCoreApplication::processEvents();
    EXPECT_EQ(v.updatePasses(), passes + 1);
    EXPECT_EQ(widgetsOf(v), widgets);

    v.setShown(false);
    EXPECT_EQ(probe->hidden, 1);
    const int updates = probe->updates;
    source.publish({});
    settings.setCountdownSeconds(40);
    QCoreApplication::processEvents();
    EXPECT_EQ(probe->updates, updates);

    // Opening again catches up at once and starts on today's page.
    v.state().dayOffset = 4;
    v.setShown(true);
    EXPECT_EQ(probe->updates, updates + 1);
    EXPECT_EQ(probe->shown, 2);
    EXPECT_EQ(v.state().dayOffset, 0);
}

TEST_F(PopoverFrame, SectionsTakeTheirSlotsPlaceWhateverTheOrderTheyAreAdded)
{
    MenuBarView &v = view();
    v.show();
    QCoreApplication::processEvents();  // the update pass hides the absent section
    QCoreApplication::processEvents();  // and the column lays itself out again

    const auto top = [&](PopoverSlot slot) { return v.section(slot)->mapTo(&v, QPoint(0, 0)).y(); };
    const auto bottom = [&](PopoverSlot slot) { return top(slot) + v.section(slot)->height(); };
    // No banner takes space: the pager follows the header 10 px below.
    EXPECT_EQ(top(PopoverSlot::dayPager) - bottom(PopoverSlot::header), MenuBarView::kSpacing);
    // Tiles side by side, reminders first.
    EXPECT_EQ(top(PopoverSlot::remindersTile), top(PopoverSlot::sleepTile));
    EXPECT_LT(v.section(PopoverSlot::remindersTile)->mapTo(&v, QPoint(0, 0)).x(),
              v.section(PopoverSlot::sleepTile)->mapTo(&v, QPoint(0, 0)).x());
    // With no other reminder the list is absent and takes no space: the form's
    // button follows the row of tiles 10 px below, the action bar the form.
    EXPECT_FALSE(v.section(PopoverSlot::otherReminders)->isVisible());
    const int tilesBottom = std::max(bottom(PopoverSlot::remindersTile), bottom(PopoverSlot::sleepTile));
    EXPECT_EQ(top(PopoverSlot::newReminderForm) - tilesBottom, MenuBarView::kSpacing);
    EXPECT_EQ(top(PopoverSlot::actionBar) - bottom(PopoverSlot::newReminderForm), MenuBarView::kSpacing);
    EXPECT_GT(top(PopoverSlot::statusLine), top(PopoverSlot::actionBar));
    EXPECT_EQ(v.width(), 320);
    EXPECT_EQ(v.section(PopoverSlot::header)->geometry().left(), MenuBarView::kPadding);
}

TEST_F(PopoverFrame, OpeningSettingsClosesThePopoverFirst)
{
    MenuBarView &v = view();
    QStringList order;
    QObject::connect(&v, &MenuBarView::closeRequested, &v, [&] { order << QStringLiteral("close"); });
    v.openSettingsTab(SettingsTab::sleep);
    EXPECT_EQ(order, QStringList{QStringLiteral("close")});
    EXPECT_EQ(tabsOpened, QList<SettingsTab>{SettingsTab::sleep});
}

TEST(PopoverPlacement, OpensAtTheIconOrPointerInsideTheScreen)
{
    const QRect primary(0, 0, 1920, 1050);          // a 30 px panel below
    const QRect topPanel(1920, 28, 1280, 996);      // a second screen with a top panel
    const QList<QRect> areas{primary, topPanel};
    struct Case {
        const char *name;
        QSize content;
        PopoverAnchor anchor;
        QRect expected;
    };
    const Case cases[] = {
        {"icon in a top panel: below it, centred", {320, 500}, {QRect(2500, 2, 24, 24), std::nullopt},
         QRect(2352, 30, 320, 500)},
        {"icon in a bottom panel: above it", {320, 500}, {QRect(1000, 1053, 24, 24), std::nullopt},
         QRect(852, 549, 320, 500)},
        {"icon at the right edge: kept on screen", {320, 500}, {QRect(3170, 2, 24, 24), std::nullopt},
         QRect(2880, 30, 320, 500)},
        {"pointer only", {320, 400}, {std::nullopt, QPoint(100, 10)}, QRect(0, 15, 320, 400)},
        {"empty icon geometry falls to the pointer", {320, 400}, {QRect(), QPoint(1700, 1060)},
         QRect(1540, 650, 320, 400)},  // kept above the panel
        {"nothing known: top right of the primary area", {320, 400}, {}, QRect(1592, 8, 320, 400)},
        {"taller than the screen: the area's height", {320, 3000}, {QRect(2500, 2, 24, 24), std::nullopt},
         QRect(2352, 28, 320, 996)},
        // A panel inside the area, as without a window manager: the window keeps clear of the icon.
        {"taller than the room below an icon inside the area", {320, 3000}, {QRect(1870, 0, 24, 24), std::nullopt},
         QRect(1600, 28, 320, 1022)},
        {"taller than the room above an icon inside the area", {320, 3000}, {QRect(1000, 1020, 24, 24), std::nullopt},
         QRect(852, 0, 320, 1016)},
        {"taller than the room below the pointer", {320, 3000}, {std::nullopt, QPoint(100, 10)},
         QRect(0, 15, 320, 1035)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(popoverGeometry(c.content, c.anchor, areas), c.expected);
    }
    // Growing content keeps the edge at the icon.
    const PopoverAnchor bottom{QRect(1000, 1053, 24, 24), std::nullopt};
    EXPECT_EQ(popoverGeometry({320, 300}, bottom, areas).bottom(), popoverGeometry({320, 600}, bottom, areas).bottom());
    const PopoverAnchor top{QRect(2500, 2, 24, 24), std::nullopt};
    EXPECT_EQ(popoverGeometry({320, 300}, top, areas).top(), popoverGeometry({320, 600}, top, areas).top());
}

namespace {
class PopoverWindowTest : public ::testing::Test, public PopoverFixture {
protected:
    PopoverWindow &window(QList<QRect> areas = {QRect(0, 0, 800, 800)})
    {
        if (!window_) {
            PopoverWindow::Dependencies deps;
            deps.clock = &clock;
            deps.anchor = [] { return PopoverAnchor{QRect(600, 0, 24, 24), std::nullopt}; };
            deps.screenAreas = [areas] { return areas; };
            window_ = std::make_unique<PopoverWindow>(new MenuBarView(dependencies()), deps);
        }
        return *window_;
    }
    std::unique_ptr<PopoverWindow> window_;
};
}  // namespace

TEST_F(PopoverWindowTest, OpensAtTheIconAndClosesOnEscOrASecondClick)
{
    PopoverWindow &w = window();
    w.toggle();
    ASSERT_TRUE(w.isVisible());
    EXPECT_TRUE(w.content()->isShown());
    EXPECT_EQ(w.geometry().top(), 28);
    EXPECT_EQ(w.geometry().left(), 612 - MenuBarView::kWidth / 2);
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(w.windowType(), Qt::Tool);  // managed, never an override-redirect popup

    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.content()->isShown());
    clock.advance(std::chrono::milliseconds(400));

    w.toggle();
    EXPECT_TRUE(w.isVisible());
    w.toggle();  // the second click of the icon
    EXPECT_FALSE(w.isVisible());
    // The same click arriving as an activation right after the close is not a new one.
    clock.advance(std::chrono::milliseconds(100));
    w.toggle();
    EXPECT_FALSE(w.isVisible());
    clock.advance(std::chrono::milliseconds(250));
    w.toggle();
    EXPECT_TRUE(w.isVisible());
}

TEST_F(PopoverWindowTest, ClosesWhenAnotherWindowIsActivatedButNotForItsOwnMenu)
{
    MIVORA_ON_OWN_SCREEN_ONLY();
    PopoverWindow &w = window();
    w.open();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    QMenu menu(w.content());
    menu.addAction(QStringLiteral("Deutsch"));
    menu.popup(w.geometry().center());
    QTest::qWait(20);
    EXPECT_TRUE(w.isVisible());
    menu.close();

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QTest::qWait(20);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(PopoverWindowTest, AColumnTallerThanTheScreenScrolls)
{
    PopoverWindow &w = window({QRect(0, 0, 800, 300)});
    w.content()->addSection(PopoverSlot::otherReminders, new ProbeSection(*w.content(), 900));
    w.open();
    // All the room below the icon, which stays uncovered.
    EXPECT_EQ(w.geometry().top(), 28);
    EXPECT_EQ(w.height(), 300 - 28);
    EXPECT_TRUE(w.scrollArea()->verticalScrollBar()->isVisible());
    EXPECT_GT(w.scrollArea()->verticalScrollBar()->maximum(), 500);
    EXPECT_GE(w.width(), MenuBarView::kWidth);
}

namespace {
// What the window's buffer holds now, once painting has caught up: a slow
// machine may still be drawing a queued update, so the same pixels twice.
QImage bufferPixels(PopoverWindow &w)
{
    const auto capture = [&w] {
        Transition::finishAll();
        QCoreApplication::processEvents();
        auto *image = dynamic_cast<QImage *>(w.backingStore()->paintDevice());
        if (!image)
            return QImage();
        const qreal ratio = w.devicePixelRatioF();
        return image->copy(QRect(QPoint(0, 0), (QSizeF(w.size()) * ratio).toSize()));
    };
    QImage last = capture();
    for (int i = 0; i < 20; ++i) {
        QTest::qWait(25);
        QImage now = capture();
        if (now == last)
            break;
        last = std::move(now);
    }
    return last;
}
}  // namespace

TEST_F(PopoverWindowTest, AClosedPopoverGivesBackItsPixelsAndDrawsThemAgainWhenReopened)
{
    PopoverWindow &w = window();
    w.setAsWindow(true);  // a window that stays open whichever window is active on the shared display
    w.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QImage shown = bufferPixels(w);
    ASSERT_FALSE(shown.isNull());
    EXPECT_FALSE(w.releaseBuffer());  // an open window keeps them

    w.close();
    const bool released = w.releaseBuffer();
    // X11's buffer is memory shared with the server, whose pages go back; another platform's stays.
    EXPECT_EQ(released, QGuiApplication::platformName() == QLatin1String("xcb"));
    if (released)
        EXPECT_NE(bufferPixels(w), shown);

    clock.advance(std::chrono::milliseconds(400));
    w.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(bufferPixels(w), shown);
}
