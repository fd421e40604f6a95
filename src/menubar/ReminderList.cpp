/*
 * Shows the reminders after the next one as rows on a rounded card and turns clicks on them into
 * requests. Data takes one path, updateRows(): it reads the store, picks the reminders to show,
 * has RevealRows place a row for each id, then fills the rows through setTexts(). Clicks run the
 * other way, from a row's buttons through its signals to the owner's callback, or to the list or
 * store itself when no callback is set. A delete does not refresh the rows here, so updateRows()
 * or setShowAll() has to be called afterwards.
 */
#include "menubar/ReminderList.h"

#include "design/Buttons.h"
#include "design/Colors.h"
#include "design/Fonts.h"
#include "design/Mirroring.h"
#include "design/SymbolButtons.h"
#include "design/Transition.h"
#include "model/DateText.h"
#include "menubar/MeetingTexts.h"
#include "menubar/ReminderTexts.h"
#include "menubar/SeeMoreButton.h"
#include "model/SettingsStore.h"
#include "model/Text.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace {
constexpr qreal kRadius = 20;
constexpr qreal kTextGap = 3;
constexpr qreal kColumnGap = 8;

// Shared by sizeHint() and paintFace(), so the height asked for is that of the fonts drawn.
QFont timeFont() { return displayFont(14, QFont::Bold); }
QFont titleFont() { return bodyFont(14, QFont::DemiBold); }
QFont captionFont() { return bodyFont(11, QFont::DemiBold); }

}  // namespace

// The row's time, title and caption, drawn as one button.
class RowLabel final : public PaintedButton {
public:
    explicit RowLabel(QWidget *parent) : PaintedButton(parent)
    {
        // The fixed vertical policy makes the hint's height binding, while the width stretches
        // past the hint's 200.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setToolTip(Mivora::tr("Edit this reminder in Settings"));
    }
    // Plain fields: writing them neither repaints nor lays out again, which
    // ReminderRow::setTexts() does for the three texts.
    QString time, title, caption;
    QLocale locale;

