// The player card: opening, personal data, health, honours and the statistics pages.
#include "team/PlayerView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/Host.h"
#include "platform/NameLibrary.h"
#include "shared/ListTexts.h"
#include "shell/NameLibraries.h"

namespace {

constexpr const char* kBlankLabel = "  ";
constexpr const char* kBlankValue = "   ";

// HonorText indexes these by the award code for first-team awards and by the code less 15 for
// second-team ones.
constexpr std::array<const char*, 15> kPositionNames = {
    "Quarterback", "Running Back", "Fullback", "Tight End", "Wide Receiver", "Center",
    "Guard",       "Tackle",       "Punter",   "Kicker",    "Defensive End", "Defensive Tackle",
    "Linebacker",  "Cornerback",   "Safety"};

// One cell of a statistics page: a plain figure (career int, season int), a derived one, or blank.
enum class Cell { Blank, Plain, Average, Percent, PerAttempt2, Tenths, Rating };
// Percent, PerAttempt2 and Rating cells use none of their own ints; they are computed from the
// page's passing figures.
struct CellSpec {
    const char* label;
    Cell kind;
    int career = 0;  // Plain/Tenths: the figure; Average: the yards
    int season = 0;
    int careerBy = 0;  // Average: the attempts
    int seasonBy = 0;
};

using P = pl::Field;
// Shared by all five pages; the kicking page leaves the starts cell blank.
constexpr CellSpec kGames{"GP", Cell::Plain, P::kCarGames, P::kSeaGames};
constexpr CellSpec kStarts{"GS", Cell::Plain, P::kCarStarts, P::kSeaStarts};
constexpr CellSpec kBlank{nullptr, Cell::Blank};

// clang-format off
constexpr std::array<std::array<CellSpec, 14>, 5> kPages = {{
    // Passing
    {{kGames, kStarts, {"Att", Cell::Plain, P::kCarPassAtt, P::kSeaPassAtt},
      {"Comp", Cell::Plain, P::kCarPassComp, P::kSeaPassComp}, {"Pct", Cell::Percent},
      {"Yards", Cell::Plain, P::kCarPassYds, P::kSeaPassYds}, {"Yds/Att", Cell::PerAttempt2},
      {"Long", Cell::Plain, P::kCarLongPass, P::kSeaLongPass}, {"TD", Cell::Plain, P::kCarPassTd, P::kSeaPassTd},
      {"Int", Cell::Plain, P::kCarIntsThrown, P::kSeaIntsThrown},
      {"Sacked", Cell::Plain, P::kCarSacked, P::kSeaSacked}, {"Yards", Cell::Plain, P::kCarSackYds, P::kSeaSackYds},
      kBlank, {"Rating", Cell::Rating}}},
    // Rushing / receiving
    {{kGames, kStarts, {"Rushes", Cell::Plain, P::kCarRushes, P::kSeaRushes},
      {"Yards", Cell::Plain, P::kCarRushYds, P::kSeaRushYds},
      {"Yds/Att", Cell::Average, P::kCarRushYds, P::kSeaRushYds, P::kCarRushes, P::kSeaRushes},
      {"Long", Cell::Plain, P::kCarLongRun, P::kSeaLongRun}, {"TD", Cell::Plain, P::kCarRushTd, P::kSeaRushTd},
      kBlank, kBlank, {"Catch", Cell::Plain, P::kCarRec, P::kSeaRec}, {"Yards", Cell::Plain, P::kCarRecYds, P::kSeaRecYds},
      {"Yds/Cat", Cell::Average, P::kCarRecYds, P::kSeaRecYds, P::kCarRec, P::kSeaRec},
      {"Long", Cell::Plain, P::kCarLongRec, P::kSeaLongRec}, {"TD", Cell::Plain, P::kCarRecTd, P::kSeaRecTd}}},
    // Returns / fumbles
    {{kGames, kStarts, kBlank, {"PntRet", Cell::Plain, P::kCarPuntRet, P::kSeaPuntRet},
      {"Yards", Cell::Plain, P::kCarPuntRetYds, P::kSeaPuntRetYds},
      {"Yds/Att", Cell::Average, P::kCarPuntRetYds, P::kSeaPuntRetYds, P::kCarPuntRet, P::kSeaPuntRet},
      {"TD", Cell::Plain, P::kCarPuntRetTd, P::kSeaPuntRetTd}, {"Fmbl", Cell::Plain, P::kCarFumbles, P::kSeaFumbles},
      {"Recov", Cell::Plain, P::kCarFumRec, P::kSeaFumRec}, {"TD", Cell::Plain, P::kCarOtherTd, P::kSeaOtherTd},
      {"KckRet", Cell::Plain, P::kCarKickRet, P::kSeaKickRet},
      {"Yards", Cell::Plain, P::kCarKickRetYds, P::kSeaKickRetYds},
      {"Yds/Att", Cell::Average, P::kCarKickRetYds, P::kSeaKickRetYds, P::kCarKickRet, P::kSeaKickRet},
      {"TD", Cell::Plain, P::kCarKickRetTd, P::kSeaKickRetTd}}},
    // Defense
    {{kGames, kStarts, {"Tckls", Cell::Plain, P::kCarTackles, P::kSeaTackles},
      {"Assts", Cell::Plain, P::kCarAssists, P::kSeaAssists}, {"Sacks", Cell::Tenths, P::kCarSacks, P::kSeaSacks},
      {"Int", Cell::Plain, P::kCarDefInts, P::kSeaDefInts}, {"TD", Cell::Plain, P::kCarIntTd, P::kSeaIntTd}, kBlank,
      kBlank, kBlank, kBlank, kBlank, kBlank, kBlank}},
    // Kicking
    {{kGames, kBlank, {"FG", Cell::Plain, P::kCarFgMade, P::kSeaFgMade}, {"FGA", Cell::Plain, P::kCarFgAtt, P::kSeaFgAtt},
      {"Long", Cell::Plain, P::kCarLongFg, P::kSeaLongFg}, {"PAT", Cell::Plain, P::kCarXpMade, P::kSeaXpMade},
      {"PATAtt", Cell::Plain, P::kCarXpAtt, P::kSeaXpAtt}, kBlank, kBlank,
      {"Punts", Cell::Plain, P::kCarPunts, P::kSeaPunts}, {"Yards", Cell::Plain, P::kCarPuntYds, P::kSeaPuntYds},
      {"Yds/Att", Cell::Average, P::kCarPuntYds, P::kSeaPuntYds, P::kCarPunts, P::kSeaPunts},
      {"Long", Cell::Plain, P::kCarLongPunt, P::kSeaLongPunt},
      {"In 20", Cell::Plain, P::kCarPuntsIn20, P::kSeaPuntsIn20}}},
}};
// clang-format on

// a x scale / b in integer arithmetic, 0 when b is 0.
std::int64_t Ratio(std::int64_t a, std::int64_t scale, std::int64_t b) {
    // Multiplies before dividing so the scale survives; 64-bit arithmetic keeps a career total
    // times 10000 from overflowing, and the quotient truncates toward zero.
    return b == 0 ? 0 : a * scale / b;
}

std::string CutTo(std::string text, std::size_t chars) {
    if (text.size() > chars) text.resize(chars);
    return text;
}

}  // namespace

