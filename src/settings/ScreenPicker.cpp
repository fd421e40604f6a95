/*
 * Shows one checkbox tile per connected screen plus one for the whole set, and keeps them in step
 * with a stored choice held in two bindings. A click goes through the pure functions in
 * ScreenChoices, which turn the current choice and the connected numbers into the next choice;
 * that is written to both bindings, and the boxes are then set from them again. The boxes and
 * icons hold no choice of their own. Screen changes arrive through the source's signal and rebuild
 * the tiles only if the list differs.
 */
#include "settings/ScreenPicker.h"

#include "design/Accessibility.h"
#include "design/Colors.h"
#include "design/Fonts.h"
#include "design/Mirroring.h"
#include "design/Symbols.h"
#include "design/LineLabel.h"
#include "model/Text.h"
#include "platform/DisplayNumber.h"
#include "settings/SettingsControls.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include <QSet>

SystemScreenList::SystemScreenList(QObject *parent) : ScreenListSource(parent)
{
    auto *app = qGuiApp;
    connect(app, &QGuiApplication::screenAdded, this, &ScreenListSource::screensChanged);
    connect(app, &QGuiApplication::screenRemoved, this, &ScreenListSource::screensChanged);
    // The primary screen leads the list, so a new primary changes the order even when no screen
    // comes or goes.
    connect(app, &QGuiApplication::primaryScreenChanged, this, &ScreenListSource::screensChanged);
}

QList<ScreenSnapshot> SystemScreenList::screens() const
{
    QList<ScreenSnapshot> list;
    const QScreen *primary = QGuiApplication::primaryScreen();
    // Qt returns null here when no screen is connected.
    if (primary)
        list.append({qint64(displayNumber(primary)), primary->name()});
    for (const QScreen *s : QGuiApplication::screens())
        if (s != primary)
            list.append({qint64(displayNumber(s)), s->name()});
    return list;
}

SystemScreenList &SystemScreenList::shared()
{
    // Created on the first call and owned by the application object, which must therefore already
    // exist.
    static SystemScreenList *list = new SystemScreenList(qGuiApp);
    return *list;
}

namespace ScreenChoices {

// With 1, 2 and 3 connected and all chosen, unticking 2 gives {1, 3}; ticking 2 again gives {1, 3,
// 2}, which becomes "all screens" with an empty list.
ScreenChoice toggle(const ScreenChoice &current, const QList<qint64> &connected, qint64 id, bool on)
{
    QList<qint64> ids;
    // The stored list is empty in this mode, so it is spelled out before one number can be taken
    // away.
    if (current.allScreens) {
        ids = connected;
    } else {
        for (const qint64 n : current.ids)
            if (connected.contains(n))
                ids.append(n);
    }
    if (on) {
        if (!ids.contains(id))
            ids.append(id);
    } else {
        ids.removeAll(id);
    }
    // Compared as sets because ids follow the order of ticking, not the order of the screens.
    const QSet<qint64> chosen(ids.cbegin(), ids.cend());
    const QSet<qint64> all(connected.cbegin(), connected.cend());
    if (ids.isEmpty() || chosen == all)
        return {true, {}};
    return {false, ids};
}

ScreenChoice setAll(bool on, const QList<qint64> &connected)
{
    if (on)
        return {true, {}};
    // The first connected number is kept because toggle reads an empty selection as all screens.
    return {false, connected.isEmpty() ? QList<qint64>{} : QList<qint64>{connected.first()}};
}

bool isChecked(const ScreenChoice &choice, qint64 id) { return choice.allScreens || choice.ids.contains(id); }

}  // namespace ScreenChoices

namespace {

// A screen's box: Return ticks it as Space does, like every other control.
class ScreenCheckBox final : public QCheckBox {
public:
    // Our interface toggles as a click does; installed before the name makes one.
    explicit ScreenCheckBox(QWidget *parent) : QCheckBox(parent) { Accessibility::install(); }

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        // A held key toggles once, since repeats go to the base class. click() emits clicked, so
        // the choice is written as with the mouse.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
            click();
            return;
        }
        QCheckBox::keyPressEvent(e);
    }
};

// The monitor (or two overlapping frames for "All screens") with its number.
class ScreenIcon final : public QWidget {
public:
    // A badge below 1 means no number. isOn is asked at each paint, so a changed choice shows only
    // after an update().
    ScreenIcon(int badge, std::function<bool()> isOn, QWidget *parent)
        : QWidget(parent), badge_(badge), isOn_(std::move(isOn))
    {
        setFixedSize(58, 46);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool on = isOn_();
        const QRectF box(6, 0, 46, 46);
        Symbols::paint(p, badge_ > 0 ? QStringLiteral("display") : QStringLiteral("rectangle.on.rectangle"), box,
                       adaptiveColor(on ? Tones::accentText : Tones::border));
        if (badge_ < 1)
            return;
        // Centred on x = 29, half the width of 58, and 4 above the middle of the box: it spans 18
        // to 40 across and 8 to 30 down.
        const QRectF circle(29 - 11, box.center().y() - 11 - 4, 22, 22);
        if (on) {
            p.setPen(Qt::NoPen);
            p.setBrush(adaptiveColor(Tones::lavenderFill));
            p.drawEllipse(circle);
        }
        p.setFont(displayFont(14, QFont::ExtraBold));
        p.setPen(adaptiveColor(on ? Tones::onThemeFill : Tones::secondaryText));
        drawFaceText(p, circle, Qt::AlignCenter, QString::number(badge_));
    }

private:
    int badge_;
    std::function<bool()> isOn_;
};

}  // namespace

