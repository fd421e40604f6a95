/*
 * Shows the stored calendar feeds as rows that can be renamed or removed, and a status block with
 * fetch progress, errors and the meeting count. The settings store holds the addresses and names:
 * a row writes its edits there, and the list follows the store's change signal to bring its rows
 * into line. Rows are keyed by SettingsStore::calendarKey(), so a feed that stays in the list
 * keeps its widget, even in the middle of a rename. The status block reads the calendar service
 * afresh at each of its signals and remembers only the error text seen at the last connection.
 */
#include "settings/CalendarList.h"

#include "calendar/CalendarService.h"
#include "design/ActivityIndicator.h"
#include "design/Buttons.h"
#include "design/Containers.h"
#include "design/Fonts.h"
#include "design/LineLabel.h"
#include "design/Symbols.h"
#include "model/SettingsStore.h"
#include "model/Text.h"
#include "settings/CalendarProviders.h"
#include "settings/SettingsControls.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// Sage in the dark theme; in the light one the pale sage fill is unreadable on white.
constexpr Tone kSuccess{0x9FCFB8, 0x2E7D5B};
}  // namespace

CalendarRow::CalendarRow(const QUrl &url, const SettingsContext &context, QWidget *parent)
    : QWidget(parent), url_(url), context_(context)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    // Starts empty; updateName() fills it at the end of the constructor. The host beside it is set
    // once, because url_ does not change during the row's life.
    name_ = new ElidedLabel(QString(), Tones::primaryText, bodyFont(14, QFont::DemiBold), Qt::ElideRight, this);
    // The secondary text at 70 % over the panel, as one opaque pair.
    dash_ = new LineLabel(Mivora::tr("—"), bodyFont(14, QFont::Normal), Tone{0x7F7F8E, 0x8F909B}, this);
    host_ = new ElidedLabel(feedHostText(url), Tones::secondaryText, bodyFont(14, QFont::DemiBold), Qt::ElideMiddle, this);
    rename_ = new SymbolButton(namedSymbol(QStringLiteral("pencil")), Tones::accentText, 11, Mivora::tr("Rename this calendar"), this);
    field_ = new QLineEdit(this);
    field_->setPlaceholderText(Mivora::tr("Calendar name"));
    field_->setAccessibleName(Mivora::tr("Calendar name"));
    field_->setFont(bodyFont(14, QFont::DemiBold));
    field_->setMaximumWidth(220);
    MivoraInputModifier::apply(field_, true);
    save_ = new IndigoButton(Mivora::tr("Save"), IndigoButtonKind::primary, this);
    save_->setCompact(true);
    remove_ = new IndigoButton(Mivora::tr("Remove"), IndigoButtonKind::destructive, this);
    remove_->setCompact(true);

    // Long names and hosts shrink (elided) rather than widen the window.
    name_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    host_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    row->addWidget(name_);
    row->addWidget(dash_);
    row->addWidget(host_);
    row->addWidget(rename_);
    row->addWidget(field_, 1);
    row->addWidget(save_);
    row->addStretch(1);
    row->addWidget(remove_);

    connect(rename_, &QAbstractButton::clicked, this, &CalendarRow::startRename);
    connect(field_, &QLineEdit::returnPressed, this, &CalendarRow::commitRename);
    connect(save_, &QAbstractButton::clicked, this, &CalendarRow::commitRename);
    connect(remove_, &QAbstractButton::clicked, this, &CalendarRow::remove);
    updateName();
    // Last, because it shows or hides the children made above. No child has the focus yet, so
    // building a row does not move the keyboard focus.
    setEditing(false);
}

QString CalendarRow::shownName() const
{
    return context_.settings->calendarName(url_).value_or(providerName(url_));
}

void CalendarRow::updateName()
{
    name_->setText(shownName());
    // The Remove buttons of all rows read the same, so the description tells a screen reader which
    // calendar this one belongs to.
    remove_->setAccessibleDescription(shownName());
}

void CalendarRow::startRename()
{
    field_->setText(shownName());
    // The field must be visible before it is given the focus, since a hidden widget cannot take
    // the keyboard at once.
    setEditing(true);
    field_->setFocus();
    field_->selectAll();
}