namespace card {

// Splits the value at its hundreds: 601 gives "6-1".
std::string HeightText(int height) {
    return std::to_string(height / 100) + "-" + std::to_string(height % 100);
}

// "R" is shown only for experience 1 with a nonzero draft code; every other player shows the plain
// number.
std::string ExperienceText(int experience, int draftCode) {
    if (experience == 1 && draftCode > 0) return "R";
    return std::to_string(experience);
}

// Codes above 100 show as "1(n)" with n the code less 100, so 103 gives "1(3)", except 150, which
// gives "1(S)"; 0 gives "FA" and any other code shows as it is.
std::string DraftText(int draftCode) {
    if (draftCode == 0) return "FA";
    if (draftCode == 150) return "1(S)";
    if (draftCode > 100) return "1(" + std::to_string(draftCode - 100) + ")";
    return std::to_string(draftCode);
}

// Weeks out fall into bands: 0 or less, 1, 2-3, 4-5, 6-11, 12-19, and 20 or more.
std::string HealthText(int weeks) {
    if (weeks <= 0) return "Good";
    if (weeks == 1) return "Probable";
    if (weeks <= 3) return "Questionable";
    if (weeks <= 5) return "Doubtful";
    if (weeks <= 11) return "Out";
    if (weeks <= 19) return "Out (Long Term)";
    return "Out (Very Long Term)";
}

// Any places other than 2 is treated as 1. The sign is handled apart from the digits, so -5 with
// one place gives "-0.5", and 5 with two places is padded to "0.05".
std::string DecimalText(int value, int places) {
    const int scale = places == 2 ? 100 : 10;
    const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(value));
    std::string fraction = std::to_string(magnitude % scale);
    if (places == 2 && fraction.size() < 2) fraction.insert(0, "0");
    return (value < 0 ? "-" : "") + std::to_string(magnitude / scale) + "." + fraction;
}

