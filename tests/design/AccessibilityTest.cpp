/*
 * Operates the design controls through Qt's accessibility interfaces, as a screen reader or
 * another assistive tool would, and checks both what they report and what they change. The fixture
 * gives each test a new store in dark mode. Controls are tied to local bindings, click counters or
 * that store, so an action sent through an interface can be checked by reading the value on the
 * other side. The case tables are sequences: a case starts from the value the previous ones left,
 * so their order matters.
 */
#include "DesignTestSupport.h"
#include "design/Accessibility.h"
#include "design/Appearance.h"
#include "design/Buttons.h"
#include "design/Choices.h"
#include "design/Containers.h"
#include "design/Switches.h"
#include "support/AccessibilityWalk.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QVBoxLayout>

using namespace AccessibilityWalk;

namespace {

// The store is reached by pointer and not deleted here; SetUp runs before each test body, so a
// mode changed in one test does not carry into the next.
class Accessibility_ : public ::testing::Test {
protected:
    void SetUp() override { store = &freshSharedStore(AppearanceMode::dark); }
    SettingsStore *store = nullptr;
};

// Qt keeps the returned interface in its own cache, so callers must not delete it. Asking twice
// for the same widget is fine.
QAccessibleInterface *iface(QWidget *w) { return QAccessible::queryAccessibleInterface(w); }

}  // namespace

// Qt's own button interface answers "Toggle" with setChecked(), which a value
// kept in a binding never hears of; ours does what a click does.
TEST_F(Accessibility_, ActionsOnTheBusWriteTheBindingAsAClickDoes)
{
    QWidget host;
    // The layout is installed on host, so the controls added to it below become children of host
    // and are deleted with it.
    auto *column = new QVBoxLayout(&host);
    auto on = Binding<bool>::local(false);
    auto *sw = new MivoraSwitch(QStringLiteral("Sound"), on);
    auto rowOn = Binding<bool>::local(true);
    auto *row = new MivoraToggleRow(QStringLiteral("Auto-open"), rowOn, QStringLiteral("Opens the link."));
    auto seconds = Binding<int>::local(60);
    auto *presets = makeIndigoSegmented<int>({{30, QStringLiteral("30 s")}, {60, QStringLiteral("1 min")}}, seconds);
    auto *day = new MivoraDayCircle(QStringLiteral("M"), false, false, QStringLiteral("Monday"));
    bool dayFlipped = false;
    // The circle does not change its own selection on a click. This handler has to call
    // setSelected, or the checked state read in the table below would stay false.
    QObject::connect(day, &QAbstractButton::clicked, day, [&] {
        dayFlipped = !dayFlipped;
        day->setSelected(dayFlipped);
    });
    auto *save = new IndigoButton(QStringLiteral("Save"), IndigoButtonKind::primary);
    int saves = 0;
    QObject::connect(save, &QAbstractButton::clicked, save, [&] { ++saves; });
    auto *theme = new AppearanceToggleButton(*store);
    // The casts give the braced list a single element type; without them the loop could not deduce
    // one from six different control classes.
    for (QWidget *w : {static_cast<QWidget *>(sw), static_cast<QWidget *>(row), static_cast<QWidget *>(presets),
                       static_cast<QWidget *>(day), static_cast<QWidget *>(save), static_cast<QWidget *>(theme)})
        column->addWidget(w);
    host.show();

    const QString toggle = QAccessibleActionInterface::toggleAction();
    const QString press = QAccessibleActionInterface::pressAction();
    // The changed function is called after the action and captures by reference, so it sees the
    // value as it is then, not as it was when the table was built.
    struct Case {
        QWidget *control;
        QAccessible::Role role;
        QString action;
        std::function<bool()> changed;
    };
    // The order carries state. The row starts true, so its toggle gives false and the following
    // press gives true again; the presets start at 60, go to 30 with the first choice and back to
    // 60 with the second.
    const QList<Case> cases = {
        {sw, QAccessible::CheckBox, toggle, [&] { return on.get(); }},
        {row->switchControl(), QAccessible::CheckBox, toggle, [&] { return !rowOn.get(); }},
        {row->switchControl(), QAccessible::CheckBox, press, [&] { return rowOn.get(); }},
        {presets->choices()[0], QAccessible::RadioButton, toggle, [&] { return seconds.get() == 30; }},
        {presets->choices()[1], QAccessible::RadioButton, press, [&] { return seconds.get() == 60; }},
        {day, QAccessible::CheckBox, toggle, [&] { return dayFlipped && iface(day)->state().checked; }},
        {save, QAccessible::Button, press, [&] { return saves == 1; }},
        {theme, QAccessible::Button, press, [&] { return store->appearanceMode() == AppearanceMode::light; }},
    };
    for (const Case &c : cases) {
        // The interface is fetched once, before the action, and read again afterwards, so it has
        // to report live state and not a copy taken when it was created.
        QAccessibleInterface *a = iface(c.control);
        SCOPED_TRACE(describe(a) + " " + c.action.toStdString());
        EXPECT_EQ(a->role(), c.role);
        ASSERT_TRUE(invoke(a, c.action));
        EXPECT_TRUE(c.changed());
        // What the control reports follows the value.
        if (a->state().checkable)
            EXPECT_EQ(a->state().checked, qobject_cast<QAbstractButton *>(c.control)->isChecked());
    }
    // These follow from the last case for each binding: the switch was toggled once, from false to
    // true, and the presets ended on 60, which is the second choice.
    EXPECT_TRUE(iface(sw)->state().checked);
    EXPECT_TRUE(iface(presets->choices()[1])->state().checked);
    EXPECT_FALSE(iface(presets->choices()[0])->state().checked);
    seconds.set(30);  // a change from elsewhere is what the next reader hears
    EXPECT_TRUE(iface(presets->choices()[0])->state().checked);

    expectDescribed(&host);
}

