#pragma once

#include "model/Keychain.h"

#include <QtGlobal>

// The keyring through libsecret lives in a module of its own, loaded only when
// an item is there to read or delete: libsecret and GIO are not mapped at
// every start. Its one entry point makes a keychain that never unlocks.
namespace KeyringModule {
inline constexpr char fileName[] = "libmivora-keyring.so";
inline constexpr char createSymbol[] = "mivoraCreateKeychain";
using Create = Keychain *(*)(qint64 deadlineMs);
}  // namespace KeyringModule
