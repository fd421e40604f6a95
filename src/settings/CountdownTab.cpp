/*
 * Lets the user set how long before a meeting the alert starts, with its sound, screens and
 * behaviour, and links the controls to the settings store. The duration has three flags of its
 * own: whether the custom panel is open, whether its field is being edited and whether the last
 * entry was refused. Picker clicks, Apply, Edit and Esc change those flags or the store, and each
 * path ends in updateDuration, which redraws from both. The duration widgets must exist before
 * syncFromStore first runs.
 */
#include "settings/CountdownTab.h"

#include "design/Buttons.h"
#include "design/Choices.h"
#include "design/Containers.h"
#include "design/Fonts.h"
#include "design/LineLabel.h"
#include "design/Switches.h"
#include "design/Symbols.h"
#include "model/SettingsStore.h"
#include "model/Text.h"
#include "settings/ScreenPicker.h"
#include "settings/SettingsControls.h"
#include "settings/SoundChooser.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <charconv>

namespace {

// Tabs and the Unicode space separators count as blank, which includes the no-break space that
// pasted text may carry. Line breaks do not, so a text ending in one fails the digit check.
bool isBlank(QChar c) { return c != u'\n' && c != u'\r' && (c == u'\t' || c.category() == QChar::Separator_Space); }

template <typename Getter, typename Setter>
Binding<bool> flag(SettingsStore &store, SettingsStore::Setting which, Getter getter, Setter setter)
{
    return Binding<bool>::setting(store, which, getter, setter);
}
}  // namespace

// Trims, checks each character, then converts. The text " +45 " gives 45 and "007" gives 7. "2.5"
// and "4 5" give none because of the character check, and "2" because it is below the minimum.
std::optional<int> parseCustomSeconds(const QString &text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    if (begin == end)
        return std::nullopt;
    QByteArray ascii;
    for (qsizetype i = begin; i < end; ++i) {
        const QChar c = text[i];
        // A sign counts in the first place alone, so "+-5" stops at its second character and
        // skipping the plus below cannot expose a minus.
        const bool sign = i == begin && (c == u'+' || c == u'-');
        if (!sign && (c < u'0' || c > u'9'))
            return std::nullopt;  // letters, inner blanks, a decimal point, non-ASCII digits
        ascii.append(char(c.unicode()));
    }
    const char *first = ascii.constData();
    if (*first == '+')
        ++first;  // from_chars reads a minus sign but not a plus
    qint64 value = 0;
    // A lone sign leaves no digits, and a number too long for 64 bits is out of range; both set
    // ec. The end pointer must match too, so that a partly read text is not taken.
    const auto [ptr, ec] = std::from_chars(first, ascii.constData() + ascii.size(), value);
    if (ec != std::errc() || ptr != ascii.constData() + ascii.size())
        return std::nullopt;
    // Compared while still 64 bits wide: narrowing first could turn a huge number into one inside
    // the range. A negative entry such as -5 parses and is refused here.
    if (value < CountdownTab::customMin || value > CountdownTab::customMax)
        return std::nullopt;
    return int(value);
}

MivoraHeader *screensSectionHeader()
{
    static const QString info = Mivora::tr("Tick the screens to use. Screen 1 is your primary screen.");
    return new MivoraHeader(Mivora::tr("Show on screen"), info);
}

MivoraSection *makeScreensSection(ScreenPickerSection *picker, ScreenListSource &source)
{
    auto *section = new MivoraSection(screensSectionHeader());
    section->addRow(picker);
    // The picker follows the list first: it was connected before.
    const auto update = [section, picker] { section->setVisible(picker->screens().size() >= 2); };
    // The section is the connection's context, so the connection ends with it. The lambda also
    // holds the picker, which has to live as long as the section does.
    QObject::connect(&source, &ScreenListSource::screensChanged, section, update);
    update();
    return section;
}

// The order matters: buildDurationSection makes the picker's choices from this list, and
// cancelCustomDuration uses a value's position here as the index of its choice.
const QList<int> &CountdownTab::presets()
{
    static const QList<int> list = {10, 20, 30, 60, 120};
    return list;
}

