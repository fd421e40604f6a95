#pragma once

#include "model/Preferences.h"

class QMessageBox;

// Tells the user, once at start, that their preferences file could not be
// used, where it is now, and whether this run's changes will be kept.
// Not modal: the tray and the countdowns go on underneath.
namespace PreferencesNotice {

QString text(const Preferences::LoadProblem &problem);
QMessageBox *show(const Preferences::LoadProblem &problem);

}  // namespace PreferencesNotice