// Each of four parts is computed in scaled integers, truncated and held in 0..2375, and their sum
// over 6 is the rating in tenths. Example: 20 attempts, 13 completions, 160 yards, 1 interception,
// 1 touchdown give 1750 + 1250 + 1125 + 1000 = 5125, and 5125 / 6 = 854, shown as 85.4. With no
// attempts only the interception part counts: 2375 / 6 = 395, or 39.5.
int PasserRating(int attempts, int completions, int yards, int interceptions, int touchdowns) {
    auto held = [](double part) {
        return std::clamp(static_cast<std::int64_t>(std::trunc(part)), std::int64_t{0}, std::int64_t{2375});
    };
    const std::int64_t pct = Ratio(completions, 10000, attempts);
    const std::int64_t ypa = Ratio(yards, 100, attempts);
    const std::int64_t ip = Ratio(interceptions, 10000, attempts);
    const std::int64_t tp = Ratio(touchdowns, 10000, attempts);
    const std::int64_t sum = held(static_cast<double>((pct - 3000) / 2)) + held((ypa - 300) * 2.5) +
                             held(2375 - ip * 2.5) + held(static_cast<double>(tp * 2));
    return static_cast<int>(sum / 6);
}

// Gives the page, 1..5, the card opens on; defensive players and any other code get page 4.
int StatPageOf(int position) {
    switch (position) {
        case kPosQB:
            return 1;
        case kPosRB:
        case kPosFB:
        case kPosTE:
        case kPosWR:
            return 2;
        case kPosC:
        case kPosG:
        case kPosT:
            return 3;
        case kPosP:
        case kPosK:
            return 5;
        default:
            return 4;
    }
}

// An award code outside the ranges and the cases below gives an empty string.
std::string HonorText(int award) {
    if (award >= kAwardFirstTeam && award < kAwardSecondTeam)
        return std::string("All-League 1st Team ") + kPositionNames[static_cast<std::size_t>(award)];
    if (award >= kAwardSecondTeam && award < kAwardOffensivePlayer)
        return std::string("All-League 2nd Team ") + kPositionNames[static_cast<std::size_t>(award - 15)];
    switch (award) {
        case kAwardOffensivePlayer:
            return "Offensive Player of the Year";
        case kAwardDefensivePlayer:
            return "Defensive Player of the Year";
        case kAwardOffensiveRookie:
            return "Offensive Rookie of the Year";
        case kAwardDefensiveRookie:
            return "Defensive Rookie of the Year";
        case kAwardChampionshipMvp:
            return "League Championship MVP";
        default:
            return {};
    }
}

// Fills the fourteen labels and values of one page from career or season figures; a page outside
// 1..5 falls back to passing.
StatGrid BuildStatGrid(const PlayerRecord& p, int page, bool career) {
    StatGrid grid;
    if (page < 1 || page > 5) page = 1;
    const auto& specs = kPages[static_cast<std::size_t>(page - 1)];
    auto at = [&](int careerInt, int seasonInt) -> std::int64_t { return p[career ? careerInt : seasonInt]; };
    const bool c = career;
    // The passing figures the derived passing cells share.
    const std::int64_t att = at(P::kCarPassAtt, P::kSeaPassAtt);
    const std::int64_t comp = at(P::kCarPassComp, P::kSeaPassComp);
    const std::int64_t yards = at(P::kCarPassYds, P::kSeaPassYds);
    for (std::size_t i = 0; i < specs.size(); ++i) {
        const CellSpec& s = specs[i];
        grid.labels[i] = s.label ? s.label : kBlankLabel;
        switch (s.kind) {
            case Cell::Blank:
                grid.values[i] = kBlankValue;
                break;
            case Cell::Plain:
                grid.values[i] = std::to_string(at(s.career, s.season));
                break;
            case Cell::Tenths:
                grid.values[i] = DecimalText(static_cast<int>(at(s.career, s.season)), 1);
                break;
            // Averages come out in tenths: 95 yards on 20 carries give 47, shown as 4.7; zero
            // attempts show 0.0.
            case Cell::Average:
                grid.values[i] = DecimalText(
                    static_cast<int>(Ratio(at(s.career, s.season), 10, at(s.careerBy, s.seasonBy))), 1);
                break;
            case Cell::Percent:
                // Completion percentage in tenths: 13 of 20 give 650, shown as 65.0.
                grid.values[i] = DecimalText(static_cast<int>(Ratio(comp, 1000, att)), 1);
                break;
            case Cell::PerAttempt2:
                // Yards per attempt in hundredths: 160 yards on 20 attempts give 800, shown as
                // 8.00.
                grid.values[i] = DecimalText(static_cast<int>(Ratio(yards, 100, att)), 2);
                break;
            case Cell::Rating:
                grid.values[i] = DecimalText(
                    PasserRating(static_cast<int>(att), static_cast<int>(comp), static_cast<int>(yards),
                                 p[c ? P::kCarIntsThrown : P::kSeaIntsThrown],
                                 p[c ? P::kCarPassTd : P::kSeaPassTd]),
                    1);
                break;
        }
    }
    return grid;
}

}  // namespace card

