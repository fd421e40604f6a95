/*
 * Lays out the calendar settings page: provider tiles with a form to connect a feed, the list of
 * feeds, and their status. Picking a tile sets selectedProvider_, and updateProviderLooks()
 * derives the tiles, the form and its texts from it. A typed address goes from startValidation()
 * through the service's test to finishTest(), which empties the form, stores the feed through
 * connectCalendar() and lets the status block report the result. An event filter on the whole
 * application handles Return and Esc in the form and closes it on clicks elsewhere on the page.
 */
#include "settings/CalendarTab.h"

#include "design/Accessibility.h"
#include "design/ActivityIndicator.h"
#include "design/Buttons.h"
#include "design/Containers.h"
#include "design/Fonts.h"
#include "design/LineLabel.h"
#include "design/Mirroring.h"
#include "design/Symbols.h"
#include "model/Log.h"
#include "model/SettingsStore.h"
#include "model/Text.h"
#include "settings/CalendarList.h"
#include "settings/ProviderTiles.h"
#include "settings/SettingsControls.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The disclosure row of the steps: "Google Instructions" with a chevron.
class DisclosureButton final : public PaintedButton {
public:
    explicit DisclosureButton(QWidget *parent) : PaintedButton(parent)
    {
        // The checked state stands for "expanded", which gives the button its toggled signal and
        // its chevron direction.
        setCheckable(true);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(this, &QAbstractButton::toggled, this, [this] {
            QAccessible::State changed;
            // Marks which flags changed, not their new values. Expanded and collapsed flip
            // together, so both are set.
            changed.expanded = changed.collapsed = true;
            Accessibility::announceState(this, changed);
        });
    }
    // A disclosure: a button that says whether what it shows is expanded.
    QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
    void adjustAccessibleState(QAccessible::State &s) const override
    {
        // The button is checkable only internally; dropping these flags makes a screen reader
        // announce it as expanded or collapsed and not as checked.
        s.checkable = s.checked = false;
        s.expandable = true;
        s.expanded = isChecked();
        s.collapsed = !isChecked();
    }
    void setTitle(const QString &title)
    {
        setText(title);
        setAccessibleName(title);
        updateGeometry();
        update();
    }
    QSize sizeHint() const override { return {200, 28}; }

protected:
    void paintFace(QPainter &p) override
    {
        const QRectF r(rect());
        const QColor color = adaptiveColor(Tones::secondaryText);
        // The chevron covers x from 2 to 12 and the title starts at 20, which leaves a gap of 8
        // pixels.
        Symbols::chevron(p, QRectF(2, r.center().y() - 5, 10, 10), color, isChecked() ? Qt::DownArrow : Qt::RightArrow);
        p.setFont(bodyFont(14, QFont::DemiBold));
        p.setPen(color);
        drawFaceText(p, r.adjusted(20, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    }
};

// The label is used twice because the placeholder vanishes as soon as something is typed, while
// the accessible name stays.
QLineEdit *makeField(const QString &label, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setPlaceholderText(label);
    field->setAccessibleName(label);
    field->setFont(bodyFont(14, QFont::Medium));
    MivoraInputModifier::apply(field, true);
    return field;
}

}  // namespace

// A free function that needs no tab, so that a test finishing after the tab is destroyed can still
// store its feed.
void connectCalendar(const SettingsContext &context, const QUrl &url, const QString &name)
{
    // A second check of the same address may have added it meanwhile; the store refuses it then.
    context.settings->addCalendar(url, name);
    context.settings->setHasCompletedOnboarding(true);
    // Logs the host alone, because the rest of a feed address grants access to the calendar.
    Log::line(QStringLiteral("[Mivora] settings: calendar connected (%1)").arg(feedHostText(url)));
    // Comes after the feed is stored, so that the refresh can include it.
    if (context.refreshNow)
        context.refreshNow({});
}

CalendarTab::CalendarTab(const SettingsContext &context, QWidget *parent) : QWidget(parent), context_(context)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    page_ = new MivoraForm(this);
    layout->addWidget(page_);

    // This local hides QObject::connect within the constructor, so a signal connection written
    // here would need its full name; the builder functions below are not affected.
    auto *connect = new MivoraSection(new MivoraHeader(Mivora::tr("Connect a calendar")));
    connect->addRow(buildConnectSection());
    page_->addSection(connect);

