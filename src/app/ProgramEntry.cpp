#include "app/Application.h"

// The program's entry, called by the launcher (bin/mivora) once no running
// instance took its request. The only symbol this library exports.
extern "C" __attribute__((visibility("default"))) int mivora_run(int argc, char **argv)
{
    return runMivora(argc, argv);
}