CPlayerViewDlg::CPlayerViewDlg() : ui::Dialog(IDD) {
    // The Career and Season buttons switch only m_careerView and redraw; the page stays.
    OnCommand(kCareerId, [this] {
        m_careerView = 1;
        ShowStatPage();
    });
    OnCommand(kSeasonId, [this] {
        m_careerView = 0;
        ShowStatPage();
    });
    // The five page buttons map to pages 1..5 by their offset from kFirstPageId.
    OnCommandRange(kFirstPageId, kFirstPageId + 4, [this](int id) {
        m_page = id - kFirstPageId + 1;
        ShowStatPage();
    });
    OnCommand(kChangeNumberId, [this] { OnChangeNumber(); });
    OnCommand(kChangePositionId, [this] { OnChangePosition(); });
    OnCommand(kDesignationButtonId, [this] { OnDesignation(); });
    OnCommand(kReleaseId, [this] { OnReleasePlayer(); });
    OnCommand(kInjuredReserveId, [this] { OnInjuredReserve(); });
    OnCommand(kInactiveId, [this] { OnInactiveRoster(); });
    OnCommand(kNegotiateId, [this] { OnNegotiateSalary(); });
    OnCommand(kScoutingReportId, [this] { OnScoutingReport(); });
}

void CPlayerViewDlg::DoDataExchange(ui::DataExchange& dx) {
    // FillPlayerCard seeds these radio values with 0 and the opening page less one, matching the
    // page OnInitDialog shows.
    dx.Radio(kCareerId, m_statRange);
    dx.Radio(kFirstPageId, m_statPage);
}

const std::string& CPlayerViewDlg::PositionCode() const {
    const int position = Player()[pl::kPosition];
    static const std::string kNone;
    // A static empty string answers codes outside 1..kPositionCount, so the returned reference
    // stays valid.
    return position >= 1 && position <= kPositionCount ? m_positionCodes[static_cast<std::size_t>(position)]
                                                       : kNone;
}

void CPlayerViewDlg::SetWindowCaption() {
    SetCaption(std::to_string(Player()[pl::kUniform]) + "  " + m_fullName + "  " + PositionCode());
}

