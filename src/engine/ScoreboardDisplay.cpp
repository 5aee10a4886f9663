// The scoreboard of a watched game: the board's face computed from the game state, its set-up, the
// speed slider, and the Pause, Exit, close-box and play-window handlers.
#include <algorithm>
#include <cstdlib>

#include "engine/Field.h"
#include "engine/Scoreboard.h"

namespace {

using D = CScoreboardDlg;

constexpr std::string_view kExitMessage = "Simulation will be halted after the current game completes.";
constexpr std::string_view kExitCaption = "Exit Simulation";

constexpr int kSliderMax = 10;
constexpr int kFastestMs = 100;  // the slider's far right
constexpr int kStepMs = 500;     // one slider step further left

int Digit(int value) {
    return std::abs(value) % 10;
}
int ScoreDigit(int value) {
    return D::kScoreDigitIcons[static_cast<std::size_t>(Digit(value))];
}
int SituationDigit(int value) {
    return D::kSituationDigitIcons[static_cast<std::size_t>(Digit(value))];
}
int StatDigit(int value) {
    return D::kStatDigitIcons[static_cast<std::size_t>(Digit(value))];
}
constexpr int kScoreBlank = D::kScoreDigitIcons[10];
constexpr int kStatBlank = D::kStatDigitIcons[10];

// Three places of a statistic: the hundreds digit above 99 or the minus below 0, the tens digit of
// the magnitude above 9, its units. A value below -99 keeps its minus and loses its hundreds.
void PutStatistic(D::BoardFace& face, int firstPlace, int value) {
    const int magnitude = std::abs(value);
    face.Icon(firstPlace) = value > 99 ? StatDigit(value / 100) : value < 0 ? D::kMinusIcon : kStatBlank;
    face.Icon(firstPlace + 1) = magnitude > 9 ? StatDigit(magnitude / 10) : kStatBlank;
    face.Icon(firstPlace + 2) = StatDigit(magnitude);
}

// The visitor's score right-aligned in its places; the home score leans toward the middle of the
// board, so below 100 it leaves its right place blank.
void PutScores(D::BoardFace& face, int visitor, int home) {
    const auto& v = D::kVisitorScoreIcons;
    face.Icon(v[0]) = visitor > 99 ? ScoreDigit(visitor / 100) : kScoreBlank;
    face.Icon(v[1]) = visitor > 9 ? ScoreDigit(visitor / 10) : kScoreBlank;
    face.Icon(v[2]) = ScoreDigit(visitor);
    const auto& h = D::kHomeScoreIcons;
    if (home > 99) {
        face.Icon(h[0]) = ScoreDigit(home / 100);
        face.Icon(h[1]) = ScoreDigit(home / 10);
        face.Icon(h[2]) = ScoreDigit(home);
    } else {
        face.Icon(h[0]) = home > 9 ? ScoreDigit(home / 10) : kScoreBlank;
        face.Icon(h[1]) = ScoreDigit(home);
        face.Icon(h[2]) = kScoreBlank;
    }
}

// The statistics rows of the board, each visitor then home: first downs, rushing yards, net
// passing yards.
constexpr int kStatRowPlaces = 6;

}  // namespace