// The source is kept by reference and must outlive this widget. The row has to exist before
// reloadScreens(), which fills it.
ScreenPickerSection::ScreenPickerSection(Binding<bool> allScreens, Binding<QList<qint64>> selectedIDs,
                                         ScreenListSource &source, QWidget *parent)
    : QWidget(parent), allScreens_(std::move(allScreens)), selectedIDs_(std::move(selectedIDs)), source_(source)
{
    row_ = new QHBoxLayout(this);
    row_->setSpacing(20);
    connect(&source_, &ScreenListSource::screensChanged, this, &ScreenPickerSection::reloadScreens);
    allScreens_.watch(this, [this] { updateChecks(); });
    selectedIDs_.watch(this, [this] { updateChecks(); });
    reloadScreens();
}

QList<qint64> ScreenPickerSection::connectedIDs() const
{
    QList<qint64> ids;
    for (const ScreenSnapshot &s : screens_)
        ids.append(s.number);
    return ids;
}

ScreenChoice ScreenPickerSection::choice() const { return {allScreens_.get(), selectedIDs_.get()}; }

void ScreenPickerSection::write(const ScreenChoice &choice)
{
    allScreens_.set(choice.allScreens);
    selectedIDs_.set(choice.ids);
    // The click has flipped only its own box, but others may change too: unticking the last chosen
    // screen ticks them all.
    updateChecks();
}

void ScreenPickerSection::toggleScreen(qint64 id, bool on)
{
    write(ScreenChoices::toggle(choice(), connectedIDs(), id, on));
}

void ScreenPickerSection::setAllScreens(bool on) { write(ScreenChoices::setAll(on, connectedIDs())); }

void ScreenPickerSection::reloadScreens()
{
    const QList<ScreenSnapshot> now = source_.screens();
    // Names and order count in the comparison as well as numbers. Without tiles the rebuild always
    // runs, so the first load sets the margins even for an empty list.
    if (now == screens_ && !items_.isEmpty())
        return;
    screens_ = now;
    rebuildItems();
}

void ScreenPickerSection::rebuildItems()
{
    for (QWidget *item : std::as_const(items_)) {
        // Hidden at once, because deleteLater() leaves the widget alive until control returns to
        // the event loop.
        item->hide();
        item->deleteLater();
    }
    items_.clear();
    boxes_.clear();
    while (row_->count() > 0)
        delete row_->takeAt(0);
    // Fewer than two screens: nothing at all, not even the margins.
    const bool shown = screens_.size() >= 2;
    row_->setContentsMargins(0, shown ? 4 : 0, 0, shown ? 4 : 0);
    if (!shown)
        return;
    const auto addItem = [this](int badge, const QString &label, std::function<bool()> isOn,
                                std::function<void(bool)> onToggle) {
        auto *item = new QWidget(this);
        auto *column = new QVBoxLayout(item);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(6);
        column->addWidget(new ScreenIcon(badge, isOn, item), 0, Qt::AlignHCenter);
        auto *box = new ScreenCheckBox(item);
        box->setAccessibleName(label);
        column->addWidget(box, 0, Qt::AlignHCenter);
        column->addWidget(new LineLabel(label, bodyFont(12, QFont::Medium), Tones::secondaryText, item), 0,
                          Qt::AlignHCenter);
        // clicked fires for user clicks and click(), not for setChecked(), so updateChecks() can
        // set boxes without writing the choice again.
        connect(box, &QCheckBox::clicked, this, std::move(onToggle));
        row_->addWidget(item);
        items_.append(item);
        boxes_.append(box);
    };
    for (int i = 0; i < screens_.size(); ++i) {
        const qint64 id = screens_[i].number;
        // The tile shows its position, while the lambdas capture the display number that is
        // stored; the two may differ.
        addItem(i + 1, formatText(Mivora::tr("Screen %lld"), qint64(i + 1)),
                [this, id] { return ScreenChoices::isChecked(choice(), id); },
                [this, id](bool on) { toggleScreen(id, on); });
    }
    // Must be added after the screens: updateChecks() takes the box past the last screen as this
    // one.
    addItem(0, Mivora::tr("All screens"), [this] { return allScreens_.get(); },
            [this](bool on) { setAllScreens(on); });
    row_->addStretch(1);
    updateChecks();
}

void ScreenPickerSection::updateChecks()
{
    for (int i = 0; i < boxes_.size(); ++i) {
        // With two screens, boxes 0 and 1 match screens_ and box 2 falls through to the
        // all-screens flag.
        const bool on = i < screens_.size() ? ScreenChoices::isChecked(choice(), screens_[i].number) : allScreens_.get();
        boxes_[i]->setChecked(on);
        items_[i]->update();  // the icon inside follows its box
    }
}
