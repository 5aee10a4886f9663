// The depth charts: what each slot takes, drags worked through the test host, the roster entries'
// texts, OK's checks and warnings, the recommendation, the fronts, the launchers' roster check and
// what they store.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/ScratchFolder.h"
#include "platform/NameLibrary.h"
#include "platform/TestHost.h"
#include "res/DialogTemplates.h"
#include "shell/GridletView.h"
#include "team/DepthDef.h"
#include "team/DepthOff.h"

namespace {

using Off = CDepthOffDlg;
using Def = CDepthDefDlg;

// Suffix of the warning OK gives when a group of several slots has empty ones, joined to "Not all
// " and the group's name, as in "Not all Quarterback". Groups of one slot, such as the punter, get
// a whole sentence of their own instead.
constexpr const char* kFilledWarning =
    " positions are filled. You will not be able to begin simulating games until all positions are filled.";

// The human team (index 0): 46 active players, by position in array order, uniforms 1..46 in
// array order so that entry i is player i. Then a quarterback on injured reserve and a receiver
// of another team.
constexpr int kLayout[][2] = {{kPosQB, 3}, {kPosRB, 3}, {kPosFB, 2}, {kPosTE, 3}, {kPosWR, 5},
                              {kPosC, 2},  {kPosG, 4},  {kPosT, 3},  {kPosP, 1},  {kPosK, 1},
                              {kPosDE, 3}, {kPosDT, 3}, {kPosLB, 6}, {kPosCB, 4}, {kPosS, 3}};
// Active players sit at array indices 0..45 in fixed blocks: quarterbacks 0..2, running backs
// 3..5, fullbacks 6..7, tight ends 8..10, receivers 11..15, linebackers 33..38, cornerbacks
// 39..42, safeties 43..45.
constexpr int kActive = 46;
// The index just past the actives; he is on the team but goes on injured reserve, so he is neither
// counted nor listed.
constexpr int kReserveQB = 46;
// The last of the 48 records; team code 3 keeps him off the roster, and the roster check test
// moves him onto team code 1 as a 47th active.
constexpr int kOtherTeamWR = 47;

// A view holding a small league of its own: the human roster above, its full depth chart and name
// libraries of "First<id>" and "Last<id>".
struct DepthLeague {
    // Players are placed before the name libraries are written, and the chart is filled last
    // because FillChart finds players through P.
    DepthLeague() {
        // The depth chart dialogs are built from these templates, so they must be registered
        // before any launcher runs.
        res::RegisterDialogTemplates();
        // 46 actives, the reserve quarterback and the other team's receiver.
        view.m_playerCount = 48;
        view.m_pPlayers = std::make_unique<PlayerRecord[]>(48);
        view.m_pTeamPrefs = std::make_unique<CTeamPrefs>();
        view.m_pGameInfo = std::make_unique<CGameInfo>();
        view.m_humanTeam = 0;
        view.m_cities[0] = "Boston";
        view.m_nicknames[0] = "Bears";
        // Scouts do not manage the roster here; the roster check test sets 1 to draw the scouts'
        // messages.
        view.m_optScoutsManage = 0;
        int i = 0;
        // Each position in kLayout becomes one contiguous block of team code 1, in kLayout's
        // order.
        for (const auto& [position, count] : kLayout)
            for (int k = 0; k < count; ++k) AddPlayer(i++, position, 1);
        AddPlayer(kReserveQB, kPosQB, 1);
        view.m_pPlayers[kReserveQB][pl::kRosterStatus] = kRosterInjuredReserve;
        AddPlayer(kOtherTeamWR, kPosWR, 3);

        // Ids 1..48 cover every record, because both name ids of index i are i + 1; index 2 shows
        // as First3 Last3.
        std::vector<sys::NameLibrary::Entry> first, last;
        for (int id = 1; id <= 48; ++id) {
            first.push_back({id, "First" + std::to_string(id)});
            last.push_back({id, "Last" + std::to_string(id)});
        }
        // The paths are set before writing, so the files land exactly where the dialogs will read
        // them.
        view.m_firstNamesDll = folder.path() / "first.tbl";
        view.m_lastNamesDll = folder.path() / "last.tbl";
        sys::WriteNameLibrary(view.m_firstNamesDll, first);
        sys::WriteNameLibrary(view.m_lastNamesDll, last);
        FillChart();
    }

    // Id, uniform and both name ids are all i + 1, so the chart value of index i is i + 1 and its
    // entry label begins "<i+1> First<i+1> Last<i+1>".
    void AddPlayer(int i, int position, int teamCode) {
        PlayerRecord& p = view.m_pPlayers[i];
        p[pl::kId] = i + 1;
        p[pl::kUniform] = i + 1;
        p[pl::kLastName] = i + 1;
        p[pl::kFirstName] = i + 1;
        p[pl::kPosition] = position;
        p[pl::kTeam] = teamCode;
        p[pl::kContractYears] = 2;
    }

    // The array index of the nth (0-based) active player of a position: also his roster entry.
    int P(int position, int nth) const {
        // Only the first kActive records are searched, so the reserve quarterback and the other
        // team's receiver are never returned; nth counts down on matches only. Example: P(kPosFB,
        // 0) passes three quarterbacks and three backs and returns 6. It throws when the position
        // has too few actives.
        for (int i = 0; i < kActive; ++i)
            if (view.m_pPlayers[i][pl::kPosition] == position && nth-- == 0) return i;
        throw std::logic_error("no such player");
    }
    // The chart stores player ids, not entries: Id(kPosQB, 2) is 3.
    int Id(int position, int nth) const { return P(position, nth) + 1; }

