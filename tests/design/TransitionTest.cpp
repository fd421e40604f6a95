#include "design/PaintedButton.h"
#include "design/Transition.h"
#include "platform/ReducedMotion.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHoverEvent>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

// A shown column of fixed-height rows, on the stepped clock.
class Transitions : public ::testing::Test {
protected:
    Transitions()
    {
        Transition::setSteppedClock(true);
        ReducedMotion::shared().setReduced(false);
        window.resize(200, 400);
        column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->setAlignment(Qt::AlignTop);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    ~Transitions() override
    {
        Transition::finishAll();
        Transition::setSteppedClock(false);
        ReducedMotion::shared().setReduced(false);
    }
    static QWidget *block(int height)
    {
        auto *w = new QWidget;
        w->setFixedHeight(height);
        return w;
    }
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // The height the column gives a widget now.
    int laidOutHeight(QWidget *w)
    {
        column->activate();
        return w->isHidden() ? 0 : w->height();
    }

    QWidget window;
    QVBoxLayout *column;
};

}  // namespace

TEST_F(Transitions, EaseInOutRunsStepsOnlyOnTheSteppedClockAndEndsAtOne)
{
    QList<qreal> steps;
    bool done = false;
    QVariantAnimation *a = Transition::run(
        &window, 200, [&](qreal p) { steps.append(p); }, [&] { done = true; });
    ASSERT_NE(a, nullptr);
    QTest::qWait(30);  // real time passes: a stepped transition does not move
    EXPECT_EQ(Transition::runningCount(), 1);
    Transition::advance(50);
    EXPECT_LT(steps.last(), 0.25 * 0.6);  // eased in: a slow start
    Transition::advance(50);
    EXPECT_NEAR(steps.last(), 0.5, 0.01);  // symmetric curve: half way at half time
    Transition::advance(50);
    EXPECT_FALSE(done);
    Transition::advance(60);  // past the end stops at the end
    EXPECT_TRUE(done);
    EXPECT_DOUBLE_EQ(steps.last(), 1.0);
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    EXPECT_EQ(Transition::runningCount(), 0);
}

TEST_F(Transitions, NothingAnimatesWithReducedMotionOrOffScreenButTheEndStateIsTheSame)
{
    const auto runOnce = [](QWidget *owner) {
        qreal last = -1;
        int dones = 0;
        QVariantAnimation *a = Transition::run(
            owner, 200, [&](qreal p) { last = p; }, [&] { ++dones; });
        EXPECT_EQ(a, nullptr);
        EXPECT_EQ(last, 1.0);
        EXPECT_EQ(dones, 1);
        EXPECT_EQ(Transition::runningCount(), 0);
    };
    QWidget hidden;
    runOnce(&hidden);
    ReducedMotion::shared().setReduced(true);
    runOnce(&window);

    // A Reveal inside a transaction with reduced motion: instant, the same end.
    QWidget *content = block(40);
    auto *reveal = new Reveal(content);
    column->addWidget(reveal);
    settle();
    {
        const Transaction t(Motion::kPopoverMs);
        reveal->setRevealed(false);
    }
    EXPECT_EQ(Transition::runningCount(), 0);
    EXPECT_TRUE(content->isHidden());
    EXPECT_TRUE(reveal->isHidden());

    // The controls' own hover fade lands at once too.
    struct Plain final : PaintedButton {
        using PaintedButton::PaintedButton;
        void paintFace(QPainter &) override {}
    };
    auto *button = new Plain;
    button->setFixedSize(40, 40);
    column->addWidget(button);
    settle();
    QHoverEvent enter(QEvent::HoverEnter, QPointF(20, 20), QPointF(20, 20), QPointF(-1, -1));
    QApplication::sendEvent(button, &enter);
    EXPECT_TRUE(button->isHovered());
    EXPECT_EQ(button->hoverProgress(), 1.0);
}

TEST_F(Transitions, ARevealCollapsesWithItsGapStaysAliveWhileLeavingAndIsDeletedAfter)
{
    QWidget *above = block(30);
    column->addWidget(above);
    QWidget *content = block(40);
    auto *reveal = new Reveal(content, 10);
    column->addWidget(reveal);
    settle();
    EXPECT_EQ(laidOutHeight(reveal), 50);
    EXPECT_EQ(content->geometry(), QRect(0, 10, 200, 40));

    // Outside a transaction: instant.
    reveal->setRevealed(false);
    EXPECT_EQ(Transition::runningCount(), 0);
    EXPECT_TRUE(reveal->isHidden());
    EXPECT_TRUE(content->isHidden());
    reveal->setRevealed(true);
    settle();
    EXPECT_EQ(laidOutHeight(reveal), 50);

    QPointer<QWidget> alive(content);
    {
        const Transaction t(Motion::kPopoverMs);
        reveal->leave();
    }
    EXPECT_EQ(Transition::runningCount(), 1);
    Transition::advance(100);
    settle();
    ASSERT_FALSE(alive.isNull());
    EXPECT_TRUE(content->isVisible());
    EXPECT_EQ(laidOutHeight(reveal), 25);          // half way down, gap included
    EXPECT_EQ(content->height(), 40);              // clipped, not squeezed
    EXPECT_TRUE(reveal->testAttribute(Qt::WA_TransparentForMouseEvents));  // a leaving row takes no click
    Transition::advance(100);
    settle();
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(Transition::runningCount(), 0);
}

