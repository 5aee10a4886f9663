// The scoreboard of a watched game: the board's face for a state, its pictures, the set-up, the
// speed slider, Pause, Exit, the close box and the play window.
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/TestHost.h"
#include "res/DialogTemplates.h"
#include "res/ScoreboardIcons.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine_fixture;
using D = CScoreboardDlg;

// Each helper turns a digit 0-9 into the picture id at that index of one lamp family's table
// (score, situation or statistic), so expected faces read as digits rather than raw ids.
int Score(int d) {
    return D::kScoreDigitIcons[static_cast<std::size_t>(d)];
}
int Sit(int d) {
    return D::kSituationDigitIcons[static_cast<std::size_t>(d)];
}
int Stat(int d) {
    return D::kStatDigitIcons[static_cast<std::size_t>(d)];
}
// The unlit lamp; ThirtySevenDistinctLampPictures requires this picture to have no lit pixel at
// all.
constexpr int kBlank = D::kBlankIcon;

// A state in the middle of a game, which each case changes.
GameState MidGame() {
    // Period 2, 8:30 left, second and 10 at spot 40, home ball, three timeouts each, so every case
    // starts from a known situation rather than a default state.
    GameState st;
    st[gs::kPeriod] = 2;
    st[gs::kMinutes] = 8;
    st[gs::kSeconds] = 30;
    st[gs::kDown] = 2;
    st[gs::kToGo] = 10;
    st[gs::kBallSpot] = 40;
    st[gs::kPossession] = kHome;
    st.Timeouts(kHome) = 3;
    st.Timeouts(kVisitor) = 3;
    return st;
}

// One face check: what labels a failure, set changes a fresh MidGame state, and shows lists the
// places compared; places missing from the map are not checked.
struct FaceCase {
    const char* what;
    std::function<void(GameState&)> set;
    std::map<int, int> shows;  // place -> picture
};

