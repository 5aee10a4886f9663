// CScoreboardDlg: construction, the game-day driver's fill and the team labels.
#include "engine/Scoreboard.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <memory>
#include <utility>

#include "league/TeamLabels.h"
#include "platform/Crt.h"
#include "platform/NameLibrary.h"

CScoreboardDlg::CScoreboardDlg() : ui::Dialog(IDD) {
    // The embedded league logic object is built with the dialog and seeds nothing: the generator
    // is seeded once per run, so games played within one second still differ.
    BindDisplayHandlers();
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
    std::string label = CityLabel(team, teamCount, cities, nicknames);
    if (team == humanTeam) label = sys::ToUpperAscii(label);
    return label;
}

namespace {

// FillScoreboard, with or without the players' names: a game that shows nothing and writes no file
// keeps no text, and the names go nowhere but into text.
void FillScoreboardFor(CScoreboardDlg& dlg, const GameSetup& setup, bool names) {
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
    // Each side's copied players as (id, line), to find the depth chart's ids among them below.
    std::array<std::array<std::pair<int, int>, kLinesPerSide>, 2> copied{};
    for (int i = 0; i < setup.playerCount; ++i) {
        PlayerRecord& p = setup.players[i];
        int side = -1;
        if (p[pl::kTeam] == team[0] + 1)
            side = kHome;
        else if (p[pl::kTeam] == team[1] + 1)
            side = kVisitor;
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
            if (names && setup.firstNames)
                dlg.SetFirstName(line, setup.firstNames->String(p[pl::kFirstName]));
            if (names && setup.lastNames) dlg.SetLastName(line, setup.lastNames->String(p[pl::kLastName]));
            copied[s][static_cast<std::size_t>(line - FirstLine(side))] = {p[pl::kId], line};
        }
        // The weekly injury countdown runs over every player of both teams not on injured reserve,
        // after his line was copied with the weeks he carries into this game.
        if (setup.countDownInjuries && p[pl::kRosterStatus] != kRosterInjuredReserve &&
            p[pl::kInjuryWeeks] > 0) {
            if (--p[pl::kInjuryWeeks] == 0) p[pl::kInjuryType] = 0;
        }
    }
    // Every depth-chart slot but the front flag names the line of the player whose id it holds; of
    // two lines with one id the later one. The copied players sorted by id find each slot's line
    // without comparing every slot with every player.
    for (int side = 0; side < 2; ++side) {
        const auto s = static_cast<std::size_t>(side);
        const auto begin = copied[s].begin();
        const auto count = static_cast<std::size_t>(next[s] - FirstLine(side));
        std::sort(begin, begin + static_cast<std::ptrdiff_t>(count));
        const std::int32_t* chart = setup.teamPrefs->DepthChart(team[s]);
        for (int slot = 0; slot < kDepthChartInts && count > 0; ++slot) {
            if (slot == dc::kFront) continue;
            // The last copied player whose id is at most the slot's: a halving search whose steps
            // move by a select, not a branch, since the ids' order gives the branches no pattern.
            const int id = chart[slot];
            const std::pair<int, int>* at = &*begin;
            for (std::size_t n = count; n > 1;) {
                const std::size_t half = n / 2;
                at += (at[half].first <= id) ? half : 0;
                n -= half;
            }
            if (at->first == id) dlg.m_state.Depth(side, slot) = at->second;
        }
        dlg.m_state.Depth(side, dc::kFront) = chart[dc::kFront];
    }
    dlg.NoteLinePositions();
}

}  // namespace

void FillScoreboard(CScoreboardDlg& dlg, const GameSetup& setup) {
    FillScoreboardFor(dlg, setup, true);
}

