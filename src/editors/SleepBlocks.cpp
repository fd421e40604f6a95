#include "editors/SleepBlocks.h"

#include "design/Buttons.h"
#include "design/Fonts.h"
#include "design/PaintedButton.h"
#include "design/Switches.h"
#include "model/SleepSchedule.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QPainter>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <cmath>

namespace {
// Qt's pickers draw their own field; inside an input box only the text shows.
void makeBare(QAbstractSpinBox *edit)
{
    edit->setFrame(false);
    edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    edit->setPalette(palette);
    edit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// 24-hour locales get "HH:mm", the others "h:mm AP" (the pickers have no
// day-period field such as zh_TW's "B").
QString timeEditFormat(const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    const bool twelveHour = format.contains(QLatin1Char('h')) || format.contains(QLatin1Char('a')) ||
                            format.contains(QLatin1Char('A'));
    return twelveHour ? QStringLiteral("h:mm AP") : QStringLiteral("HH:mm");
}
}  // namespace

QColor SleepColors::warning() { return adaptiveColor(0xFF9F0A, 0xFF9500); }

// ---- ToneLabel --------------------------------------------------------------------

ToneLabel::ToneLabel(const QString &text, std::function<QColor()> color, const QFont &font, QWidget *parent)
    : QLabel(text, parent), color_(std::move(color))
{
    setTextFormat(Qt::PlainText);
    setFont(font);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

ToneLabel::ToneLabel(const QString &text, Tone tone, const QFont &font, QWidget *parent)
    : ToneLabel(text, [tone] { return adaptiveColor(tone); }, font, parent)
{
}

void ToneLabel::setColor(std::function<QColor()> color)
{
    color_ = std::move(color);
    update();
}

void ToneLabel::setElided(bool elided)
{
    elided_ = elided;
    setWordWrap(!elided);
    setSizePolicy(elided ? QSizePolicy::Ignored : QSizePolicy::Preferred, QSizePolicy::Preferred);
    updateGeometry();
    update();
}

void ToneLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(color_());
    const QRect r = contentsRect();
    if (elided_)
        p.drawText(r, int(alignment()) | Qt::TextSingleLine, fontMetrics().elidedText(text(), Qt::ElideRight, r.width()));
    else
        p.drawText(r, int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0), text());
}

// ---- SymbolView -------------------------------------------------------------------

SymbolView::SymbolView(Painter paint, qreal size, std::function<QColor()> color, QWidget *parent)
    : QWidget(parent), paint_(std::move(paint)), size_(size), color_(std::move(color))
{
    const int side = int(std::ceil(size));
    setFixedSize(side, side);
    setAccessibleName(QString());
    setFocusPolicy(Qt::NoFocus);
}

void SymbolView::setRotation(qreal degrees)
{
    rotation_ = degrees;
    update();
}

void SymbolView::setColor(std::function<QColor()> color)
{
    color_ = std::move(color);
    update();
}

void SymbolView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(QPointF(0, 0), QSizeF(size_, size_));
    p.translate(box.center());
    p.rotate(rotation_);
    p.translate(-box.center());
    paint_(p, box, color_());
}

// ---- SleepCard ----------------------------------------------------------------------

