#pragma once

// The full-screen reminder: backdrop with a glow along the top edge, the
// swinging bell, a badge with a small clock and the reminder's time, the
// title and the Got it / Snooze buttons. Always in the Indigo colours.

#include "countdown/CountdownScene.h"
#include "countdown/SceneStill.h"

#include <QDateTime>
#include <QImage>
#include <QLocale>
#include <QPainterPath>
#include <QStringList>
#include <QTimeZone>

#include <array>
#include <optional>
#include <utility>

// Where the bell is at one moment of its swing; keyframe units (1.83 points each).
struct BellSwingPose {
    double angle = 0;  // degrees; positive tips the bell counter-clockwise
    double bodyX = 0, bodyY = 0, clapperX = 0, clapperY = 0;
    bool operator==(const BellSwingPose &) const = default;
};

namespace ReminderBell {
constexpr double kUnit = 1.83;             // points per keyframe unit
constexpr QSizeF kSize{128, 140};          // the bell view
enum class Part { whole, body, clapper };

// Frames 0 to 68 of one swing at 60 frames a second.
const std::array<BellSwingPose, 69> &keyframes();
// The pose `elapsed` seconds after the bell first came on screen: still for
// 0.35 s, then every 2.3 s a 68-frame swing followed by rest.
BellSwingPose swingPose(double elapsed);
// The outline (even-odd) designed in a 37 x 40 box, scaled to fit and centred in rect.
QPainterPath shape(Part part, const QRectF &rect);
// Both parts in a 128 x 140 frame at a pose.
void paint(QPainter &painter, const QRectF &frame, const BellSwingPose &pose);
// The little clock of the badge, drawn into a square.
void paintClockIcon(QPainter &painter, const QRectF &square, const QColor &color);
}  // namespace ReminderBell

struct ReminderLayout {
    QRectF bell, badge, title, acknowledge, snooze;
    QPointF footer;  // centre of the footer line
    QStringList titleLines;
    // Below 1 where the column would not fit the screen: the type and the
    // bell (scale) and the spaces between the rows (spacing).
    double scale = 1, spacing = 1;
};

class ReminderScreenScene final : public ScreenScene {
public:
    void paint(QPainter &painter, const SceneFrame &frame) override;
    std::vector<SceneControl> controls(const SceneFrame &frame) override;
    QRegion damage(const SceneFrame &frame) override;

    ReminderLayout layout(const SceneFrame &frame) const;
    static QString badgeText(const QString &time);
    // The pose a frame shows: at rest when the desktop asks for less motion.
    static BellSwingPose poseFor(const SceneFrame &frame);
    // The bell's frame and the area it may swing into.
    static QRectF swingArea(const QRectF &bell);

private:
    void paintStill(QPainter &painter, const SceneFrame &frame, const ReminderLayout &layout);
    StillLayer backdrop_;  // backdrop and glow
    struct LayoutKey {
        QSizeF size;
        QString title, time;
        Qt::LayoutDirection direction;
        bool operator==(const LayoutKey &) const = default;
    };
    mutable std::optional<std::pair<LayoutKey, ReminderLayout>> layout_;
    struct Last {
        QSizeF size;
        QString title, time;
        double snooze = -1;
        bool reduceMotion = false;
        BellSwingPose pose;
    } last_;
};