void CScoreboardDlg::NoteLinePositions() {
    for (int i = 0; i < kGameLines; ++i) {
        const int pos = Line(i)[gl::kPosition];
        m_positionOf[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(pos >= 1 && pos <= 15 ? pos : 0);
    }
}

// ---- the game's course ---------------------------------------------------------------------------

namespace {

constexpr std::string_view kGameLogFailText = "Unable to save game log file. Game log will not be saved.";
constexpr std::string_view kBoxScoreFailText = "Unable to save box score file. Box score will not be saved.";
constexpr std::string_view kFileFailCaption = "File Creation Error";
constexpr std::string_view kHaltText = "Simulation will be halted after the current game completes.";
constexpr std::string_view kHaltCaption = "Exit Simulation";

// A game's log or box score rarely passes this size; the file keeps its whole text in its stdio
// buffer and goes to the disk in one write when it is closed, not in a write per 4 KB.
constexpr std::size_t kGameFileBuffer = std::size_t{64} << 10;

// Opens a text file of the game for writing, with the buffer; null when it cannot be created. The
// lines carry their own CR LF, so the file is written byte for byte.
std::FILE* OpenGameFile(const std::filesystem::path& path, std::unique_ptr<char[]>& buffer) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return nullptr;
    if (!buffer) buffer = std::make_unique_for_overwrite<char[]>(kGameFileBuffer);
    std::setvbuf(file, buffer.get(), _IOFBF, kGameFileBuffer);
    return file;
}

void CloseGameFile(CLeagueLogic& logic, std::FILE*& file) {
    if (!file) return;
    logic.FlushFile(file);
    std::fclose(file);
    file = nullptr;
}

}  // namespace

std::string CScoreboardDlg::FileNumberName(int number) {
    if (number < 0 || number > 99999999) return {};
    std::string digits = std::to_string(number);
    return std::string(8 - digits.size(), '0') + digits;
}

bool CScoreboardDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    m_state[gs::kFinished] = 0;
    m_state[gs::kStopRequested] = 0;
    m_state[gs::kMvp] = 0;
    NameGameFiles();
    ClearGameCounts();
    SetOpeningSituation();
    OpenGameFiles();
    TossCoin();

    if (m_watch != 0) {
        m_state[gs::kDriverState] = kDriverPeriodStart;
        SetTimer(kTimerId, m_state[gs::kTimerInterval]);
        SetUpBoard();
        return true;
    }
    // Without display the whole game is played here, before the dialog is ever shown.
    PlaySilentGame();
    OnCancel();
    return true;
}

// The 8-digit names and the paths of the game log and the box score; a number without a name
// writes no file.
void CScoreboardDlg::NameGameFiles() {
    m_gameLogName = FileNumberName(m_gameLogNumber);
    m_boxScoreName = FileNumberName(m_boxScoreNumber);
    if (m_gameLogName.empty()) m_writeGameLog = 0;
    if (m_boxScoreName.empty()) m_writeBoxScore = 0;
    m_gameLogPath = m_folder / (m_gameLogName + ".glg");
    m_boxScorePath = m_folder / (m_boxScoreName + ".gbx");
}

// Lines: the game's counts from zero; int 47 marks every line that a depth-chart int names.
// The two front-flag ints take part, so their values 0 and 1 also mark lines 0 and 1. Then the
// sides' statistics, scores, calls and timeouts, and the players on the field.
void CScoreboardDlg::ClearGameCounts() {
    GameState& st = m_state;
    for (int i = 0; i < kGameLines; ++i) {
        GamePlayerLine& g = Line(i);
        for (int k = gl::kFirstCleared; k < kGameLineInts; ++k) g[k] = 0;
    }
    for (int n = gs::kDepthChart; n < gs::kOnField; ++n) {
        const int line = st[n];
        if (line >= 0 && line < kGameLines) Line(line)[gl::kInDepthChart] = 1;
    }
    for (int side = 0; side < 2; ++side) {
        for (int item = 1; item <= ts18::kItems; ++item) st.TeamStat(side, item) = 0;
        for (int p = 0; p < 11; ++p) st[gs::kPeriodPoints + 11 * side + p] = 0;
        for (int k = 0; k < 3; ++k) st.QbFlag(side, k) = 0;
        st.Score(side) = 0;
        for (int k = 0; k < 7; ++k) st[gs::kRunCalls + 7 * side + k] = 0;
        for (int k = 0; k < 5; ++k) st[gs::kPassCalls + 5 * side + k] = 0;
        st[gs::kPlaysCalled + side] = 0;
        st.Timeouts(side) = 3;
    }
    for (int k = 0; k < 22; ++k) st[gs::kOnField + k] = 0;
    NoteLinePositions();
    MarkStarters();
}

