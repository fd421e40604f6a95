/*
 * Lets the user pick an alert sound from a menu, play it, import one or remove an imported one.
 * The choice lives behind selection_, which the menu and the buttons share; a watch on it
 * refreshes the buttons. Playing, importing and removing go through the functions in SoundActions,
 * for which system() supplies the real ones. A successful import and a removal both end in
 * rebuild(), which reads the list of sounds again and replaces the menu.
 */
#include "settings/SoundChooser.h"

#include "countdown/SoundService.h"
#include "design/Buttons.h"
#include "design/Choices.h"
#include "design/Symbols.h"
#include "model/SettingsStore.h"
#include "model/Text.h"
#include "settings/SettingsControls.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

SoundActions SoundActions::system(SettingsStore &store)
{
    QPointer<SettingsStore> s(&store);
    SoundActions deps;
    deps.availableSounds = [] { return AlertSounds::availableSounds(); };
    deps.play = [](const AlertSound &sound) { SoundService::shared().play(sound); };
    deps.importSound = [](QWidget *context, std::function<void(std::optional<AlertSound>)> done) {
        // The answer may arrive after the context widget was destroyed; done is then dropped. A
        // null context gets no answer either.
        QPointer<QWidget> guard(context);
        CustomSounds::chooseAndImportSound(context ? context->window() : nullptr,
                                           [guard, done](std::optional<AlertSound> sound) {
                                               if (guard)
                                                   done(sound);
                                           });
    };
    deps.removeSound = [s](const AlertSound &sound) {
        if (s)
            forgetCustomSound(*s, sound);
    };
    return deps;
}

// Sounds without the "custom:" prefix are left alone. Both settings are compared, since the alert
// and the reminder may use the same sound, and each match falls back to off.
void forgetCustomSound(SettingsStore &store, const AlertSound &sound)
{
    if (!sound.id.startsWith(QLatin1String("custom:")))
        return;
    CustomSounds::deleteSound(sound);
    if (store.alertSound() == sound)
        store.setAlertSound(AlertSound::off());
    if (store.reminderAlertSound() == sound)
        store.setReminderAlertSound(AlertSound::off());
}

QString SoundChooser::label(const AlertSound &sound)
{
    if (sound.isOff())
        return Mivora::tr("Off");
    if (sound.id.startsWith(QLatin1String("custom:"))) {
        // Drops the seven-character prefix and the extension: "custom:bell.mp3" shows as "bell". A
        // dot in first place doesn't count, so ".mp3" stays whole.
        const QString file = sound.id.mid(7);
        const int dot = file.lastIndexOf(QLatin1Char('.'));
        return dot > 0 ? file.left(dot) : file;
    }
    return sound.id;
}

SoundChooser::SoundChooser(Binding<AlertSound> selection, SoundActions actions, QWidget *parent)
    : QWidget(parent), selection_(std::move(selection)), deps_(std::move(actions))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    pickerRow_ = new QHBoxLayout;
    pickerRow_->setSpacing(8);
    auto *title = new QLabel(Mivora::tr("Sound"), this);
    title->setTextFormat(Qt::PlainText);
    pickerRow_->addWidget(title);
    pickerRow_->addStretch(1);
    play_ = new SymbolButton(namedSymbol(QStringLiteral("play.circle.fill")), Tones::accentText, 20, Mivora::tr("Play the selected sound"), this);
    pickerRow_->addWidget(play_);
    column->addLayout(pickerRow_);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    add_ = new IndigoButton(Mivora::tr("Add your own sound…"), IndigoButtonKind::primary, this);
    add_->setCompact(true);
    add_->setSymbol(QStringLiteral("plus"));
    buttons->addWidget(add_);
    remove_ = new SymbolButton(namedSymbol(QStringLiteral("trash")), Tones::secondaryText, 16, Mivora::tr("Remove this sound"), this);
    buttons->addWidget(remove_);
    buttons->addStretch(1);
    column->addLayout(buttons);

    connect(play_, &QAbstractButton::clicked, this, &SoundChooser::play);
    connect(add_, &QAbstractButton::clicked, this, &SoundChooser::importSound);
    connect(remove_, &QAbstractButton::clicked, this, &SoundChooser::removeSound);
    selection_.watch(this, [this] { updateButtons(); });
    // Needs both symbol buttons, and the title and stretch in pickerRow_, so it runs last.
    rebuild();
}

QAbstractButton *SoundChooser::playButton() const { return play_; }

void SoundChooser::rebuild()
{
    // A fresh menu from the sounds as they are on disk now.
    QList<IndigoSegmentOption<AlertSound>> options;
    // This action is called without a check, so it must be supplied; the other three may be empty.
    for (const AlertSound &sound : deps_.availableSounds())
        options.append({sound, label(sound), false});
    if (popup_) {
        pickerRow_->removeWidget(popup_);
        popup_->hide();
        popup_->deleteLater();
    }
    popup_ = makeIndigoPopup(options, selection_, Mivora::tr("Sound"), this);
    // Index 2 lies after the title and the stretch, which puts the menu just before the play
    // button.
    pickerRow_->insertWidget(2, popup_);
    ++rebuilds_;
    updateButtons();
}

// Off can be neither played nor removed, a built-in sound only played, a custom one both.
void SoundChooser::updateButtons()
{
    const AlertSound sound = selection_.get();
    play_->setEnabled(!sound.isOff());
    remove_->setVisible(sound.id.startsWith(QLatin1String("custom:")));
}

void SoundChooser::play()
{
    if (deps_.play)
        deps_.play(selection_.get());
}

void SoundChooser::importSound()
{
    if (!deps_.importSound)
        return;
    // The answer comes after a dialog and a decode: only while this chooser lives.
    QPointer<SoundChooser> self(this);
    deps_.importSound(this, [self](std::optional<AlertSound> sound) {
        if (!self || !sound)
            return;
        // Selected before the rebuild, so the new menu is made with the imported sound already
        // chosen.
        self->selection_.set(*sound);
        self->rebuild();
    });
}

void SoundChooser::removeSound()
{
    // Kept as a copy because the selection is switched to off before the removal needs the sound.
    // The rebuild comes last so the menu is read after the removal.
    const AlertSound sound = selection_.get();
    selection_.set(AlertSound::off());
    if (deps_.removeSound)
        deps_.removeSound(sound);
    rebuild();
}
