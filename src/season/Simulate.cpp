// The week board and the game-day driver's set-up of one scheduled game.
#include "season/Simulate.h"

CSimulateDlg::CSimulateDlg() : ui::Dialog(IDD) {}

bool GameDayNames::Load(const std::filesystem::path& firstNames, const std::filesystem::path& lastNames) {
    const bool a = first.Load(firstNames);
    const bool b = last.Load(lastNames);
    return a && b;
}

GameSetup GameDaySetup(LeagueArrays& league, const TeamNameTable& names, int home, int visitor,
                       const GameDayNames& libraries) {
    GameSetup s;
    s.players = league.m_pPlayers.get();
    s.playerCount = league.m_playerCount;
    s.coaches = league.m_pCoaches.get();
    s.coachCount = league.m_coachCount;
    s.gameInfo = league.m_pGameInfo.get();
    s.teamPrefs = league.m_pTeamPrefs.get();
    s.teamStats = league.m_pTeamStats.get();
    s.franchiseTotals = league.m_pFranchiseTotals.get();
    s.franchiseTotalsCount = league.m_franchiseTotalsCount;
    s.home = home;
    s.visitor = visitor;
    const int teams[2] = {home, visitor};
    for (int side = 0; side < 2; ++side) {
        const int t = teams[side];
        GameTeamTexts& texts = s.teams[static_cast<std::size_t>(side)];
        texts.city = names.cities[t];
        texts.label = GameTeamLabel(t, names.teamCount, names.cities, names.nicknames, names.humanTeam);
        texts.nickname = names.nicknames[t];
        texts.abbreviation = names.abbreviations[t];
    }
    s.firstNames = libraries.first.IsLoaded() ? &libraries.first : nullptr;
    s.lastNames = libraries.last.IsLoaded() ? &libraries.last : nullptr;
    s.countDownInjuries = true;
    return s;
}
