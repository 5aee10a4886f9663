// CTicketsDlg, ticket prices and stadium information: any franchise's stadium, market, attendance
// and plan; the human GM sets the own eight prices between End Season and free agency.
#pragma once

#include <array>
#include <string>

#include "league/LeagueContext.h"
#include "league/LeagueLogic.h"
#include "league/MainClass.h"
#include "platform/Dialog.h"
#include "shell/LVScout.h"

class CTicketsDlg : public ui::Dialog, public LeagueMembers {
public:
    enum { IDD = 243 };
    static constexpr int kTeamComboId = 1671;
    static constexpr int kCapacityId = 1673;
    static constexpr int kYearOpenedId = 1675;
    static constexpr int kTypeId = 1676;
    static constexpr int kFactorListId = 1700;
    static constexpr int kPlanStatusId = 1701;
    static constexpr int kLastSeasonId = 1702;
    static constexpr int kThisSeasonId = 1703;
    static constexpr int kVrLabelId = 1704;
    static constexpr int kClubCountId = 1697;
    static constexpr int kLuxuryCountId = 1698;
    static constexpr int kVrCountId = 1699;
    // The four seat classes' counts.
    static constexpr std::array<int, 4> kSeatIds = {1692, 1693, 1694, 1695};

    // The eight prices in the order of m_prices: Upper Deck, End Zone, Mezzanine, Sidelines, seat
    // licence, club seats, luxury boxes, VR boxes.
    enum Price { kUpperDeck, kEndZone, kMezzanine, kSidelines, kLicence, kClubSeats, kLuxuryBoxes, kVrBoxes };
    static constexpr std::array<int, 8> kPriceBoxIds = {1674, 1678, 1680, 1682, 1684, 1686, 1688, 1690};
    static constexpr std::array<int, 8> kSpinIds = {1677, 1679, 1681, 1683, 1685, 1687, 1689, 1691};
    // Where each price lives in a StadiumRecord.
    static constexpr std::array<int, 8> kStadiumInts = {
        sd::kPriceUpperDeck, sd::kPriceEndZone,  sd::kPriceMezzanine, sd::kPriceSidelines,
        sd::kSeatLicence,    sd::kPriceClubSeat, sd::kPriceLuxuryBox, sd::kPriceVrBox};
    static constexpr int kMaxPrice = 9999;
    static constexpr int kFactorImage = 14;  // a green disc

    CTicketsDlg();

    // Filled by the launcher: the league (TakeLeague: game info, the 42 stadiums, schedule), and:
    std::array<std::string, kMaxTeams> m_teamFullNames;
    StadiumRecord m_humanStadium{};  // a copy of the human team's record; OK writes the prices into it

    int m_shownTeam = 0;
    std::array<int, 8> m_prices{};
    int m_pricesValid = 0;
    int m_pricesChanged = 0;  // 1 after OK: the launcher stores ints 12-19 of m_humanStadium
    CLeagueLogic m_logic;

    // This season's average home attendance of a team, in hundreds (0 before its first home game).
    static int AverageHomeAttendance(const CSchedule& schedule, int team);
    // The four seat classes of a stadium, in hundreds: Upper Deck, End Zone, Mezzanine, Sidelines.
    static std::array<int, 4> SeatSplit(const StadiumRecord& r);
    // The texts of the stadium plan and the stadium type; empty for codes without one.
    static std::string PlanStatusText(const StadiumRecord& r);
    static std::string StadiumTypeText(int type);
    // A price as its box shows it.
    static std::string PriceText(int price, int value);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnOK() override;

private:
    void OnTeamChanged();
    void OnSpin(int price, ui::NotifyArgs& args);
    void ShowStadium();
    void ShowPrices();
    // Reads the eight boxes into m_prices (the human's team only); sets and returns m_pricesValid.
    bool ReadPrices();
    bool Editing() const;

    CLVScout m_factors;
    ui::ImageList m_images{12, 12};
};
