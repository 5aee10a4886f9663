// CScoreboardDlg: construction, the game-day driver's fill and the team labels.
#include "engine/Scoreboard.h"

#include "platform/Crt.h"
#include "platform/NameLibrary.h"

CScoreboardDlg::CScoreboardDlg() : ui::Dialog(IDD) {
    // The embedded league logic object is built with the dialog and seeds nothing: the generator
    // is seeded once per run, so games played within one second still differ.
}

CScoreboardDlg::~CScoreboardDlg() {
    if (m_gameLogFile) std::fclose(m_gameLogFile);
    if (m_boxScoreFile) std::fclose(m_boxScoreFile);
}

void CScoreboardDlg::SetTeamTexts(int side, std::string_view city, std::string_view label,
                                  std::string_view nickname, std::string_view abbreviation) {
    const auto s = static_cast<std::size_t>(side);
    m_city[s] = Cut(city, kMaxTeamChars);
    m_teamLabel[s] = Cut(label, kMaxTeamChars);
    m_nickname[s] = Cut(nickname, kMaxTeamChars);
    m_abbreviation[s] = Cut(abbreviation, kMaxAbbrevChars);
}

std::string GameTeamLabel(int team, int teamCount, const std::string* cities, const std::string* nicknames,
                          int humanTeam) {
    std::string label = cities[team];
    for (int u = 0; u < teamCount; ++u) {
        if (u != team && cities[u] == cities[team]) {
            if (!nicknames[team].empty()) label += std::string(" ") + nicknames[team][0];
            break;
        }
    }
    if (team == humanTeam) label = sys::ToUpperAscii(label);
    return label;
}

void FillScoreboard(CScoreboardDlg& dlg, const GameSetup& setup) {
    dlg.m_pPlayers = setup.players;
    dlg.m_pCoaches = setup.coaches;
    dlg.m_pGameInfo = setup.gameInfo;
    dlg.m_pTeamPrefs = setup.teamPrefs;
    dlg.m_pTeamStats = setup.teamStats;
    dlg.m_pFranchiseTotals = setup.franchiseTotals;
    dlg.m_coachCount = setup.coachCount;
    dlg.m_franchiseTotalsCount = setup.franchiseTotalsCount;
    dlg.m_writeGameLog = setup.writeGameLog;
    dlg.m_writeBoxScore = setup.writeBoxScore;
    dlg.m_watch = setup.watch;
    dlg.m_state[gs::kTimerInterval] = setup.timerInterval;
    dlg.m_state[gs::kCloseWhenDone] = setup.closeWhenDone;
    dlg.m_state[gs::kAttendance] = setup.attendance;
    dlg.m_gameLogNumber = setup.gameLogNumber;
    dlg.m_boxScoreNumber = setup.boxScoreNumber;
    dlg.m_folder = setup.folder;
    for (int side = 0; side < 2; ++side) {
        const GameTeamTexts& t = setup.teams[static_cast<std::size_t>(side)];
        dlg.SetTeamTexts(side, t.city, t.label, t.nickname, t.abbreviation);
    }
    dlg.m_teamIndex = {setup.home, setup.visitor};
    const std::array<int, 2> team = {setup.home, setup.visitor};

    // Every slot names the side's first line until a copied player claims it.
    for (int side = 0; side < 2; ++side)
        for (int slot = 0; slot < kDepthChartInts; ++slot) dlg.m_state.Depth(side, slot) = FirstLine(side);

    std::array<int, 2> next = {FirstLine(kHome), FirstLine(kVisitor)};
    for (int i = 0; i < setup.playerCount; ++i) {
        PlayerRecord& p = setup.players[i];
        int side = -1;
        if (p[pl::kTeam] == team[0] + 1) side = kHome;
        else if (p[pl::kTeam] == team[1] + 1) side = kVisitor;
        if (side < 0) continue;
        const auto s = static_cast<std::size_t>(side);
        if (p[pl::kRosterStatus] == kRosterActive && next[s] < FirstLine(side) + kLinesPerSide) {
            const int line = next[s]++;
            GamePlayerLine& g = dlg.Line(line);
            g[gl::kPlayer] = i;
            g[gl::kUniform] = p[pl::kUniform];
            g[gl::kPosition] = p[pl::kPosition];
            g[gl::kExperience] = p[pl::kExperience];
            g[gl::kInjury] = p[pl::kInjuryWeeks];
            if (setup.firstNames) dlg.SetFirstName(line, setup.firstNames->String(p[pl::kFirstName]));
            if (setup.lastNames) dlg.SetLastName(line, setup.lastNames->String(p[pl::kLastName]));
            const std::int32_t* chart = setup.teamPrefs->DepthChart(team[s]);
            for (int slot = 0; slot < kDepthChartInts; ++slot)
                if (slot != dc::kFront && chart[slot] == p[pl::kId]) dlg.m_state.Depth(side, slot) = line;
        }
        // The weekly injury countdown runs over every player of both teams not on injured reserve,
        // after his line was copied with the weeks he carries into this game.
        if (setup.countDownInjuries && p[pl::kRosterStatus] != kRosterInjuredReserve && p[pl::kInjuryWeeks] > 0) {
            if (--p[pl::kInjuryWeeks] == 0) p[pl::kInjuryType] = 0;
        }
    }
    for (int side = 0; side < 2; ++side)
        dlg.m_state.Depth(side, dc::kFront) = setup.teamPrefs->DepthChart(team[static_cast<std::size_t>(side)])[dc::kFront];
}
