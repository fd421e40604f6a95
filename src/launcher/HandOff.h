#pragma once

// A second launch asks the running instance, over its socket in the runtime
// folder, to show its popover. Plain libc, so the small launcher can ask
// before it loads anything.
namespace HandOff {

inline constexpr char request[] = "show-popover\n";

// The runtime folder the instance listens in: XDG_RUNTIME_DIR when it is a
// folder, else null (the full start then finds the instance by its lock).
const char *runtimeDir();

// True when a running instance took the request. A relaunch ("--relaunch")
// never asks: it waits for the old instance to go.
bool askRunningInstance(int argc, char **argv, const char *runtimeDir);

// One attempt: true when the instance listening at socketPath took the request.
bool sendRequest(const char *socketPath);

}  // namespace HandOff
