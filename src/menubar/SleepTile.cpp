/*
 * Builds a tile from a switch row above a clickable face and writes the face's status line from
 * the store. The switch works through its own binding, while updateStatus() sets the status line,
 * the accessibility value and the tooltip. The constructor calls it once; later changes show when
 * it is called again.
 */
#include "menubar/SleepTile.h"

#include "design/Accessibility.h"
#include "design/Buttons.h"
#include "design/Fonts.h"
#include "design/LineLabel.h"
#include "design/Switches.h"
#include "editors/SleepBlocks.h"
#include "editors/SleepModeNow.h"
#include "design/Symbols.h"
#include "model/SettingsStore.h"
#include "model/Text.h"
#include "model/DateText.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr Tone kTileFill{0x9FCFB8, 0xCDE7DA};
constexpr Tone kOnTile{0x16171F, 0x1D1E2C};

}  // namespace

QString SleepTile::statusText(const SettingsStore &store, const QDateTime &now)
{
    const SleepSchedule schedule = store.sleepSchedule();
    // The quiet state goes before the schedule. An end time is named only if the store has one and
    // is not paused; otherwise the line makes no promise about when it ends.
    if (store.isQuiet(now)) {
        const auto end = store.sleepEnd(now);
        if (!store.isPaused() && end)
            return formatText(Mivora::tr("Until %@"), DateText::shortTime(*end, store.clock()));
        return Mivora::tr("On now");
    }
    // Only these two modes show bare times, such as "22:00 – 07:00"; a disabled schedule or
    // another repeat mode gets the summary.
    if (schedule.enabled && (schedule.repeatMode == SleepRepeat::daily || schedule.repeatMode == SleepRepeat::weekly))
        return schedule.start + QStringLiteral(" \u2013 ") + schedule.end;
    return schedule.menuSummary(store.clock().locale());
}

SleepTile::SleepTile(SettingsStore &store, MeetingScheduler *scheduler, std::function<void()> openSleepSettings,
                     QWidget *parent)
    : QWidget(parent), store_(store)
{
    setMinimumHeight(96);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    // The face below reaches 6 px past the texts, so that its focus ring
    // goes round them instead of through them: the tile's margins give way.
    constexpr int kFaceRoom = 6;
    auto *column = new QVBoxLayout(this);
    // Leaves 8 px at the sides and the bottom. With the 6 px inside the face, its texts still
    // start 14 px from the tile's edge, level with the top row, which adds the same 6 px itself.
    column->setContentsMargins(14 - kFaceRoom, 14, 14 - kFaceRoom, 14 - kFaceRoom);
    column->setSpacing(4);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(kFaceRoom, 0, kFaceRoom, 0);
    top->setSpacing(4);
    top->addWidget(new SymbolView(QStringLiteral("moon.zzz.fill"), 20, kOnTile, this), 0,
                   Qt::AlignVCenter);
    top->addStretch(1);
    MivoraSwitchStyle style;
    style.hideLabel = true;
    style.compact = true;
    style.onTile = true;
    switch_ = new MivoraSwitch(Mivora::tr("Sleep mode now"), sleepModeNowBinding(store, scheduler), style, this);
    top->addWidget(switch_, 0, Qt::AlignVCenter);
    column->addLayout(top);
    column->addStretch(1);  // the face's own top margin keeps it off the row above

    face_ = new SleepPlainButton(this);
    face_->setAccessibleName(Mivora::tr("Schedule sleep mode"));
    face_->setFocusRing({kOnTile});
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(new LineLabel(Mivora::tr("Sleep mode"), bodyFont(13, QFont::Bold), kOnTile, face_));
    status_ = new LineLabel(QString(), bodyFont(12, QFont::DemiBold), kOnTile, face_);
    texts->addWidget(status_);
    face_->row()->setContentsMargins(kFaceRoom, kFaceRoom, kFaceRoom, kFaceRoom);
    face_->row()->addLayout(texts, 1);
    face_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The callback moves into the connection, so openSleepSettings must not be used after this. It
    // may be empty; a click then does nothing.
    connect(face_, &QAbstractButton::clicked, this, [open = std::move(openSleepSettings)] {
        if (open)
            open();
    });
    column->addWidget(face_);

    // Comes last because it writes to face_ and status_, which must exist by then.
    updateStatus();
}

void SleepTile::updateStatus()
{
    status_->setText(statusText(store_, store_.clock().now()));
    const QString hint = Mivora::tr("Opens Settings on the Sleep mode tab");
    // The value is the schedule's summary even while the visible line names the end of the current
    // quiet time.
    Accessibility::setValueAndHint(face_, store_.sleepSchedule().menuSummary(store_.clock().locale()), hint);
    face_->setToolTip(hint);
}

void SleepTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(roundedPath(QRectF(rect()), 20), adaptiveColor(kTileFill));
}
