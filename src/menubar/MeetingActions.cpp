/*
 * Carries out what the user asks of a meeting: join it, open its link or skip it. Joining runs in
 * two steps, since the question does not block: join passes a callback to the question, and
 * joinConfirmed does the work once the answer is yes. The browser, the question and the problem
 * message can each be supplied through the view's dependencies. After a successful join or a skip,
 * the settings are written first and the view is told last, so that it refreshes from the new
 * state.
 */
#include "menubar/MeetingActions.h"

#include "menubar/MeetingTexts.h"
#include "menubar/MenuBarView.h"
#include "model/SettingsStore.h"
#include "model/Text.h"
#include "scheduling/MeetingScheduler.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
// Open join questions by meeting id; a box removes itself when it closes.
QHash<QString, QPointer<QMessageBox>> &openQuestions()
{
    // Shared by all callers because askToJoin is static. The QPointer turns null if a box is
    // destroyed without finishing, and the next request then makes a new box.
    static QHash<QString, QPointer<QMessageBox>> boxes;
    return boxes;
}
}  // namespace

MeetingActions::MeetingActions(MenuBarView &view) : QObject(&view), view_(view) {}

MeetingActions::~MeetingActions() = default;

void MeetingActions::askToJoin(const Meeting &meeting, std::function<void(bool)> answer)
{
    // A repeated request brings the open box forward and drops its own callback; the box still
    // answers the first one.
    if (QPointer<QMessageBox> open = openQuestions().value(meeting.id)) {
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("Mivora"),
                                formatText(Mivora::tr("Join %@ now?"), meeting.title));
    // Titles come from calendars, so markup in them is shown as typed and not rendered.
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(Mivora::tr("Mivora will open this meeting in your browser and remove the countdown "
                                       "reminder for it. You won't get the full-screen alert when it's about to "
                                       "start."));
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *join = box->addButton(Mivora::tr("Join anyway"), QMessageBox::AcceptRole);
    box->addButton(Mivora::tr("Cancel"), QMessageBox::RejectRole);
    box->setDefaultButton(join);
    // Copied because the box outlives this call, and the meeting reference may not.
    const QString id = meeting.id;
    openQuestions().insert(id, box);
    QObject::connect(box, &QMessageBox::finished, box, [box, join, id, answer = std::move(answer)] {
        // The entry goes before the callback runs, so the callback could ask about the same
        // meeting again and get a new box. Closing the box without the join button counts as no.
        openQuestions().remove(id);
        answer(box->clickedButton() == join);
    });
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void MeetingActions::join(const Meeting &meeting)
{
    if (!MeetingTexts::mayOpen(meeting.meetingURL))
        return;
    Q_EMIT view_.closeRequested();
    // The question has no parent and can outlive this object, so the callback checks a QPointer
    // first and holds its own copy of the meeting.
    QPointer<MeetingActions> self(this);
    const auto answer = [self, meeting](bool yes) {
        if (self && yes)
            self->joinConfirmed(meeting);
    };
    if (const auto &confirm = view_.dependencies().confirmJoin)
        confirm(meeting, answer);
    else
        askToJoin(meeting, answer);
}

// Requires a meeting whose link is set, which join has checked through mayOpen. A missing opener
// is treated like a failed one: the meeting is not dismissed and the problem is shown.
void MeetingActions::joinConfirmed(const Meeting &meeting)
{
    // Its countdown goes first, so it cannot open the link a second time at zero.
    view_.scheduler().endMeetingCountdown(meeting.id);
    const auto &open = view_.dependencies().openURL;
    if (open && open(*meeting.meetingURL)) {
        view_.settings().dismissMeeting(meeting);
        view_.stateChanged();
        return;
    }
    const QString problem = Mivora::tr("Mivora couldn't open the meeting link. Check that a web browser is set up.");
    if (const auto &show = view_.dependencies().showProblem) {
        show(problem);
    } else {
        auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Mivora"), problem);
        box->setTextFormat(Qt::PlainText);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        box->show();
    }
}

void MeetingActions::openLink(const Meeting &meeting)
{
    if (!MeetingTexts::mayOpen(meeting.meetingURL))
        return;
    // The second click of a double-click is not a second request.
    if (meeting.id == lastOpenedID_ && lastOpened_.isValid() &&
        lastOpened_.elapsed() < QApplication::doubleClickInterval())
        return;
    lastOpenedID_ = meeting.id;
    lastOpened_.start();
    if (const auto &open = view_.dependencies().openURL)
        open(*meeting.meetingURL);
}

void MeetingActions::skip(const Meeting &meeting)
{
    view_.animateStoreAction([this, &meeting] { dismiss(meeting); });
}

// stateChanged comes last, so whatever it refreshes finds the meeting dismissed and its countdown
// ended.
void MeetingActions::dismiss(const Meeting &meeting)
{
    view_.settings().dismissMeeting(meeting);
    view_.scheduler().endMeetingCountdown(meeting.id);
    view_.stateChanged();
}
