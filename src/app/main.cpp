#include "app/Application.h"
#include "app/SingleInstance.h"

int main(int argc, char **argv)
{
    // A second launch hands the request to the running instance before it builds anything.
    if (SingleInstance::handOffBeforeStart(argc, argv))
        return 0;
    return runMivora(argc, argv);
}