TEST_F(Transitions, AReversalMidwayGoesBackFromWhereItIsAndFinishAllEndsEverything)
{
    QWidget *content = block(40);
    auto *reveal = new Reveal(content);
    column->addWidget(reveal);
    settle();
    const Transaction t(Motion::kPopoverMs);
    reveal->setRevealed(false);
    Transition::advance(100);
    EXPECT_DOUBLE_EQ(reveal->progress(), 0.5);
    reveal->setRevealed(true);
    EXPECT_FALSE(content->isHidden());
    Transition::advance(1);
    EXPECT_GT(reveal->progress(), 0.49);
    EXPECT_LT(reveal->progress(), 0.51);
    Transition::finishAll(&window);
    EXPECT_EQ(reveal->progress(), 1.0);
    EXPECT_EQ(content->graphicsEffect(), nullptr);  // a settled row paints without a fade
    EXPECT_EQ(Transition::runningCount(), 0);
}

// A row fades from one picture of itself; coming back later it is pictured
// afresh, so a change made while it was hidden shows from the first frame.
TEST_F(Transitions, AFadingRowShowsItsLookOfThatMomentNotOfAnEarlierFade)
{
    QWidget *content = block(40);
    content->setAutoFillBackground(true);
    const auto paintIn = [content](Qt::GlobalColor colour) {
        QPalette palette = content->palette();
        palette.setColor(QPalette::Window, colour);
        content->setPalette(palette);
    };
    paintIn(Qt::red);
    QPalette black = window.palette();
    black.setColor(QPalette::Window, Qt::black);
    window.setPalette(black);
    window.setAutoFillBackground(true);
    auto *reveal = new Reveal(content);
    column->addWidget(reveal);
    settle();
    const auto middle = [&] {
        const QImage frame = window.grab().toImage();
        return frame.pixelColor(reveal->mapTo(&window, QPoint(reveal->width() / 2, 5)));
    };
    {
        const Transaction t(Motion::kPopoverMs);
        reveal->setRevealed(false);
    }
    Transition::advance(100);
    const QColor leaving = middle();  // half faded over black
    EXPECT_GT(leaving.red(), 100);
    EXPECT_LT(leaving.red(), 160);
    Transition::advance(100);
    settle();
    paintIn(Qt::blue);
    {
        const Transaction t(Motion::kPopoverMs);
        reveal->setRevealed(true);
    }
    Transition::advance(100);
    settle();
    const QColor coming = middle();
    EXPECT_GT(coming.blue(), 100);
    EXPECT_LT(coming.blue(), 160);
    EXPECT_EQ(coming.red(), 0);  // nothing of the red picture
}

// Rows of one size fade in pictures the earlier fades drew in: a row that
// leaves part of itself unpainted shows nothing of the row pictured before.
TEST_F(Transitions, AFadeInAPictureOfAnEarlierRowShowsOnlyItsOwnRow)
{
    // Paints its left half in its colour and leaves the right half untouched.
    class HalfRow final : public QWidget {
    public:
        explicit HalfRow(QColor colour) : colour_(colour) { setFixedHeight(40); }

    protected:
        void paintEvent(QPaintEvent *) override
        {
            QPainter(this).fillRect(QRect(0, 0, width() / 2, height()), colour_);
        }

    private:
        QColor colour_;
    };
    QPalette black = window.palette();
    black.setColor(QPalette::Window, Qt::black);
    window.setPalette(black);
    window.setAutoFillBackground(true);
    const auto fadeOut = [&](QWidget *content, qreal until) {
        auto *reveal = new Reveal(content);
        column->insertWidget(0, reveal);
        settle();
        {
            const Transaction t(Motion::kPopoverMs);
            reveal->leave();
        }
        Transition::advance(int(Motion::kPopoverMs * until));
        settle();
        return window.grab().toImage();
    };
    // A full red row fades out and is gone: its picture is kept for the next.
    auto *full = new QWidget;
    full->setFixedHeight(40);
    full->setAutoFillBackground(true);
    QPalette red = full->palette();
    red.setColor(QPalette::Window, Qt::red);
    full->setPalette(red);
    fadeOut(full, 0.5);
    Transition::advance(Motion::kPopoverMs);
    settle();
    // Half a blue row, halfway: blue fading over black on the left, black on the right.
    const QImage frame = fadeOut(new HalfRow(Qt::blue), 0.5);
    const QColor left = frame.pixelColor(20, 5), right = frame.pixelColor(180, 5);
    EXPECT_EQ(left.red(), 0);
    EXPECT_GT(left.blue(), 100);
    EXPECT_LT(left.blue(), 160);
    EXPECT_EQ(right, QColor(Qt::black));
    // The same frame as in a picture of its own.
    Transition::advance(Motion::kPopoverMs);
    settle();
    Transition::releaseSparePictures();
    EXPECT_EQ(fadeOut(new HalfRow(Qt::blue), 0.5), frame);
}

