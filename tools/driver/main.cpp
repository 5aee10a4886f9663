// turf_driver: runs the game's commands headless from the command line (see turf::driver::Usage).
#include <iostream>

#include "platform/Paths.h"
#include "tools/driver/Driver.h"

int main(int argc, char** argv) {
    return turf::driver::RunCommandLine(sys::Arguments(argc, argv), std::cout, std::cerr);
}