// The painted slider is a slider on the bus: its value and range, stepped by
// Increase and Decrease, set by a tool to the nearest step inside the range.
TEST_F(Accessibility_, TheSliderShowsItsValueAndIsSteppedOrSetThroughTheBus)
{
    auto minutes = Binding<double>::local(5);
    IndigoSlider slider(minutes, 1, 30, 1, QStringLiteral("Snooze time"));
    QAccessibleInterface *a = iface(&slider);
    // Fatal on purpose, because the lines below dereference the value interface without another
    // test.
    ASSERT_NE(a->valueInterface(), nullptr);
    EXPECT_EQ(a->role(), QAccessible::Slider);
    EXPECT_EQ(a->valueInterface()->minimumValue().toDouble(), 1);
    EXPECT_EQ(a->valueInterface()->maximumValue().toDouble(), 30);
    struct Case {
        std::function<void()> act;
        double expected;
    };
    // One run from the starting value 5: up to 6, down to 5, 7.4 goes to the nearest step 7, 99 is
    // held at the maximum 30, a further increase stays at 30, and -3 is held at the minimum 1.
    const QList<Case> cases = {
        {[&] { invoke(a, QAccessibleActionInterface::increaseAction()); }, 6},
        {[&] { invoke(a, QAccessibleActionInterface::decreaseAction()); }, 5},
        {[&] { a->valueInterface()->setCurrentValue(7.4); }, 7},
        {[&] { a->valueInterface()->setCurrentValue(99); }, 30},
        {[&] { invoke(a, QAccessibleActionInterface::increaseAction()); }, 30},
        {[&] { a->valueInterface()->setCurrentValue(-3); }, 1},
    };
    for (const Case &c : cases) {
        c.act();
        EXPECT_EQ(minutes.get(), c.expected);
        EXPECT_EQ(a->valueInterface()->currentValue().toDouble(), c.expected);
    }
    // The binding still holds 1 from the last case. A disabled slider lists no actions and also
    // ignores a value set directly, so 12 must not arrive.
    slider.setEnabled(false);
    EXPECT_TRUE(actions(a).isEmpty());
    a->valueInterface()->setCurrentValue(12);
    EXPECT_EQ(minutes.get(), 1);
}

TEST_F(Accessibility_, ControlsThatCannotActOfferNothing)
{
    auto on = Binding<bool>::local(false);
    MivoraSwitch sw(QStringLiteral("Sound"), on);
    sw.setEnabled(false);
    EXPECT_TRUE(actions(iface(&sw)).isEmpty());
    EXPECT_TRUE(iface(&sw)->state().disabled);
    // Calls the action directly although it is not listed: a disabled switch has to refuse the
    // call itself, since a tool may hold a list from before it was disabled.
    iface(&sw)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(on.get());

    IndigoButton idle(QStringLiteral("Nothing"), IndigoButtonKind::secondary);  // no handler: nothing to press
    EXPECT_TRUE(actions(iface(&idle)).isEmpty());
    // Qt's full list still has the focus action here while actions() came back empty, so that
    // helper leaves focus out and an empty result means nothing to operate.
    EXPECT_TRUE(iface(&idle)->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction()));

    IndigoButton go(QStringLiteral("Go"), IndigoButtonKind::primary);
    // An empty handler is enough. What makes the button offer a press is that something is
    // connected to clicked, not what the handler does.
    QObject::connect(&go, &QAbstractButton::clicked, &go, [] {});
    EXPECT_EQ(actions(iface(&go)), QStringList{QAccessibleActionInterface::pressAction()});
}