// The first quarter's clock, first and ten, and the substitution policy of the game's week.
void CScoreboardDlg::SetOpeningSituation() {
    GameState& st = m_state;
    st[gs::kPeriod] = 1;
    st[gs::kMinutes] = 15;
    st[gs::kSeconds] = 0;
    st[gs::kBallSpot] = 0;
    st[gs::kDown] = 1;
    st[gs::kToGo] = 10;
    st[gs::kUntimedDown] = 0;
    st[gs::kTimeoutRequest] = 0;
    st[gs::kTimeoutRequest + 1] = 0;
    st[gs::kAnnouncement] = 0;
    m_playText.Clear();
    // The opening kickoff comes before the first snap's policy step, and the kickoff and return
    // units read the shares and the injury limit: the game starts with the policy of its week.
    SetSubstitutionPolicy();
}

// Creates the game log and the box score that are written (a file that cannot be created is
// reported and then not written) and writes their headings.
void CScoreboardDlg::OpenGameFiles() {
    m_line.clear();
    if (m_writeGameLog == 1) {
        m_gameLogFile = OpenGameFile(m_gameLogPath, m_fileBuffers[0]);
        if (!m_gameLogFile) {
            ui::MessageBox(kGameLogFailText, kFileFailCaption, ui::MbOk | ui::MbIconError);
            m_writeGameLog = 0;
        }
    }
    m_line =
        "Game Log: " + m_city[1] + " " + m_nickname[1] + " at " + m_city[0] + " " + m_nickname[0] + ".\r\n";
    WriteLogLine();
    if (m_writeBoxScore == 1) {
        m_boxScoreFile = OpenGameFile(m_boxScorePath, m_fileBuffers[1]);
        if (!m_boxScoreFile) {
            ui::MessageBox(kBoxScoreFailText, kFileFailCaption, ui::MbOk | ui::MbIconError);
            m_writeBoxScore = 0;
        }
    }
    WriteBoxLine("Box Score: " + m_city[1] + " " + m_nickname[1] + " at " + m_city[0] + " " + m_nickname[0] +
                 ".\r\n\r\n");
    const int attendance = m_state[gs::kAttendance];
    WriteBoxLine("Attendance: " + std::to_string(attendance / 10) + "," + std::to_string(attendance % 10) +
                 "00\r\n\r\n");
}

// The toss: the winner receives, so the other side kicks off from its own 30.
void CScoreboardDlg::TossCoin() {
    GameState& st = m_state;
    const int winner = Draw(0, 1);
    m_line = m_teamLabel[static_cast<std::size_t>(winner)] + " won the toss and elected to receive.\r\n";
    WriteLogLine();
    st[gs::kTossSide] = 1 - winner;
    st[gs::kPossession] = st[gs::kTossSide];
    st[gs::kBallSpot] = st[gs::kTossSide] == kVisitor ? 30 : 70;
}

// The silent game from the first kickoff to the closed files.
void CScoreboardDlg::PlaySilentGame() {
    GameState& st = m_state;
    st[gs::kDriverState] = kDriverPlay;
    while (st[gs::kDriverState] != kDriverGameOver) AdvancePeriod();
    st[gs::kPeriod] = std::min(m_lastPeriodPlayed, 8);
    // The silent game's post-game order: MVP, statistics, injuries (the watched game books the
    // statistics and injuries before it names the MVP).
    ChooseGameMvp();
    BookGameStatistics();
    SetInjuryLengths();
    st[gs::kFinished] = 1;
    if (m_writeGameLog == 1) CloseGameFile(m_leagueLogic, m_gameLogFile);
    if (m_writeBoxScore == 1) {
        WriteBoxScore();
        CloseGameFile(m_leagueLogic, m_boxScoreFile);
    }
}

