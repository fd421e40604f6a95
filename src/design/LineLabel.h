#pragma once

#include "design/Colors.h"

#include <QLabel>

// One line of plain text in a colour pair of the theme, taken at every paint
// (a theme switch only repaints it), cut at the end with an ellipsis when the
// space is too narrow unless it is told never to be cut. Text from outside
// (titles, calendar names) is never read as markup.
class LineLabel final : public QLabel {
    Q_OBJECT
public:
    LineLabel(const QString &text, const QFont &font, Tone tone, QWidget *parent = nullptr);

    void setTone(Tone tone);
    void setOpacity(qreal opacity);
    // Keeps its natural width: never cut, never squeezed.
    void setNeverCut(bool neverCut);
    Tone tone() const { return tone_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Tone tone_;
    qreal opacity_ = 1;
    bool neverCut_ = false;
};

// Plain text broken into at most maxLines lines of the width; the last line
// is cut with an ellipsis when text remains.
QStringList elidedLines(const QString &text, const QFont &font, qreal width, int maxLines);

