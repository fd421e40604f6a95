// Every settings tab and the popover, laid out at their smallest width in
// every interface language: nothing may run past the visible width.
#include "design/InterfaceLanguage.h"
#include "design/Transition.h"
#include "menubar/Banners.h"
#include "menubar/MenuBarView.h"
#include "menubar/NewReminderForm.h"
#include "menubar/PopoverFixture.h"
#include "model/AppLanguage.h"
#include "design/Containers.h"
#include "design/PaintedButton.h"
#include "design/Switches.h"
#include "settings/CalendarTab.h"
#include "settings/CountdownTab.h"
#include "settings/ReminderTab.h"
#include "settings/SettingsSidebar.h"
#include "settings/SettingsTestSupport.h"
#include "settings/SettingsView.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>

namespace {

// The widget whose width bounds w: the viewport of the nearest scroll area
// around it, else the root.
QWidget *boundOf(QWidget *w, QWidget *root)
{
    // Starts at w's parent, so a viewport is measured against an enclosing scroll area's viewport,
    // not against itself. A parent p counts as a viewport only when its own parent is a scroll
    // area that names p as its viewport, which leaves out scroll bars and other children of the
    // area. The walk ends at root, so a scroll area around root has no influence.
    for (QWidget *p = w->parentWidget(); p && p != root; p = p->parentWidget())
        if (auto *area = qobject_cast<QAbstractScrollArea *>(p->parentWidget()); area && area->viewport() == p)
            return p;
    return root;
}

// Every shown widget under root that passes the width it may use, and every
// scroll area that scrolls sideways; one line each, empty when all fit.
std::string overflows(QWidget *root)
{
    QStringList found;
    // Names a widget for the failure text: the class, then a label's or button's text. A button
    // without text, such as one with only an icon, falls through to its accessible name.
    const auto describe = [](QWidget *w) {
        QString name = QString::fromLatin1(w->metaObject()->className());
        if (auto *label = qobject_cast<QLabel *>(w))
            name += QStringLiteral(" \"%1\"").arg(label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(w); button && !button->text().isEmpty())
            name += QStringLiteral(" \"%1\"").arg(button->text());
        else if (!w->accessibleName().isEmpty())
            name += QStringLiteral(" [%1]").arg(w->accessibleName());
        return name;
    };
    for (QWidget *w : root->findChildren<QWidget *>()) {
        // isVisibleTo asks whether w would show if root did, so a widget hidden on purpose is
        // skipped without root having to be on screen. Child windows such as menus have a geometry
        // of their own and are not bound by root.
        if (!w->isVisibleTo(root) || w->isWindow())
            continue;
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w)) {
            // The range is tested as well as the bar, because with the bar switched off by policy
            // the content can still be wider than the viewport, and only a maximum above 0 tells.
            // What lies inside the area is measured against its viewport in its own turn of the
            // loop.
            if (area->horizontalScrollBar()->isVisibleTo(root) || area->horizontalScrollBar()->maximum() > 0)
                found << describe(w) + QStringLiteral(" scrolls sideways");
            continue;
        }
        QWidget *bound = boundOf(w, root);
        // The position is taken in bound's coordinates, however deep w is nested. QRect::right()
        // is left + width - 1, so the last allowed value is bound->width() - 1: in a bound of 100,
        // a widget at 10 with width 90 ends at 99 and fits, while width 91 ends at 100 and is
        // reported as "spans 10…101 of 100".
        const QRect r(w->mapTo(bound, QPoint(0, 0)), w->size());
        // The checks form one else-if chain, so a widget gives at most one line, for the first
        // rule it breaks. Against the bound only left and right are compared, since content may
        // run on downwards in a page that scrolls.
        if (r.left() < 0 || r.right() > bound->width() - 1)
            found << QStringLiteral("%1 spans %2…%3 of %4").arg(describe(w)).arg(r.left()).arg(r.right() + 1).arg(bound->width());
        // A label of one line that shows less than its text, with no ellipsis.
        else if (auto *label = qobject_cast<QLabel *>(w);
                 label && !label->wordWrap() && label->width() < label->minimumSizeHint().width())
            found << QStringLiteral("%1 is cut: %2 of %3").arg(describe(w)).arg(label->width()).arg(label->minimumSizeHint().width());
        // Wrapped though it has the width it asks for one line: a label that
        // measures its text short wraps its last word where there is room.
        else if (const bool oneLineHint = qobject_cast<MivoraSectionLabel *>(w) || qobject_cast<MivoraSwitch *>(w) ||
                                          (qobject_cast<QLabel *>(w) && qobject_cast<MivoraToggleRow *>(w->parentWidget()));
                 oneLineHint && w->hasHeightForWidth() && w->heightForWidth(w->sizeHint().width()) > w->heightForWidth(100000))
            found << QStringLiteral("%1 wraps at its own width %2").arg(describe(w)).arg(w->sizeHint().width());
        // Cut by its parent even where the parent fits (a row that wraps
        // without its parent growing loses its lower part).
        else if (QWidget *parent = w->parentWidget();
                 parent != bound && !QRect(QPoint(0, 0), parent->size()).contains(w->geometry()))
            found << QStringLiteral("%1 at %2,%3 %4×%5 passes its parent's %6×%7")
                         .arg(describe(w)).arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())
                         .arg(parent->width()).arg(parent->height());
    }
    return found.join(QLatin1Char('\n')).toStdString();
}

