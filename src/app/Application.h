#pragma once

// Builds the process-wide services on their Linux backends and runs the event loop.
int runMivora(int argc, char **argv);
