#pragma once

#include <QEasingCurve>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>

class PictureFade;
class QVariantAnimation;
class QVBoxLayout;

// The lengths of the windows' transitions, in milliseconds.
namespace Motion {
constexpr int kPopoverMs = 200;    // the popover shows, hides, expands, collapses or deletes something
constexpr int kDropdownMs = 180;   // the sleep repeat list opens or closes
constexpr int kThemeMs = 180;      // the theme switch's cross-fade
constexpr int kSelectionMs = 150;  // a tile's or choice's selection and hover
}  // namespace Motion

// The one way the windows animate: a number from 0 to 1 over a duration,
// eased in and out (the cubic 0.42, 0, 0.58, 1), handed to `step`, then
// `done`. Every transition ends in the state an instant change gives: when
// the desktop asks for no animation (ReducedMotion) or the owner's window is
// not on screen, `step(1)` and `done()` run at once and nothing is animated.
//
//     Transition::run(row, Motion::kPopoverMs, [row](qreal p) { row->setProgress(p); });
//
// Tests and the bench use the stepped clock: transitions then move only
// through advance(), never by themselves, so no test sleeps.
class Transition {
public:
    // Runs the transition; the animation belongs to `owner` and ends with it.
    // Returns null when it was instant.
    static QVariantAnimation *run(QWidget *owner, int durationMs, std::function<void(qreal)> step,
                                  std::function<void()> done = {});
    // Whether a transition of `owner` would animate now.
    static bool animates(const QWidget *owner);
    static QEasingCurve easeInOut();

    // Ends at once every running transition inside `window` (all when null), as a
    // hidden window animates nothing.
    static void finishAll(const QWidget *window = nullptr);
    static int runningCount();

    // Lets go of the pictures kept from ended fades for the next ones.
    static void releaseSparePictures();
    static int sparePictureCount();

    static void setSteppedClock(bool stepped);
    static bool isSteppedClock();
    // Moves every running transition on by `ms` (stepped clock).
    static void advance(int ms);
};

// A look that fades between off (0) and on (1), such as a selection or a
// hover, repainting its widget at every step; from where it is when the
// target changes midway.
class FadeValue {
public:
    FadeValue(QWidget *widget, int durationMs) : widget_(widget), durationMs_(durationMs) {}
    // Instant when `animated` is false (a widget being built shows its state at once).
    void setOn(bool on, bool animated = true);
    qreal value() const { return value_; }

private:
    QWidget *widget_;
    int durationMs_;
    qreal value_ = 0;
    qreal target_ = 0;
    QPointer<QVariantAnimation> animation_;
};

// While one is alive, changes made through Reveal and RevealRows animate
// over its duration, like a change made inside an animated transaction;
// outside one they are instant. Nested scopes keep the outer duration.
class Transaction {
public:
    explicit Transaction(int durationMs);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    // The open transaction's duration, or 0 outside one.
    static int currentDuration();

private:
    int previous_;
};

// Holds one widget and shows or hides it by growing or shrinking its
// height while fading it, inside the open Transaction; instantly outside
// one. The content keeps its full size and is clipped, so nothing inside is
// squeezed. `gapAbove` is space above the content that comes and goes with
// it (a column's spacing). While it leaves it takes no clicks and no focus;
// at the end of a hide the content is hidden too, so a widget hidden through
// its Reveal is hidden as if by setVisible(false). The content's own
// setVisible() is followed at once.
class Reveal final : public QWidget {
    Q_OBJECT
public:
    explicit Reveal(QWidget *content, int gapAbove = 0, QWidget *parent = nullptr);

    QWidget *content() const { return content_; }
    void setRevealed(bool revealed);
    bool isRevealed() const { return target_ > 0; }
    // Hides as setRevealed(false), then deletes itself with its content.
    void leave();
    bool isLeaving() const { return leaving_; }
    // 0 hidden … 1 fully shown.
    qreal progress() const { return progress_; }
    // How much taller the Reveals inside `window` will be at the end of their
    // running transitions (what is growing; shrinking is left out).
    static int heightToCome(const QWidget *window);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    // Called by its layout: where the content goes in `r`.
    void placeContent(const QRect &r);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int contentHeight(int width) const;
    int scaled(int height) const;
    void setProgress(qreal progress);
    void settle();

    QWidget *content_;
    int gap_;
    qreal progress_ = 1;
    qreal target_ = 1;
    bool leaving_ = false;
    bool settingContent_ = false;
    QPointer<QVariantAnimation> animation_;
    PictureFade *fade_ = nullptr;
};

// Shows or hides `widget`: through its Reveal when it sits in one (animated
// inside a Transaction), else with setVisible().
void setPresent(QWidget *widget, bool present);

// Rows kept by key in a vertical layout, each in a Reveal: place() makes the
// rows of new keys, keeps those of known keys in the given order and lets
// the others leave (fading and collapsing inside a Transaction; deleted only
// after they have left). A key that comes back while its row leaves gets
// the same row back.
class RevealRows {
public:
    explicit RevealRows(QVBoxLayout *layout);
    ~RevealRows();
    RevealRows(const RevealRows &) = delete;
    RevealRows &operator=(const RevealRows &) = delete;

    // `make` builds the row of a new key; `parent` is the layout's widget.
    void place(const QStringList &keys, const std::function<QWidget *(const QString &key)> &make);
    // The row of a shown key, or null.
    QWidget *row(const QString &key) const;
    // Shown rows in order (leaving ones left out).
    QList<QWidget *> rows() const;

    // How many rows the list's next change is likely to bring in (what its
    // "See more" would add).
    void setRowsToCome(int count) { rowsToCome_ = count; }
    // Makes ready the pictures that the fades of the rows to come of the
    // lists inside `window` will take, in the size of their shown rows: the
    // first frame of their fade then finds memory already in use.
    static void prepareFades(const QWidget *window);

private:
    void keepFocusAway(Reveal *gone, QWidget *focused, const QList<Reveal *> &order, const QList<Reveal *> &going);

    QVBoxLayout *layout_;
    int rowsToCome_ = 0;
    QList<QPair<QString, QPointer<Reveal>>> shown_;
};

// Fades `targets` from how they look now into how they look after `change`
// over `durationMs`: each is pictured before the change, and the picture
// fades out over the live widget. With `frozen` the new look is pictured too
// and the two pictures are blended in an opaque overlay, so a frame costs two
// picture copies instead of a repaint of the window (for whole windows).
// `change` runs once, at once; without animation nothing else happens.
void crossFade(const QList<QWidget *> &targets, int durationMs, const std::function<void()> &change,
               bool frozen = false);
