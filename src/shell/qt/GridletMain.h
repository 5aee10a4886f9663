// The program's run on Qt: host, resources, application object and event loop.
#pragma once

#include <string>
#include <vector>

namespace shellqt {

// Runs the game with the command-line arguments (without the program name); needs a QApplication.
// Returns the exit code.
int RunGridlet(const std::vector<std::string>& args);

}  // namespace shellqt
