/*
 * Opens the uninstall question over a shown settings window and counts how often the callback
 * given to Uninstaller::confirm runs. Return and Esc must leave the count at zero and the box
 * deleted, while a click on Uninstall must raise it to one. Between the two, a countdown overlay
 * built from fakes is clicked to show that the open question leaves other top-level windows
 * usable.
 */
#include "app/Uninstaller.h"
#include "countdown/CountdownFakes.h"
#include "countdown/CountdownViews.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}
}  // namespace

TEST(UninstallConfirmation, CancelIsTheDefaultAndACountdownStillTakesClicks)
{
    QWidget settingsWindow;
    settingsWindow.resize(400, 300);
    settingsWindow.show();
    settle();

    // Return and Esc both mean Cancel; neither starts anything.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        int performed = 0;
        QPointer<QMessageBox> box = Uninstaller::confirm(&settingsWindow, [&] { ++performed; });
        ASSERT_TRUE(box);
        // Window modality blocks input to the parent window alone; an application-modal box would
        // swallow the click on Join further down.
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("Cancel"));
        settle();
        QTest::keyClick(box, key);
        settle();
        // processEvents() does not carry out deleteLater(), so deferred deletions are delivered by
        // hand; without this the QPointer could still hold the closed box.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(performed, 0);
        EXPECT_TRUE(box.isNull());
    }

    // A countdown that appears while the question is open still takes a click on Join.
    FakeClock clock;
    auto settings = makeTestSettings();
    Meeting meeting;
    meeting.id = QStringLiteral("m@1");
    meeting.title = QStringLiteral("Standup");
    meeting.meetingURL = QUrl(QStringLiteral("https://meet.example.com/standup"));
    int performed = 0;
    QPointer<QMessageBox> box = Uninstaller::confirm(&settingsWindow, [&] { ++performed; });
    settle();
    auto model = makeSharedViewModel(meeting, CountdownViewModel::Kind::meeting, 10, clock);
    int joins = 0;
    model->onJoinNow = [&] { ++joins; };
    CountdownOverlayWidget countdown(model, settings.get());
    countdown.resize(1024, 700);
    countdown.show();
    settle();
    QTest::mouseClick(countdown.button(SceneControl::Action::joinNow), Qt::LeftButton);
    settle();
    EXPECT_EQ(joins, 1);
    ASSERT_TRUE(box);

    QAbstractButton *uninstall = nullptr;
    for (QAbstractButton *b : box->buttons())
        if (b->text() == QStringLiteral("Uninstall"))
            uninstall = b;
    ASSERT_TRUE(uninstall);
    QTest::mouseClick(uninstall, Qt::LeftButton);
    settle();
    EXPECT_EQ(performed, 1);
}