// The pictures made ahead for a list's rows to come are the ones their
// fades take (same size and density), and only while fades can happen.
TEST_F(Transitions, TheRowsToComeFindTheirFadePicturesMadeAhead)
{
    RevealRows rows(column);
    const auto make = [](const QString &) { return block(30); };
    rows.place({"a", "b"}, make);
    settle();
    Transition::releaseSparePictures();
    rows.setRowsToCome(3);

    ReducedMotion::shared().setReduced(true);
    RevealRows::prepareFades(&window);
    EXPECT_EQ(Transition::sparePictureCount(), 0);
    ReducedMotion::shared().setReduced(false);
    RevealRows::prepareFades(&window);
    RevealRows::prepareFades(&window);  // made once
    EXPECT_EQ(Transition::sparePictureCount(), 3);

    {
        const Transaction t(Motion::kPopoverMs);
        rows.place({"a", "b", "c", "d", "e"}, make);
    }
    Transition::advance(Motion::kPopoverMs / 2);
    settle();
    window.grab();  // a frame: each growing row takes its picture
    EXPECT_EQ(Transition::sparePictureCount(), 0);
    Transition::finishAll();
    settle();
    EXPECT_EQ(Transition::sparePictureCount(), 3);  // back for the next fades
    Transition::releaseSparePictures();
}

TEST_F(Transitions, KeyedRowsKeepTheirWidgetsComeBackWhileLeavingAndFollowTheOrder)
{
    RevealRows rows(column);
    int made = 0;
    const auto make = [&](const QString &key) {
        ++made;
        QWidget *w = block(20);
        w->setObjectName(key);
        return w;
    };
    const auto names = [&] {
        QStringList out;
        for (QWidget *w : rows.rows())
            out.append(w->objectName());
        return out;
    };
    rows.place({"a", "b", "c"}, make);
    settle();
    EXPECT_EQ(names(), (QStringList{"a", "b", "c"}));
    QWidget *b = rows.row("b");

    const Transaction t(Motion::kPopoverMs);
    rows.place({"a", "c"}, make);  // b leaves
    EXPECT_EQ(names(), (QStringList{"a", "c"}));
    Transition::advance(100);
    rows.place({"c", "a", "b"}, make);  // b comes back mid-leave; c and a swap
    EXPECT_EQ(rows.row("b"), b);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(names(), (QStringList{"c", "a", "b"}));
    Transition::finishAll();
    settle();
    EXPECT_EQ(names(), (QStringList{"c", "a", "b"}));
    EXPECT_TRUE(b->isVisible());
}

TEST_F(Transitions, ACrossFadeRunsTheChangeOnceAndLeavesNoOverlay)
{
    int changes = 0;
    crossFade({&window}, Motion::kThemeMs, [&] { ++changes; }, true);
    EXPECT_EQ(changes, 1);
    const auto overlays = [&] { return window.findChildren<QWidget *>(QStringLiteral("crossFade")).size(); };
    EXPECT_EQ(overlays(), 1);
    QWidget *overlay = window.findChild<QWidget *>(QStringLiteral("crossFade"));
    EXPECT_TRUE(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));  // clicks reach the new content
    // A second switch mid-fade ends the first one first.
    crossFade({&window}, Motion::kThemeMs, [&] { ++changes; }, true);
    settle();
    EXPECT_EQ(overlays(), 1);
    Transition::advance(Motion::kThemeMs);
    settle();
    EXPECT_EQ(overlays(), 0);
    EXPECT_EQ(changes, 2);

    QWidget hidden;
    crossFade({&hidden}, Motion::kThemeMs, [&] { ++changes; });
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(Transition::runningCount(), 0);
}

TEST_F(Transitions, AFadeValueMovesFromWhereItIs)
{
    FadeValue fade(&window, Motion::kSelectionMs);
    fade.setOn(true);
    Transition::advance(75);
    EXPECT_NEAR(fade.value(), 0.5, 0.01);
    fade.setOn(false);
    Transition::advance(75);
    EXPECT_GT(fade.value(), 0.2);
    EXPECT_LT(fade.value(), 0.3);
    Transition::advance(75);
    EXPECT_EQ(fade.value(), 0.0);
    fade.setOn(true, false);
    EXPECT_EQ(fade.value(), 1.0);
    EXPECT_EQ(Transition::runningCount(), 0);
}
