/*
 * Computes the popover's rectangle from its content size, the click's anchor and the available
 * screen areas. It picks a target (icon, else pointer), finds that target's area, chooses the
 * direction, limits the size, and finally clamps the position into the area.
 */
#include "menubar/PopoverPlacement.h"

#include <algorithm>

namespace {
constexpr int kGap = 4;
constexpr int kCornerMargin = 8;

const QRect *areaContaining(const QList<QRect> &areas, QPoint point)
{
    // A bottom or top panel lies outside the available area: match by column first.
    for (const QRect &area : areas)
        if (area.contains(point))
            return &area;
    for (const QRect &area : areas)
        if (point.x() >= area.left() && point.x() <= area.right())
            return &area;
    return nullptr;
}
}  // namespace

QRect popoverGeometry(QSize content, const PopoverAnchor &anchor, const QList<QRect> &availableAreas)
{
    if (availableAreas.isEmpty())
        return QRect(QPoint(0, 0), content);
    std::optional<QRect> target = anchor.icon && anchor.icon->isValid() && !anchor.icon->isEmpty()
                                      ? anchor.icon
                                      : anchor.pointer ? std::optional<QRect>(QRect(*anchor.pointer, QSize(1, 1)))
                                                       : std::nullopt;
    const QRect *found = target ? areaContaining(availableAreas, target->center()) : nullptr;
    // A target that matches no area is dropped, and the popover goes to the corner of the first
    // area.
    if (!found)
        target.reset();
    const QRect area = found ? *found : availableAreas.first();

    const bool upwards = target && target->center().y() > area.center().y();
    int room = area.height();
    if (target && area.intersects(*target)) {
        // A panel that no window manager keeps out of the area: the window stays
        // clear of the icon, which closes it again.
        room = upwards ? target->top() - kGap - area.top() : area.bottom() - target->bottom() - kGap;
    }
    const int width = std::min(content.width(), area.width());
    // With an area of rows 0 to 1039 and an icon inside it at rows 1000 to 1023, the room upwards
    // is 1000 - 4 - 0 = 996, so taller content is cut to 996 and starts at row 0.
    const int height = std::min(content.height(), std::max(room, 1));
    QRect placed(0, 0, width, height);
    if (!target) {
        placed.moveTopRight(QPoint(area.right() - kCornerMargin, area.top() + kCornerMargin));
    } else {
        placed.moveLeft(target->x() + target->width() / 2 - width / 2);
        if (upwards)
            placed.moveTop(target->y() - kGap - height);
        else
            placed.moveTop(target->y() + target->height() + kGap);
    }
    // QRect::right() is the last column inside, hence the + 1: in columns 0 to 1919 a width of 320
    // may start at 1600 at most.
    placed.moveLeft(std::clamp(placed.left(), area.left(), area.right() + 1 - width));
    placed.moveTop(std::clamp(placed.top(), area.top(), area.bottom() + 1 - height));
    return placed;
}