TEST(ScoreboardFace, ShowsTheStateLampByLamp) {
    // The three score places per team and the four ball-on places, indexed as the cases below use
    // them.
    const auto& home = D::kHomeScoreIcons;
    const auto& visitor = D::kVisitorScoreIcons;
    const auto& ball = D::kBallOnIcons;
    // Statistic rows are six places each, the visitor's three then the home's three: first downs
    // begin at kFirstStatIcon, rushing at +6 and passing at +12.
    const int rush = D::kFirstStatIcon + 6;  // visitor 1598-1600, home 1601-1603
    const int pass = D::kFirstStatIcon + 12;
    // A ball spot shows as a two-digit yard line with a leading zero: spot 30 shows 3, 0 with the
    // left chevron, 70 shows 100 - 70 = 30 with the right chevron, 95 shows 0, 5, and 50 shows no
    // chevron. Periods above 4 show the overtime picture, checked at 5 and 8.
    const std::vector<FaceCase> cases = {
        {"scores of 7",
         [](GameState& s) {
             // A one- or two-digit home score ends in home lamp 1 and leaves lamp 2 blank, while
             // the visitor's ends in lamp 2: 7 shows blank, 7, blank for home and blank, blank, 7
             // for the visitor.
             s.Score(kHome) = 7;
             s.Score(kVisitor) = 7;
         },
         {{home[0], kBlank},
          {home[1], Score(7)},
          {home[2], kBlank},
          {visitor[0], kBlank},
          {visitor[1], kBlank},
          {visitor[2], Score(7)}}},
        {"two-digit scores",
         [](GameState& s) {
             s.Score(kHome) = 24;
             s.Score(kVisitor) = 31;
         },
         {{home[0], Score(2)},
          {home[1], Score(4)},
          {home[2], kBlank},
          {visitor[0], kBlank},
          {visitor[1], Score(3)},
          {visitor[2], Score(1)}}},
        {"scores of 100 or more",
         [](GameState& s) {
             // Three digits fill all three lamps on both sides: 105 shows 1, 0, 5.
             s.Score(kHome) = 105;
             s.Score(kVisitor) = 100;
         },
         {{home[0], Score(1)},
          {home[1], Score(0)},
          {home[2], Score(5)},
          {visitor[0], Score(1)},
          {visitor[1], Score(0)},
          {visitor[2], Score(0)}}},
        {"statistics",
         [](GameState& s) {
             // A negative yardage takes a minus lamp and the digits that fit: -12 shows minus, 1,
             // 2. The home first downs, never set here, show 0 in their last lamp, kFirstStatIcon
             // + 5.
             s.TeamStat(kVisitor, ts18::kRushYds) = -12;
             s.TeamStat(kHome, ts18::kRushYds) = 123;
             s.TeamStat(kVisitor, ts18::kFirstDowns) = 7;
             s.TeamStat(kHome, ts18::kPassYds) = 200;  // net of 15 yards lost to sacks
             // Home passing shows 200 - 15 = 185 as 1, 8, 5; the visitor's 5 - 110 = -105 shows
             // minus, 0, 5.
             s.TeamStat(kHome, ts18::kSackYds) = 15;
             s.TeamStat(kVisitor, ts18::kPassYds) = 5;  // below -99: the minus and the last two digits
             s.TeamStat(kVisitor, ts18::kSackYds) = 110;
         },
         {{rush, D::kMinusIcon},
          {rush + 1, Stat(1)},
          {rush + 2, Stat(2)},
          {rush + 3, Stat(1)},
          {rush + 4, Stat(2)},
          {rush + 5, Stat(3)},
          {D::kFirstStatIcon, kBlank},
          {D::kFirstStatIcon + 1, kBlank},
          {D::kFirstStatIcon + 2, Stat(7)},
          {D::kFirstStatIcon + 5, Stat(0)},
          {pass, D::kMinusIcon},
          {pass + 1, Stat(0)},
          {pass + 2, Stat(5)},
          {pass + 3, Stat(1)},
          {pass + 4, Stat(8)},
          {pass + 5, Stat(5)}}},
        {"ball on the 50",
         [](GameState& s) { s[gs::kBallSpot] = 50; },
         {{ball[0], kBlank}, {ball[1], Sit(5)}, {ball[2], Sit(0)}, {ball[3], kBlank}}},
        {"ball in the visitor's half",
         [](GameState& s) { s[gs::kBallSpot] = 30; },
         {{ball[0], D::kLeftChevronIcon}, {ball[1], Sit(3)}, {ball[2], Sit(0)}, {ball[3], kBlank}}},
        {"ball in the home half",
         [](GameState& s) { s[gs::kBallSpot] = 70; },
         {{ball[0], kBlank}, {ball[1], Sit(3)}, {ball[2], Sit(0)}, {ball[3], D::kRightChevronIcon}}},
        {"ball on the home 5",
         [](GameState& s) { s[gs::kBallSpot] = 95; },
         {{ball[0], kBlank}, {ball[1], Sit(0)}, {ball[2], Sit(5)}, {ball[3], D::kRightChevronIcon}}},
        {"7 to go on third down",
         [](GameState& s) {
             // To-go takes two lamps with a leading zero (0, 7); the down takes one.
             s[gs::kToGo] = 7;
             s[gs::kDown] = 3;
         },
         {{D::kToGoIcons[0], Sit(0)}, {D::kToGoIcons[1], Sit(7)}, {D::kDownIcon, Sit(3)}}},
        {"the clock at 1:59",
         [](GameState& s) {
             // Minutes keep a leading zero too: 1:59 shows 0, 1, colon, 5, 9.
             s[gs::kMinutes] = 1;
             s[gs::kSeconds] = 59;
         },
         {{D::kClockIcons[0], Sit(0)},
          {D::kClockIcons[1], Sit(1)},
          {D::kClockIcons[2], D::kColonIcon},
          {D::kClockIcons[3], Sit(5)},
          {D::kClockIcons[4], Sit(9)}}},
        {"the fourth quarter", [](GameState& s) { s[gs::kPeriod] = 4; }, {{D::kPeriodIcon, Sit(4)}}},
        {"the first overtime",
         [](GameState& s) { s[gs::kPeriod] = 5; },
         {{D::kPeriodIcon, D::kOvertimeIcon}}},
        {"the last overtime", [](GameState& s) { s[gs::kPeriod] = 8; }, {{D::kPeriodIcon, D::kOvertimeIcon}}},
        {"timeouts left",
         [](GameState& s) {
             // Timeouts take one situation digit per team, and 0 shows as a digit rather than a
             // blank.
             s.Timeouts(kHome) = 0;
             s.Timeouts(kVisitor) = 2;
         },
         {{D::kHomeTimeoutsIcon, Sit(0)}, {D::kVisitorTimeoutsIcon, Sit(2)}}},
        {"home has the ball",
         [](GameState& s) { s[gs::kPossession] = kHome; },
         {{D::kHomePossessionIcon, D::kBallIcon}, {D::kVisitorPossessionIcon, kBlank}}},
        {"the visitor has the ball",
         [](GameState& s) { s[gs::kPossession] = kVisitor; },
         {{D::kHomePossessionIcon, kBlank}, {D::kVisitorPossessionIcon, D::kBallIcon}}},
    };
    // Each case starts from a fresh MidGame, so no change leaks into the next case, and the play
    // text must come back unchanged in face.playText.
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameState st = MidGame();
        c.set(st);
        // ComputeBoardFace is called without an object: the face comes from the state and text
        // alone, with no dialog open.
        const D::BoardFace face = D::ComputeBoardFace(st, "Smith runs for 3 yards.");
        for (const auto& [place, picture] : c.shows)
            EXPECT_EQ(face.Icon(place), picture) << "place " << place;
        EXPECT_EQ(face.playText, "Smith runs for 3 yards.");
    }
}