    auto *yours = new MivoraSection(new MivoraHeader(Mivora::tr("Your calendars")));
    list_ = new CalendarList(context_);
    yours->addRow(list_);
    page_->addSection(yours);

    auto *status = new MivoraSection(new MivoraHeader(Mivora::tr("Status")));
    status_ = new CalendarStatus(context_);
    status->addRow(status_);
    page_->addSection(status);

    // A click anywhere in the list or the status also closes the connect form.
    qApp->installEventFilter(this);
    // Needs the tiles and the form to exist. With nothing selected yet it leaves every tile plain
    // and the form hidden.
    updateProviderLooks();
}

// The filter sees the events of the whole application, so it is taken out before the members it
// reads are destroyed.
CalendarTab::~CalendarTab() { qApp->removeEventFilter(this); }

QWidget *CalendarTab::buildConnectSection()
{
    auto *section = new QWidget;
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto *tiles = new QHBoxLayout;
    tiles->setContentsMargins(0, 4, 0, 4);
    tiles->setSpacing(12);
    for (const CalendarProvider provider : CalendarProviders::all()) {
        auto *tile = new ProviderTile(provider, section);
        // The provider is captured by value, because the loop variable is gone by the time a tile
        // is clicked.
        connect(tile, &QAbstractButton::clicked, this, [this, provider] { selectProvider(provider); });
        tiles->addWidget(tile, 1);
        tiles_.append(tile);
    }
    column->addLayout(tiles);
    column->addWidget(buildForm());
    return section;
}

QWidget *CalendarTab::buildForm()
{
    form_ = new QWidget;
    auto *column = new QVBoxLayout(form_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(buildInstructions());
    address_ = makeField(Mivora::tr("Paste your calendar URL"), form_);
    connect(address_, &QLineEdit::returnPressed, this, &CalendarTab::startValidation);
    connect(address_, &QLineEdit::textChanged, this, &CalendarTab::updateValidateEnabled);
    column->addWidget(address_);
    name_ = makeField(Mivora::tr("Calendar name"), form_);
    column->addWidget(name_);
    // Has to follow the creation of address_: buildValidateRow() ends with
    // updateValidateEnabled(), which reads that field.
    column->addWidget(buildValidateRow());
    form_->hide();
    return form_;
}

QWidget *CalendarTab::buildInstructions()
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto *toggle = new DisclosureButton(box);
    instructionsToggle_ = toggle;
    column->addWidget(toggle);
    instructions_ = new QWidget(box);
    auto *steps = new QVBoxLayout(instructions_);
    steps->setContentsMargins(0, 4, 0, 4);
    steps->setSpacing(8);
    // Four rows match the four steps that instructionSteps() returns. They are made once, and
    // updateProviderLooks() only changes their texts.
    for (int i = 0; i < 4; ++i) {
        auto *row = new QHBoxLayout;
        row->setSpacing(6);
        auto *number = new LineLabel(QStringLiteral("%1.").arg(i + 1), bodyFont(12, QFont::Medium), Tones::secondaryText, instructions_);
        number->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        // One fixed width for all the numbers makes the step texts start at the same column,
        // whatever digit stands before them.
        number->setFixedWidth(QFontMetrics(number->font()).horizontalAdvance(QStringLiteral("0.")) + 2);
        auto *text = new ToneLabel(QString(), Tones::secondaryText, bodyFont(12, QFont::Medium), instructions_);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        row->addWidget(number, 0, Qt::AlignTop);
        row->addWidget(text, 1);
        steps->addLayout(row);
        steps_.append(text);
    }
    auto *openRow = new QHBoxLayout;
    openRow->addStretch(1);
    openPage_ = new IndigoButton(QString(), IndigoButtonKind::primary, instructions_);
    openPage_->setCompact(true);
    // The selection is read at the moment of the click, so a single button serves every provider.
    connect(openPage_, &QAbstractButton::clicked, this, [this] {
        if (selectedProvider_ && context_.openURL)
            context_.openURL(CalendarProviders::webPageURL(*selectedProvider_));
    });
    openRow->addWidget(openPage_);
    steps->addLayout(openRow);
    column->addWidget(instructions_);
    // Hidden to match the unchecked toggle; from then on the toggled signal keeps the two in step.
    instructions_->hide();
    connect(toggle, &QAbstractButton::toggled, instructions_, &QWidget::setVisible);
    return box;
}

