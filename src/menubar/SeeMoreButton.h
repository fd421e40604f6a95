#pragma once

#include "design/PaintedButton.h"

// "See more" / "See less" under a list: accent text centred across the
// list's width; its focus ring is a capsule around the text, inside the card.
class SeeMoreButton final : public PaintedButton {
    Q_OBJECT
public:
    explicit SeeMoreButton(QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintFace(QPainter &p) override;
    QPainterPath focusShape() const override;
};