TEST(ScoreboardFace, EveryPlaceShowsARegisteredPicture) {
    // Registration comes first so that FindImage can resolve the icon ids checked below.
    res::RegisterDialogTemplates();
    // The same checks run on a mid-game face and on the face the board starts with.
    for (const D::BoardFace& face : {D::ComputeBoardFace(MidGame(), ""), D::StartingBoardFace()}) {
        int places = 0;
        for (int id = D::kFirstPlaceId; id <= D::kLastStatIcon; ++id) {
            // An icon of 0 marks an id in the range that holds no lamp, so it is neither counted
            // nor looked up.
            if (face.Icon(id) == 0) continue;
            ++places;
            EXPECT_NE(ui::FindImage(ui::ImageKind::Icon, face.Icon(id)), nullptr) << "place " << id;
        }
        // Both faces give a picture to exactly 41 places, so the starting face leaves no place
        // unset.
        EXPECT_EQ(places, 41);
    }
}

TEST(ScoreboardIcons, ThirtySevenDistinctLampPictures) {
    // There must be 37 ids, each a 32 by 32 bitmap.
    const std::vector<int> ids = res::ScoreboardIconIds();
    ASSERT_EQ(ids.size(), 37u);
    std::set<std::vector<std::uint32_t>> seen;
    for (int id : ids) {
        SCOPED_TRACE("icon " + std::to_string(id));
        const ui::Bitmap b = res::ScoreboardIcon(id);
        ASSERT_EQ(b.width, 32);
        ASSERT_EQ(b.height, 32);
        // A pixel counts as lit when its red, green and blue sum above zero.
        int lit = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const ui::Color c = b.At(x, y);
                if (c.r + c.g + c.b > 0) ++lit;
            }
        // Only the blank picture may be fully dark; every other id must light at least one pixel.
        if (id == D::kBlankIcon)
            EXPECT_EQ(lit, 0);
        else
            EXPECT_GT(lit, 0);
        // The set holds whole pixel buffers, so insert fails when two ids share one image.
        EXPECT_TRUE(seen.insert(b.pixels).second) << "the same picture as another id";
    }
    // The score's lamps are taller than the situation's, which outshine the statistics'.
    auto extent = [](const ui::Bitmap& b) {
        int top = 32, bottom = -1, brightest = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const ui::Color c = b.At(x, y);
                if (c.r + c.g + c.b == 0) continue;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                brightest = std::max(brightest, c.r + c.g + c.b);
            }
        return std::pair{bottom - top, brightest};
    };
    const auto score = extent(res::ScoreboardIcon(Score(8)));
    const auto situation = extent(res::ScoreboardIcon(Sit(8)));
    const auto statistic = extent(res::ScoreboardIcon(Stat(8)));
    // Score lamps must span more rows than situation lamps; situation and statistic lamps share a
    // height and differ only in brightness.
    EXPECT_GT(score.first, situation.first);
    EXPECT_EQ(situation.first, statistic.first);
    EXPECT_GT(situation.second, statistic.second);
}

