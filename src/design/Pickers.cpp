#include "design/Pickers.h"

#include "design/Containers.h"
#include "design/Fonts.h"
#include "design/Symbols.h"
#include "model/DateText.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <algorithm>
#include <functional>

namespace {
void setUp(QDateTimeEdit *picker, const QLocale &locale, const QString &format, bool onSurface)
{
    // Right to left, Qt writes the sections backwards ("mm:h AP" for
    // "h:mm AP") for a field it expects to run left to right, but the field
    // runs right to left and Arabic-Indic digits keep their order in it, so
    // the minutes showed before the hour. The picker keeps the format's own
    // order (and Tab follows it); only its field runs the reading way.
    const Qt::LayoutDirection reading = picker->layoutDirection();
    picker->setLayoutDirection(Qt::LeftToRight);
    if (auto *edit = picker->findChild<QLineEdit *>())
        edit->setLayoutDirection(reading);
    picker->setLocale(locale);
    picker->setDisplayFormat(format);
    picker->setFont(bodyFont(14, QFont::Medium));
    picker->setTimeSpec(Qt::LocalTime);
    MivoraInputModifier::apply(picker, onSurface);
}

// Typing over a section replaces it, as in any desktop time or date field.
// Qt inserts at the cursor instead and refuses the key when the section is
// already full (a click leaves the cursor inside "10" with nothing
// selected) or steps to the next section without typing, so a refused
// letter or digit is typed again over the whole section it was meant for. A section half typed ("1" of "15") takes the next digit as usual.
void typeOverSection(QDateTimeEdit *picker, QKeyEvent *e, const std::function<void(QKeyEvent *)> &base)
{
    QLineEdit *edit = picker->findChild<QLineEdit *>();
    const QString typed = e->text();
    const bool plain = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!edit || !plain || typed.size() != 1 || !typed.front().isLetterOrNumber()) {
        base(e);
        return;
    }
    const QString before = edit->text();
    const QDateTimeEdit::Section section = picker->currentSection();
    const bool replacing = edit->hasSelectedText();
    base(e);
    // Taken, or typed over a selection as asked: done. Otherwise Qt refused
    // the key or only stepped to the next section.
    if (edit->text() != before || replacing)
        return;
    picker->setSelectedSection(section);
    QKeyEvent again(e->type(), e->key(), e->modifiers(), e->text(), e->isAutoRepeat(), e->count());
    base(&again);
}

// Qt's hint leaves out the input look's text margins (12 px each side) and,
// for a date, counts the pop-up arrow inside the text's room.
QSize withInputLook(const QAbstractSpinBox *picker, QSize hint, int extra)
{
    if (!picker->findChild<MivoraInputModifier *>(QString(), Qt::FindDirectChildrenOnly))
        return hint;
    return {hint.width() + 24 + extra, std::max(hint.height(), 36)};
}
}  // namespace

QString pickerDateFormat(const QLocale &locale)
{
    QString format = DateText::shortDateFormat(locale);
    // Two-digit years would put the date in another century when edited.
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)yy(?!y)"));
    format.replace(shortYear, QStringLiteral("yyyy"));
    return format;
}

MivoraTimePicker::MivoraTimePicker(const QLocale &locale, bool onSurface, QWidget *parent) : QTimeEdit(parent)
{
    setUp(this, locale, DateText::shortTimeFormat(locale), onSurface);
}

void MivoraTimePicker::keyPressEvent(QKeyEvent *e)
{
    typeOverSection(this, e, [this](QKeyEvent *key) { QTimeEdit::keyPressEvent(key); });
}

void MivoraDatePicker::keyPressEvent(QKeyEvent *e)
{
    typeOverSection(this, e, [this](QKeyEvent *key) { QDateEdit::keyPressEvent(key); });
}

QSize MivoraTimePicker::sizeHint() const { return withInputLook(this, QTimeEdit::sizeHint(), 0); }
QSize MivoraDatePicker::sizeHint() const { return withInputLook(this, QDateEdit::sizeHint(), 32); }

void MivoraTimePicker::setTimeQuietly(QTime time)
{
    const QSignalBlocker blocker(this);
    setTime(time);
}

MivoraDatePicker::MivoraDatePicker(const QLocale &locale, bool onSurface, QWidget *parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    rightToLeft_ = isRightToLeft();
    setUp(this, locale, pickerDateFormat(locale), onSurface);
    // The pop-up is the picker's child and would take its left to right.
    if (rightToLeft_)
        calendarWidget()->setLayoutDirection(Qt::RightToLeft);
}

// The picker itself runs left to right (see setUp): mirror where Qt put the
// field and where a press lands, so the arrow stays at the reading end.
void MivoraDatePicker::resizeEvent(QResizeEvent *e)
{
    QDateEdit::resizeEvent(e);
    if (QLineEdit *edit = lineEdit(); rightToLeft_ && edit)
        edit->setGeometry(QStyle::visualRect(Qt::RightToLeft, rect(), edit->geometry()));
}

void MivoraDatePicker::mousePressEvent(QMouseEvent *e)
{
    if (!rightToLeft_) {
        QDateEdit::mousePressEvent(e);
        return;
    }
    const QPointF mirrored(width() - e->position().x(), e->position().y());
    QMouseEvent press(e->type(), mirrored, e->scenePosition(), e->globalPosition(), e->button(), e->buttons(),
                      e->modifiers(), e->pointingDevice());
    QDateEdit::mousePressEvent(&press);
    e->setAccepted(press.isAccepted());
}

void MivoraDatePicker::paintEvent(QPaintEvent *e)
{
    if (!calendarPopup()) {
        QDateEdit::paintEvent(e);
        return;
    }
    // The input look (or the box around the field) draws the field; the
    // style's pop-up button would sit on it as a grey arrow of another look,
    // so a chevron marks the pop-up instead.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.frame = false;
    option.subControls = QStyle::SC_ComboBoxArrow;
    QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    if (rightToLeft_)
        arrow = QStyle::visualRect(Qt::RightToLeft, rect(), arrow);
    const qreal side = 10;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(isEnabled() ? 1 : 0.5);
    Symbols::paint(p, QStringLiteral("chevron.down"),
                   QRectF(QRectF(arrow).center() - QPointF(side / 2, side / 2), QSizeF(side, side)),
                   adaptiveColor(Tones::secondaryText));
}

void MivoraDatePicker::setDateQuietly(QDate date)
{
    const QSignalBlocker blocker(this);
    setDate(date);
}

void removeInputLook(QAbstractSpinBox *picker)
{
    delete picker->findChild<MivoraInputModifier *>(QString(), Qt::FindDirectChildrenOnly);
    if (auto *edit = picker->findChild<QLineEdit *>())
        edit->setTextMargins(0, 0, 0, 0);
    picker->setMinimumHeight(0);
    picker->updateGeometry();
}