bool CPlayerViewDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    sys::NameLibrary first, last, colleges;
    names::LoadOrEnd({{first, m_firstNamesDll}, {last, m_lastNamesDll}, {colleges, m_collegeNamesDll}});
    for (std::size_t i = 0; i < texts::kPositionCodes.size(); ++i)
        m_positionCodes[i] = texts::kPositionCodes[i];
    const PlayerRecord& p = Player();
    // The library gives at most 79 characters of each name, as the card's name buffers hold.
    m_fullName = texts::PlayerFullName(first.String(p[pl::kFirstName]), last.String(p[pl::kLastName]));
    SetDlgItemText(kHeightId, card::HeightText(p[pl::kHeight]));
    SetDlgItemInt(kWeightId, p[pl::kWeight]);
    SetDlgItemText(kExperienceId, card::ExperienceText(p[pl::kExperience], p[pl::kDraftCode]));
    SetDlgItemText(kCollegeId, colleges.String(p[pl::kCollege]));

    SetWindowCaption();
    SetDlgItemText(kTeamId, m_playerTeamText);
    SetDlgItemInt(kBornId, p[pl::kBirthYear]);
    SetDlgItemText(kDraftId, card::DraftText(p[pl::kDraftCode]));
    std::string injury = "None";
    // The injury name is looked up only for a nonzero injury type; otherwise the text stays
    // "None".
    if (p[pl::kInjuryType] != 0) m_logic.GetInjuryName(p[pl::kInjuryType], injury);
    SetDlgItemText(kInjuryId, injury);
    SetDlgItemText(kHealthId, card::HealthText(p[pl::kInjuryWeeks]));

    // The card always opens on the career figures and on the page of the player's position.
    m_careerView = 1;
    m_page = card::StatPageOf(p[pl::kPosition]);
    ShowStatPage();
    FillHonors();
    // The star shows only when the field is exactly 1.
    ShowItem(kStarId, p[pl::kStar] == 1);

    UpdateActions();
    // Both flags are cleared last, after UpdateActions has run.
    m_refresh = 0;
    m_changed = 0;
    return true;
}

void CPlayerViewDlg::ShowStatPage() {
    const card::StatGrid grid = card::BuildStatGrid(Player(), m_page, m_careerView == 1);
    // Every cell is rewritten, so blank cells clear what the previous page left in them.
    for (int i = 0; i < kCells; ++i) {
        SetDlgItemText(kFirstLabelId + i, grid.labels[static_cast<std::size_t>(i)]);
        SetDlgItemText(kFirstValueId + i, grid.values[static_cast<std::size_t>(i)]);
    }
}

void CPlayerViewDlg::FillHonors() {
    auto& list = Item<ui::ListBox>(kHonorsId);
    list.ResetContent();
    const PlayerRecord& p = Player();
    // Only honours from the current year less the player's experience onward are listed, in the
    // order they are stored.
    const int since = (*m_pGameInfo)[gi::kYear] - p[pl::kExperience];
    for (int i = 0; i < m_honorCount; ++i) {
        const HonorRecord& h = m_pHonors[i];
        if (h[hr::kPlayerId] != p[pl::kId] || h[hr::kYear] < since) continue;
        list.AddString(std::to_string(h[hr::kYear]) + " - " + card::HonorText(h[hr::kAward]));
    }
}

// Goes through LeagueMembers to take the league's pointers, then fills the name arrays as the
// other overload does.
PlayerCardSource PlayerCardSource::Of(const LeagueContext& league, const std::string* cities,
                                      const std::string* nicknames) {
    LeagueMembers members;
    members.TakeLeague(league);
    return Of(members, cities, nicknames);
}

PlayerCardSource PlayerCardSource::Of(const LeagueMembers& league, const std::string* cities,
                                      const std::string* nicknames) {
    PlayerCardSource s;
    s.TakeLeague(league);
    // Only the pointers are kept, so the city and nickname arrays must outlive every use of the
    // source.
    s.cities = cities;
    s.nicknames = nicknames;
    return s;
}

void FillPlayerCard(CPlayerViewDlg& card, const PlayerCardSource& source, int playerIndex, int team) {
    // A team's name is empty when its index is outside 0..kMaxTeams-1 or either array is missing,
    // and is cut to kTeamTextChars.
    auto teamName = [&](int t) {
        if (t < 0 || t >= kMaxTeams || !source.cities || !source.nicknames) return std::string();
        return CutTo(source.cities[t] + " " + source.nicknames[t], CPlayerViewDlg::kTeamTextChars);
    };
    const PlayerRecord& p = source.m_pPlayers[playerIndex];
    card.m_playerIndex = playerIndex;
    card.TakeLeague(source);
    // The player's team code is the index plus one, hence the minus one; team and the human team
    // are already indices.
    card.m_playerTeamText = p[pl::kTeam] == kTeamCodeFreeAgent ? "Free Agent" : teamName(p[pl::kTeam] - 1);
    card.m_team = team;
    card.m_teamText = teamName(team);
    card.m_humanTeamText = teamName((*source.m_pGameInfo)[gi::kHumanTeam]);
    card.m_statRange = 0;
    // The page radio counts from 0 while StatPageOf counts from 1.
    card.m_statPage = card::StatPageOf(p[pl::kPosition]) - 1;
}
