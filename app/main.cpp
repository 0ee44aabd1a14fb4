/*
 * Starts the runtime, then either defers to a running instance or runs and cleans up.
 */
#include "app/Startup.h"
#include "platform/Runtime.h"

int main(int argc, char* argv[]) {
    platform::Runtime runtime(argc, argv);
    if (runtime.HandedOverToRunningInstance())
        return runtime.FinalResult();
    _Main();
    _ReleaseModuleState();
    return runtime.FinalResult();
}