    QSize sizeHint() const override
    {
        // Title and caption stack, and the time stands beside them, so the taller side wins. With
        // heights of 17 for the title, 13 for the caption and 18 for the time, the row needs 17 +
        // 3 + 13 = 33, or 18 without a caption.
        qreal h = QFontMetricsF(titleFont()).height();
        if (!caption.isEmpty())
            h += kTextGap + QFontMetricsF(captionFont()).height();
        h = std::max(h, QFontMetricsF(timeFont()).height());
        return {200, int(std::ceil(h))};
    }

protected:
    void paintFace(QPainter &p) override
    {
        const QRectF r(rect());
        // Measured from the locale and font, not from this row's time, so the titles of rows with
        // the same locale start at the same x.
        const qreal column = MeetingTexts::timeColumnWidth(locale, timeFont());
        const QFontMetricsF timeMetrics(timeFont());
        p.setFont(timeFont());
        p.setPen(adaptiveColor(Tones::accentText));
        drawFaceText(p, QRectF(r.left(), r.top(), column, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     timeMetrics.elidedText(time, Qt::ElideRight, column));

        const QRectF text = r.adjusted(column + kColumnGap, 0, 0, 0);
        const QFontMetricsF tm(titleFont()), cm(captionFont());
        // Centres title and caption as one block. In a height of 40, with 17 and 13 for the two
        // lines, the block is 33, the title starts at 3.5 and the caption at 23.5. Without a
        // caption the title is centred alone.
        const qreal block = tm.height() + (caption.isEmpty() ? 0 : kTextGap + cm.height());
        qreal y = text.top() + (text.height() - block) / 2;
        p.setFont(titleFont());
        p.setPen(adaptiveColor(Tones::primaryText));
        drawFaceText(p, QRectF(text.left(), y, text.width(), tm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     tm.elidedText(title, Qt::ElideRight, text.width()));
        if (caption.isEmpty())
            return;
        y += tm.height() + kTextGap;
        p.setFont(captionFont());
        p.setPen(adaptiveColor(Tones::secondaryText));
        drawFaceText(p, QRectF(text.left(), y, text.width(), cm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     cm.elidedText(caption, Qt::ElideRight, text.width()));
    }
};

SymbolCircleButton *makeRemoveReminderButton(QWidget *parent)
{
    SymbolCircleButton::Look look;
    look.symbol = QStringLiteral("xmark");
    look.symbolSize = 10;
    look.circle = 26;
    look.frame = 32;
    look.fill = Tones::border;
    look.hoverFill = Tones::stoneFill;
    look.hoverOpacity = 0.35;
    auto *button = new SymbolCircleButton(look, parent);
    // The button shows a symbol and no words, so assistive tools need a name from here.
    button->setAccessibleName(Mivora::tr("Delete reminder"));
    button->setToolTip(Mivora::tr("Delete this reminder."));
    return button;
}

// Keeps just the id of the reminder; the label stays empty until setTexts() is called.
ReminderRow::ReminderRow(const Reminder &reminder, QWidget *parent) : QWidget(parent), id_(reminder.id)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 8, 14, 8);
    row->setSpacing(6);
    label_ = new RowLabel(this);
    remove_ = makeRemoveReminderButton(this);
    row->addWidget(label_, 1);
    row->addWidget(remove_, 0, Qt::AlignVCenter);
    connect(label_, &QAbstractButton::clicked, this, &ReminderRow::openRequested);
    connect(remove_, &QAbstractButton::clicked, this, [this] { Q_EMIT removeRequested(id_); });
}

// Called for each shown row on every updateRows(), so it returns early when nothing changed.
void ReminderRow::setTexts(const QString &time, const QString &title, const QString &caption)
{
    if (label_->time == time && label_->title == title && label_->caption == caption)
        return;
    // Read before the fields are overwritten, as the test below needs the old state.
    const bool captionShown = !label_->caption.isEmpty();
    label_->time = time;
    label_->title = title;
    label_->caption = caption;
    // The texts are painted rather than held by child labels, so the accessible name has to carry
    // them all.
    label_->setAccessibleName(caption.isEmpty() ? time + QStringLiteral(", ") + title
                                                : time + QStringLiteral(", ") + title + QStringLiteral(", ") + caption);
    // The label's height depends on whether there is a caption, not on its words: going from none
    // to some needs a new layout, a change of wording just the repaint below.
    if (captionShown != !caption.isEmpty())
        label_->updateGeometry();
    label_->update();
}

QAbstractButton *ReminderRow::labelButton() const { return label_; }
QString ReminderRow::timeText() const { return label_->time; }
QString ReminderRow::titleText() const { return label_->title; }
QString ReminderRow::captionText() const { return label_->caption; }

// RevealRows is handed column_, so column_ must stay declared before rows_ in the class.
ReminderList::ReminderList(SettingsStore &store, QWidget *parent)
    : QWidget(parent), store_(store), column_(new QVBoxLayout(this)), rows_(std::make_unique<RevealRows>(column_))
{
    column_->setContentsMargins(0, 4, 0, 4);
    column_->setSpacing(0);
    seeMore_ = new SeeMoreButton(this);
    column_->addWidget(new Reveal(seeMore_, 0, this));
    // With a handler set, showAll_ keeps its value until the owner calls setShowAll(). The handler
    // is looked up at click time, so it can be assigned after construction.
    connect(seeMore_, &QAbstractButton::clicked, this, [this] {
        if (onShowAllChanged)
            onShowAllChanged(!showAll_);
        else
            setShowAll(!showAll_);
    });
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Fills the list at once, so hasRows() is valid as soon as the object exists.
    updateRows();
}

// Does not return early on an equal value: the owner also calls this to refresh the rows after the
// store changed.
void ReminderList::setShowAll(bool showAll)
{
    showAll_ = showAll;
    updateRows();
}

// Defined here because the header only forward-declares RevealRows, and unique_ptr needs the
// complete type to delete it.
ReminderList::~ReminderList() = default;

ReminderRow *ReminderList::makeRow(const Reminder &reminder)
{
    auto *row = new ReminderRow(reminder, this);
    connect(row, &ReminderRow::openRequested, this, &ReminderList::openSettingsRequested);
    // The list learns of the deletion from its owner's next update, so the
    // row is never deleted inside its own click.
    connect(row, &ReminderRow::removeRequested, this, [this](const QUuid &id) {
        if (onDeleteRequested)
            onDeleteRequested(id);
        else
            store_.deleteReminder(id);
    });
    return row;
}

// Rows are keyed by reminder id, so a changed title, time or position refills the same row instead
// of making a new one.
void ReminderList::updateRows()
{
    const Clock &clock = store_.clock();
    const QList<Reminder> others = otherReminders(store_.reminders());
    const QList<Reminder> shown = shownOtherReminders(others, showAll_);
    QStringList keys;
    for (const Reminder &r : shown)
        keys.append(r.id.toString());
    // Rows of reminders gone leave, and are deleted after (never inside their own click).
    rows_->place(keys, [&](const QString &key) { return makeRow(shown[keys.indexOf(key)]); });
    // The count the collapsed list holds back: with five others it is 5 - 2 = 3, and 0 once
    // expanded.
    rows_->setRowsToCome(int(others.size() - shown.size()));
    for (const Reminder &r : shown) {
        // The cast relies on makeRow() being the source of the rows, and the lookup on place()
        // having just been given the same keys.
        auto *row = static_cast<ReminderRow *>(rows_->row(r.id.toString()));
        static_cast<RowLabel *>(row->labelButton())->locale = clock.locale();
        row->setTexts(reminderRowTime(r, clock), r.title, reminderRowCaption(r, clock));
    }
    seeMore_->setText(showAll_ ? Mivora::tr("See less") : Mivora::tr("See more"));
    seeMore_->setAccessibleName(seeMore_->text());
    // Tests all the others, not the rows shown, so the button stays as "See less" while expanded
    // and goes when two or fewer are left.
    setPresent(seeMore_, showsSeeMore(others));
    hasRows_ = !shown.isEmpty();
    update();
}

QList<ReminderRow *> ReminderList::rows() const
{
    QList<ReminderRow *> out;
    for (QWidget *row : rows_->rows())
        out.append(static_cast<ReminderRow *>(row));
    return out;
}

void ReminderList::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Day words ("Tomorrow") may have changed while the popover was closed.
    updateRows();
}

void ReminderList::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(roundedPath(QRectF(rect()), kRadius), adaptiveColor(Tones::surface));
}