    // Team 0's chart lives in the prefs, and the dialogs read and write it in place, so chart_
    // sees each store.
    std::int32_t* Chart() { return view.m_pTeamPrefs->DepthChart(0); }

    // A complete, valid chart: starters all different, no one twice in a group.
    void FillChart() {
        std::int32_t* c = Chart();
        // Writes a group's slots in order from first: the starter, then the backups, one to three
        // players a group.
        auto set = [&](int first, std::vector<std::pair<int, int>> players) {
            for (std::size_t s = 0; s < players.size(); ++s)
                c[first + s] = Id(players[s].first, players[s].second);
        };
        set(dc::kQB, {{kPosQB, 0}, {kPosQB, 1}, {kPosQB, 2}});
        set(dc::kRB, {{kPosRB, 0}, {kPosRB, 1}, {kPosRB, 2}});
        set(dc::kFB, {{kPosFB, 0}, {kPosFB, 1}, {kPosRB, 0}});
        set(dc::kTE, {{kPosTE, 0}, {kPosTE, 1}, {kPosTE, 2}});
        set(dc::kSE, {{kPosWR, 0}, {kPosWR, 1}, {kPosWR, 2}});
        set(dc::kWR, {{kPosWR, 3}, {kPosWR, 4}, {kPosWR, 0}});
        set(dc::kLT, {{kPosT, 0}, {kPosT, 1}, {kPosT, 2}});
        set(dc::kLG, {{kPosG, 0}, {kPosG, 1}, {kPosG, 2}});
        set(dc::kC, {{kPosC, 0}, {kPosC, 1}, {kPosG, 3}});
        set(dc::kRG, {{kPosG, 3}, {kPosG, 0}, {kPosG, 1}});
        set(dc::kRT, {{kPosT, 1}, {kPosT, 2}, {kPosT, 0}});
        set(dc::kP, {{kPosP, 0}});
        set(dc::kK, {{kPosK, 0}});
        set(dc::kPR, {{kPosWR, 4}, {kPosCB, 0}, {kPosRB, 1}});
        set(dc::kKR, {{kPosRB, 2}, {kPosCB, 1}, {kPosS, 0}});
        // 0 selects the 4-3 front, whose slots are filled below; the defensive dialog then opens
        // with its 4-3 button checked.
        c[dc::kFront] = 0;
        set(dc::kLDE, {{kPosDE, 0}, {kPosDE, 1}, {kPosDE, 2}});
        set(dc::kRDE, {{kPosDE, 1}, {kPosDE, 2}, {kPosDE, 0}});
        set(dc::kLDT, {{kPosDT, 0}, {kPosDT, 1}, {kPosDT, 2}});
        set(dc::kRDT, {{kPosDT, 1}, {kPosDT, 2}, {kPosDE, 2}});
        set(dc::kMLB, {{kPosLB, 0}, {kPosLB, 1}, {kPosLB, 2}});
        set(dc::kLLB, {{kPosLB, 3}, {kPosLB, 4}, {kPosLB, 5}});
        set(dc::kRLB, {{kPosLB, 4}, {kPosLB, 5}, {kPosLB, 3}});
        set(dc::kLCB, {{kPosCB, 0}, {kPosCB, 1}, {kPosCB, 2}});
        set(dc::kRCB, {{kPosCB, 1}, {kPosCB, 2}, {kPosCB, 3}});
        set(dc::kSS, {{kPosS, 0}, {kPosS, 1}, {kPosS, 2}});
        set(dc::kFS, {{kPosS, 1}, {kPosS, 2}, {kPosCB, 3}});
    }

    // Declared before the view, so it is destroyed after it and the name files outlive every
    // dialog the view opens.
    turf::test::ScratchFolder folder;
    CGridletView view;
};

class DepthChartTest : public ::testing::Test {
protected:
    DepthLeague league_;
    ui::TestHost host_;
    ui::ScopedHost scoped_{host_};
    // Initialised after league_ by declaration order; it points at the live chart, so reads after
    // a dialog closes see what OK stored.
    std::int32_t* chart_ = league_.Chart();

    // Drags roster entry `entry` onto the control `to`; returns the drop's effect.
    static unsigned DragEntry(ui::TestHost& host, ui::Dialog& d, int entry, int to) {
        // Drags from the entry's label to the single target; when the host starts no drag, 99 is
        // returned instead of an effect.
        auto run = host.Drag(d.Item(CDepthChartDlg::LabelId(entry)), {&d.Item(to)});
        return run ? run->effect : 99u;
    }
    // A right button press on a slot empties it, as the drag test shows.
    static void RightClick(ui::Dialog& d, int id) { ui::UserRButtonDown(d.Item(id)); }
    static int EntryIn(ui::Dialog& d, int id) {
        // The slot's input holds the roster entry it shows, or kEmptyEntry; the reference cast
        // throws if the control is not a depth slot.
        return dynamic_cast<CDepthSlot&>(*ui::FindControlInput(d.Item(id))).m_rosterIndex;
    }