void CScoreboardDlg::AdvancePeriod() {
    GameState& st = m_state;
    auto restartClock = [&] {
        st[gs::kMinutes] = 15;
        st[gs::kSeconds] = 0;
    };
    auto freshTimeouts = [&] {
        st.Timeouts(kHome) = 3;
        st.Timeouts(kVisitor) = 3;
    };
    auto clearRequests = [&] {
        st[gs::kTimeoutRequest] = 0;
        st[gs::kTimeoutRequest + 1] = 0;
        st[gs::kAnnouncement] = 0;
    };
    auto firstAndTen = [&] {
        st[gs::kDown] = 1;
        st[gs::kToGo] = 10;
    };
    auto kickingSide = [&](int side) {
        st[gs::kPossession] = side;
        st[gs::kBallSpot] = side == kVisitor ? 30 : 70;
    };

    // The tests run one after another, each on the period current at that moment: without display
    // PlayPeriod plays its period and counts it up, so one call runs through every later period.
    if (st[gs::kPeriod] == 1) {
        st[gs::kDriverState] = kDriverPlay;
        PlayPeriod();
    }
    if (st[gs::kPeriod] == 2) {
        restartClock();
        st[gs::kDriverState] = kDriverPlay;
        PlayPeriod();
    }
    if (st[gs::kPeriod] == 3) {
        restartClock();
        st[gs::kDriverState] = kDriverPlay;
        firstAndTen();
        freshTimeouts();
        clearRequests();
        kickingSide(1 - st[gs::kTossSide]);  // the side that received the opening kickoff kicks
        PlayPeriod();
    }
    if (st[gs::kPeriod] == 4) {
        restartClock();
        st[gs::kDriverState] = kDriverPlay;
        PlayPeriod();
    }
    if (st[gs::kPeriod] == 5 && st.Score(kHome) == st.Score(kVisitor)) {
        freshTimeouts();
        clearRequests();
        firstAndTen();
        restartClock();
        st[gs::kTossSide] = Draw(0, 1);
        m_line = "Start of Overtime: " + m_teamLabel[static_cast<std::size_t>(st[gs::kTossSide])] +
                 " won the toss and elected to receive.\r\n";
        WriteLogLine();
        st[gs::kTossSide] = 1 - st[gs::kTossSide];
        kickingSide(st[gs::kTossSide]);
        st[gs::kDriverState] = kDriverPlay;
        PlayPeriod();
    } else if (st[gs::kPeriod] == 5) {
        st[gs::kDriverState] = kDriverGameOver;
    }
    if (st[gs::kPeriod] > 5) {
        const bool stillTied = st.Score(kHome) == st.Score(kVisitor);
        if (!stillTied || (*m_pGameInfo)[gi::kWeek] < 23) {
            st[gs::kDriverState] = kDriverGameOver;
        } else {
            // Playoff overtimes follow one another until a score, from where the last one stopped.
            restartClock();
            clearRequests();
            st[gs::kDriverState] = kDriverPlay;
            PlayPeriod();
            if (st[gs::kPeriod] == 9) st[gs::kPeriod] = 8;
        }
    }
}

void CScoreboardDlg::PlayPeriod() {
    static constexpr std::string_view kNames[] = {"First Quarter", "Second Quarter", "Third Quarter",
                                                  "Fourth Quarter"};
    const int period = m_state[gs::kPeriod];
    const std::string name =
        period <= 4 ? std::string(kNames[period - 1]) : "Overtime " + std::to_string(period - 4);
    m_line = "\r\nBeginning of " + name + ".\r\n";
    WriteLogLine();
    if (period == 1 || period == 3 || period == 5) m_state[gs::kKickoffPending] = 1;
    if (m_watch != 0) return;
    while (m_state[gs::kDriverState] == kDriverPlay) RunPlay();
    m_lastPeriodPlayed = period;
    ++m_state[gs::kPeriod];
}

void CScoreboardDlg::RunPlay() {
    GameState& st = m_state;
    ++m_snaps;
    if (st[gs::kKickoffPending] == 1) {
        RunKickoff();
    } else {
        if (st[gs::kSeparator] == 2) {
            m_line = "\r\nPossession to " + m_teamLabel[static_cast<std::size_t>(Offense())] + ".\r\n";
            WriteLogLine();
        } else if (st[gs::kSeparator] == 1) {
            m_line = "--\r\n";
            WriteLogLine();
        }
        SetSubstitutionPolicy();
        CallOffensivePlay();
        if (st[gs::kPlayType] == kPlayScrimmage) {
            RotateQuarterbacks();
            st[gs::kSeparator] = 0;
        }
        SetOffensePersonnel();
        SetDefensePersonnel();
        WriteSituationLine();
        MarkPlayersOnField();
        switch (st[gs::kPlayType]) {
            case kPlayScrimmage:
                if (st[gs::kPassCall] == 1)
                    NarratePass();
                else
                    NarrateRun();
                break;
            case kPlayPunt:
                RunPunt();
                break;
            case kPlayFieldGoal:
                RunFieldGoal();
                break;
            default:
                break;
        }
    }
    AnnounceTimeout();
    MarkPlayersOnField();
    CheckPlayInjury();
    if (st[gs::kMinutes] == 0 && st[gs::kSeconds] == 0 && st[gs::kUntimedDown] == 0)
        st[gs::kDriverState] = kDriverPeriodOver;
    if (st[gs::kPeriod] > 4 && st.Score(kHome) != st.Score(kVisitor))
        st[gs::kDriverState] = kDriverPeriodOver;
}