D::BoardFace CScoreboardDlg::ComputeBoardFace(const GameState& st, std::string_view playText) {
    BoardFace face;
    const int possession = st[gs::kPossession];
    face.Icon(kHomePossessionIcon) = possession == kHome ? kBallIcon : kBlankIcon;
    face.Icon(kVisitorPossessionIcon) = possession == kVisitor ? kBallIcon : kBlankIcon;

    const int period = st[gs::kPeriod];
    face.Icon(kPeriodIcon) = period > 4 ? kOvertimeIcon : SituationDigit(period);

    const int minutes = st[gs::kMinutes];
    const int seconds = st[gs::kSeconds];
    face.Icon(kClockIcons[0]) = SituationDigit(minutes / 10);
    face.Icon(kClockIcons[1]) = SituationDigit(minutes);
    face.Icon(kClockIcons[2]) = kColonIcon;
    face.Icon(kClockIcons[3]) = SituationDigit(seconds / 10);
    face.Icon(kClockIcons[4]) = SituationDigit(seconds);

    face.Icon(kHomeTimeoutsIcon) = SituationDigit(st[gs::kTimeouts + kHome]);
    face.Icon(kVisitorTimeoutsIcon) = SituationDigit(st[gs::kTimeouts + kVisitor]);
    face.Icon(kDownIcon) = SituationDigit(st[gs::kDown]);
    const int toGo = st[gs::kToGo];
    face.Icon(kToGoIcons[0]) = SituationDigit(toGo / 10);
    face.Icon(kToGoIcons[1]) = SituationDigit(toGo);

    // The ball on a yard line of the visitor's half (left) or the home half (right); the chevron
    // points to the half, and midfield has none.
    const int spot = st[gs::kBallSpot];
    const int yards = spot < field::kMidfield ? spot : field::kHomeGoal - spot;
    face.Icon(kBallOnIcons[0]) = spot < field::kMidfield ? kLeftChevronIcon : kBlankIcon;
    face.Icon(kBallOnIcons[1]) = SituationDigit(yards / 10);
    face.Icon(kBallOnIcons[2]) = SituationDigit(yards);
    face.Icon(kBallOnIcons[3]) = spot > field::kMidfield ? kRightChevronIcon : kBlankIcon;

    for (int side : {kVisitor, kHome}) {
        const int first = kFirstStatIcon + (side == kVisitor ? 0 : 3);
        PutStatistic(face, first, st.TeamStat(side, ts18::kFirstDowns));
        PutStatistic(face, first + kStatRowPlaces, st.TeamStat(side, ts18::kRushYds));
        PutStatistic(face, first + 2 * kStatRowPlaces,
                     st.TeamStat(side, ts18::kPassYds) - st.TeamStat(side, ts18::kSackYds));
    }

    face.playText = playText;
    PutScores(face, st.Score(kVisitor), st.Score(kHome));
    return face;
}

D::BoardFace CScoreboardDlg::StartingBoardFace() {
    BoardFace face;
    for (int id : kVisitorScoreIcons) face.Icon(id) = kScoreBlank;
    for (int id : kHomeScoreIcons) face.Icon(id) = kScoreBlank;
    face.Icon(kBallOnIcons[0]) = kBlankIcon;
    face.Icon(kBallOnIcons[1]) = SituationDigit(0);
    face.Icon(kBallOnIcons[2]) = SituationDigit(0);
    face.Icon(kBallOnIcons[3]) = kBlankIcon;
    face.Icon(kToGoIcons[0]) = SituationDigit(0);
    face.Icon(kToGoIcons[1]) = SituationDigit(0);
    face.Icon(kDownIcon) = SituationDigit(1);
    face.Icon(kVisitorTimeoutsIcon) = SituationDigit(3);
    face.Icon(kHomeTimeoutsIcon) = SituationDigit(3);
    face.Icon(kPeriodIcon) = SituationDigit(1);
    face.Icon(kVisitorPossessionIcon) = kBlankIcon;
    face.Icon(kHomePossessionIcon) = kBlankIcon;
    const std::array<int, 5> clock = {SituationDigit(1), SituationDigit(5), kColonIcon, SituationDigit(0),
                                      SituationDigit(0)};
    for (std::size_t k = 0; k < clock.size(); ++k) face.Icon(kClockIcons[k]) = clock[k];
    for (int first = kFirstStatIcon; first < kLastStatIcon; first += 3) {
        face.Icon(first) = kStatBlank;
        face.Icon(first + 1) = kStatBlank;
        face.Icon(first + 2) = StatDigit(0);
    }
    return face;
}

int CScoreboardDlg::SpeedInterval(int sliderPos) {
    return sliderPos == kSliderMax ? kFastestMs : (kSliderMax - sliderPos) * kStepMs;
}

namespace {

// Puts a face's pictures on the icon places; a place keeps a picture that does not change, so the
// window repaints only the lamps that changed.
void ShowIcons(const D& dlg, const D::BoardFace& face) {
    for (int id = D::kFirstPlaceId; id <= D::kLastStatIcon; ++id) {
        const int icon = face.Icon(id);
        if (icon == 0) continue;
        auto& place = dlg.Item<ui::Picture>(id);
        const ui::ImageRef picture = ui::ImageRef::Resource(ui::ImageKind::Icon, icon);
        if (!(place.Image() == picture)) place.SetImage(picture);
    }
}

}  // namespace