QWidget *CalendarTab::buildValidateRow()
{
    auto *rowWidget = new QWidget;
    auto *row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    validate_ = new IndigoButton(Mivora::tr("Validate"), IndigoButtonKind::primary, rowWidget);
    validate_->setCompact(true);
    connect(validate_, &QAbstractButton::clicked, this, &CalendarTab::startValidation);
    row->addWidget(validate_, 0, Qt::AlignVCenter);
    spinner_ = new ActivityIndicator(16, rowWidget);
    spinner_->hide();
    row->addWidget(spinner_, 0, Qt::AlignVCenter);
    message_ = new SymbolLine(namedSymbol(QStringLiteral("exclamationmark.triangle.fill")), Tones::destructive, rowWidget);
    message_->label()->setFont(bodyFont(12, QFont::Medium));
    message_->hide();
    row->addWidget(message_, 1, Qt::AlignVCenter);
    row->addStretch(0);
    updateValidateEnabled();
    return rowWidget;
}

ProviderTile *CalendarTab::providerTile(CalendarProvider provider) const
{
    for (ProviderTile *tile : tiles_)
        if (tile->provider() == provider)
            return tile;
    return nullptr;
}

// Uses isHidden() and not isVisible(), which is also false while the form around the message is
// closed. Only a message that was itself hidden counts as none.
QString CalendarTab::validationMessage() const { return message_->isHidden() ? QString() : message_->text(); }

void CalendarTab::selectProvider(CalendarProvider provider)
{
    // An empty selection equals no provider, so this is true only for a click on the tile already
    // selected, which closes the form.
    if (selectedProvider_ == provider) {
        clearProviderSelection();
        return;
    }
    selectedProvider_ = provider;
    // Opening the form or switching provider starts with empty fields and no message, while
    // closing it leaves the fields as they are.
    address_->clear();
    name_->clear();
    clearValidation();
    // The steps start folded each time the form opens.
    instructionsToggle_->setChecked(false);
    updateProviderLooks();
}

void CalendarTab::clearProviderSelection()
{
    if (!selectedProvider_)
        return;
    selectedProvider_.reset();
    updateProviderLooks();
}

void CalendarTab::updateProviderLooks()
{
    // Comparing a tile with an empty selection is false for every tile, so clearing the selection
    // needs no branch of its own here.
    for (ProviderTile *tile : tiles_)
        tile->setSelected(tile->provider() == selectedProvider_);
    form_->setVisible(selectedProvider_.has_value());
    // The form is hidden in this case, so its old texts can stay until the next provider replaces
    // them.
    if (!selectedProvider_)
        return;
    const CalendarProvider provider = *selectedProvider_;
    // The member has a general button type because DisclosureButton is local to this file. The
    // cast holds since buildInstructions() stores nothing else in it.
    static_cast<DisclosureButton *>(instructionsToggle_)
        ->setTitle(formatText(Mivora::tr("%@ Instructions"), CalendarProviders::displayName(provider)));
    const QStringList steps = CalendarProviders::instructionSteps(provider);
    for (int i = 0; i < steps_.size() && i < steps.size(); ++i)
        steps_[i]->setText(steps[i]);
    openPage_->setText(CalendarProviders::openButtonTitle(provider));
    openPage_->setAccessibleName(openPage_->text());
    openPage_->updateGeometry();
}

// A text of two spaces keeps Validate disabled. A lone no-break space enables it, and
// checkFeedAddress(), which trims every kind of space, then answers with its message.
void CalendarTab::updateValidateEnabled()
{
    // Only spaces and tabs count as blank here, as the field shows them.
    QString text = address_->text();
    while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t'))
        text.remove(0, 1);
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
    validate_->setEnabled(!validating_ && !text.isEmpty());
}

void CalendarTab::setValidating(bool validating)
{
    // Set first, since updateValidateEnabled() reads it to keep the button disabled while a test
    // runs.
    validating_ = validating;
    spinner_->setVisible(validating);
    updateValidateEnabled();
}

