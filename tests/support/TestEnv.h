#pragma once

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <functional>

namespace TestEnv {

// The temporary folder that HOME and every XDG_* variable point into for
// this test program; nothing touches the real home.
QString root();

// Entry points a test can run in a child copy of this test program, for
// behaviour across processes (a value that survives a restart, a killed writer).
using ChildEntry = std::function<int(const QStringList &args)>;
void registerChild(const QString &name, ChildEntry entry);
// The program and arguments that run a registered entry in a new process.
QString childProgram();
QStringList childArguments(const QString &name, const QStringList &args = {});

// Runs a registered entry in a child with this environment; gives its exit
// code (-1 when it hangs, -2 when it crashes) and, when asked, its output.
int runChild(const QString &name, const QProcessEnvironment &env, QByteArray *output = nullptr,
             const QStringList &args = {});

// One screen of the offscreen platform: name, place, size and pixel ratio.
struct OffscreenScreen {
    const char *name;
    int x, y, width, height;
    double dpr = 1;
};
// Runs a registered entry in a child whose offscreen platform has these
// screens (the first is the primary one), as runChild does.
int runChildOnScreens(const QString &name, const QList<OffscreenScreen> &screens, QByteArray *output = nullptr,
                      const QStringList &args = {});

}  // namespace TestEnv

// Registers a child entry at start-up: MIVORA_TEST_CHILD(name) { ... return 0; }
#define MIVORA_TEST_CHILD(name)                                                       \
    static int name##_child(const QStringList &args);                                 \
    static const bool name##_registered = [] {                                         \
        TestEnv::registerChild(QStringLiteral(#name), &name##_child);                  \
        return true;                                                                   \
    }();                                                                               \
    static int name##_child([[maybe_unused]] const QStringList &args)

// In a child entry: fails the child (exit code 1) with the condition's text.
#define CHILD_CHECK(cond)                                                                 \
    do {                                                                                  \
        if (!(cond)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
            return 1;                                                                     \
        }                                                                                 \
    } while (0)