void CScoreboardDlg::OnTimer(int id) {
    if (id == kTimerId) {
        GameState& st = m_state;
        // One step of the game per tick; the tests run one after another on the state of the moment.
        if (st[gs::kDriverState] == kDriverPeriodStart) {
            AdvancePeriod();
            RefreshScoreboard();
        }
        if (st[gs::kDriverState] == kDriverPeriodOver) {
            ++st[gs::kPeriod];
            AdvancePeriod();
            --st[gs::kPeriod];
            RefreshScoreboard();
            ++st[gs::kPeriod];
        }
        if (st[gs::kDriverState] == kDriverPlay) {
            RunPlay();
            RefreshScoreboard();
        }
        if (st[gs::kDriverState] == kDriverGameOver) {
            --st[gs::kPeriod];
            // The watched game's post-game order: statistics, injuries, then the MVP.
            BookGameStatistics();
            SetInjuryLengths();
            st[gs::kDriverState] = kDriverFinish;
            ChooseGameMvp();
            RefreshScoreboard();
        }
        if (st[gs::kDriverState] == kDriverFinish) {
            KillTimer(kTimerId);
            if (m_writeGameLog == 1) CloseGameFile(m_leagueLogic, m_gameLogFile);
            if (m_writeBoxScore == 1) {
                WriteBoxScore();
                CloseGameFile(m_leagueLogic, m_boxScoreFile);
            }
            st[gs::kFinished] = 1;
            EnableItem(kPauseId, false);
            if (st[gs::kStopRequested] == 1 || st[gs::kCloseWhenDone] == 1) OnCancel();
        }
    }
    ui::Dialog::OnTimer(id);
}

void CScoreboardDlg::OnOK() {
    if (m_state[gs::kFinished] == 1) ui::Dialog::OnCancel();
}

void CScoreboardDlg::OnCancel() {
    if (m_state[gs::kFinished] == 1) {
        ui::Dialog::OnCancel();
        return;
    }
    ui::MessageBox(kHaltText, kHaltCaption, ui::MbOk);
    m_state[gs::kStopRequested] = 1;
}

// ---- the game-day driver's contract ------------------------------------------------------------

GameOutcome PlayGame(const GameSetup& setup) {
    CScoreboardDlg dlg;
    const bool keepText = setup.watch != 0 || setup.writeGameLog != 0 || setup.writeBoxScore != 0;
    FillScoreboardFor(dlg, setup, keepText);
    dlg.m_keepText = keepText;
    // The play text is only ever shown under the board: a game nobody watches keeps none, even
    // when it writes its files (their lines are built in the line buffer).
    dlg.m_playText.Keep(setup.watch != 0);
    dlg.DoModal();
    GameOutcome out;
    out.homeScore = dlg.m_state[gs::kScore];
    out.visitorScore = dlg.m_state[gs::kScore + 1];
    out.stopRequested = dlg.m_state[gs::kStopRequested];
    out.timerInterval = dlg.m_state[gs::kTimerInterval];
    out.mvp = dlg.m_state[gs::kMvp];
    out.wroteGameLog = dlg.m_writeGameLog;
    out.wroteBoxScore = dlg.m_writeBoxScore;
    out.gameLogName = dlg.m_gameLogName;
    out.boxScoreName = dlg.m_boxScoreName;
    for (int side = 0; side < 2; ++side) {
        const auto s = static_cast<std::size_t>(side);
        for (int item = 1; item <= ts18::kItems; ++item)
            out.teamStats[s][static_cast<std::size_t>(item - 1)] = dlg.m_state.TeamStat(side, item);
        out.plays[s] = dlg.m_state[gs::kPlaysCalled + side];
        for (int i = FirstLine(side); i < FirstLine(side) + kLinesPerSide; ++i) {
            out.punts[s] += dlg.Line(i)[gl::kPunts];
            out.fieldGoals[s] += dlg.Line(i)[gl::kFgMade];
            out.fieldGoalAttempts[s] += dlg.Line(i)[gl::kFgAtt];
        }
    }
    out.period = dlg.m_state[gs::kPeriod];
    out.snaps = dlg.m_snaps;
    return out;
}
