/*
 * Builds the surfaces of a settings-like page: rounded panels, captions, titled sections, a
 * scrolling form and the frame of input fields. A form stacks sections, a section puts its header
 * above a panel, and rows go into that panel's content layout. Colours are looked up inside the
 * paint code, so a repaint is enough to follow a theme change. Input fields are not subclassed; an
 * event filter paints their frame before they draw themselves.
 */
#include "design/Containers.h"

#include "design/Accessibility.h"
#include "design/Buttons.h"
#include "design/Fonts.h"
#include "design/Mirroring.h"
#include "design/Switches.h"

#include <QAbstractSpinBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

MivoraPanel::MivoraPanel(qreal padding, qreal radius, std::function<QColor()> fill, QWidget *parent)
    : QWidget(parent), radius_(radius), fill_(std::move(fill)), content_(new QVBoxLayout)
{
    const int pad = int(std::round(padding));
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(pad, pad, pad, pad);
    frame->setSpacing(0);
    // Content at the top: extra height goes below it. A layout aligned to the
    // top itself would take its one-line height and cut rows that wrap.
    content_->setContentsMargins(0, 0, 0, 0);
    content_->setAlignment(Qt::AlignLeft);
    frame->addLayout(content_);
    frame->addStretch(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAttribute(Qt::WA_StaticContents);  // only the bottom corners depend on the height (resizeEvent)
}

// The tone is captured, not its colour, so the lambda picks dark or light again at each paint.
MivoraPanel::MivoraPanel(qreal padding, qreal radius, Tone fill, QWidget *parent)
    : MivoraPanel(padding, radius, [fill] { return adaptiveColor(fill); }, parent)
{
}

void MivoraPanel::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // A new width moves the right-hand corners over the full height, so the whole panel is
    // repainted. With static contents Qt would otherwise repaint only the newly exposed area.
    if (e->oldSize().width() != width()) {
        update();
        return;
    }
    // The rounded bottom moved: the band of its old and new corners.
    const int corner = int(std::ceil(radius_)) + 1;
    // With radius 22 the corner is 23. Growing from 100 to 140 repaints from 77 down for 40 + 23 =
    // 63 pixels, to the new bottom edge. Shrinking back gives the same band, which erases the
    // straight sides where the corners now belong.
    const int top = std::min(e->oldSize().height(), height()) - corner;
    update(QRect(0, top, width(), std::abs(height() - e->oldSize().height()) + corner));
}

void MivoraPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(roundedPath(QRectF(rect()), radius_), fill_());
}

MivoraSectionLabel::MivoraSectionLabel(const QString &text, QWidget *parent) : QWidget(parent), text_(text)
{
    // The accessible name keeps the text as written; the upper-case form is used only for
    // measuring and drawing.
    setAccessibleName(text);
    Accessibility::markHeading(this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QString MivoraSectionLabel::shownText() const { return text_.toUpper(); }

namespace {
constexpr int kCaptionFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
}

QFont MivoraSectionLabel::captionFont() const
{
    QFont font = bodyFont(12, QFont::Bold);
    setTracking(font, 0.9);
    return font;
}

QSize MivoraSectionLabel::sizeHint() const
{
    const QFontMetricsF fm(captionFont());
    return {int(std::ceil(lineWidth(fm, shownText()))), int(std::ceil(fm.height()))};
}

QSize MivoraSectionLabel::minimumSizeHint() const
{
    const QFontMetricsF fm(captionFont());
    // widestWordWidth has already rounded up, so the cast cuts nothing off.
    return {int(widestWordWidth(fm, shownText())), int(std::ceil(fm.height()))};
}

int MivoraSectionLabel::heightForWidth(int width) const
{
    const QFontMetricsF fm(captionFont());
    // The height of 10000 only leaves room for the wrapped lines; the width decides the breaks.
    // The flags are the ones paintEvent uses, so the measured and the drawn lines agree.
    return int(std::ceil(fm.boundingRect(QRectF(0, 0, width, 10000), kCaptionFlags, shownText()).height()));
}

void MivoraSectionLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const MirrorScope mirror(p, this);
    p.setFont(captionFont());
    p.setPen(DesignColors::sectionLabel());
    drawFaceText(p, QRectF(rect()), kCaptionFlags, shownText());
}

MivoraHeader::MivoraHeader(const QString &text, const QString &info, QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 2);
    row->setSpacing(2);
    label_ = new MivoraSectionLabel(text, this);
    row->addWidget(label_, 0, Qt::AlignVCenter);
    // Without an info text no button is made and infoButton() stays null, so callers have to check
    // it.
    if (!info.isEmpty()) {
        info_ = new InfoPopoverButton(text, info, 24, this);
        row->addWidget(info_, 0, Qt::AlignVCenter);
    }
    row->addStretch(1);
}