    // Runs the offensive chart from its launcher with a script.
    void RunOffense(std::function<void(Off&)> script) {
        // The handler fires once, when the launcher's dialog opens; the launcher runs its roster
        // check first, so a failing check leaves the script unrun. Each script here ends the
        // dialog itself.
        host_.OnDialogOnce(Off::IDD, [script](ui::Dialog& d) { script(dynamic_cast<Off&>(d)); });
        league_.view.OnRosterOffensiveDepthChart();
    }
    void RunDefense(std::function<void(Def&)> script) {
        host_.OnDialogOnce(Def::IDD, [script](ui::Dialog& d) { script(dynamic_cast<Def&>(d)); });
        league_.view.OnRosterDefensiveDepthChart();
    }
};

// Slot codes 1..16 each accept a set of positions; 0 and 17 lie outside the codes and accept none.
TEST(DepthSlotCodesTest, EachCodeTakesItsPositions) {
    const struct {
        int code;
        std::vector<int> accepted;
    } cases[] = {
        {1, {kPosQB}},
        {2, {kPosRB, kPosFB}},
        {3, {kPosRB, kPosFB}},
        {4, {kPosFB, kPosTE}},
        {5, {kPosWR}},
        {6, {kPosC, kPosG, kPosT}},
        {7, {kPosC, kPosG, kPosT}},
        {8, {kPosC, kPosG, kPosT}},
        {9, {kPosP}},
        {10, {kPosK}},
        {11, {kPosDE, kPosDT}},
        {12, {kPosDE, kPosDT}},
        {13, {kPosLB}},
        {14, {kPosCB, kPosS}},
        {15, {kPosCB, kPosS}},
        {16, {kPosRB, kPosWR, kPosCB, kPosS}},  // returners: no fullback
        {0, {}},
        {17, {}},
    };
    // Every code is tried against every position 0..16, so refusals are checked as well as
    // acceptances: code 2 must take kPosRB and kPosFB and refuse every other position.
    for (const auto& c : cases)
        for (int position = 0; position <= 16; ++position) {
            const bool expected =
                std::find(c.accepted.begin(), c.accepted.end(), position) != c.accepted.end();
            EXPECT_EQ(SlotAccepts(c.code, position), expected)
                << "code " << c.code << " position " << position;
        }
}

// Only the program's own format carrying a plain decimal entry from 0 to 45 is read; anything else
// gives -1.
TEST(DepthPayloadTest, OnlyTheProgramsOwnEntryNumbersAreRead) {
    const struct {
        const char* format;
        const char* bytes;
        int entry;
    } cases[] = {
        {"application/x-turfwright-roster-index", "0", 0},
        {"application/x-turfwright-roster-index", "45", 45},
        {"application/x-turfwright-roster-index", "46", -1},
        {"application/x-turfwright-roster-index", "-5", -1},
        {"application/x-turfwright-roster-index", "5x", -1},
        {"application/x-turfwright-roster-index", "", -1},
        {"application/x-turfwright-roster-index", "007", -1},
        {"text/plain", "5", -1},  // text dragged in from another program
    };
    for (const auto& c : cases) {
        ui::DragData data;
        data.Set(c.format, c.bytes);
        EXPECT_EQ(DraggedRosterIndex(data), c.entry) << c.format << " \"" << c.bytes << "\"";
    }
    // Drag data with no format at all is refused.
    EXPECT_EQ(DraggedRosterIndex(ui::DragData{}), -1);
    // What RosterIndexData makes reads back as the same entry.
    EXPECT_EQ(DraggedRosterIndex(RosterIndexData(12)), 12);
}

// With the first quarterback moved to 99 and two more players on 7, the entries sort as indices 3,
// 4, 5 (uniforms 4 to 6), then the sevens 1, 2, 6 in array order, and index 0 last at entry 45. An
// entry reads uniform, first, last and position; the short text keeps only uniform and last name.
TEST_F(DepthChartTest, RosterEntriesListActivePlayersByUniformWithTheirTexts) {
    PlayerRecord* players = league_.view.m_pPlayers.get();
    players[0][pl::kUniform] = 99;  // the first quarterback goes last
    players[1][pl::kUniform] = 7;   // two players wearing 7 keep array order
    players[2][pl::kUniform] = 7;
    // Three weeks injured: both texts of this player gain the x- prefix.
    players[2][pl::kInjuryWeeks] = 3;
    RunOffense([&](Off& d) {
        EXPECT_EQ(d.Caption(), "Depth Chart - Boston Bears Offense");
        EXPECT_EQ(d.GetDlgItemText(CDepthChartDlg::LabelId(0)), "4 First4 Last4 RB");
        EXPECT_EQ(d.m_shortText[3], "7 Last2");
        EXPECT_EQ(d.GetDlgItemText(CDepthChartDlg::LabelId(4)), "7 x-First3 Last3 QB");
        EXPECT_EQ(d.m_shortText[4], "7 x-Last3");
        EXPECT_EQ(d.m_shortText[5], "7 Last7");
        EXPECT_EQ(d.m_entryPlayerIndex[45], 0);
        EXPECT_EQ(d.GetDlgItemText(CDepthChartDlg::LabelId(45)), "99 First1 Last1 QB");
        // The injured reserve and the other team's receiver are not listed.
        for (int i = 0; i < kRosterEntries; ++i) EXPECT_NE(d.m_entryPlayerIndex[i], kReserveQB);
        // The slot's text follows the chart, not the entry order: player 0 still starts, shown by
        // his new uniform.
        EXPECT_EQ(d.GetDlgItemText(Off::SlotId(dc::kQB)), "99 Last1");  // the chart's starter still
        d.PressEscape();
    });
}

// Only ids 1 and 2 get names. The last name is cut to 12 letters and the first name here to 8, so
// Bartholo and Abcdefghijkl make 20 letters; Maximilianus keeps all 12 beside the 5 of Short. The
// short text carries the cut last name.
TEST(DepthNamesTest, LongNamesAreCutToTwelveAndTwenty) {
    DepthLeague league;
    sys::WriteNameLibrary(league.view.m_lastNamesDll, {{1, "Abcdefghijklmnopq"}, {2, "Short"}});
    sys::WriteNameLibrary(league.view.m_firstNamesDll, {{1, "Bartholomewson"}, {2, "Maximilianus"}});
    ui::TestHost host;
    ui::ScopedHost scoped(host);
    host.OnDialogOnce(Off::IDD, [](ui::Dialog& d) {
        EXPECT_EQ(d.GetDlgItemText(CDepthChartDlg::LabelId(0)), "1 Bartholo Abcdefghijkl QB");
        EXPECT_EQ(d.GetDlgItemText(CDepthChartDlg::LabelId(1)), "2 Maximilianus Short QB");
        EXPECT_EQ(dynamic_cast<Off&>(d).m_shortText[0], "1 Abcdefghijkl");
        d.PressEscape();
    });
    league.view.OnRosterOffensiveDepthChart();
}

TEST_F(DepthChartTest, ScriptedDragsCopyPlayersIntoTheSlotsThatTakeThem) {
    // Index 2 and index 6, which are also their roster entries.
    const int qb3 = league_.P(kPosQB, 2);
    const int fb = league_.P(kPosFB, 0);
    RunOffense([&](Off& d) {
        const int qbSlot = Off::SlotId(dc::kQB);
        const int rbSlot = Off::SlotId(dc::kRB);
        // Entry to slot: a copy; the entry stays listed.
        EXPECT_EQ(DragEntry(host_, d, qb3, qbSlot), ui::DropEffectCopy);
        EXPECT_EQ(EntryIn(d, qbSlot), qb3);
        EXPECT_EQ(d.GetDlgItemText(qbSlot), "3 Last3");
        // A quarterback over the running backs: refused, the slot unchanged.
        EXPECT_EQ(DragEntry(host_, d, qb3, rbSlot), ui::DropEffectNone);
        // Every answer the quarterback's drag got over the running back slot was none.
        EXPECT_EQ(host_.Drags().back().answers, (std::vector<unsigned>{0, 0}));
        EXPECT_EQ(d.GetDlgItemText(rbSlot), "4 Last4");
        // Slot to slot: a fullback from the fullback starter to the second running back; both keep him.
        const int fbSlot = Off::SlotId(dc::kFB);
        // The path crosses the quarterback starter, which refuses a fullback, then the second
        // running back slot, whose code takes fullbacks; each target answers twice and the drop
        // lands on the last.
        auto run = host_.Drag(d.Item(fbSlot), {&d.Item(qbSlot), &d.Item(rbSlot + 1)});
        ASSERT_TRUE(run);
        EXPECT_EQ(run->answers, (std::vector<unsigned>{0, 0, ui::DropEffectCopy, ui::DropEffectCopy}));
        EXPECT_EQ(EntryIn(d, rbSlot + 1), fb);
        EXPECT_EQ(EntryIn(d, fbSlot), fb);
        // A slot back onto the roster: the move cursor, nothing changes.
        run = host_.Drag(d.Item(fbSlot), {&d.Item(CDepthChartDlg::LabelId(20))});
        ASSERT_TRUE(run);
        EXPECT_EQ(run->effect, ui::DropEffectMove);
        EXPECT_EQ(EntryIn(d, fbSlot), fb);
        // A right click empties a slot; an empty slot starts no drag; keys typed change nothing.
        RightClick(d, fbSlot);
        EXPECT_EQ(EntryIn(d, fbSlot), kEmptyEntry);
        // An emptied slot shows three spaces, the same blank a blank roster entry shows.
        EXPECT_EQ(d.GetDlgItemText(fbSlot), "   ");
        EXPECT_FALSE(host_.Drag(d.Item(fbSlot), {&d.Item(rbSlot)}));
        // Slots are edit controls that take no typing and keep their caret hidden.
        ui::UserChar(d.Item(qbSlot), '7');
        EXPECT_EQ(d.GetDlgItemText(qbSlot), "3 Last3");
        EXPECT_TRUE(d.Item<ui::Edit>(qbSlot).IsCaretHidden());
        // A click (the button released where it was pressed) drags nothing.
        const std::size_t drags = host_.Drags().size();
        ui::UserLButtonDown(d.Item(CDepthChartDlg::LabelId(qb3)));
        ui::UserLButtonDown(d.Item(qbSlot));
        EXPECT_EQ(host_.Drags().size(), drags);
        d.PressEscape();
    });
}

// Making the sixth linebacker (index 38) inactive leaves 45 actives, so the roster's last entry is
// blank.
TEST_F(DepthChartTest, ForeignAndBlankDragsAreRefusedEverywhere) {
    // 45 players: entry 45 is blank. The dialog trusts its launcher, so it is run directly.
    league_.view.m_pPlayers[league_.P(kPosLB, 5)][pl::kRosterStatus] = kRosterInactive;
    // Only what these checks need is set by hand: players, count, chart and name libraries.
    Off dialog;
    dialog.m_pPlayers = league_.view.m_pPlayers.get();
    dialog.m_playerCount = league_.view.m_playerCount;
    dialog.m_pTeamPrefs = league_.view.m_pTeamPrefs.get();
    dialog.m_firstNamesDll = league_.view.m_firstNamesDll;
    dialog.m_lastNamesDll = league_.view.m_lastNamesDll;
    host_.OnDialogOnce(Off::IDD, [&](ui::Dialog& d) {
        const int slot = Off::SlotId(dc::kKR);
        EXPECT_EQ(d.GetDlgItemText(CDepthChartDlg::LabelId(45)), "   ");
        // A blank entry does start a drag, but its drop must be refused.
        auto run = host_.Drag(d.Item(CDepthChartDlg::LabelId(45)), {&d.Item(slot)});
        ASSERT_TRUE(run) << "a blank entry starts a drag";
        EXPECT_EQ(run->effect, ui::DropEffectNone);
        for (const auto& [format, bytes] : std::vector<std::pair<std::string, std::string>>{
                 {"text/plain", "5"},
                 {"application/x-turfwright-roster-index", "-5"},
                 {"application/x-turfwright-roster-index", "46"}}) {
            ui::DragData foreign;
            foreign.Set(format, bytes);
            // Foreign data goes straight down the drop path with copy and move both offered: plain
            // text, a negative entry, and 46, one past the last entry.
            EXPECT_EQ(ui::RunDragPath(foreign, ui::DropEffectCopy | ui::DropEffectMove, {&d.Item(slot)}),
                      ui::DropEffectNone)
                << format << " " << bytes;
        }
        // The kick return starter is untouched: index 5, the third running back, wearing 6.
        EXPECT_EQ(d.GetDlgItemText(slot), "6 Last6");
        d.PressEscape();
    });
    dialog.DoModal();
}

// OK's checks on the full chart after the GM's changes: the message shown (none, an error that keeps
// the dialog open, or a warning) and whether the chart is stored.
TEST_F(DepthChartTest, OffenseOkChecksAndWarnings) {
    const DepthLeague& l = league_;
    const std::string running =
        "Your starting Running Back is also listed as starting elsewhere. Please move another player into that position.";
    const std::string sameQb =
        "You have the same Quarterback at two positions in the depth chart. Please move another player into that position.";
    const struct Case {
        const char* name;
        std::function<void(ui::TestHost&, ui::Dialog&)> change;
        std::string message;
        const char* caption;
        bool stored;
    } cases[] = {
        {"unchanged", [](ui::TestHost&, ui::Dialog&) {}, "", "", true},
        {"fullback starting at running back and fullback",
         [&](ui::TestHost& h, ui::Dialog& d) { DragEntry(h, d, l.P(kPosFB, 0), Off::SlotId(dc::kRB)); },
         running, "Depth Chart Error", false},
        {"split-end starter returns punts",
         [&](ui::TestHost& h, ui::Dialog& d) { DragEntry(h, d, l.P(kPosWR, 0), Off::SlotId(dc::kPR)); }, "",
         "", true},
        {"a quarterback twice",
         [&](ui::TestHost& h, ui::Dialog& d) { DragEntry(h, d, l.P(kPosQB, 1), Off::SlotId(dc::kQB + 2)); },
         sameQb, "Depth Chart Error", false},
        {"two empty quarterback slots",
         [](ui::TestHost&, ui::Dialog& d) {
             RightClick(d, Off::SlotId(dc::kQB + 1));
             RightClick(d, Off::SlotId(dc::kQB + 2));
         },
         std::string("Not all Quarterback") + kFilledWarning, "Depth Chart Warning", true},
        {"no punter", [](ui::TestHost&, ui::Dialog& d) { RightClick(d, Off::SlotId(dc::kP)); },
         "The Punter position is not filled. You will not be able to begin simulating games until all positions are filled.",
         "Depth Chart Warning", true},
        {"a punt returner missing and the kicker",
         [](ui::TestHost&, ui::Dialog& d) {
             // Two groups are short, yet only one message comes, and it names the kicker.
             RightClick(d, Off::SlotId(dc::kPR + 2));
             RightClick(d, Off::SlotId(dc::kK));
         },
         "The Kicker position is not filled. You will not be able to begin simulating games until all positions are filled.",
         "Depth Chart Warning", true},
        {"a kick returner missing",
         [](ui::TestHost&, ui::Dialog& d) { RightClick(d, Off::SlotId(dc::kKR + 1)); },
         std::string("Not all Kick Return") + kFilledWarning, "Depth Chart Warning", true},
    };
    // Each case restarts from FillChart's valid chart and a host of its own, so one case's drags
    // and messages cannot leak into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        league_.FillChart();
        const std::vector<std::int32_t> before(chart_, chart_ + kDepthChartInts);
        ui::TestHost host;
        ui::ScopedHost scoped(host);
        // The expected message, if any, is answered with OK; a case expecting none asserts below
        // that nothing was shown.
        if (!c.message.empty()) host.OnMessage(c.message, ui::IdOk);
        bool openAfterOk = false;
        std::vector<int> shown;
        host.OnDialogOnce(Off::IDD, [&](ui::Dialog& d) {
            c.change(host, d);
            // The slots are read after the change and before OK, so they predict exactly what a
            // successful OK stores.
            for (int j = 0; j < Off::kSlotCount; ++j) shown.push_back(EntryIn(d, Off::SlotId(j)));
            d.Click(ui::IdOk);
            // An error keeps the dialog open after OK; Cancel then closes it without storing.
            openAfterOk = d.IsOpen();
            if (openAfterOk) d.Click(ui::IdCancel);
        });
        league_.view.OnRosterOffensiveDepthChart();
        ASSERT_EQ(host.Messages().size(), c.message.empty() ? 0u : 1u);
        if (!c.message.empty()) {
            EXPECT_EQ(host.Messages()[0].caption, c.caption);
            EXPECT_EQ(host.Messages()[0].style, ui::MbOk | ui::MbIconWarning);
        }
        EXPECT_EQ(openAfterOk, !c.stored);
        for (int j = 0; j < Off::kSlotCount; ++j) {
            // A stored slot holds its entry's id, entry + 1 in this league, or 0 when empty; after
            // an error the snapshot stands. Example: with both backup quarterbacks right-clicked,
            // their ints become 0 and the starter keeps id 1.
            const int expected = !c.stored ? before[j] : (shown[j] == kEmptyEntry ? 0 : shown[j] + 1);
            EXPECT_EQ(chart_[j], expected) << "slot " << j;
        }
        // The offensive dialog never writes the front or anything after it.
        EXPECT_TRUE(std::equal(before.begin() + dc::kFront, before.end(), chart_ + dc::kFront));
    }
}