// A watched game's board, open as its modal run opens it, with timer 1098 running at the driver's
// interval and the board set up.
class WatchedBoard : public ::testing::Test {
protected:
    // Sets the watch flag, the interval and the team texts before the window run opens the dialog,
    // then starts timer kTimerId and sets up the board; the caption and city texts the tests read
    // come from these team texts.
    void Open(int interval) {
        dlg = MakeScoreboard(league);
        dlg->m_watch = 1;
        dlg->m_state[gs::kTimerInterval] = interval;
        dlg->SetTeamTexts(kHome, "Chicago", "CHICAGO", "Bruisers", "CHI");
        dlg->SetTeamTexts(kVisitor, "Green Bay", "Green Bay", "Lumberjacks", "GB");
        run = std::make_unique<ui::WindowRun>(*dlg, true);
        // How the start-up of a watched game ends.
        dlg->SetTimer(D::kTimerId, interval);
        dlg->SetUpBoard();
    }
    // The running interval of timer 1098, or 0 when it is stopped.
    int TimerMs() const {
        // Scans the dialog's timers for kTimerId; a missing entry reads as 0, which is how the
        // tests see a paused board.
        for (const ui::TimerEntry& t : dlg->Timers())
            if (t.id == D::kTimerId) return t.intervalMs;
        return 0;
    }
    int SliderPos() const { return dlg->Item<ui::Slider>(D::kSpeedId).GetPos(); }
    // A new slider position takes effect only at the next refresh or resume, as every test that
    // calls this shows.
    void SetSlider(int pos) { dlg->Item<ui::Slider>(D::kSpeedId).UserSetPos(pos); }
    // Counts the halt message, then requires every message the host recorded, halt or not, to
    // carry the Exit Simulation caption and an OK button only.
    void ExpectHaltMessage(int times) {
        EXPECT_EQ(host.MessageCount("Simulation will be halted after the current game completes."), times);
        for (const auto& m : host.Messages()) {
            EXPECT_EQ(m.caption, "Exit Simulation");
            EXPECT_EQ(m.style, ui::MbOk);
        }
    }

    // Members are built in declaration order and destroyed in reverse: the window run goes before
    // its dialog, the dialog before the league it was made from, and the host stays installed
    // through all of them.
    ui::TestHost host;
    ui::ScopedHost scoped{host};
    EngineLeague league;
    std::unique_ptr<CScoreboardDlg> dlg;
    std::unique_ptr<ui::WindowRun> run;
};

TEST_F(WatchedBoard, SetsUpTheSliderCitiesCaptionAndStartingLamps) {
    // At 3000 ms the slider, with range 0-10, sits at 4; the lamps show a fresh game: 15:00, blank
    // scores, ball lamp 1 at 0, first down, first period, three home timeouts and no possession.
    Open(3000);
    EXPECT_EQ(dlg->Item<ui::Slider>(D::kSpeedId).GetRange(), std::make_pair(0, 10));
    EXPECT_EQ(SliderPos(), 4);
    EXPECT_EQ(dlg->GetDlgItemText(D::kVisitorCityId), "Green Bay");
    EXPECT_EQ(dlg->GetDlgItemText(D::kHomeCityId), "Chicago");
    EXPECT_EQ(dlg->Caption(), "Lumberjacks at Bruisers");
    auto shows = [&](int place) { return dlg->Item<ui::Picture>(place).Image().id; };
    const std::vector<int> clock = {Sit(1), Sit(5), D::kColonIcon, Sit(0), Sit(0)};
    for (std::size_t k = 0; k < clock.size(); ++k) EXPECT_EQ(shows(D::kClockIcons[k]), clock[k]);
    for (int id : D::kHomeScoreIcons) EXPECT_EQ(shows(id), kBlank);
    for (int id : D::kVisitorScoreIcons) EXPECT_EQ(shows(id), kBlank);
    EXPECT_EQ(shows(D::kBallOnIcons[0]), kBlank);
    EXPECT_EQ(shows(D::kBallOnIcons[1]), Sit(0));
    EXPECT_EQ(shows(D::kBallOnIcons[3]), kBlank);
    EXPECT_EQ(shows(D::kDownIcon), Sit(1));
    EXPECT_EQ(shows(D::kHomeTimeoutsIcon), Sit(3));
    EXPECT_EQ(shows(D::kPeriodIcon), Sit(1));
    EXPECT_EQ(shows(D::kHomePossessionIcon), kBlank);
    // Each step of three covers one team's statistic lamps, which start as blank, blank, 0.
    for (int first = D::kFirstStatIcon; first < D::kLastStatIcon; first += 3) {
        EXPECT_EQ(shows(first), kBlank);
        EXPECT_EQ(shows(first + 1), kBlank);
        EXPECT_EQ(shows(first + 2), Stat(0));
    }
}

