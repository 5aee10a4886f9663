// turf_driver: runs the game's commands headless from the command line (see turf::driver::Usage).
#include <iostream>

#include "platform/Memory.h"
#include "platform/Paths.h"
#include "tools/driver/Driver.h"

int main(int argc, char** argv) {
    sys::KeepFreedMemory();
    return turf::driver::RunCommandLine(sys::Arguments(argc, argv), std::cout, std::cerr);
}
