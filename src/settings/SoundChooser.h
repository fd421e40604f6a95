#pragma once

#include "design/Binding.h"
#include "model/OptionTypes.h"
#include "settings/SettingsContext.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class IndigoButton;
class IndigoPopupView;
class QAbstractButton;
class QHBoxLayout;
class SettingsStore;
class SymbolButton;

// Picks one alert sound: "Off", a built-in sound or one of the user's own
// files; plays it, imports a new file and removes a user sound. It knows
// nothing of the setting it edits: that is its binding.
class SoundChooser final : public QWidget {
    Q_OBJECT
public:
    SoundChooser(Binding<AlertSound> selection, SoundActions actions, QWidget *parent = nullptr);

    // The label of a sound in the menu: "Off", a file's name without its
    // extension, or a built-in sound's name.
    static QString label(const AlertSound &sound);

    void play();
    void importSound();
    void removeSound();
    int rebuilds() const { return rebuilds_; }

    IndigoPopupView *popup() const { return popup_; }
    QAbstractButton *playButton() const;
    IndigoButton *addButton() const { return add_; }
    SymbolButton *removeButton() const { return remove_; }

private:
    void rebuild();
    void updateButtons();

    Binding<AlertSound> selection_;
    SoundActions deps_;
    QHBoxLayout *pickerRow_ = nullptr;
    IndigoPopupView *popup_ = nullptr;
    SymbolButton *play_ = nullptr;
    IndigoButton *add_ = nullptr;
    SymbolButton *remove_ = nullptr;
    int rebuilds_ = 0;
};

// Removes a user sound: its file, and every sound setting that holds it
// goes to "off" so that no alert points at a missing file.
void forgetCustomSound(SettingsStore &store, const AlertSound &sound);
