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

// Starts `program` with "--relaunch" and, once it has started, quits this
// instance. When it cannot be started this one keeps running (logged) and
// the answer is false.
bool relaunchApplication(const QString &program);
