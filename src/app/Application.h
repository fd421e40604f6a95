#pragma once

#include <QString>
#include <QStringList>

class Preferences;
class QCoreApplication;

// Builds the process-wide services on their Linux backends and runs the event loop.
int runMivora(int argc, char **argv);

// The chosen interface language, applied once at start: Qt translator and
// default locale. A missing table leaves the English texts.
void applyInterfaceLanguage(const Preferences &preferences, QCoreApplication &app);

// Starts a new instance with "--relaunch" and quits this one.
void relaunchApplication();