TEST_F(DepthChartTest, RecommendationIsUndoneByCancelAndStoredWithLaterDragsByOk) {
    // An empty offense gives the recommendation every slot to fill.
    std::fill(chart_, chart_ + dc::kOffenseSlots, 0);
    const std::vector<std::int32_t> opening(chart_, chart_ + kDepthChartInts);
    RunOffense([&](Off& d) {
        EXPECT_EQ(d.GetDlgItemText(Off::SlotId(dc::kQB)), "   ");
        d.Click(Off::kRecommendId);
        EXPECT_NE(d.GetDlgItemText(Off::SlotId(dc::kQB)), "   ");
        EXPECT_NE(chart_[dc::kQB], 0);  // the shared chart holds the recommendation meanwhile
        EXPECT_TRUE(std::equal(opening.begin() + dc::kFront, opening.end(), chart_ + dc::kFront));
        d.Click(ui::IdCancel);
    });
    // Cancel brings the whole chart back to the snapshot, the recommendation included.
    EXPECT_TRUE(std::equal(opening.begin(), opening.end(), chart_));

    std::vector<std::int32_t> recommended;
    // OK after a recommendation may warn, so any message is let through.
    host_.AllowAnyMessage();
    RunOffense([&](Off& d) {
        d.Click(Off::kRecommendId);
        recommended.assign(chart_, chart_ + dc::kOffenseSlots);
        // The backup quarterbacks change places (entry i is the player of id i + 1).
        const int second = recommended[dc::kQB + 1];
        const int third = recommended[dc::kQB + 2];
        ASSERT_TRUE(second != 0 && third != 0);
        // Subtracting one turns an id into its entry: the third backup goes into the second
        // backup's slot and the second into the third's.
        DragEntry(host_, d, third - 1, Off::SlotId(dc::kQB + 1));
        DragEntry(host_, d, second - 1, Off::SlotId(dc::kQB + 2));
        d.Click(ui::IdOk);
        EXPECT_TRUE(d.HasEnded());
    });
    // OK stores the recommendation with the two backups exchanged.
    std::swap(recommended[dc::kQB + 1], recommended[dc::kQB + 2]);
    EXPECT_EQ(std::vector<std::int32_t>(chart_, chart_ + dc::kOffenseSlots), recommended);
}

