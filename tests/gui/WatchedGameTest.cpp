// A watched game through the application host on the offscreen platform: the scoreboard's timer
// plays the game at the fastest speed to its end, and the board closes by itself with the score and
// the game log of the silent game of the same seed.
#include <QDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GuiSupport.h"
#include "fixtures/NewGameLeague.h"
#include "platform/Crt.h"
#include "platform/qt/AppHost.h"
#include "support/EngineChecks.h"

namespace {

namespace fs = std::filesystem;
using engine_fixture::NewGameLeague;
using engine_fixture::ReadGameText;
using engine_fixture::WithoutMvpLine;

struct Played {
    GameOutcome outcome;
    std::string log;
};

Played Play(bool watch) {
    NewGameLeague league(1998);  // a fresh league each time: a game changes its players
    GameSetup setup = league.Setup(3, 4);
    setup.watch = watch ? 1 : 0;
    setup.timerInterval = 100;
    setup.closeWhenDone = 1;
    setup.writeGameLog = 1;
    setup.gameLogNumber = 7;
    sys::Srand(555);
    Played p;
    p.outcome = PlayGame(setup);
    p.log = ReadGameText(league.universe / "00000007.glg");
    return p;
}

TEST(WatchedGame, PlaysToItsEndAndMatchesTheSilentGame) {
    ui::qt::AppHost host;
    ui::ScopedHost scoped(host);
    const Played silent = Play(false);
    const Played watched = Play(true);
    EXPECT_EQ(watched.outcome.homeScore, silent.outcome.homeScore);
    EXPECT_EQ(watched.outcome.visitorScore, silent.outcome.visitorScore);
    EXPECT_EQ(watched.outcome.timerInterval, 100);
    EXPECT_EQ(watched.outcome.stopRequested, 0);
    EXPECT_EQ(WithoutMvpLine(watched.log), WithoutMvpLine(silent.log));
    EXPECT_NE(silent.log.find("\r\nBeginning of Fourth Quarter.\r\n"), std::string::npos);
}

}  // namespace
