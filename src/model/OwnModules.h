#pragma once

#include <QString>

// Parts of the program that bring large library families with them (the
// keyring, sound) are built as modules and loaded on first use. They lie in
// lib/mivora beside the program's bin folder, in the build tree as in any
// install prefix.
namespace OwnModules {
// The folder of the running program's modules.
QString directory();
// A symbol of a module in that folder, loaded once and kept for the life of
// the process; null with a message naming the file and the loader's reason.
QFunctionPointer resolve(const char *fileName, const char *symbol, QString *error);
}  // namespace OwnModules