TEST_F(DepthChartTest, FrontSwitchEmptiesTheNineFrontSlotsAndStoresTheFinalFront) {
    const std::vector<std::int32_t> opening(chart_, chart_ + kDepthChartInts);
    // The nine controls a front switch empties; 1248..1250 take tackles in the 4-3 and linebackers
    // in the 3-4.
    const std::vector<int> frontSlots = {1245, 1246, 1247, 1248, 1249, 1250, 1254, 1255, 1256};
    host_.AllowAnyMessage();
    RunDefense([&](Def& d) {
        EXPECT_EQ(d.Caption(), "Depth Chart - Boston Bears Defense");
        // Front 0 from FillChart opens with the 4-3 checked.
        EXPECT_EQ(d.IsDlgButtonChecked(Def::k43Id), 1);
        EXPECT_EQ(d.GetDlgItemText(1228), "Right Tackle");
        const std::string leftEnd = d.GetDlgItemText(1221);
        // Switching to the 3-4 relabels the front controls and empties all nine slots.
        d.Click(Def::k34Id);
        EXPECT_EQ(d.GetDlgItemText(1227), "Nose Tackle");
        EXPECT_EQ(d.GetDlgItemText(1231), "Right Outside LB");
        for (int id : frontSlots) EXPECT_EQ(EntryIn(d, id), kEmptyEntry) << id;
        // In the 3-4 the controls 1248..1250 take linebackers only.
        EXPECT_EQ(DragEntry(host_, d, league_.P(kPosDT, 0), 1248), ui::DropEffectNone);
        EXPECT_EQ(DragEntry(host_, d, league_.P(kPosLB, 0), 1248), ui::DropEffectCopy);
        d.Click(Def::k43Id);  // and back: emptied again, the ends keep their players
        EXPECT_EQ(EntryIn(d, 1248), kEmptyEntry);
        EXPECT_EQ(d.GetDlgItemText(1221), leftEnd);
        EXPECT_EQ(DragEntry(host_, d, league_.P(kPosLB, 0), 1248), ui::DropEffectNone);
        d.Click(Def::k34Id);
        // Only the nose tackle starter and one inside linebacker are placed; their backups stay
        // empty, so OK warns instead of erring and stores.
        DragEntry(host_, d, league_.P(kPosDT, 0), 1245);
        DragEntry(host_, d, league_.P(kPosLB, 0), 1248);
        d.Click(ui::IdOk);  // warns of the empty nose tackles' backups and closes
        EXPECT_TRUE(d.HasEnded());
    });
    EXPECT_EQ(host_.Messages().back().text, std::string("Not all Nose Tackle") + kFilledWarning);
    // OK wrote the 3-4: the front is 1, the listed ints are cleared, and of the switched slots
    // only the nose tackle and left inside linebacker starters hold ids.
    EXPECT_EQ(chart_[dc::kFront], 1);
    for (int k : {45, 46, 47, 48, 49, 50, 57, 58, 59, 52, 53, 61, 62, 63, 64, 65})
        EXPECT_EQ(chart_[k], 0) << k;
    EXPECT_EQ(chart_[dc::kNT], league_.Id(kPosDT, 0));
    EXPECT_EQ(chart_[dc::kLILB], league_.Id(kPosLB, 0));
    for (int k : {42, 43, 44, 54, 55, 56, 66, 67, 68, 69, 70, 71, 72, 80, 83})
        EXPECT_EQ(chart_[k], opening[k]) << k;
    // The defensive dialog leaves the offense alone.
    EXPECT_TRUE(std::equal(opening.begin(), opening.begin() + dc::kOffenseSlots, chart_));
}

