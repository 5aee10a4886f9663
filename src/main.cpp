// The program's entry: the command line, then the Qt application, then the game.
#include <QApplication>
#include <iostream>

#include "platform/Memory.h"
#include "platform/Paths.h"
#include "shell/Version.h"
#include "shell/qt/GridletMain.h"

int main(int argc, char* argv[]) {
    sys::KeepFreedMemory();
    // Read before Qt starts: --help, --version and a mistake are answered without a display.
    const sys::CommandLine line = sys::ParseCommandLine(sys::Arguments(argc, argv));
    switch (line.action) {
        case sys::CommandLine::Action::Help:
            std::cout << sys::Usage();
            return 0;
        case sys::CommandLine::Action::Version:
            std::cout << kProductName << ' ' << kVersionText << '\n';
            return 0;
        case sys::CommandLine::Action::Wrong:
            std::cerr << "turfwright: " << line.problem << "\n\n" << sys::Usage();
            return 2;
        case sys::CommandLine::Action::Run:
            break;
    }
    QApplication application(argc, argv);  // takes Qt's own options out of argv
    return shellqt::RunGridlet(sys::Arguments(argc, argv));
}
