// CProposalDlg, the stadium proposal: the human GM plans a renovation of the own stadium or a new
// one, with the franchise's contribution; submitting draws the plan's approval chance.
#pragma once

#include <array>
#include <string>

#include "league/LeagueContext.h"
#include "league/LeagueLogic.h"
#include "league/MainClass.h"
#include "platform/Dialog.h"

class CProposalDlg : public ui::Dialog, public LeagueMembers {
public:
    enum { IDD = 244 };
    static constexpr int kTypeComboId = 1705;
    static constexpr int kCompletionId = 1676;
    static constexpr int kCurrentHeadingId = 1726;
    static constexpr int kCurrentCapacityId = 1703;
    static constexpr int kCurrentClubId = 1706;
    static constexpr int kCurrentLuxuryId = 1707;
    static constexpr int kCurrentVrId = 1708;
    static constexpr int kCapacityBoxId = 1709;
    static constexpr int kCapacitySpinId = 1710;
    static constexpr int kClubBoxId = 1711;
    static constexpr int kClubSpinId = 1712;
    static constexpr int kLuxuryBoxId = 1713;
    static constexpr int kLuxurySpinId = 1714;
    static constexpr int kVrBoxId = 1715;
    static constexpr int kVrSpinId = 1716;
    static constexpr int kCostId = 1717;
    static constexpr int kContributionBoxId = 1718;
    static constexpr int kContributionSpinId = 1719;
    static constexpr int kPublicRequestId = 1720;
    static constexpr int kRenovationId = 1721;
    static constexpr int kNewConstructionId = 1722;
    static constexpr int kYearOpenedId = 1723;
    static constexpr int kAttendanceId = 1724;
    static constexpr int kVrLabelId = 1725;
    static constexpr int kSupportId = 1677;
    static constexpr int kBannerId = 1779;
    static constexpr int kBannerBitmap = 242;

    enum Plan {
        kPlanYear,
        kPlanKind,
        kPlanCapacity,
        kPlanLuxury,
        kPlanClub,
        kPlanVr,
        kPlanType,
        kPlanMoney,
        kPlanChance
    };

    CProposalDlg();

    // Filled by the launcher: the league (TakeLeague: stadiums and game info), and:
    std::string m_teamFullName;
    int m_projectRadio = 0;  // 0 "&Renovation", 1 "&New Construction"

    int m_team = 0;
    int m_kind = 1;  // 1 renovation, 2 new construction
    int m_type = 1;
    int m_capacity = 0;   // hundreds of seats
    int m_clubSeats = 0;  // hundreds
    int m_luxuryBoxes = 0;
    int m_vrBoxes = 0;
    int m_contribution = 0;  // $1,000,000
    int m_cost = 0;          // $1,000,000
    int m_publicRequest = 0;
    int m_completionYear = 0;
    int m_valid = 0;
    int m_accepted = 0;
    std::array<int, 9> m_plan{};
    CLeagueLogic m_logic;

    // The expected cost in $1,000,000 of the planned figures against the stadium's.
    static int ExpectedCost(const StadiumRecord& current, int kind, int type, int capacity, int clubSeats,
                            int luxuryBoxes, int vrBoxes);
    // The word for a public support figure.
    static const char* SupportWord(int support);
    // The approval chance of a submitted plan (draws through `logic`).
    static int ApprovalChance(CLeagueLogic& logic, const StadiumRecord& r, int kind, int contribution,
                              int cost);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;

private:
    const StadiumRecord& Current() const { return m_pStadiums[m_team]; }
    int Year() const { return (*m_pGameInfo)[gi::kYear]; }
    void OnRenovation();
    void OnNewConstruction();
    void OnTypeChanged();
    void OnSpin(int spinId, ui::NotifyArgs& args);
    void ShowPlan();
    // Reads the five boxes; sets and returns m_valid.
    bool ReadBoxes();
};
