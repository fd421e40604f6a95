/*
 * Provides small widgets for settings pages: text that shortens to fit, a symbol beside wrapping
 * text, a symbol-only button and a card that stacks rows. Symbols are passed in as painter
 * functions and called at paint time with a box and a colour. In the eliding label, measuring and
 * painting split the text the same way, so the height asked for matches the lines drawn.
 */
#include "settings/SettingsControls.h"

#include "design/Containers.h"
#include "design/LineLabel.h"
#include "design/Mirroring.h"
#include "design/Symbols.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

SymbolPainter namedSymbol(const QString &name)
{
    return [name](QPainter &p, const QRectF &box, const QColor &color) { Symbols::paint(p, name, box, color); };
}

ElidedLabel::ElidedLabel(const QString &text, Tone tone, const QFont &font, Qt::TextElideMode mode, QWidget *parent)
    : QWidget(parent), text_(text), tone_(tone), mode_(mode)
{
    setFont(font);
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ElidedLabel::setText(const QString &text)
{
    if (text == text_)
        return;
    text_ = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

// Values below 1 count as 1. Above 1 the vertical policy loosens from Fixed to Preferred, because
// the height then depends on the width the layout gives.
void ElidedLabel::setMaxLines(int lines)
{
    maxLines_ = std::max(lines, 1);
    QSizePolicy policy(QSizePolicy::Preferred, maxLines_ > 1 ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    policy.setHeightForWidth(maxLines_ > 1);
    setSizePolicy(policy);
    updateGeometry();
    update();
}

QString ElidedLabel::shownText() const
{
    if (maxLines_ > 1)
        return shownLines().join(QLatin1Char('\n'));
    return QFontMetricsF(font()).elidedText(text_, mode_, width());
}

// shownText() and shownLines() call each other, but on opposite conditions, so neither loops: a
// single line is elided there with mode_, several are cut here by elidedLines(), which isn't given
// mode_.
QStringList ElidedLabel::shownLines() const
{
    if (maxLines_ == 1)
        return {shownText()};
    return elidedLines(text_, font(), width(), maxLines_);
}

// Measures for the width passed in, not the current one, so a layout can ask before it resizes the
// label. Empty text still gets the height of one line.
int ElidedLabel::heightForWidth(int width) const
{
    const QFontMetricsF fm(font());
    if (maxLines_ == 1)
        return int(std::ceil(fm.height()));
    const qsizetype lines = std::max<qsizetype>(elidedLines(text_, font(), width, maxLines_).size(), 1);
    return int(std::ceil(lines * fm.lineSpacing()));
}

QSize ElidedLabel::sizeHint() const
{
    // A pixel is added to the rounded-up text width: 120.3 gives 122.
    const int width = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text_))) + 1;
    return {width, heightForWidth(width)};
}

QSize ElidedLabel::minimumSizeHint() const
{
    // The label may shrink to about four wide letters and an ellipsis; a shorter text keeps its
    // own smaller hint.
    const int shortest = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(QStringLiteral("mmmm…"))));
    const int width = qMin(shortest, sizeHint().width());
    return {width, heightForWidth(width)};
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const MirrorScope mirror(p, this);
    p.setPen(adaptiveColor(tone_));
    // A single line is centred in the whole widget height; wrapped lines stack from the top, one
    // line spacing apart.
    const qreal step = maxLines_ > 1 ? QFontMetricsF(font()).lineSpacing() : height();
    qreal y = 0;
    for (const QString &line : shownLines()) {
        drawFaceText(p, QRectF(0, y, width(), step), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line);
        y += step;
    }
}

class SymbolLine::Mark final : public QWidget {
public:
    Mark(SymbolPainter symbol, Tone tone, QWidget *parent) : QWidget(parent), symbol(std::move(symbol)), tone(tone)
    {
        setFixedSize(14, 14);
    }
    SymbolPainter symbol;
    Tone tone;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (symbol)
            symbol(p, QRectF(rect()), adaptiveColor(tone));
    }
};

SymbolLine::SymbolLine(SymbolPainter symbol, Tone tone, QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    mark_ = new Mark(std::move(symbol), tone, this);
    // Aligned to the top so the symbol stays beside the first line when the text wraps.
    row->addWidget(mark_, 0, Qt::AlignTop);
    label_ = new ToneLabel(QString(), tone, QFont(), this);
    row->addWidget(label_, 1);
}

void SymbolLine::setText(const QString &text)
{
    label_->setText(text);
    setAccessibleName(text);
}

void SymbolLine::setSymbol(SymbolPainter symbol, Tone tone)
{
    mark_->symbol = std::move(symbol);
    mark_->tone = tone;
    mark_->update();
    label_->setColor([tone] { return adaptiveColor(tone); });
}

QString SymbolLine::text() const { return label_->text(); }

SymbolButton::SymbolButton(SymbolPainter symbol, Tone tone, qreal symbolSize, const QString &help, QWidget *parent)
    : PaintedButton(parent), symbol_(std::move(symbol)), tone_(tone), symbolSize_(symbolSize)
{
    setToolTip(help);
    setAccessibleName(help);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize SymbolButton::sizeHint() const
{
    // Leaves 5 pixels on each side of the symbol: a size of 16 gives a 26-pixel square.
    const int s = int(std::ceil(symbolSize_)) + 10;
    return {s, s};
}

void SymbolButton::paintFace(QPainter &p)
{
    const QRectF r(rect());
    const QRectF box(r.center().x() - symbolSize_ / 2, r.center().y() - symbolSize_ / 2, symbolSize_, symbolSize_);
    QColor color = adaptiveColor(tone_);
    if (hoverProgress() > 0)
        color = brightened(color, 0.1 * hoverProgress());
    symbol_(p, box, color);
}

SettingsSectionCard::SettingsSectionCard(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    panel_ = new MivoraPanel(14, 22, Tones::surface, this);
    panel_->contentLayout()->setSpacing(10);
    // Rows take the card's whole width.
    panel_->contentLayout()->setAlignment(Qt::AlignTop);
    layout->addWidget(panel_);
}

void SettingsSectionCard::addRow(QWidget *row) { panel_->contentLayout()->addWidget(row); }