void CalendarRow::commitRename()
{
    const QString name = field_->text().trimmed();
    // "  Work " is stored as "Work"; a draft of spaces only becomes nullopt, after which
    // shownName() falls back to the name guessed from the host.
    context_.settings->setCalendarName(name.isEmpty() ? std::nullopt : std::optional<QString>(name), url_);
    setEditing(false);
    // Reads the name back from the store, so the label is right without waiting for the list's own
    // update.
    updateName();
}

void CalendarRow::cancelRename()
{
    setEditing(false);
    updateName();
}

void CalendarRow::keyPressEvent(QKeyEvent *e)
{
    // QLineEdit leaves Esc unhandled, so it travels from the field up to this row. Accepting it
    // here keeps the same key press from also reaching the widgets around the list; when no rename
    // is open it goes on as usual.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && editing_) {
        cancelRename();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void CalendarRow::remove()
{
    // The address leaves the store before the refresh is asked for, so that the refresh starts
    // from the shorter list. The callback is optional and is tested before the call.
    context_.settings->removeCalendar(url_);
    if (context_.refreshNow)
        context_.refreshNow({});
}

// Switches the row between its label and its field. The focus has to be read before anything is
// hidden, because Qt moves it away from a widget that disappears.
void CalendarRow::setEditing(bool editing)
{
    // The field going away hands the keyboard back to the pencil.
    const bool hadFocus = field_->hasFocus() || save_->hasFocus();
    editing_ = editing;
    name_->setVisible(!editing);
    dash_->setVisible(!editing);
    host_->setVisible(!editing);
    rename_->setVisible(!editing);
    field_->setVisible(editing);
    save_->setVisible(editing);
    if (!editing && hadFocus)
        rename_->setFocus(Qt::TabFocusReason);
}

CalendarList::CalendarList(const SettingsContext &context, QWidget *parent)
    : QWidget(parent), context_(context), column_(new QVBoxLayout(this))
{
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(10);
    empty_ = new LineLabel(Mivora::tr("No calendars yet. Pick a provider above to add one."), bodyFont(12, QFont::Medium), Tones::secondaryText, this);
    column_->addWidget(empty_);
    // Other settings do not affect the rows and are ignored. The rebuild is requested through
    // pendingUpdate_ and not run directly from the signal.
    connect(context_.settings, &SettingsStore::changed, this, [this](SettingsStore::Setting s) {
        if (s == SettingsStore::Setting::calendarURLs || s == SettingsStore::Setting::calendarNames)
            pendingUpdate_.request();
    });
    updateRows();
}

// Walks the stored addresses, since the hash has no order of its own. An address that has no row
// yet is skipped, so the result can be shorter than the stored list until updateRows() has run.
QList<CalendarRow *> CalendarList::rows() const
{
    QList<CalendarRow *> out;
    for (const QUrl &url : context_.settings->calendarURLs())
        if (CalendarRow *r = rows_.value(SettingsStore::calendarKey(url)))
            out.append(r);
    return out;
}

// Returns null for an address without a row.
CalendarRow *CalendarList::row(const QUrl &url) const { return rows_.value(SettingsStore::calendarKey(url)); }

// Moves each row still wanted from rows_ to kept, so whatever stays behind in rows_ has lost its
// feed. With rows A, B, C and stored addresses C, D, row C is taken over, D is created, and A and
// B are hidden and deleted.
void CalendarList::updateRows()
{
    const QList<QUrl> &urls = context_.settings->calendarURLs();
    QHash<QString, CalendarRow *> kept;
    for (const QUrl &url : urls) {
        const QString key = SettingsStore::calendarKey(url);
        CalendarRow *r = rows_.take(key);
        if (!r)
            r = new CalendarRow(url, context_, this);
        else
            r->updateName();
        kept.insert(key, r);
    }
    // A row may be the one whose button removed it: delete it later.
    for (CalendarRow *gone : std::as_const(rows_)) {
        gone->hide();
        gone->deleteLater();
    }
    // Replaced before the loop below, which looks up the new rows here as well as the old ones.
    rows_ = kept;
    // Index 0 of the layout belongs to the "no calendars" line, so the first feed goes to index 1
    // and the second to index 2. Taking each row out and putting it back makes the layout follow
    // the stored order.
    for (int i = 0; i < urls.size(); ++i) {
        CalendarRow *r = rows_.value(SettingsStore::calendarKey(urls[i]));
        column_->removeWidget(r);
        column_->insertWidget(i + 1, r);
        // A child created after its parent is on screen stays hidden until it is shown explicitly.
        r->show();
    }
    empty_->setVisible(urls.isEmpty());
}

CalendarStatus::CalendarStatus(const SettingsContext &context, QWidget *parent) : QWidget(parent), context_(context)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    fetching_ = new QWidget(this);
    auto *fetchingRow = new QHBoxLayout(fetching_);
    fetchingRow->setContentsMargins(0, 0, 0, 0);
    fetchingRow->setSpacing(8);
    fetchingRow->addWidget(new ActivityIndicator(14, fetching_));
    fetchingRow->addWidget(new LineLabel(Mivora::tr("Fetching…"), bodyFont(12, QFont::Medium), Tones::secondaryText, fetching_));
    fetchingRow->addStretch(1);
    column->addWidget(fetching_);

    error_ = new SymbolLine(namedSymbol(QStringLiteral("exclamationmark.triangle")), Tones::destructive, this);
    error_->label()->setFont(bodyFont(12, QFont::Medium));
    column->addWidget(error_);
    connected_ = new SymbolLine(namedSymbol(QStringLiteral("checkmark.seal.fill")), kSuccess, this);
    connected_->label()->setFont(bodyFont(12, QFont::Medium));
    // Only showConnected() brings this line up; updateFromService() can hide it but does not show
    // it.
    connected_->hide();
    column->addWidget(connected_);

    auto *countRow = new QHBoxLayout;
    count_ = new LineLabel(QString(), bodyFont(12, QFont::Medium), Tones::secondaryText, this);
    countRow->addWidget(count_);
    countRow->addStretch(1);
    refresh_ = new IndigoButton(Mivora::tr("Refresh now"), IndigoButtonKind::primary, this);
    refresh_->setCompact(true);
    countRow->addWidget(refresh_);
    column->addLayout(countRow);

    connect(refresh_, &QAbstractButton::clicked, this, [this] {
        if (context_.refreshNow)
            context_.refreshNow({});
    });
    CalendarService *service = context_.calendar;
    // All three signals lead to the same full update, so the order in which they arrive does not
    // matter.
    connect(service, &CalendarService::isFetchingChanged, this, &CalendarStatus::updateFromService);
    connect(service, &CalendarService::lastErrorChanged, this, &CalendarStatus::updateFromService);
    connect(service, &CalendarService::meetingsChanged, this, &CalendarStatus::updateFromService);
    // The success line speaks of the list as it was connected: another list is another story.
    connect(context_.settings, &SettingsStore::changed, this, [this](SettingsStore::Setting which) {
        if (which == SettingsStore::Setting::calendarURLs)
            connected_->hide();
    });
    // The service may already be fetching or hold an error when this widget is built, and no
    // signal would repeat that.
    updateFromService();
}

void CalendarStatus::showConnected(qint64 eventsFound)
{
    connected_->setText(formatText(Mivora::tr("Saved. Events found: %lld"), eventsFound));
    connected_->show();
    // Having no error is kept as an empty string, so a later error with a text differs from it and
    // hides the success line.
    errorWhenConnected_ = context_.calendar->lastError().value_or(QString());
}

void CalendarStatus::updateFromService()
{
    const CalendarService &service = *context_.calendar;
    fetching_->setVisible(service.isFetching());
    error_->setVisible(service.lastError().has_value());
    error_->setText(service.lastError().value_or(QString()));
    // A refresh that fails in a new way makes "Saved" stale; one that merely
    // clears the old "no calendar" text does not.
    if (service.lastError() && *service.lastError() != errorWhenConnected_)
        connected_->hide();
    // The cast gives the count the 64-bit type that %lld in the text stands for.
    count_->setText(formatText(Mivora::tr("Meetings loaded in the active window: %lld"), qint64(service.meetings().size())));
}