TEST_F(DepthChartTest, DefenseStoredInTheFourThreeClearsTheThreeFourSlots) {
    // Opens in the 3-4 with the 4-3 tackle range zeroed and a nose tackle set, so control 1245
    // shows him.
    chart_[dc::kFront] = 1;
    for (int k = dc::kLDT; k < dc::kNT; ++k) chart_[k] = 0;
    chart_[dc::kNT] = league_.Id(kPosDT, 0);
    host_.AllowAnyMessage();
    RunDefense([&](Def& d) {
        EXPECT_EQ(d.IsDlgButtonChecked(Def::k34Id), 1);
        EXPECT_EQ(d.GetDlgItemText(1227), "Nose Tackle");
        EXPECT_EQ(EntryIn(d, 1245), league_.P(kPosDT, 0));
        d.Click(Def::k43Id);
        // Refills the nine front slots as FillChart had them, including the third end as the right
        // tackles' last backup.
        for (int k = 0; k < 3; ++k) {
            DragEntry(host_, d, league_.P(kPosDT, k), 1245 + k);
            DragEntry(host_, d, k < 2 ? league_.P(kPosDT, k + 1) : league_.P(kPosDE, 2), 1248 + k);
            DragEntry(host_, d, league_.P(kPosLB, k), 1254 + k);
        }
        d.Click(ui::IdOk);
    });
    // A complete 4-3 draws no message at all.
    EXPECT_TRUE(host_.Messages().empty());
    EXPECT_EQ(chart_[dc::kFront], 0);
    // Storing in the 4-3 zeroes the 3-4's nose tackle and inside linebacker ints.
    for (int k = dc::kNT; k < dc::kNT + 3; ++k) EXPECT_EQ(chart_[k], 0);
    for (int k = dc::kLILB; k < dc::kRILB + 3; ++k) EXPECT_EQ(chart_[k], 0);
    EXPECT_EQ(chart_[dc::kRDT + 2], league_.Id(kPosDE, 2));
}