CountdownTab::CountdownTab(const SettingsContext &context, QWidget *parent) : QWidget(parent), context_(context)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new MivoraForm(this);
    layout->addWidget(page);
    SettingsStore &store = *context_.settings;

    auto *duration = new MivoraSection(new MivoraHeader(Mivora::tr("Countdown duration")));
    duration->addRow(buildDurationSection());
    page->addSection(duration);

    auto *sound = new MivoraSection(new MivoraHeader(Mivora::tr("Alert sound")));
    sound_ = new SoundChooser(Binding<AlertSound>::setting(store, SettingsStore::Setting::alertSound,
                                                           &SettingsStore::alertSound, &SettingsStore::setAlertSound),
                              context_.sounds.value_or(SoundActions::system(store)));
    sound->addRow(sound_);
    page->addSection(sound);

    ScreenListSource &source = context_.screens ? *context_.screens : SystemScreenList::shared();
    screens_ = new ScreenPickerSection(
        flag(store, SettingsStore::Setting::countdownAllScreens, &SettingsStore::countdownAllScreens,
             &SettingsStore::setCountdownAllScreens),
        Binding<QList<qint64>>::setting(store, SettingsStore::Setting::countdownScreenIDs,
                                        &SettingsStore::countdownScreenIDs, &SettingsStore::setCountdownScreenIDs),
        source);
    screensSection_ = makeScreensSection(screens_, source);
    page->addSection(screensSection_);

    auto *behaviour = new MivoraSection(new MivoraHeader(Mivora::tr("Behaviour")));
    behaviour->addRow(buildBehaviourSection());
    page->addSection(behaviour);

    // A duration changed elsewhere updates the texts and the picker but leaves the flags and the
    // field alone, so a number being typed is not lost.
    connect(context_.settings, &SettingsStore::changed, this, [this](SettingsStore::Setting s) {
        if (s == SettingsStore::Setting::countdownSeconds)
            updateDuration();
    });
    syncFromStore();
}

QWidget *CountdownTab::buildDurationSection()
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    QList<IndigoSegmentOption<int>> options;
    for (const int seconds : presets()) {
        // Whole minutes are used from 120 seconds up: 120 reads as 2 min, while 60 stays 60 sec.
        const QString label = seconds >= 120 && seconds % 60 == 0
                                  ? formatText(Mivora::tr("%lld min"), qint64(seconds / 60))
                                  : formatText(Mivora::tr("%lld sec"), qint64(seconds));
        options.append({seconds, label, false});
    }
    options.append({-1, Mivora::tr("Custom…"), true});
    // The third part, a subscription to changes, is left empty. updateDuration repaints the
    // choices instead, which also covers changes of the flags that the store knows nothing of.
    Binding<int> selection{[this] { return durationSelection(); }, [this](const int &v) { setDurationSelection(v); },
                           {}};
    picker_ = makeIndigoSegmented(options, selection, false, false, box);
    column->addWidget(picker_);
    column->addWidget(buildCustomPanel());
    sentence_ = new ToneLabel(QString(), Tones::secondaryText, bodyFont(12, QFont::Medium), box);
    sentence_->setWordWrap(true);
    column->addWidget(sentence_);
    return box;
}

