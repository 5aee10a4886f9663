// The betting board: loading a week, the rows' states, the lines, picking sides, the amounts and
// storing the bets.
#include "info/Betting.h"

#include <algorithm>
#include <cstdint>

#include "platform/Host.h"
#include "shared/ListTexts.h"

namespace {

// Unused rows get this text before they are hidden.
constexpr std::string_view kBlank = "   ";
constexpr std::string_view kInvalidCaption = "Invalid Bet";
constexpr std::string_view kInvalidText = "Please select a valid amount to bet";
constexpr std::string_view kTooMuchText =
    "Please select a valid amount to bet. Values of more than $100,000 are excessive.";
constexpr std::string_view kTooLittleText =
    "Please select a valid amount to bet. Values of less than $10,000 are too small.";
// Typed amounts are cut to this many characters before parsing.
constexpr int kMaxAmountChars = 18;

}  // namespace

CBettingDlg::CBettingDlg() : ui::Dialog(IDD) {
    OnCommand(kPreviousWeekId, [this] { OnPreviousWeek(); });
    OnCommand(kNextWeekId, [this] { OnNextWeek(); });
    // Each of the kRows rows gets its own visitor, home and spin handlers bound to its index.
    for (int r = 0; r < kRows; ++r) {
        OnCommand(VisitorId(r), [this, r] { OnPickVisitor(r); });
        OnCommand(HomeId(r), [this, r] { OnPickHome(r); });
        OnNotify(SpinId(r), ui::Notify::DeltaPos, [this, r](ui::NotifyArgs& a) { OnAmountSpin(r, a); });
    }
}

bool CBettingDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    // Forces the stored bets to be read on the first load. The week is capped at 26, and the
    // opening week is remembered as the only one that can be bet on.
    m_firstFill = 1;
    m_week = std::min(m_week, 26);
    m_weekAtOpen = m_week;
    LoadWeek();
    return true;
}

// Weeks 23 to 26 are named playoff rounds. Every other week is shown as week minus 5, so week 6 is
// "Week 1".
std::string CBettingDlg::WeekCaption(int week) {
    std::string caption = "Betting Summary - ";
    switch (week) {
        case 23:
            return caption + "Wild Card Playoffs";
        case 24:
            return caption + "Quarterfinal Playoffs";
        case 25:
            return caption + "League Finals";
        case 26:
            return caption + "Turfwright Bowl";
        default:
            break;
    }
    caption += "Week ";
    caption += std::to_string(week - 5);
    return caption;
}

CBettingDlg::Line CBettingDlg::GameLine(int visitorStrength, int homeStrength) {
    Line line;
    // Subtracts 14 from the visitor's strength margin, so the visitor is favoured only when
    // stronger by more than 14. Points are the absolute edge divided by 5.7 and truncated. For
    // example, 80 vs 60 gives edge 6: visitor favoured by 1. 60 vs 60 gives edge -14: home
    // favoured by 2.
    const int edge = visitorStrength - homeStrength - 14;
    line.visitorFavourite = edge > 0;
    line.points = static_cast<int>((line.visitorFavourite ? edge : -edge) / 5.7);
    return line;
}

void CBettingDlg::LoadWeek() {
    SetCaption(WeekCaption(m_week));
    // All rows are reset before the week's games are laid out.
    m_games.fill(BettingGameRow{});
    const int teams = std::clamp(m_teamCount, 0, kMaxTeams);
    // Rows in the order of the lower team of each game; only teams of the league facing another
    // team of the league make a row.
    m_gameCount = LayGamesOfWeek(*m_pSchedule, teams, m_week, m_games);
    for (int r = 0; r < m_gameCount; ++r) {
        BettingGameRow& row = m_games[static_cast<std::size_t>(r)];
        const auto i = static_cast<std::size_t>(r);
        // On the first load, or for any week other than the opening week, bets come from the first
        // non-zero bet code among the team's schedule slots. On returning to the opening week, the
        // side and units chosen in the dialog are shown instead, so unsaved choices survive
        // paging.
        if (m_firstFill == 1 || m_week != m_weekAtOpen) {
            auto betOf = [&](int team) {
                int code = 0;
                ForEachSlotOfWeek(*m_pSchedule, team, m_week, [&](const std::int32_t* slot) {
                    if (!code) code = slot[ss::kBet];
                });
                return code;
            };
            row.homeBet = betOf(row.home);
            row.visitorBet = betOf(row.visitor);
        } else {
            row.homeBet = m_side[i] == 1 ? m_units[i] : 0;
            row.visitorBet = m_side[i] == 2 ? m_units[i] : 0;
        }
    }
    // Runs once, for every row up to kGames. Side 1 means home and side 2 visitor. Codes above
    // 9999 are kept whole; smaller codes keep only the last two digits. For example, 1803 gives 3
    // units.
    if (m_firstFill == 1) {
        for (int r = 0; r < kGames; ++r) {
            const auto i = static_cast<std::size_t>(r);
            const BettingGameRow& row = m_games[i];
            const int code = row.homeBet > 0 ? row.homeBet : row.visitorBet > 0 ? row.visitorBet : 0;
            m_side[i] = row.homeBet > 0 ? 1 : row.visitorBet > 0 ? 2 : 0;
            m_units[i] = code > 9999 ? code : code % 100;
        }
        m_firstFill = 0;
    }
    // Paging stops at week 6 and at week 26.
    EnableItem(kPreviousWeekId, m_week != 6);
    EnableItem(kNextWeekId, m_week != 26);
    FillBoard();
}

