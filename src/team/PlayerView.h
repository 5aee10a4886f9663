// CPlayerViewDlg, the player card: personal data, health, contract, honours and statistics of one
// player, with the GM's actions on him (release, franchise designation, injured reserve, inactive
// roster, position, uniform number, contract talks, scouting report).
#pragma once

#include <array>
#include <string>
#include <type_traits>

#include "league/LeagueContext.h"
#include "league/LeagueLogic.h"
#include "league/MainClass.h"
#include "platform/Dialog.h"

class CPlayerViewDlg : public ui::Dialog, public LeagueMembers {
public:
    enum { IDD = 146 };
    // Value statics.
    static constexpr int kHeightId = 1068, kWeightId = 1069, kBornId = 1070, kExperienceId = 1071,
                         kDraftId = 1072, kCollegeId = 1073, kTeamId = 1074, kCapSalaryId = 1075,
                         kHealthId = 1076, kInjuryId = 1077, kDesignationId = 1160, kStatusId = 1161,
                         kContractEndId = 1122;
    static constexpr int kHonorsId = 1113;
    static constexpr int kStarId = 1727;
    static constexpr int kStarBitmap = 245;
    static constexpr int kCareerId = 1078, kSeasonId = 1079;
    static constexpr int kFirstPageId = 1080;   // 1080-1084: Passing .. Kicking
    static constexpr int kFirstLabelId = 1085;  // 1085-1098: the fourteen labels, row by row
    static constexpr int kFirstValueId = 1099;  // 1099-1112: the fourteen values beneath them
    static constexpr int kCells = 14;
    // Action buttons.
    static constexpr int kChangeNumberId = 1114, kChangePositionId = 1115, kDesignationButtonId = 1116,
                         kReleaseId = 1117, kInjuredReserveId = 1118, kInactiveId = 1119, kNegotiateId = 1120,
                         kScoutingReportId = 1121;
    static constexpr int kTeamTextChars = 35;        // the team texts hold 35 characters
    static constexpr int kRosterLimit = 70;          // no free agent joins a team this large
    static constexpr int kInjuredReserveLimit = 12;  // team-mates already on injured reserve
    static constexpr int kInactiveLimit = 6;         // team-mates already inactive

    CPlayerViewDlg();

    // ---- filled by the opener (FillPlayerCard fills them all) ----
    int m_playerIndex = 0;
    // The team on whose behalf the card acts: the human team, or the team of the list the player
    // was picked from. It only names the card's team; rosters are counted and changed on the
    // human team (CGameInfo int 5), the only team the GM manages.
    int m_team = 0;
    // and the league (LeagueMembers): the card reads the players, the game info, the honours and the
    // three name libraries.
    std::string m_playerTeamText;  // "Free Agent", or the name of the player's team
    std::string m_teamText;        // the name of m_team
    std::string m_humanTeamText;   // the name of the human team: Team reads it once he signs there
    int m_statRange = 0;           // radio: 0 Career Statistics, 1 Season Statistics
    int m_statPage = 0;            // radio: 0 Passing .. 4 Kicking (StatPageRadioOf)

    // ---- the card's own state ----
    int m_page = 1;        // 1 passing, 2 rushing/receiving, 3 returns/fumbles, 4 defense, 5 kicking
    int m_careerView = 1;  // 1 career statistics, 0 this season's
    std::array<std::string, 16> m_positionCodes;  // by position code; 0 is empty
    std::string m_fullName;                       // first name, a blank, last name

    // ---- read back by the opener ----
    int m_refresh = 0;  // something about the player changed: refill the list
    int m_changed = 0;  // a contract was agreed during free agency: let the computer GMs sign

    CLeagueLogic m_logic;

    // Recomputes Cap Salary, Contract End, Designation, Status and the action buttons.
    void UpdateActions();

    void OnChangeNumber();
    void OnChangePosition();
    void OnDesignation();
    void OnReleasePlayer();
    void OnInjuredReserve();
    void OnInactiveRoster();
    void OnNegotiateSalary();
    void OnScoutingReport();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    PlayerRecord& Player() const { return m_pPlayers[m_playerIndex]; }
    int HumanTeam() const { return (*m_pGameInfo)[gi::kHumanTeam]; }
    const std::string& PositionCode() const;
    void SetWindowCaption();
    void ShowStatPage();
    void FillHonors();
    void LogTransaction(int type);
};

// What every opener of the card has at hand: the league and the team-names table by team index
// (city, nickname).
struct PlayerCardSource : LeagueMembers {
    const std::string* cities = nullptr;
    const std::string* nicknames = nullptr;

    // The open game as the view hands it out, with the view's team names.
    static PlayerCardSource Of(const LeagueContext& league, const std::string* cities,
                               const std::string* nicknames);
    // The league a dialog was handed, with the team names it keeps.
    static PlayerCardSource Of(const LeagueMembers& league, const std::string* cities,
                               const std::string* nicknames);
    // The league a dialog was handed; the caller adds the team names.
    static PlayerCardSource OfDialog(const LeagueMembers& d) {
        PlayerCardSource s;
        s.TakeLeague(d);
        return s;
    }
};

// Fills every member an opener gives the card: the player, the league's records and libraries, the
// team texts, the card's team (`team`: the human team, or the team of the list he was picked from)
// and the first statistics page by his position.
void FillPlayerCard(CPlayerViewDlg& card, const PlayerCardSource& source, int playerIndex, int team);

// ---- the card's texts ----
namespace card {

// "6-3" from 603.
std::string HeightText(int height);
// "R" for a drafted rookie (experience 1, draft code above 0), else the experience.
std::string ExperienceText(int experience, int draftCode);
// "FA", "1(S)", "1(12)" or the round.
std::string DraftText(int draftCode);
// "Good" .. "Out (Very Long Term)" by the weeks an injury keeps him out.
std::string HealthText(int injuryWeeks);
// Tenths (places 1) or hundredths (places 2) with the sign kept: -5 reads "-0.5".
std::string DecimalText(int value, int places);
// The passer rating in tenths (39.5 without attempts).
int PasserRating(int attempts, int completions, int yards, int interceptions, int touchdowns);
// The page by position (1 passing .. 5 kicking) and the radio index the opener sets (page - 1).
int StatPageOf(int position);
// The caption of an honour code 0..34.
std::string HonorText(int award);

// The statistics grid: fourteen labels and values, row 1 then row 2.
struct StatGrid {
    std::array<std::string, 14> labels;
    std::array<std::string, 14> values;
};
StatGrid BuildStatGrid(const PlayerRecord& p, int page, bool career);

}  // namespace card