QWidget *CountdownTab::buildCustomPanel()
{
    customPanel_ = new QWidget;
    auto *column = new QVBoxLayout(customPanel_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto *row = new QHBoxLayout;
    auto *title = new QLabel(Mivora::tr("Number of seconds"), customPanel_);
    title->setTextFormat(Qt::PlainText);
    row->addWidget(title);
    row->addStretch(1);
    customField_ = new QLineEdit(customPanel_);
    customField_->setFixedWidth(54 + 24);
    customField_->setAccessibleName(Mivora::tr("Number of seconds"));
    MivoraInputModifier::apply(customField_, true);
    row->addWidget(customField_);
    apply_ = new IndigoButton(Mivora::tr("Apply"), IndigoButtonKind::primary, customPanel_);
    apply_->setCompact(true);
    row->addWidget(apply_);
    customValue_ = new QLabel(customPanel_);
    customValue_->setTextFormat(Qt::PlainText);
    customValue_->setFont(bodyFont(14, QFont::Medium));
    row->addWidget(customValue_);
    edit_ = new IndigoButton(Mivora::tr("Edit"), IndigoButtonKind::secondary, customPanel_);
    edit_->setCompact(true);
    row->addWidget(edit_);
    column->addLayout(row);
    column->addWidget(new LineLabel(formatText(Mivora::tr("Maximum %lld–%lld sec (up to 5 minutes)"), qint64(customMin),
                                               qint64(customMax)), bodyFont(12, QFont::Medium), Tones::secondaryText, customPanel_));
    customError_ = new SymbolLine(namedSymbol(QStringLiteral("exclamationmark.triangle.fill")), Tones::systemOrange, customPanel_);
    customError_->label()->setFont(bodyFont(12, QFont::Medium));
    customError_->setText(formatText(Mivora::tr("Enter a whole number between %lld and %lld sec."), qint64(customMin),
                                     qint64(customMax)));
    column->addWidget(customError_);

    connect(customField_, &QLineEdit::textChanged, this,
            [this] { apply_->setEnabled(parseCustomSeconds(customField_->text()).has_value()); });
    // Enter works even while Apply is disabled, so this is how a refused entry gets to show the
    // error line.
    connect(customField_, &QLineEdit::returnPressed, this, &CountdownTab::applyCustomDuration);
    connect(apply_, &QAbstractButton::clicked, this, &CountdownTab::applyCustomDuration);
    connect(edit_, &QAbstractButton::clicked, this, &CountdownTab::editCustomDuration);
    return customPanel_;
}

QWidget *CountdownTab::buildBehaviourSection()
{
    SettingsStore &store = *context_.settings;
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    MivoraSwitchStyle fill;
    fill.fill = true;
    autoOpen_ = new MivoraSwitch(Mivora::tr("Open meeting URL automatically when countdown ends"),
                                 flag(store, SettingsStore::Setting::autoOpenMeetingURL,
                                      &SettingsStore::autoOpenMeetingURL, &SettingsStore::setAutoOpenMeetingURL),
                                 fill, box);
    column->addWidget(autoOpen_);
    // Captures the local column and box by reference, so it must not outlive this function.
    const auto row = [&](const QString &title, Binding<bool> binding, const QString &info) {
        auto *r = new MivoraToggleRow(title, std::move(binding), info, box);
        // A wrapped label picks a narrow width of its own; give it the room the panel has.
        QLabel *label = r->titleLabel();
        label->setMinimumWidth(qMin(QFontMetrics(label->font()).horizontalAdvance(title) + 2, 380));
        column->addWidget(r);
        toggles_.append(r);
    };
    using S = SettingsStore::Setting;
    row(Mivora::tr("Skip the countdown if I'm already in this meeting"),
        flag(store, S::skipCountdownIfAlreadyJoined, &SettingsStore::skipCountdownIfAlreadyJoined,
             &SettingsStore::setSkipCountdownIfAlreadyJoined),
        Mivora::tr("Mivora reads the open tabs of Chrome, Chromium, Brave and Edge from their session files and skips "
                   "the full-screen alert when one of them is already on this meeting's join link. The tabs it sees "
                   "can lag a few seconds behind."));
    row(Mivora::tr("Skip the countdown if I'm in another meeting"),
        flag(store, S::skipCountdownIfInAnotherMeeting, &SettingsStore::skipCountdownIfInAnotherMeeting,
             &SettingsStore::setSkipCountdownIfInAnotherMeeting),
        Mivora::tr("When on, Mivora stays silent if any browser tab is already on a Meet, Zoom, Teams, Webex, "
                   "BlueJeans, or Whereby call — so a new meeting doesn't pop up over the one you're already in. Off "
                   "by default: Mivora will still alert you about the next meeting even while you're on a call."));
    row(Mivora::tr("Show a small widget instead of full screen when I'm on a call"),
        flag(store, S::countdownCompactInMeeting, &SettingsStore::countdownCompactInMeeting,
             &SettingsStore::setCountdownCompactInMeeting),
        Mivora::tr("If a meeting starts while you are on a call, the countdown begins as a small widget in the "
                   "bottom-right corner, instead of covering the screen."));
    row(Mivora::tr("Launch Mivora automatically at login"),
        flag(store, S::launchAtLogin, &SettingsStore::launchAtLogin, &SettingsStore::setLaunchAtLogin),
        Mivora::tr("When on, Mivora starts every time you log in and lives quietly in your tray."));
    return box;
}

// An open custom panel wins over the stored number. With 30 stored and the custom choice just
// picked, this returns -1; without the flag the picker would jump back to 30. A stored 45 gives -1
// as well, being no preset.
int CountdownTab::durationSelection() const
{
    if (showCustomField_)
        return -1;
    const int seconds = context_.settings->countdownSeconds();
    return presets().contains(seconds) ? seconds : -1;
}

// Expects -1 or a preset, as no range check is made here.
void CountdownTab::setDurationSelection(int value)
{
    customFieldError_ = false;
    if (value == -1) {
        // The stored duration stays; the field opens holding it.
        customField_->setText(QString::number(context_.settings->countdownSeconds()));
        showCustomField_ = true;
        customEditing_ = true;
    } else {
        // Cleared before the store is written, because a change of the stored duration runs
        // updateDuration, which reads this flag.
        showCustomField_ = false;
        context_.settings->setCountdownSeconds(value);
    }
    updateDuration();
}

// Typing 45 stores 45 and swaps the field for the value and Edit. Typing 2 stores nothing, keeps
// the text and shows the error. Applying a preset number such as 30 leaves the panel open, because
// showCustomField_ is not touched.
void CountdownTab::applyCustomDuration()
{
    const std::optional<int> seconds = parseCustomSeconds(customField_->text());
    if (!seconds) {
        customFieldError_ = true;
        updateDuration();
        return;
    }
    context_.settings->setCountdownSeconds(*seconds);
    customFieldError_ = false;
    customEditing_ = false;
    updateDuration();
}

void CountdownTab::editCustomDuration()
{
    customField_->setText(QString::number(context_.settings->countdownSeconds()));
    customFieldError_ = false;
    customEditing_ = true;
    updateDuration();
    // Focus comes after updateDuration, which has just made the field visible.
    customField_->setFocus();
}

void CountdownTab::cancelCustomDuration()
{
    // Asked before syncFromStore, which hides the field and so makes Qt move the focus elsewhere.
    const bool hadFocus = customPanel_->isAncestorOf(QApplication::focusWidget());
    // Decides what is left on screen. With 45 stored the panel stays and Edit takes the focus;
    // with 30 stored the panel closes and the choice at index 2 takes it.
    syncFromStore();
    if (!hadFocus)
        return;
    // The keyboard stays where the duration is now shown.
    if (customPanel_->isVisible())
        edit_->setFocus(Qt::TabFocusReason);
    else if (PaintedButton *choice = picker_->choices().value(presets().indexOf(durationSelection())))
        choice->setFocus(Qt::TabFocusReason);
}

// Qt hands a key to this tab after the focused child has ignored it. Esc is taken while the field
// is open and the focus is in its panel, and accepting it stops it from going on to the parents.
void CountdownTab::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && customEditing_ &&
        customPanel_->isAncestorOf(QApplication::focusWidget())) {
        cancelCustomDuration();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Drops the draft and goes back to what is stored: a preset closes the panel, another number opens
// it with the plain value and Edit.
void CountdownTab::syncFromStore()
{
    const int seconds = context_.settings->countdownSeconds();
    showCustomField_ = !presets().contains(seconds);
    customField_->setText(QString::number(seconds));
    customFieldError_ = false;
    customEditing_ = false;
    updateDuration();
}

// Turns the flags and the stored duration into what is visible. The field with Apply and the value
// with Edit take turns, depending on customEditing_. It writes nothing to the store, so the
// store's signal can call it without a loop.
void CountdownTab::updateDuration()
{
    const qint64 seconds = context_.settings->countdownSeconds();
    customPanel_->setVisible(showCustomField_);
    customField_->setVisible(customEditing_);
    apply_->setVisible(customEditing_);
    // Worked out here too, because putting the same text into the field again sends no
    // textChanged.
    apply_->setEnabled(parseCustomSeconds(customField_->text()).has_value());
    customValue_->setVisible(!customEditing_);
    edit_->setVisible(!customEditing_);
    customValue_->setText(formatText(Mivora::tr("%lld sec"), seconds));
    customError_->setVisible(customFieldError_);
    sentence_->setText(formatText(Mivora::tr("Mivora will warn you %@ before each meeting."), durationLabel(seconds)));
    // The picker's binding has no subscription, so its choices have to be told to repaint.
    for (QWidget *choice : picker_->findChildren<QWidget *>())
        choice->update();
}
