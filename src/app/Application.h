#pragma once

#include <QString>
#include <QStringList>

class Preferences;

// Builds the process-wide services on their Linux backends and runs the event loop.
int runMivora(int argc, char **argv);

// The chosen interface language (or the system's), applied once at start:
// translations, default locale and layout direction. A missing table leaves
// the English texts.
void applyInterfaceLanguage(const Preferences &preferences);

// Starts `program` with "--relaunch" and, once it has started, quits this
// instance. When it cannot be started this one keeps running (logged) and
// the answer is false.
bool relaunchApplication(const QString &program);
