#include "design/Pickers.h"

#include "design/Containers.h"
#include "design/Fonts.h"
#include "design/Symbols.h"
#include "model/DateText.h"

#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <algorithm>

namespace {
void setUp(QDateTimeEdit *picker, const QLocale &locale, const QString &format, bool onSurface)
{
    picker->setLocale(locale);
    picker->setDisplayFormat(format);
    picker->setFont(bodyFont(14, QFont::Medium));
    picker->setTimeSpec(Qt::LocalTime);
    MivoraInputModifier::apply(picker, onSurface);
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
    setUp(this, locale, pickerDateFormat(locale), onSurface);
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
    const QRectF arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    const qreal side = 10;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(isEnabled() ? 1 : 0.5);
    Symbols::paint(p, QStringLiteral("chevron.down"),
                   QRectF(arrow.center() - QPointF(side / 2, side / 2), QSizeF(side, side)),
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
