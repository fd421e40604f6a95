#pragma once

#include "design/PaintedButton.h"
#include "design/Transition.h"
#include "settings/CalendarProviders.h"

#include <QWidget>

class QPainter;

// A provider's mark: a rounded tile (radius 10) filling the frame it is given,
// with a monogram of our own in fixed colours, the same in both themes.
// Letters keep their size when the frame changes; only the tile stretches.
class ProviderLogo final : public QWidget {
    Q_OBJECT
public:
    explicit ProviderLogo(CalendarProvider provider, QWidget *parent = nullptr);
    CalendarProvider provider() const { return provider_; }
    QSize sizeHint() const override { return {52, 52}; }

    struct Look {
        QColor tile;
        bool outlined;  // a faint edge, for light tiles
        QString monogram;
        QColor letter;
        qreal letterPixels;
    };
    static Look look(CalendarProvider provider);
    static void paint(QPainter &p, const QRectF &frame, CalendarProvider provider);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    CalendarProvider provider_;
};

// One tile of the provider row: the logo over the provider's name, framed
// and filled while selected (fading over 0.15 s). A button named by the provider.
class ProviderTile final : public PaintedButton {
    Q_OBJECT
public:
    explicit ProviderTile(CalendarProvider provider, QWidget *parent = nullptr);
    CalendarProvider provider() const { return provider_; }
    void setSelected(bool selected);
    bool isSelected() const { return isChecked(); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // One of several: a radio button, checked while chosen.
    QAccessible::Role accessibleRole() const override { return QAccessible::RadioButton; }

protected:
    void paintFace(QPainter &p) override;
    QPainterPath hitShape() const override;
    // Chosen, the tile's edge is an accent line already: the ring goes inside it.
    FocusRing focusRing() const override;
    void nextCheckState() override {}  // the tab decides what a click selects

private:
    CalendarProvider provider_;
    FadeValue select_{this, Motion::kSelectionMs};
};