void CBettingDlg::FillBoard() {
    bool anyPlayed = false;
    for (int r = 0; r < m_gameCount; ++r)
        anyPlayed = anyPlayed || m_games[static_cast<std::size_t>(r)].played;
    for (int r = 0; r < kRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        ui::Control& visitor = Item(VisitorId(r));
        ui::Control& home = Item(HomeId(r));
        ui::Control& label = Item(LabelId(r));
        // Rows beyond the week's games are blanked and hidden, the spin control included.
        if (r >= m_gameCount) {
            for (int id : {VisitorId(r), HomeId(r), LabelId(r), AmountId(r)}) SetDlgItemText(id, kBlank);
            for (int id : {VisitorId(r), HomeId(r), LabelId(r), AmountId(r), SpinId(r)}) ShowItem(id, false);
            continue;
        }
        const BettingGameRow& row = m_games[i];
        visitor.Show();
        home.Show();
        label.Show();
        std::string visitorText = m_teamFullNames[static_cast<std::size_t>(row.visitor)];
        std::string homeText = "at  ";
        homeText += m_teamFullNames[static_cast<std::size_t>(row.home)];
        std::string labelText = "Bet:";
        CheckDlgButton(VisitorId(r), 0);
        CheckDlgButton(HomeId(r), 0);
        // Only unplayed games of the opening week can be bet. The favourite's text gets the line,
        // such as "(-3)", or "(E)" when the points truncate to 0.
        if (!row.played && m_week == m_weekAtOpen) {
            m_shownUnits[i] = m_units[i];
            if (m_side[i] == 2) CheckDlgButton(VisitorId(r), 1);
            if (m_side[i] == 1) CheckDlgButton(HomeId(r), 1);
            const Line line = GameLine(m_strength[static_cast<std::size_t>(row.visitor)],
                                       m_strength[static_cast<std::size_t>(row.home)]);
            std::string& favourite = line.visitorFavourite ? visitorText : homeText;
            favourite += " (";
            favourite += line.points > 0 ? "-" + std::to_string(line.points) : std::string("E");
            favourite += ')';
        } else if (!row.played) {
            ShowItem(SpinId(r), false);
            ShowItem(LabelId(r), false);
            ShowItem(AmountId(r), false);
        } else {
            visitorText += "    ";
            visitorText += std::to_string(row.visitorScore);
            homeText += "    ";
            homeText += std::to_string(row.homeScore);
            if (row.visitorBet > 0) CheckDlgButton(VisitorId(r), 1);
            if (row.homeBet > 0) CheckDlgButton(HomeId(r), 1);
            const int code = row.homeBet > 0 ? row.homeBet : row.visitorBet > 0 ? row.visitorBet : 0;
            int amount = code;
            if (code >= 10000 && code <= 19999) {
                labelText = "Win:";
                amount = code - 10000;
            } else if (code >= 20000 && code <= 29999) {
                labelText = "Loss:";
                amount = code - 20000;
            }
            m_shownUnits[i] = amount;
        }
        SetDlgItemText(VisitorId(r), visitorText);
        SetDlgItemText(HomeId(r), homeText);
        SetDlgItemText(LabelId(r), labelText);
    }
    // OK is enabled only in the opening week with no game of that week played. In other weeks only
    // the lock flag is set; the controls are left as they are.
    EnableItem(ui::IdOk, m_week == m_weekAtOpen && !anyPlayed);
    if (anyPlayed)
        SetRowsLocked(1);
    else if (m_week == m_weekAtOpen)
        SetRowsLocked(0);
    else
        m_locked = 1;
}

// Amounts show the displayed units. The spin control is visible only when unlocked, and the amount
// and spin are enabled only when unlocked with more than 0 units.
void CBettingDlg::SetRowsLocked(int flag) {
    for (int r = 0; r < std::min(m_gameCount, kRows); ++r) {
        const auto i = static_cast<std::size_t>(r);
        ShowItem(AmountId(r));
        SetDlgItemText(AmountId(r), texts::MoneyText(m_shownUnits[i]));
        ShowItem(SpinId(r), flag == 0);
        const bool usable = flag == 0 && m_units[i] > 0;
        EnableItem(AmountId(r), usable);
        EnableItem(SpinId(r), usable);
    }
    m_locked = flag;
}

void CBettingDlg::ShowAmounts() {
    for (int r = 0; r < std::min(m_gameCount, kRows); ++r)
        SetDlgItemText(AmountId(r), texts::MoneyText(m_units[static_cast<std::size_t>(r)]));
}

void CBettingDlg::OnPreviousWeek() {
    --m_week;
    LoadWeek();
}