// Refresh must put on every picture control the icon ComputeBoardFace gives for the same state,
// and the play text into its window.
TEST_F(WatchedBoard, RefreshPutsTheStateOnTheControls) {
    Open(3000);
    GameState& st = dlg->m_state;
    st.Score(kVisitor) = 14;
    st[gs::kBallSpot] = 30;
    st[gs::kPossession] = kVisitor;
    dlg->m_playText.Set("Green Bay kicks off.");
    dlg->RefreshScoreboard();
    const D::BoardFace face = D::ComputeBoardFace(st, "");
    for (int id = D::kFirstPlaceId; id <= D::kLastStatIcon; ++id) {
        if (face.Icon(id) == 0) continue;
        EXPECT_EQ(dlg->Item<ui::Picture>(id).Image().id, face.Icon(id)) << id;
    }
    EXPECT_EQ(dlg->GetDlgItemText(D::kPlayTextId), "Green Bay kicks off.");
    EXPECT_EQ(TimerMs(), 3000);  // the slider still shows the driver's speed
}

TEST_F(WatchedBoard, SliderPositionAndTimerIntervalFollowEachOther) {
    struct Case {
        int driverMs, slider, firstRefreshMs;
    };
    // Intervals off the slider's steps or beyond its ends take the speed the thumb shows.
    for (const Case& c : {Case{3000, 4, 3000}, Case{2750, 5, 2500}, Case{5000, 0, 5000}, Case{100, 10, 100},
                          Case{250, 10, 100}, Case{9000, 0, 5000}, Case{-700, 10, 100}}) {
        // The steps shown are 0 for 5000, 4 for 3000, 5 for 2500 and 10 for 100 ms: 2750 sits
        // midway between 4 and 5 and takes 5, so the first refresh sets 2500; 9000 pins to 0 and
        // 5000, while 250 and -700 pin to 10 and 100.
        SCOPED_TRACE("driver interval " + std::to_string(c.driverMs));
        // The old run goes before Open replaces dlg, so no window run outlives the dialog it
        // holds.
        run.reset();
        Open(c.driverMs);
        EXPECT_EQ(SliderPos(), c.slider);
        dlg->RefreshScoreboard();
        // The first refresh writes the slider's speed back into the state's interval and into the
        // running timer.
        EXPECT_EQ(dlg->m_state[gs::kTimerInterval], c.firstRefreshMs);
        EXPECT_EQ(TimerMs(), c.firstRefreshMs);
    }
    SetSlider(10);
    dlg->RefreshScoreboard();
    EXPECT_EQ(TimerMs(), 100);
    SetSlider(0);
    dlg->RefreshScoreboard();
    EXPECT_EQ(TimerMs(), 5000);
    EXPECT_EQ(dlg->m_state[gs::kTimerInterval], 5000);
    // A refresh at an unchanged speed leaves the running timer alone.
    const auto serial = dlg->Timers().front().serial;
    dlg->RefreshScoreboard();
    EXPECT_EQ(dlg->Timers().front().serial, serial);
}

TEST_F(WatchedBoard, PauseStopsTheTimerAndResumeRestartsItAtTheSliderSpeed) {
    Open(3000);
    // Pause stops the timer, sets kPaused and relabels the button Resume; the next click resumes
    // at the slider's current speed, 7 giving 1500 ms, and writes it to the state.
    dlg->Click(D::kPauseId);
    EXPECT_EQ(TimerMs(), 0);
    EXPECT_EQ(dlg->m_state[gs::kPaused], 1);
    EXPECT_EQ(dlg->GetDlgItemText(D::kPauseId), "Resume");
    SetSlider(7);
    dlg->Click(D::kPauseId);
    EXPECT_EQ(TimerMs(), 1500);
    EXPECT_EQ(dlg->m_state[gs::kTimerInterval], 1500);
    EXPECT_EQ(dlg->m_state[gs::kPaused], 0);
    EXPECT_EQ(dlg->GetDlgItemText(D::kPauseId), "Pause");
    // Pausing again and resuming at the top step gives 100 ms.
    dlg->Click(D::kPauseId);
    SetSlider(10);
    dlg->Click(D::kPauseId);
    EXPECT_EQ(TimerMs(), 100);
    EXPECT_EQ(dlg->m_state[gs::kTimerInterval], 100);
}