// Runs each test once per supported language. The language is set in SetUp, before the test body
// builds its fixture and view, and the locale member is handed by each test to its fixture's clock
// before the view is shown.
class LanguageFit : public ::testing::TestWithParam<AppLanguage> {
protected:
    void SetUp() override
    {
        installInterfaceLanguage(GetParam().code);
        locale = GetParam().locale(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // The installed language outlives the test because it belongs to the application, not to a
    // widget. Going back to English keeps a later test in the same process from inheriting the
    // last language.
    void TearDown() override { installInterfaceLanguage(QStringLiteral("en")); }

    // Lets the layouts come to rest before anything is measured. One layout pass can post requests
    // for another, for instance when a label wraps and its parent has to grow, so several rounds
    // run, then the layout requests still waiting for any receiver are sent. It works on the whole
    // application, hence the unnamed parameter.
    static void layOut(QWidget &)
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }

    QLocale locale;
};

// Builds a reminder with a fresh id. The times of day are minutes from midnight: 9 * 60 = 540 is
// 09:00 and 13 * 60 + 30 = 810 is 13:30. The days stay empty unless given, as the custom rule's
// caller does.
Reminder reminderOn(const QDateTime &at, const QString &title, ReminderRepeat rule, QList<int> days = {})
{
    Reminder r;
    r.id = QUuid::createUuid();
    r.title = title;
    r.fireDate = at;
    r.repeatRule = rule;
    r.repeatDays = std::move(days);
    r.timesOfDay = {9 * 60, 13 * 60 + 30};
    return r;
}

}  // namespace

// GoogleTest finds this through argument-dependent lookup, so it has to stay in AppLanguage's
// namespace and outside the anonymous one. Failures then name the language by its code instead of
// dumping the object's bytes.
void PrintTo(const AppLanguage &language, std::ostream *out) { *out << language.code.toStdString(); }

TEST_P(LanguageFit, EverySettingsTabFitsTheSmallestWindow)
{
    SettingsFixture f;
    f.clock.setLocale(locale);
    const QDateTime now = f.clock.now();
    f.settings->setReminders(
        {reminderOn(now.addSecs(3600), QStringLiteral("Stand up"), ReminderRepeat::daily),
         reminderOn(now.addDays(3), QStringLiteral("Water the plants"), ReminderRepeat::custom, {2, 4, 6})});
    f.settings->addCalendar(QUrl(QStringLiteral("https://calendar.example.com/work.ics")), QStringLiteral("Work"));
    SleepSchedule custom = f.settings->sleepSchedule();
    custom.enabled = true;
    custom.repeatMode = SleepRepeat::custom;
    custom.customSlots[0] = {{QStringLiteral("22:00"), QStringLiteral("07:00")}};
    f.settings->setSleepSchedule(custom);

    SettingsView view(f.context());
    view.resize(view.minimumSize());
    view.show();
    layOut(view);
    // Checked after the layout has run, because contents with a larger minimum can push a window
    // wider than it was asked to be. At another width the checks below would measure the wrong
    // thing, so the test stops here.
    ASSERT_EQ(view.width(), 860);

    struct State {
        const char *name;
        SettingsTab tab;
        std::function<void(QWidget *)> enter;
    };
    // An empty enter leaves the tab as it opens. The others cast the tab content to the concrete
    // tab and use the result unchecked, so each must be paired with its own SettingsTab value. The
    // editing state takes the reminder at index 1, which needs the two reminders stored above.
    const State states[] = {
        {"calendar", SettingsTab::calendar, {}},
        {"calendar, a provider's steps", SettingsTab::calendar,
         [](QWidget *tab) {
             auto *calendar = qobject_cast<CalendarTab *>(tab);
             calendar->selectProvider(CalendarProvider::google);
             calendar->instructionsToggle()->click();
         }},
        {"countdown", SettingsTab::countdown, {}},
        {"countdown, own length", SettingsTab::countdown,
         [](QWidget *tab) { qobject_cast<CountdownTab *>(tab)->setDurationSelection(-1); }},
        {"reminder", SettingsTab::reminder, {}},
        {"reminder, adding", SettingsTab::reminder, [](QWidget *tab) { qobject_cast<ReminderTab *>(tab)->startAdding(); }},
        {"reminder, editing", SettingsTab::reminder,
         [&f](QWidget *tab) { qobject_cast<ReminderTab *>(tab)->editReminder(f.settings->reminders().at(1).id); }},
        {"sleep", SettingsTab::sleep, {}},
        {"appearance", SettingsTab::appearance, {}},
        {"about", SettingsTab::about, {}},
    };
    for (const State &state : states) {
        SCOPED_TRACE(state.name);
        view.selectTab(state.tab);
        if (state.enter)
            state.enter(view.tabContent());
        layOut(view);
        // The streamed part is evaluated only on failure, so the second walk over the widgets
        // costs nothing when all fit.
        EXPECT_TRUE(overflows(view.tabContent()).empty()) << overflows(view.tabContent());
        EXPECT_TRUE(overflows(view.header()).empty()) << overflows(view.header());
        // Leaves the tab so that, where two states in a row share one, as the three reminder
        // states do, the next selectTab is a real change of tab and not a call for the tab already
        // open.
        view.selectTab(state.tab == SettingsTab::about ? SettingsTab::calendar : SettingsTab::about);
    }
}