SleepCard::SleepCard(bool compact, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    panel_ = new MivoraPanel(compact ? 14 : 18, 22, SleepColors::surface, this);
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
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SleepInputBox::setBorder(Tone border, qreal lineWidth)
{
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
    p.drawPath(roundedPath(insetForStroke(r, lineWidth_), 12 - lineWidth_ / 2));
}

// ---- SleepTimePicker ------------------------------------------------------------------

SleepTimePicker::SleepTimePicker(const QString &label, Binding<QString> time, QWidget *parent)
    : QWidget(parent), time_(std::move(time)), edit_(new QTimeEdit(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit_);
    makeBare(edit_);
    edit_->setDisplayFormat(timeEditFormat(QLocale()));
    edit_->setAccessibleName(label);
    edit_->setWrapping(true);
    setFocusProxy(edit_);
    connect(edit_, &QTimeEdit::timeChanged, this, [this](QTime t) {
        if (t.isValid())
            time_.set(QString::asprintf("%02d:%02d", t.hour(), t.minute()));
    });
    time_.watch(this, [this] { sync(); });
    sync();
}

void SleepTimePicker::setTime(Binding<QString> time)
{
    time_ = std::move(time);
    sync();
}

void SleepTimePicker::sync()
{
    const int minutes = SleepSchedule::minutesOfDay(time_.get()).value_or(0);
    const QTime shown(minutes / 60, minutes % 60);
    if (edit_->time() == shown)
        return;
    const QSignalBlocker block(edit_);
    edit_->setTime(shown);
}

// ---- SleepDatePicker ------------------------------------------------------------------

SleepDatePicker::SleepDatePicker(const QString &label, Binding<QString> dayKey, std::function<QDate()> today,
                                 QWidget *parent)
    : QWidget(parent), dayKey_(std::move(dayKey)), today_(std::move(today)), edit_(new QDateEdit(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit_);
    makeBare(edit_);
    edit_->setCalendarPopup(true);
    edit_->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    setLabel(label);
    setFocusProxy(edit_);
    connect(edit_, &QDateEdit::dateChanged, this, [this](QDate d) {
        if (d.isValid())
            dayKey_.set(QString::asprintf("%04d-%02d-%02d", d.year(), d.month(), d.day()));
    });
    dayKey_.watch(this, [this] { sync(); });
    sync();
}

void SleepDatePicker::setLabel(const QString &label) { edit_->setAccessibleName(label); }

void SleepDatePicker::sync()
{
    const QDate shown = SleepSchedule::parseDay(dayKey_.get()).value_or(today_());
    if (edit_->date() == shown)
        return;
    const QSignalBlocker block(edit_);
    edit_->setDate(shown);
}

// ---- SleepPlainButton ------------------------------------------------------------------

SleepPlainButton::SleepPlainButton(QWidget *parent) : PaintedButton(parent), row_(new QHBoxLayout(this))
{
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(8);
}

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

QSize SleepPlainButton::sizeHint() const { return row_->sizeHint(); }

QSize SleepPlainButton::minimumSizeHint() const { return row_->minimumSize(); }

QPainterPath SleepPlainButton::hitShape() const { return roundedPath(QRectF(rect()), radius_); }

void SleepPlainButton::paintFace(QPainter &p)
{
    const QRectF r(rect());
    if (fill_)
        p.fillPath(roundedPath(r, radius_), fill_());
    if (outline_ && outlineWidth_ > 0) {
        p.setPen(QPen(outline_(), outlineWidth_));
        p.setBrush(Qt::NoBrush);
        p.drawPath(roundedPath(insetForStroke(r, outlineWidth_), std::max<qreal>(0, radius_ - outlineWidth_ / 2)));
    }
}

// ---- SleepSwitchRow ---------------------------------------------------------------------

SleepSwitchRow::SleepSwitchRow(SymbolView::Painter symbol, qreal symbolSize, Tone symbolTone, const QString &title,
                               const QString &switchName, Binding<bool> isOn, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    if (symbol) {
        auto *view = new SymbolView(std::move(symbol), symbolSize, [symbolTone] { return adaptiveColor(symbolTone); }, this);
        view->setFixedWidth(26);
        row->addWidget(view, 0, Qt::AlignVCenter);
    }
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(new ToneLabel(title, SleepColors::title, bodyFont(14, QFont::Bold), this));
    note_ = new ToneLabel(QString(), SleepColors::muted, bodyFont(12, QFont::Medium), this);
    titles->addWidget(note_);
    row->addLayout(titles, 1);
    row->addSpacing(8);
    MivoraSwitchStyle style;
    style.hideLabel = true;
    switch_ = new MivoraSwitch(switchName, std::move(isOn), style, this);
    row->addWidget(switch_, 0, Qt::AlignVCenter);
}