TEST_F(WatchedBoard, ExitMidGameAsksOnceAndLetsTheGameRunOn) {
    Open(3000);
    // Scripts the host's answer to the halt message.
    host.OnMessage("Simulation will be halted after the current game completes.", ui::IdOk);
    // Exit asks once, records the stop request and disables itself, but the game runs on: the
    // board stays open and the timer keeps 3000 ms.
    dlg->Click(D::kExitId);
    ExpectHaltMessage(1);
    EXPECT_EQ(dlg->m_state[gs::kStopRequested], 1);
    EXPECT_FALSE(dlg->Item(D::kExitId).IsEnabled());
    EXPECT_TRUE(dlg->IsOpen());
    EXPECT_EQ(TimerMs(), 3000);
    // With Exit disabled, a second click throws rather than asking again.
    EXPECT_THROW(dlg->Click(D::kExitId), ui::UnexpectedInteraction);
}

// Esc asks as Exit does but leaves Exit enabled; Enter never cuts a running game short.
TEST_F(WatchedBoard, EscAsksAndEnterIsIgnoredWhileTheGameRuns) {
    Open(3000);
    host.OnMessage("Simulation will be halted after the current game completes.", ui::IdOk);
    // While the game runs, Enter neither asks nor closes the board.
    dlg->PressEnter();
    EXPECT_TRUE(dlg->IsOpen());
    ExpectHaltMessage(0);
    dlg->PressEscape();
    ExpectHaltMessage(1);
    EXPECT_EQ(dlg->m_state[gs::kStopRequested], 1);
    EXPECT_TRUE(dlg->IsOpen());
    EXPECT_TRUE(dlg->Item(D::kExitId).IsEnabled());

    // Once the game is finished, Enter ends the board with IdCancel.
    dlg->m_state[gs::kFinished] = 1;
    dlg->PressEnter();
    EXPECT_TRUE(dlg->HasEnded());
    EXPECT_EQ(dlg->Result(), ui::IdCancel);
}

TEST_F(WatchedBoard, ExitWhilePausedKeepsTheGamePausedUntilResume) {
    Open(3000);
    host.OnMessage("Simulation will be halted after the current game completes.", ui::IdOk);
    // Exit during a pause records the stop but does not resume; the timer stays off until Pause is
    // clicked again, and then restarts at the slider's 3000 ms.
    dlg->Click(D::kPauseId);
    dlg->Click(D::kExitId);
    EXPECT_EQ(dlg->m_state[gs::kStopRequested], 1);
    EXPECT_EQ(TimerMs(), 0);
    EXPECT_EQ(dlg->m_state[gs::kPaused], 1);
    dlg->Click(D::kPauseId);
    EXPECT_EQ(TimerMs(), 3000);
}

TEST_F(WatchedBoard, CloseBoxAsksWhileTheGameRunsAndClosesAFinishedBoard) {
    Open(3000);
    host.OnMessage("Simulation will be halted after the current game completes.", ui::IdOk);
    // The close box asks as Esc does and leaves Exit enabled while the game runs.
    dlg->CloseWindow();
    ExpectHaltMessage(1);
    EXPECT_EQ(dlg->m_state[gs::kStopRequested], 1);
    EXPECT_TRUE(dlg->IsOpen());
    EXPECT_TRUE(dlg->Item(D::kExitId).IsEnabled());

    dlg->m_state[gs::kFinished] = 1;
    // On a finished board it ends with IdCancel and asks nothing, so the count stays at 1.
    dlg->CloseWindow();
    EXPECT_TRUE(dlg->HasEnded());
    EXPECT_EQ(dlg->Result(), ui::IdCancel);
    ExpectHaltMessage(1);
}

TEST_F(WatchedBoard, ExitAndEscCloseAFinishedBoardWithoutAsking) {
    // Each pass opens a fresh board, first for Exit, then for Esc, and sets the finished flag and
    // disables Pause before the click or key.
    for (bool esc : {false, true}) {
        run.reset();
        Open(3000);
        dlg->m_state[gs::kFinished] = 1;
        dlg->EnableItem(D::kPauseId, false);
        if (esc)
            dlg->PressEscape();
        else
            dlg->Click(D::kExitId);
        EXPECT_TRUE(dlg->HasEnded());
        EXPECT_EQ(dlg->Result(), ui::IdCancel);
    }
    // Neither pass shows a message box.
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(WatchedBoard, ThePlayWindowNeverShowsACaret) {
    Open(3000);
    // The play window is the board's first control and takes the first focus without a caret.
    EXPECT_EQ(dlg->FocusId(), D::kPlayTextId);
    EXPECT_TRUE(dlg->Item<ui::Edit>(D::kPlayTextId).IsCaretHidden());
}

}  // namespace
