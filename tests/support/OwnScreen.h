#pragma once

#include <QGuiApplication>
#include <QString>

#include <gtest/gtest.h>

// Tests that need the active window, the keyboard focus or a popup's grab
// run on a screen of their own: on the shared X display another test's
// window takes the activation or the grab at any moment. ctest runs them
// once more on the offscreen platform (tests/CMakeLists.txt lists them);
// in the run on the shared display they skip.
inline bool onOwnScreen() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

#define MIVORA_ON_OWN_SCREEN_ONLY()                   \
    do {                                              \
        if (!onOwnScreen())                           \
            GTEST_SKIP() << "runs on its own screen"; \
    } while (0)