TEST_P(LanguageFit, ThePopoverFitsItsWidth)
{
    PopoverFixture p;
    p.clock.setLocale(locale);
    const QDateTime now = p.clock.now();
    Meeting next;
    next.id = next.uid = QStringLiteral("next");
    next.title = QStringLiteral("Team stand-up and planning for the quarter");
    next.start = now.addSecs(1800);
    next.end = next.start.addSecs(1800);
    next.meetingURL = QUrl(QStringLiteral("https://meet.example.com/abc"));
    next.calendarName = QStringLiteral("Work");
    // Each meeting starts as a copy of the one before: later keeps the link and calendar name of
    // next, and lunch keeps the recurring mark but drops the link. From now they run over minutes
    // 30 to 60, 90 to 120 and 150 to 210, so none overlap.
    Meeting later = next;
    later.id = later.uid = QStringLiteral("later");
    later.title = QStringLiteral("Design review with a rather long title that will not fit");
    later.start = now.addSecs(5400);
    later.end = later.start.addSecs(1800);
    later.isRecurring = true;
    Meeting lunch = later;
    lunch.id = lunch.uid = QStringLiteral("lunch");
    lunch.title = QStringLiteral("Lunch");
    lunch.meetingURL.reset();
    lunch.start = now.addSecs(9000);
    lunch.end = lunch.start.addSecs(3600);
    p.source.publish({next, later, lunch});
    p.settings.setReminders({reminderOn(now.addSecs(3600), QStringLiteral("Stand up"), ReminderRepeat::daily),
                             reminderOn(now.addDays(2), QStringLiteral("Water the plants"), ReminderRepeat::weekly)});
    p.settings.setPaused(true, now);

    MenuBarView &view = p.view();
    view.show();
    layOut(view);
    EXPECT_TRUE(overflows(&view).empty()) << overflows(&view);
    auto *form = view.section(PopoverSlot::newReminderForm)->findChild<NewReminderForm *>();
    ASSERT_TRUE(form);
    form->showNewReminderForm();
    // The form grows in over the popover's transition (clipped meanwhile); its end state must fit.
    Transition::advance(Motion::kPopoverMs);
    layOut(view);
    EXPECT_TRUE(overflows(&view).empty()) << overflows(&view) << "with the new-reminder form";

    // The sleeping banner's texts are painted: each must show whole, also
    // with the end of a scheduled window in its title.
    auto *banner = static_cast<SleepBanner *>(view.section(PopoverSlot::sleepBanner));
    // The two causes of the banner are tried one at a time: a manual pause with the schedule
    // disabled, then no pause with a schedule from 00:00 to 23:58. That window spans nearly the
    // whole day, so the fixture's current time falls inside it and the banner stays up.
    for (const bool manual : {true, false}) {
        SCOPED_TRACE(manual ? "manual pause" : "scheduled window");
        p.settings.setPaused(manual, now);
        SleepSchedule schedule = SleepSchedule::makeDefault(now, p.clock.timeZone());
        schedule.enabled = !manual;
        schedule.start = QStringLiteral("00:00");
        schedule.end = QStringLiteral("23:58");
        p.settings.setSleepSchedule(schedule);
        Transition::advance(Motion::kPopoverMs);
        layOut(view);
        ASSERT_TRUE(banner->isVisible());
        const BannerFace &face = *banner->face();
        // Wrapping drops the space at a line break, so joined lines cannot equal the source text
        // directly. "ab cd" split into "ab" and "cd" joins to "abcd", which matches once spaces
        // are removed from both sides; a missing word or an added ellipsis still differs.
        const auto letters = [](QString text) { return text.removeIf([](QChar c) { return c.isSpace(); }); };
        EXPECT_EQ(letters(face.titleLines().join(QString())), letters(face.title()));
        EXPECT_EQ(letters(face.subtitleLines().join(QString())), letters(face.subtitle()));
        EXPECT_LE(face.height(), banner->height());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageFit, ::testing::ValuesIn(AppLanguage::supported()),
                         [](const ::testing::TestParamInfo<AppLanguage> &info) {
                             // GoogleTest allows only letters, digits and underscores in a
                             // parameter's name, so a code such as "pt-BR" becomes "ptBR". The
                             // results must also be unique across the languages.
                             return QString(info.param.code).remove(QLatin1Char('-')).toStdString();
                         });