TEST_F(DepthChartTest, DefenseChecksNameTheGroupsOfTheFrontShown) {
    const std::string leftEnd =
        "Your starting Left End is also listed as starting elsewhere. Please move another player into that position.";
    const std::string insideTwice =
        "You have the same Left Inside Linebacker at two positions in the depth chart. Please move another player into that position.";
    host_.OnMessage(leftEnd, ui::IdOk);
    host_.OnMessage(insideTwice, ui::IdOk);
    const std::vector<std::int32_t> opening(chart_, chart_ + kDepthChartInts);
    RunDefense([&](Def& d) {
        const int de = league_.P(kPosDE, 0);
        DragEntry(host_, d, de, 1245);  // the left end starts at left tackle too
        d.Click(ui::IdOk);
        // The error keeps the dialog open for another try.
        EXPECT_TRUE(d.IsOpen());
        DragEntry(host_, d, league_.P(kPosDT, 0), 1245);
        d.Click(Def::k34Id);  // the third end backs up both ends: no error about him
        DragEntry(host_, d, league_.P(kPosLB, 0), 1248);
        // The same linebacker twice in the 3-4 inside group; the error names the group by the 3-4
        // label.
        DragEntry(host_, d, league_.P(kPosLB, 0), 1250);
        d.Click(ui::IdOk);
        EXPECT_TRUE(d.IsOpen());
        // Closing the window ends without storing, so the chart stays as it opened.
        d.CloseWindow();
    });
    // Exactly the two answered errors appeared, so the third end backing up both sides raised
    // nothing.
    EXPECT_EQ(host_.Messages().size(), 2u);
    EXPECT_TRUE(std::equal(opening.begin(), opening.end(), chart_));
}

