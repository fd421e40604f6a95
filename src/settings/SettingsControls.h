#pragma once

#include "design/Colors.h"
#include "design/PaintedButton.h"
#include "design/ToneLabel.h"

#include <QLabel>
#include <QWidget>

#include <functional>

class QPainter;

// Draws a symbol into a box in a colour.
using SymbolPainter = std::function<void(QPainter &, const QRectF &, const QColor &)>;
// The drawing of a symbol by its system name (Symbols::paint).
SymbolPainter namedSymbol(const QString &name);

// A line of plain text on one row, shortened (in the middle by default)
// when it does not fit, so a long name never widens its window. Told to use
// more lines, it wraps over at most that many and cuts the last at its end;
// its height then follows its width.
class ElidedLabel final : public QWidget {
    Q_OBJECT
public:
    ElidedLabel(const QString &text, Tone tone, const QFont &font, Qt::TextElideMode mode = Qt::ElideMiddle,
                QWidget *parent = nullptr);
    void setText(const QString &text);
    void setMaxLines(int lines);
    QString text() const { return text_; }
    QString shownText() const;
    // The lines as painted at the current width.
    QStringList shownLines() const;
    bool hasHeightForWidth() const override { return maxLines_ > 1; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString text_;
    Tone tone_;
    Qt::TextElideMode mode_;
    int maxLines_ = 1;
};

// A symbol followed by wrapping plain text, both in one colour pair: the
// error, warning and success lines of the Calendar tab.
class SymbolLine final : public QWidget {
    Q_OBJECT
public:
    SymbolLine(SymbolPainter symbol, Tone tone, QWidget *parent = nullptr);
    void setText(const QString &text);
    void setSymbol(SymbolPainter symbol, Tone tone);
    QString text() const;
    ToneLabel *label() const { return label_; }

private:
    class Mark;
    Mark *mark_;
    ToneLabel *label_;
};

// A small borderless button showing only a symbol; named and described by
// its help text.
class SymbolButton final : public PaintedButton {
    Q_OBJECT
public:
    SymbolButton(SymbolPainter symbol, Tone tone, qreal symbolSize, const QString &help, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintFace(QPainter &p) override;

private:
    SymbolPainter symbol_;
    Tone tone_;
    qreal symbolSize_;
};

class MivoraPanel;

// A card of rows on the surface colour, 14 in from its rounded edge.
class SettingsSectionCard final : public QWidget {
    Q_OBJECT
public:
    explicit SettingsSectionCard(QWidget *parent = nullptr);
    void addRow(QWidget *row);

private:
    MivoraPanel *panel_;
};
