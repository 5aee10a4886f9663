// Small hand-built leagues for the tests of the player books: a league object, players with names
// of their own (written to name libraries in a scratch folder), team texts and franchise totals.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/ScratchFolder.h"
#include "league/MainClass.h"
#include "platform/NameLibrary.h"
#include "platform/TestHost.h"
#include "shared/BookTexts.h"

namespace books_test {

struct SmallLeague {
    // `teams` league teams named "City<t> Team<t>" with abbreviations "T<t>"; the human runs `human`.
    explicit SmallLeague(int teams = 3, int human = 1, int year = 2031, int week = 10);

    // A player with his own last-name and first-name ids; returns his index.
    int AddPlayer(std::string last, std::string first, int position, int teamCode);
    PlayerRecord& Player(int index) { return players[static_cast<std::size_t>(index)]; }
    // A name pair of its own (for record books, transactions and franchise totals): the ids.
    std::pair<int, int> AddName(std::string last, std::string first);
    // Writes the two name libraries and gives their paths.
    const std::filesystem::path& FirstNames();
    const std::filesystem::path& LastNames();

    turf::test::ScratchFolder folder;
    std::unique_ptr<CGameInfo> info = std::make_unique<CGameInfo>();
    std::vector<PlayerRecord> players;
    books::TeamTexts abbreviations;
    books::TeamTexts fullNames;

private:
    void WriteNames();
    std::vector<sys::NameLibrary::Entry> firstEntries_;
    std::vector<sys::NameLibrary::Entry> lastEntries_;
    std::filesystem::path firstPath_;
    std::filesystem::path lastPath_;
    int nextId_ = 1;
};

// Every test of the dialogs runs them through a scripted host with the game's templates.
struct HostedTest {
    HostedTest();
    ui::TestHost host;
    ui::ScopedHost scoped{host};
};

// The texts of one list column, top to bottom.
std::vector<std::string> ColumnTexts(const ui::ListView& list, int column);

}  // namespace books_test