TEST_F(DepthChartTest, RecommendationOfTheOtherFrontSwitchesAndCancelRestoresTheOpening) {
    // The scouts' choice of front follows the roster; whatever they choose, the dialog follows it
    // and Cancel brings back the opening's front and defense.
    chart_[dc::kFront] = 1;
    for (int k = dc::kLDT; k < dc::kNT; ++k) chart_[k] = 0;
    const std::vector<std::int32_t> opening(chart_, chart_ + kDepthChartInts);
    RunDefense([&](Def& d) {
        d.Click(Def::kRecommendId);
        // The front that the recommendation wrote into the shared chart decides which button and
        // label are expected.
        const int front = chart_[dc::kFront] != 0 ? 1 : 0;
        EXPECT_EQ(d.IsDlgButtonChecked(front == 0 ? Def::k43Id : Def::k34Id), 1);
        EXPECT_EQ(d.IsDlgButtonChecked(front == 0 ? Def::k34Id : Def::k43Id), 0);
        EXPECT_EQ(d.GetDlgItemText(1227), front == 0 ? "Left Tackle" : "Nose Tackle");
        // 1245 is empty exactly when the chart int Def::ChartInt(2, front) names is zero.
        EXPECT_EQ(EntryIn(d, 1245) == kEmptyEntry, chart_[Def::ChartInt(2, front)] == 0);
        // Recommending the defense leaves the offense alone.
        EXPECT_TRUE(std::equal(opening.begin(), opening.begin() + dc::kOffenseSlots, chart_));
        d.PressEscape();
    });
    EXPECT_TRUE(std::equal(opening.begin(), opening.end(), chart_));
}

// The check before either chart: its messages in order, and who counts.
TEST_F(DepthChartTest, RosterCheckBeforeEitherChart) {
    PlayerRecord* players = league_.view.m_pPlayers.get();
    const std::string reduce =
        "You need to reduce your roster to 46 active players before adjusting your depth chart.";
    const std::string threeQbs =
        "You need at least 3 quarterbacks on your roster. Please add players before adjusting your depth chart.";
    const std::string scoutsIncrease =
        "Your scouts need to increase your roster to 46 active players before they can work with your depth chart. To handle this on your own, use the Game Menu to uncheck the option from to have scouts manage your roster.";
    const std::string scoutsHandling =
        "You have the game options set to have your scouts manage your depth chart during the season. Any changes you make to the depth charts will be reset by the scouting staff prior to your next game. In order to set the depth charts yourself, you need to turn this option off from the Game Menu.";
    const struct Case {
        const char* name;
        std::function<void()> change;
        int scoutsManage;
        std::vector<std::string> messages;
        bool opens;
    } cases[] = {
        {"47 with two quarterbacks: the surplus",
         [&] {
             // The first quarterback turns kicker and the other team's receiver joins as a safety:
             // 47 actives with only two quarterbacks, yet only the surplus is reported.
             players[league_.P(kPosQB, 0)][pl::kPosition] = kPosK;
             players[kOtherTeamWR][pl::kTeam] = 1;
             players[kOtherTeamWR][pl::kPosition] = kPosS;
         },
         0,
         {reduce},
         false},
        {"45 with two quarterbacks: the quarterbacks only",
         [&] { players[league_.P(kPosQB, 0)][pl::kRosterStatus] = kRosterSuspended; },
         0,
         {threeQbs},
         false},
        {"45 with the scouts managing",
         [&] { players[league_.P(kPosLB, 5)][pl::kTeam] = kTeamCodeFreeAgent; },
         1,
         {scoutsHandling, scoutsIncrease},
         false},
        {"46 and players on reserve lists", [] {}, 0, {}, true},
        {"46 with the scouts managing", [] {}, 1, {scoutsHandling}, true},
    };
    // With scouts off, a 45 roster short of quarterbacks reports only the quarterbacks; with
    // scouts on, the handling notice comes before the increase error, and a full roster opens
    // after the notice alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DepthLeague league;
        // The cases' lambdas capture players by reference, so repointing it makes them edit this
        // case's league; league_.P still finds the right indices because every DepthLeague has the
        // same layout.
        players = league.view.m_pPlayers.get();
        // Moved from injured reserve to inactive, and the 46 cases still open without complaint,
        // so an inactive player is not counted.
        league.view.m_pPlayers[kReserveQB][pl::kRosterStatus] = kRosterInactive;
        c.change();
        league.view.m_optScoutsManage = c.scoutsManage;
        // Both launchers run on the same league and must give the same messages and outcome.
        for (bool offense : {true, false}) {
            ui::TestHost host;
            ui::ScopedHost scoped(host);
            host.AllowAnyMessage();
            // A dialog that does open is closed at once; Dialogs() records whether one opened.
            host.OnDialog(Off::IDD, [](ui::Dialog& d) { d.PressEscape(); });
            host.OnDialog(Def::IDD, [](ui::Dialog& d) { d.PressEscape(); });
            if (offense)
                league.view.OnRosterOffensiveDepthChart();
            else
                league.view.OnRosterDefensiveDepthChart();
            std::vector<std::string> shown;
            for (const auto& m : host.Messages()) shown.push_back(m.text);
            EXPECT_EQ(shown, c.messages);
            EXPECT_EQ(host.Dialogs().size(), c.opens ? 1u : 0u);
            // The scouts' notice has a caption of its own; every other message is an error.
            for (const auto& m : host.Messages())
                EXPECT_EQ(m.caption,
                          m.text == scoutsHandling ? "Scouts Handling Depth Chart" : "Depth Chart Error");
        }
    }
}

}  // namespace
