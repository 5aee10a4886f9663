// The program's entry: the Qt application, then the game.
#include <QApplication>

#include "platform/Paths.h"
#include "shell/qt/GridletMain.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);  // takes Qt's own options out of argv
    return shellqt::RunGridlet(sys::Arguments(argc, argv));
}
