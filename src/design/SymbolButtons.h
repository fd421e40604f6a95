#pragma once

#include "design/Colors.h"
#include "design/PaintedButton.h"

#include <QFont>

#include <optional>

// A symbol centred on a filled circle (remove buttons of rows). The hit area
// is the circle's frame, drawn a little larger than the circle itself.
class SymbolCircleButton final : public PaintedButton {
    Q_OBJECT
public:
    struct Look {
        QString symbol;
        qreal symbolSize = 10;
        qreal circle = 22;  // diameter of the fill
        qreal frame = 22;   // square the button takes, its hit area a circle
        Tone tone = Tones::secondaryText;
        Tone fill = Tones::border;
        std::optional<Tone> hoverFill;  // with hoverOpacity, while the pointer is over it
        qreal hoverOpacity = 1;
    };

    explicit SymbolCircleButton(Look look, QWidget *parent = nullptr);
    QColor currentFill() const;
    QSize sizeHint() const override;

protected:
    void paintFace(QPainter &p) override;
    QPainterPath hitShape() const override;

private:
    Look look_;
};

// A borderless button of a symbol followed by its title, both in one tone.
class SymbolTextButton final : public PaintedButton {
    Q_OBJECT
public:
    SymbolTextButton(const QString &symbol, const QString &title, QFont font, Tone tone, QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintFace(QPainter &p) override;

private:
    QString symbol_;
    QFont font_;
    Tone tone_;
};