void CBettingDlg::OnNextWeek() {
    ++m_week;
    LoadWeek();
}

// A side is recorded only while unlocked, but the home button is unchecked in either case.
void CBettingDlg::OnPickVisitor(int row) {
    if (m_locked != 1) {
        m_side[static_cast<std::size_t>(row)] = 2;
        EnableItem(AmountId(row));
        EnableItem(SpinId(row));
    }
    CheckDlgButton(HomeId(row), 0);
}

// Mirrors OnPickVisitor with side 1; the visitor button is unchecked in either case.
void CBettingDlg::OnPickHome(int row) {
    if (m_locked != 1) {
        m_side[static_cast<std::size_t>(row)] = 1;
        EnableItem(AmountId(row));
        EnableItem(SpinId(row));
    }
    CheckDlgButton(VisitorId(row), 0);
}

// Typed amounts are validated first, then a negative delta raises the units up to 10 and a
// positive one lowers them down to 0. For example, 10 units stay at 10 when raised. The spin is
// recentred at 50 so it never reaches a limit.
void CBettingDlg::OnAmountSpin(int row, ui::NotifyArgs& args) {
    ValidateAmounts();
    int& units = m_units[static_cast<std::size_t>(row)];
    if (args.delta < 0) {
        if (units < 10) ++units;
    } else if (units > 0) {
        --units;
    }
    ShowAmounts();
    Item<ui::Spin>(SpinId(row)).SetPos(50);
    args.delta = 0;  // the position stays where the board put it
    args.result = 0;
}

// Accepts a leading "$" and skips commas; any other non-digit refuses. The value saturates at
// 1,000,000 so a long string cannot overflow. The first bad row stops the check with the flag left
// at 0, and later rows keep their old units. Valid amounts become whole tens of thousands, so
// "$35,000" gives 3 units.
void CBettingDlg::ValidateAmounts() {
    m_amountsValid = 0;
    auto refuse = [this](std::string_view text) {
        ui::MessageBox(text, kInvalidCaption, ui::MbOk);
        ShowAmounts();
    };
    for (int r = 0; r < std::min(m_gameCount, kRows); ++r) {
        const std::string text = GetDlgItemText(AmountId(r)).substr(0, kMaxAmountChars);
        // Up to eighteen digits: anything above $100,000 is refused, so the number is kept only that far.
        long long amount = 0;
        for (std::size_t k = 0; k < text.size(); ++k) {
            const char c = text[k];
            if (c == '$' && k == 0) continue;
            if (c == ',') continue;
            if (c < '0' || c > '9') return refuse(kInvalidText);
            amount = std::min(amount * 10 + (c - '0'), 1000000LL);
        }
        if (amount > 100000) return refuse(kTooMuchText);
        if (amount >= 1 && amount <= 9999) return refuse(kTooLittleText);
        m_units[static_cast<std::size_t>(r)] = static_cast<int>(amount / 10000);
    }
    ShowAmounts();
    m_amountsValid = 1;
}

// Only rows with a chosen side are stored. The code is s*100 + units, where s is 20 minus the
// points for the favourite and 20 plus the points for the underdog. For example, 3 units on a
// 2-point favourite gives 1803, and 0 units stores 0. The opponent's slots for the week are
// cleared.
void CBettingDlg::OnOK() {
    ValidateAmounts();
    if (m_amountsValid == 0) return;
    for (int r = 0; r < m_gameCount; ++r) {
        const auto i = static_cast<std::size_t>(r);
        if (m_side[i] <= 0) continue;
        const BettingGameRow& row = m_games[i];
        const Line line = GameLine(m_strength[static_cast<std::size_t>(row.visitor)],
                                   m_strength[static_cast<std::size_t>(row.home)]);
        const bool onVisitor = m_side[i] == 2;
        const int betTeam = onVisitor ? row.visitor : row.home;
        const int otherTeam = onVisitor ? row.home : row.visitor;
        const bool favourite = onVisitor == line.visitorFavourite;
        const int s = favourite ? 20 - line.points : 20 + line.points;
        const int code = m_units[i] > 0 ? s * 100 + m_units[i] : 0;
        ForEachSlotOfWeek(*m_pSchedule, betTeam, m_week, [&](std::int32_t* slot) { slot[ss::kBet] = code; });
        ForEachSlotOfWeek(*m_pSchedule, otherTeam, m_week, [&](std::int32_t* slot) { slot[ss::kBet] = 0; });
    }
    EndDialog(ui::IdOk);
}

std::array<int, kMaxTeams> ComputeBettingStrengths(CLeagueLogic& logic, int teamCount) {
    std::array<int, kMaxTeams> strength{};
    // Power ratings are computed first, because each team's entry in column 42 of the power matrix
    // is blended with its depth-chart strength.
    logic.ComputePowerRatings();
    for (int t = 0; t < std::clamp(teamCount, 0, kMaxTeams); ++t)
        strength[static_cast<std::size_t>(t)] =
            logic.BlendTeamStrength(logic.m_powerMatrix[t][42], logic.DepthChartStrength(t));
    return strength;
}