TEST_F(Accessibility_, SectionCaptionsAndMarkedTitlesAreHeadings)
{
    MivoraSectionLabel caption(QStringLiteral("Behaviour"));
    QLabel title(QStringLiteral("Settings"));
    // A plain QLabel becomes a heading through this call, while the section caption is one without
    // it.
    Accessibility::markHeading(&title);
    for (QWidget *w : {static_cast<QWidget *>(&caption), static_cast<QWidget *>(&title)}) {
        QAccessibleInterface *a = iface(w);
        EXPECT_EQ(a->role(), QAccessible::Heading);
        EXPECT_TRUE(a->text(QAccessible::Description).isEmpty());
    }
    // The name keeps the case it was given, although the caption shows its text in capitals.
    EXPECT_EQ(iface(&caption)->text(QAccessible::Name), QStringLiteral("Behaviour"));
    EXPECT_EQ(iface(&title)->text(QAccessible::Name), QStringLiteral("Settings"));
}

TEST_F(Accessibility_, CombinedElementsAndNamesMadeWhenRead)
{
    QWidget banner;
    auto *title = new QLabel(QStringLiteral("Sleeping until 07:00"), &banner);
    auto *off = new IndigoButton(QStringLiteral("Turn off"), IndigoButtonKind::secondary, &banner);
    int offs = 0;
    QObject::connect(off, &QAbstractButton::clicked, off, [&] { ++offs; });
    // From here the banner is one element: it hides its children, joins their texts with a comma
    // and passes a press on to the button given as the second argument.
    Accessibility::combineChildren(&banner, off);
    QAccessibleInterface *a = iface(&banner);
    EXPECT_EQ(a->childCount(), 0);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Sleeping until 07:00, Turn off"));
    // There is no second call to combineChildren after this change, so the joined name must be
    // built from the label when it is read.
    title->setText(QStringLiteral("Sleeping until 08:00"));
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Sleeping until 08:00, Turn off"));
    ASSERT_TRUE(invoke(a, QAccessibleActionInterface::pressAction()));
    EXPECT_EQ(offs, 1);
    // The banner's press belongs to this button, so disabling the button withdraws the action from
    // the banner as well.
    off->setEnabled(false);
    EXPECT_TRUE(actions(a).isEmpty());

    QWidget countdown;
    int reads = 0;
    // The counter shows when the source runs: once for each read of the name and not at
    // registration, or the first read would already give "read 2".
    Accessibility::setNameSource(&countdown, [&] { return QStringLiteral("read %1").arg(++reads); });
    EXPECT_EQ(iface(&countdown)->text(QAccessible::Name), QStringLiteral("read 1"));
    EXPECT_EQ(iface(&countdown)->text(QAccessible::Name), QStringLiteral("read 2"));

    QWidget tile;
    Accessibility::setValueAndHint(&tile, QStringLiteral("Daily"), QStringLiteral("Opens Settings"));
    // The description holds value and hint, separated by a line break; the help text holds the
    // hint alone.
    EXPECT_EQ(iface(&tile)->text(QAccessible::Description), QStringLiteral("Daily\nOpens Settings"));
    EXPECT_EQ(iface(&tile)->text(QAccessible::Help), QStringLiteral("Opens Settings"));
}

// A tool may ask by an index from before a scroll bar hid: the answer is
// nothing, never what lies past the end of the list.
TEST_F(Accessibility_, ScrollAreasAnswerStaleIndexesWithNothing)
{
    MivoraForm form;
    form.addSection(new MivoraSectionLabel(QStringLiteral("Behaviour")));
    form.resize(300, 200);
    form.show();
    QAccessibleInterface *a = iface(&form);
    const int count = a->childCount();
    EXPECT_GT(count, 0);
    // Valid indexes run from 0 to count - 1, so count itself is the first one past the end.
    EXPECT_EQ(a->child(count), nullptr);
    EXPECT_EQ(a->child(count + 5), nullptr);
    EXPECT_NE(find(&form, QAccessible::Heading, QStringLiteral("Behaviour")), nullptr);
}
