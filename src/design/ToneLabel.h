#pragma once

#include "design/Colors.h"

#include <QLabel>

#include <functional>

// Text in a colour of the theme taken at every paint (QLabel keeps the
// palette it was given), wrapping over as many lines as it needs unless told
// not to; plain text only. Lines cut with an ellipsis use LineLabel.
class ToneLabel final : public QLabel {
    Q_OBJECT
public:
    ToneLabel(const QString &text, Tone tone, const QFont &font, QWidget *parent = nullptr);
    void setTone(Tone tone);
    // A colour that is not one pair of the theme (an opacity, a mix).
    void setColor(std::function<QColor()> color);
    QColor shownColor() const { return color_(); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    std::function<QColor()> color_;
};
