#pragma once

#include "model/OptionTypes.h"

// What the scheduler needs of the sound service; the UI implements it.
class AlertSoundPlayer {
public:
    virtual ~AlertSoundPlayer() = default;
    // Plays the sound once; "off" and a muted output stay silent.
    virtual void play(const AlertSound &sound) = 0;
    virtual void stop() = 0;
};