void CScoreboardDlg::SetUpBoard() {
    // An interval beyond 0-5,000 ms would put the thumb off the slider: it goes to the nearest end,
    // and the first refresh then runs the timer at the speed the slider shows.
    auto& slider = Item<ui::Slider>(kSpeedId);
    slider.SetRange(0, kSliderMax);
    slider.SetPos(std::clamp(kSliderMax - m_state[gs::kTimerInterval] / kStepMs, 0, kSliderMax));

    SetDlgItemText(kVisitorCityId, m_city[kVisitor]);
    SetDlgItemText(kHomeCityId, m_city[kHome]);
    SetCaption(m_nickname[kVisitor] + " at " + m_nickname[kHome]);

    // The icon table needs no loading: the places name their pictures by resource id.
    ShowIcons(*this, StartingBoardFace());
}

void CScoreboardDlg::RefreshScoreboard() {
    const BoardFace face = ComputeBoardFace(m_state, m_playText.Text());
    ShowIcons(*this, face);
    auto& play = Item<ui::Edit>(kPlayTextId);
    if (play.Text() != face.playText) play.SetText(face.playText);

    const int interval = SpeedInterval(Item<ui::Slider>(kSpeedId).GetPos());
    if (interval != m_state[gs::kTimerInterval]) {
        KillTimer(kTimerId);
        SetTimer(kTimerId, interval);
        m_state[gs::kTimerInterval] = interval;
    }
}

void CScoreboardDlg::BindDisplayHandlers() {
    OnCommand(kPauseId, [this] { OnPause(); });
    OnCommand(kExitId, [this] { OnExit(); });
    OnNotify(kPlayTextId, ui::Notify::SetFocus, [this](ui::NotifyArgs&) { OnPlayTextFocus(); });
}

void CScoreboardDlg::OnPause() {
    if (m_state[gs::kPaused] == 1) {
        const int interval = SpeedInterval(Item<ui::Slider>(kSpeedId).GetPos());
        m_state[gs::kTimerInterval] = interval;
        m_state[gs::kPaused] = 0;
        SetDlgItemText(kPauseId, "Pause");
        SetTimer(kTimerId, interval);
    } else {
        KillTimer(kTimerId);
        m_state[gs::kPaused] = 1;
        SetDlgItemText(kPauseId, "Resume");
    }
}

void CScoreboardDlg::OnExit() {
    if (m_state[gs::kFinished] == 1) {
        EndDialog(ui::IdCancel);
        return;
    }
    // The game goes on to its end at the chosen speed; the driver then closes the board and stops
    // the week.
    ui::MessageBox(kExitMessage, kExitCaption, ui::MbOk);
    m_state[gs::kStopRequested] = 1;
    EnableItem(kExitId, false);
}

void CScoreboardDlg::OnClose() {
    if (m_state[gs::kFinished] == 1) {
        ui::Dialog::OnClose();
        return;
    }
    ui::MessageBox(kExitMessage, kExitCaption, ui::MbOk);
    m_state[gs::kStopRequested] = 1;
}

void CScoreboardDlg::OnPlayTextFocus() {
    // The play window is for reading: it never shows a caret.
    Item<ui::Edit>(kPlayTextId).HideCaret();
}

void CScoreboardDlg::DoDataExchange(ui::DataExchange& dx) {
    ui::Dialog::DoDataExchange(dx);
    // No value is exchanged: the board's controls are worked by id. Binding them checks that the
    // template holds each with its kind, so a broken template fails when the board opens rather
    // than at the first tick. A silent game never shows the board and binds nothing.
    if (m_watch == 0) return;
    Item<ui::Button>(kPauseId);
    Item<ui::Button>(kExitId);
    Item<ui::Slider>(kSpeedId);
    Item<ui::Static>(kVisitorCityId);
    Item<ui::Static>(kHomeCityId);
    Item<ui::Edit>(kPlayTextId);
    const BoardFace places = StartingBoardFace();
    for (int id = kFirstPlaceId; id <= kLastStatIcon; ++id)
        if (places.Icon(id) != 0) Item<ui::Picture>(id);
}
