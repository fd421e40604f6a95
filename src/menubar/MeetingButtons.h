#pragma once

#include "design/PaintedButton.h"

// A symbol and a title (14 px bold) centred together in a button face. A title too long
// for the face (a long translation) first shrinks, down to 12 px, then takes
// two lines, then is cut short with an ellipsis; it never runs past the face.
void paintSymbolAndTitle(QPainter &p, const QRectF &face, const QString &symbol, qreal symbolSize, qreal gap,
                         const QString &title, const QColor &color);

// The "Join" pill of a meeting row.
class JoinMeetingButton final : public PaintedButton {
    Q_OBJECT
public:
    explicit JoinMeetingButton(QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintFace(QPainter &p) override;
    QPainterPath hitShape() const override;
};

// The cross that skips a meeting: large and white on the up-next card,
// small and grey in a row.
class SkipMeetingButton final : public PaintedButton {
    Q_OBJECT
public:
    explicit SkipMeetingButton(bool onCard, QWidget *parent = nullptr);
    QSize sizeHint() const override { return onCard_ ? QSize(40, 40) : QSize(32, 32); }

protected:
    void paintFace(QPainter &p) override;
    QPainterPath hitShape() const override;

private:
    QRectF shape() const;
    bool onCard_;
};

// A full-width row with a symbol and a title inside a dashed rounded border:
// "Schedule a meeting", "Add a reminder".
class AddRowButton final : public PaintedButton {
    Q_OBJECT
public:
    explicit AddRowButton(const QString &title, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {200, 40}; }

protected:
    void paintFace(QPainter &p) override;
    QPainterPath hitShape() const override;
};