void CalendarTab::showValidation(const QString &message, bool ok)
{
    // validationOK_ has three states: true or false for the last result, and unset when there is
    // none, which is what clearValidation() restores.
    validationOK_ = ok;
    if (ok)
        message_->setSymbol(namedSymbol(QStringLiteral("checkmark.seal.fill")), Tone{0x9FCFB8, 0x2E7D5B});
    else
        message_->setSymbol(namedSymbol(QStringLiteral("exclamationmark.triangle.fill")), Tones::destructive);
    message_->setText(message);
    message_->show();
}

void CalendarTab::clearValidation()
{
    validationOK_.reset();
    message_->setText(QString());
    message_->hide();
}

void CalendarTab::startValidation()
{
    // Removes the previous result first, so that an old error does not stand beside the spinner.
    clearValidation();
    const FeedAddressCheck check = checkFeedAddress(address_->text(), context_.settings->calendarURLs());
    if (!check.url) {
        showValidation(check.error, false);
        return;
    }
    const QUrl url = *check.url;
    // Set before the test: it may answer before testFeed returns.
    setValidating(true);
    // Becomes null when the tab is destroyed. The callback can outlive the tab, so what it needs
    // in that case is copied here and not read through this.
    QPointer<CalendarTab> self(this);
    const SettingsContext context = context_;
    const QString typedName = name_->text();
    const std::optional<CalendarProvider> provider = selectedProvider_;
    context_.calendar->testFeed(url, [self, context, url, typedName, provider](FeedTestResult result) {
        if (self) {
            self->finishTest(url, result);
            return;
        }
        // The tab is gone; a feed that passed is still connected.
        if (result.succeeded())
            connectCalendar(context, url, nameForNewCalendar(typedName, provider, url));
    });
}

void CalendarTab::finishTest(const QUrl &url, const FeedTestResult &result)
{
    // Runs before the result is looked at, so that success and failure both stop the spinner.
    // After a failure the form stays open with its address, ready to be corrected.
    setValidating(false);
    if (!result.succeeded()) {
        showValidation(result.message, false);
        return;
    }
    // Taken before the lines below clear the field and the selection. With the Apple tile picked
    // and no name typed it gives "Apple"; after the reset it would be guessed from the host. The
    // field is read now, so a name typed during the test counts.
    const QString name = nameForNewCalendar(name_->text(), selectedProvider_, url);
    address_->clear();
    name_->clear();
    selectedProvider_.reset();
    updateProviderLooks();
    // The form closes, so the result is told where the new calendar shows.
    validationOK_ = true;
    // Connecting comes before reporting, because CalendarStatus hides its success line whenever
    // the stored addresses change.
    connectCalendar(context_, url, name);
    // Relies on a successful result having its meeting count set.
    status_->showConnected(*result.meetingCount);
}

// Receives the events of every object in the application, so it returns true only for the keys it
// handles itself and lets everything else pass.
bool CalendarTab::eventFilter(QObject *watched, QEvent *event)
{
    // Validate is the form's default action: a Return no control inside the
    // form took (a field, a toggle without one of its own) reaches the form.
    // The address field's own Return has already started a check.
    if (watched == form_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Esc closes the form as its tile does, drafts kept; the tile takes the focus.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && selectedProvider_) {
            // Looked up first, because clearing the selection also clears the provider that
            // identifies the tile.
            ProviderTile *tile = providerTile(*selectedProvider_);
            clearProviderSelection();
            if (tile)
                tile->setFocus(Qt::TabFocusReason);
            return true;
        }
        // Key repeats are left out, so holding Return down does not start one check after another.
        // The first press is consumed even when Validate is disabled.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !key->isAutoRepeat()) {
            if (QApplication::focusWidget() != address_ && validate_->isEnabled())
                startValidation();
            return true;
        }
    }
    // Windows and other objects that are not widgets pass through here too, so the type is checked
    // before the cast.
    if (event->type() == QEvent::MouseButtonRelease && selectedProvider_ && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        for (QWidget *area : {static_cast<QWidget *>(list_), static_cast<QWidget *>(status_)})
            if (area && (widget == area || area->isAncestorOf(widget))) {
                clearProviderSelection();
                break;
            }
    }
    // The click still reaches its target, so a button in a calendar row works with the same click
    // that closes the form.
    return false;
}
