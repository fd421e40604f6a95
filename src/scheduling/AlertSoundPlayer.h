#pragma once

#include "model/OptionTypes.h"

// What the scheduler needs of the sound service; the UI implements it.
class AlertSoundPlayer {
public:
    virtual ~AlertSoundPlayer() = default;
    // Plays the sound once; "off" and a muted output stay silent.
    virtual void play(const AlertSound &sound) = 0;
    // Stops the current sound and forgets it.
    virtual void stop() = 0;
    // A current sound exists and is still playing (the scheduler's in-call check).
    virtual bool isPlaying() const = 0;
};
