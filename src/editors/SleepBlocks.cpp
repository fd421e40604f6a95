/*
 * Provides the card, box, pickers, button and switch row from which the sleep views are put
 * together. The two pickers share one pattern: a valid edit is formatted as text and written to
 * the binding, and a change in the binding is parsed and shown quietly, so it does not come back
 * as an edit. The painted widgets keep their colours as tones or functions and resolve them while
 * painting, so changing a look means storing the new value and asking for a repaint.
 */
#include "editors/SleepBlocks.h"

#include "design/Buttons.h"
#include "design/Fonts.h"
#include "design/PaintedButton.h"
#include "design/Pickers.h"
#include "design/Switches.h"
#include "design/Symbols.h"
#include "model/SleepSchedule.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

// ---- SleepCard ----------------------------------------------------------------------

SleepCard::SleepCard(bool compact, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    panel_ = new MivoraPanel(compact ? 14 : 18, 22, SleepColors::surface, this);
    // An empty alignment lets the content fill the panel instead of being held to one side of it.
    panel_->contentLayout()->setAlignment(Qt::Alignment());
    layout->addWidget(panel_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

// ---- SleepInputBox -------------------------------------------------------------------

SleepInputBox::SleepInputBox(Tone border, qreal lineWidth, QWidget *parent)
    : QWidget(parent), border_(border), lineWidth_(lineWidth), row_(new QHBoxLayout(this))
{
    row_->setContentsMargins(12, 6, 12, 6);
    row_->setSpacing(8);
    setMinimumHeight(36);
    // The fixed vertical policy keeps the box at its content's height, with the minimum above as
    // the floor, while it still stretches across.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SleepInputBox::setBorder(Tone border, qreal lineWidth)
{
    // Skips the repaint when nothing differs. Both the dark and the light value are compared, so a
    // change that shows in only one theme still counts.
    if (border.dark == border_.dark && border.light == border_.light && lineWidth == lineWidth_)
        return;
    border_ = border;
    lineWidth_ = lineWidth;
    update();
}

void SleepInputBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(rect());
    p.fillPath(roundedPath(r, 12), adaptiveColor(SleepColors::inputFill));
    QPen pen(adaptiveColor(border_), lineWidth_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The stroke is centred on its path, so the radius shrinks by half the width: a 2 px line uses
    // radius 11, and its outer edge follows the fill's radius of 12.
    p.drawPath(roundedPath(insetForStroke(r, lineWidth_), 12 - lineWidth_ / 2));
}

// ---- SleepTimePicker ------------------------------------------------------------------

SleepTimePicker::SleepTimePicker(const QString &label, Binding<QString> time, const QLocale &locale, QWidget *parent)
    : QWidget(parent), time_(std::move(time)), edit_(new MivoraTimePicker(locale, true, this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit_);
    removeInputLook(edit_);
    edit_->setAccessibleName(label);
    // Stepping past the end of the range continues at its start, so going up from hour 23 reaches
    // 0.
    edit_->setWrapping(true);
    // No focus proxy: Tab would stop at this box too, where it was made in
    // the focus chain, and the reading order that Tab follows leaves it there.
    connect(edit_, &QTimeEdit::timeChanged, this, [this](QTime t) {
        // Zero padding keeps the bound text at two digits per part: five past seven is written as
        // 07:05.
        if (t.isValid())
            time_.set(QString::asprintf("%02d:%02d", t.hour(), t.minute()));
    });
    time_.watch(this, [this] { sync(); });
    sync();
}

// Goes through minutes since midnight: 450 becomes 7:30. Text that cannot be parsed is shown as
// 00:00 but left unchanged in the binding.
void SleepTimePicker::sync()
{
    const int minutes = SleepSchedule::minutesOfDay(time_.get()).value_or(0);
    const QTime shown(minutes / 60, minutes % 60);
    // A user's edit can come back here through the watcher. The editor then already shows that
    // time, so it is left alone and typing is not disturbed.
    if (edit_->time() != shown)
        edit_->setTimeQuietly(shown);
}

// ---- SleepDatePicker ------------------------------------------------------------------

SleepDatePicker::SleepDatePicker(const QString &label, Binding<QString> dayKey, std::function<QDate()> today,
                                 const QLocale &locale, QWidget *parent)
    : QWidget(parent), dayKey_(std::move(dayKey)), today_(std::move(today)),
      edit_(new MivoraDatePicker(locale, true, this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit_);
    removeInputLook(edit_);
    setLabel(label);
    connect(edit_, &QDateEdit::dateChanged, this, [this](QDate d) {
        // Writes the day with padded parts, so 9 March 2025 becomes 2025-03-09 whatever the locale
        // displays.
        if (d.isValid())
            dayKey_.set(QString::asprintf("%04d-%02d-%02d", d.year(), d.month(), d.day()));
    });
    dayKey_.watch(this, [this] { sync(); });
    sync();
}

void SleepDatePicker::setLabel(const QString &label) { edit_->setAccessibleName(label); }

void SleepDatePicker::sync()
{
    // The argument of value_or is evaluated even when the key parses, so today_ must be callable
    // at every sync, the one in the constructor included.
    const QDate shown = SleepSchedule::parseDay(dayKey_.get()).value_or(today_());
    if (edit_->date() != shown)
        edit_->setDateQuietly(shown);
}

// ---- SleepPlainButton ------------------------------------------------------------------

SleepPlainButton::SleepPlainButton(QWidget *parent) : PaintedButton(parent), row_(new QHBoxLayout(this))
{
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(8);
}

// The colour is kept as a function and called at each paint, so it can follow the theme. An empty
// function means no fill is drawn.
void SleepPlainButton::setFill(std::function<QColor()> fill)
{
    fill_ = std::move(fill);
    update();
}

void SleepPlainButton::setOutline(std::function<QColor()> color, qreal width)
{
    outline_ = std::move(color);
    outlineWidth_ = width;
    update();
}

void SleepPlainButton::setRadius(qreal radius)
{
    radius_ = radius;
    update();
}

// The content is a layout of child widgets, so both size hints come from that row.
QSize SleepPlainButton::sizeHint() const { return row_->sizeHint(); }

QSize SleepPlainButton::minimumSizeHint() const { return row_->minimumSize(); }

// Uses the same rounded shape as the fill, so the corners outside the curve do not belong to the
// button.
QPainterPath SleepPlainButton::hitShape() const { return roundedPath(QRectF(rect()), radius_); }

void SleepPlainButton::paintFace(QPainter &p)
{
    const QRectF r(rect());
    if (fill_)
        p.fillPath(roundedPath(r, radius_), fill_());
    if (outline_ && outlineWidth_ > 0) {
        p.setPen(QPen(outline_(), outlineWidth_));
        p.setBrush(Qt::NoBrush);
        // Half the line width comes off the radius to keep the outline parallel to the fill. With
        // radius 0 and width 2 that would be -1, so it is held at 0.
        p.drawPath(roundedPath(insetForStroke(r, outlineWidth_), std::max<qreal>(0, radius_ - outlineWidth_ / 2)));
    }
}

// ---- SleepSwitchRow ---------------------------------------------------------------------

SleepSwitchRow::SleepSwitchRow(const QString &symbol, qreal symbolSize, Tone symbolTone, const QString &title,
                               const QString &switchName, Binding<bool> isOn, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    // Without a symbol no column is reserved, and the titles start at the row's leading edge.
    if (!symbol.isEmpty()) {
        auto *view = new SymbolView(symbol, symbolSize, symbolTone, this);
        view->setFixedWidth(26);
        row->addWidget(view, 0, Qt::AlignVCenter);
    }
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(new ToneLabel(title, SleepColors::title, bodyFont(14, QFont::Bold), this));
    // Starts empty; the owner sets the text through note().
    note_ = new ToneLabel(QString(), SleepColors::muted, bodyFont(12, QFont::Medium), this);
    titles->addWidget(note_);
    row->addLayout(titles, 1);
    row->addSpacing(8);
    MivoraSwitchStyle style;
    // The title is already drawn beside the switch, so the switch hides its own label.
    style.hideLabel = true;
    switch_ = new MivoraSwitch(switchName, std::move(isOn), style, this);
    row->addWidget(switch_, 0, Qt::AlignVCenter);
}
