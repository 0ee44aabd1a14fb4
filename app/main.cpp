#include "app/Startup.h"
#include "platform/Runtime.h"

int main(int argc, char* argv[]) {
    platform::Runtime runtime(argc, argv);
    if (runtime.HandedOverToRunningInstance())
        return 0;
    _Main();
    _ReleaseModuleState();
    return runtime.FinalResult();
}