MivoraSection::MivoraSection(QWidget *header, QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *headerBox = new QHBoxLayout;
    headerBox->setContentsMargins(6, 0, 0, 0);
    header->setParent(this);
    headerBox->addWidget(header);
    headerBox->addStretch(1);
    column->addLayout(headerBox);
    panel_ = new MivoraPanel(18, 22, Tones::surface, this);
    panel_->contentLayout()->setSpacing(14);
    column->addWidget(panel_);
}

void MivoraSection::addRow(QWidget *row) { panel_->contentLayout()->addWidget(row); }

// page_ must be initialised before column_, which is installed on it; the declaration order in the
// class ensures that. The page starts without a parent and passes to the scroll area in setWidget.
MivoraForm::MivoraForm(QWidget *parent) : QScrollArea(parent), page_(new QWidget), column_(new QVBoxLayout(page_))
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The page is no Tab stop: its controls are, and each scrolls into view
    // as it takes the focus.
    setFocusPolicy(Qt::NoFocus);
    column_->setContentsMargins(28, 10, 28, 28);
    column_->setSpacing(20);
    column_->addStretch(1);
    page_->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setWidget(page_);
}

// The last layout item is the stretch from the constructor, and sections go in just before it.
// With two sections the count is 3, so the next one is inserted at index 2 and the stretch keeps
// them all pushed to the top.
void MivoraForm::addSection(QWidget *section) { column_->insertWidget(column_->count() - 1, section); }

// The modifier is a child of the field, so it is destroyed with it and field_ needs no null check.
MivoraInputModifier::MivoraInputModifier(QWidget *field, bool onSurface)
    : QObject(field), field_(field), onSurface_(onSurface)
{
    field->setMinimumHeight(36);
    field->setAttribute(Qt::WA_MacShowFocusRect, false);
    clearBase(field);
    field->installEventFilter(this);
}

// The field's own base stays clear; the rounded shape is painted below the text.
void MivoraInputModifier::clearBase(QWidget *widget)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    widget->setPalette(pal);
}

MivoraInputModifier *MivoraInputModifier::apply(QLineEdit *field, bool onSurface)
{
    if (!field)
        return nullptr;
    field->setFrame(false);
    field->setTextMargins(12, 6, 12, 6);
    return new MivoraInputModifier(field, onSurface);
}

MivoraInputModifier *MivoraInputModifier::apply(QAbstractSpinBox *picker, bool onSurface)
{
    if (!picker)
        return nullptr;
    picker->setFrame(false);
    picker->setButtonSymbols(QAbstractSpinBox::NoButtons);
    auto *modifier = new MivoraInputModifier(picker, onSurface);
    // The inner editor would cover the painted shape with its own base, so it is cleared too.
    // Filtering it as well brings its focus and palette changes here.
    if (auto *edit = picker->findChild<QLineEdit *>()) {
        edit->setTextMargins(12, 0, 12, 0);
        modifier->clearBase(edit);
        edit->installEventFilter(modifier);
    }
    return modifier;
}

bool MivoraInputModifier::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        field_->update();
    } else if (event->type() == QEvent::PaletteChange) {
        // clearBase sets a palette and so raises another PaletteChange. The comparison ends that
        // round, since the base is transparent by then.
        if (widget->palette().color(QPalette::Base) != Qt::transparent)
            clearBase(widget);
    } else if (event->type() == QEvent::Paint && watched == field_) {
        // The filter runs before the field's own paint handler. Returning false below lets that
        // handler go on and draw the text over this shape.
        QPainter p(field_);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(field_->rect());
        p.fillPath(roundedPath(r, 12), adaptiveColor(onSurface_ ? Tones::border : Tones::surface));
        const bool focused = field_->hasFocus();
        const qreal width = focused ? 2 : 1;
        p.setPen(QPen(adaptiveColor(focused ? Tones::accentText : Tones::border), width));
        p.setBrush(Qt::NoBrush);
        // The radius shrinks by half the stroke, to 11.5 for the 1 px border and 11 for the 2 px
        // ring, because the line runs inside the filled shape.
        p.drawPath(roundedPath(insetForStroke(r, width), 12 - width / 2));
    }
    return false;
}
