// Small hand-built leagues for the tests of the player books.
#include "info/BookFixtures.h"

#include "res/DialogTemplates.h"

namespace books_test {

// The constructor sets the team count, the human team, the year and the week in the game info, and
// names team t "T" + t and "City" + t + " Team" + t.
SmallLeague::SmallLeague(int teams, int human, int year, int week) {
    CGameInfo& g = *info;
    g[gi::kTeamCount] = teams;
    g[gi::kHumanTeam] = human;
    g[gi::kYear] = year;
    g[gi::kWeek] = week;
    for (int t = 0; t < teams; ++t) {
        abbreviations[static_cast<std::size_t>(t)] = "T" + std::to_string(t);
        fullNames[static_cast<std::size_t>(t)] = "City" + std::to_string(t) + " Team" + std::to_string(t);
    }
}

// The last and first entries share one id, taken from nextId_ and then increased. Clearing
// firstPath_ marks the written name files as stale, so the next FirstNames or LastNames call
// rewrites both files.
std::pair<int, int> SmallLeague::AddName(std::string last, std::string first) {
    const int id = nextId_++;
    lastEntries_.push_back({id, std::move(last)});
    firstEntries_.push_back({id, std::move(first)});
    firstPath_.clear();
    return {id, id};
}

int SmallLeague::AddPlayer(std::string last, std::string first, int position, int teamCode) {
    PlayerRecord p{};
    const auto [lastId, firstId] = AddName(std::move(last), std::move(first));
    // The player id is the one-based position in players, while the return value is the zero-based
    // index, so the first player gets id 1 and index 0.
    p[pl::kId] = static_cast<int>(players.size()) + 1;
    p[pl::kLastName] = lastId;
    p[pl::kFirstName] = firstId;
    p[pl::kPosition] = position;
    p[pl::kTeam] = teamCode;
    players.push_back(p);
    return static_cast<int>(players.size()) - 1;
}

void SmallLeague::WriteNames() {
    // Both files are written together, so checking firstPath_ alone covers lastPath_ as well.
    if (!firstPath_.empty()) return;
    firstPath_ = folder.path() / "first.strings";
    lastPath_ = folder.path() / "last.strings";
    sys::WriteNameLibrary(firstPath_, firstEntries_);
    sys::WriteNameLibrary(lastPath_, lastEntries_);
}

const std::filesystem::path& SmallLeague::FirstNames() {
    // Each call first makes sure the files hold every name added so far.
    WriteNames();
    return firstPath_;
}

const std::filesystem::path& SmallLeague::LastNames() {
    WriteNames();
    return lastPath_;
}

HostedTest::HostedTest() {
    res::RegisterDialogTemplates();
}

std::vector<std::string> ColumnTexts(const ui::ListView& list, int column) {
    std::vector<std::string> texts;
    // Returns one text per row in row order, and an empty vector for an empty list.
    for (int r = 0; r < list.GetItemCount(); ++r) texts.push_back(list.GetItemText(r, column));
    return texts;
}

}  // namespace books_test
