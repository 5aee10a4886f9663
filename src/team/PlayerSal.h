// CPlayerSalDlg, contract negotiation: the GM's offer to one player against his asking contract,
// the agent's answers, and the signing.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "league/LeagueContext.h"
#include "league/LeagueLogic.h"
#include "league/MainClass.h"
#include "platform/Dialog.h"

class CPlayerSalDlg : public ui::Dialog, public LeagueMembers {
public:
    enum { IDD = 151 };
    static constexpr int kRows = 8;  // signing bonus, then seasons 1..7
    static constexpr int kCurrentHeadingId = 1220;
    static constexpr int kFirstCurrentId = 1164;     // 1164-1171
    static constexpr int kFirstRequestingId = 1173;  // 1173-1180
    static constexpr int kFirstOfferId = 1182;       // 1182-1189
    static constexpr int kFirstSpinId = 1191;        // 1191-1198
    static constexpr int kCapRoomId = 1632;
    static constexpr int kSubmitId = 1200;
    static constexpr int kBannerId = 1230;
    static constexpr int kBannerBitmap = 234;
    static constexpr int kOfferChars = 12;
    static constexpr int kMaxOffer = 30000;    // $300,000,000 in units of $10,000
    static constexpr int kSpinRest = 50;       // where an up-down control rests between steps
    static constexpr int kRoomNoteFactor = 2;  // room below this many minimum salaries: release veterans

    CPlayerSalDlg();

    // ---- filled by the opener (the player card) ----
    std::string m_caption;  // the player's name, two blanks, his position
    int m_playerIndex = 0;
    // and the league (LeagueMembers): the players and the game info.

    // ---- the negotiation ----
    std::array<int, 9> m_pOffer{};  // 0 the whole signing bonus, 1..7 the salaries of seasons 1..7
    int m_askValue = 0;
    int m_askYears = 0;
    int m_capRoom = 0;
    int m_capRoomAfterRookies = 0;
    std::string m_minSalaryText;
    std::string m_rookieReserveText;
    int m_offerRead = 0;

    // ---- read back by the opener ----
    int m_signed = 0;

    CLeagueLogic m_logic;

    // Opening state of the asking contract and the boxes (also after two offer errors).
    void Reset();
    // Reads the eight offer boxes into m_pOffer; false (after its message) when one is not valid.
    bool ReadOffer();
    void OnSubmitOffer();

protected:
    bool OnInitDialog() override;

private:
    // ---- the steps of Submit Offer, in the order they run ----
    struct OfferTerms;
    // The contract's length, value, cap cost and weight on the bonus, from the offer read.
    OfferTerms TermsOfOffer() const;
    // False, after the agent's answer, when the player holds a grudge against the team or the cap
    // room (before or after the rookies' reserve) is too small for the contract.
    bool OfferFitsUnderTheCap(const OfferTerms& terms) const;
    // Walks the seasons' salaries: false, after the answer, for a missing first salary, a skipped
    // season, a steep drop or a salary under the league minimum (which also resets the boxes). A
    // back-loaded salary marks the terms and takes its rise off their value.
    bool SalariesAreValid(OfferTerms& terms);
    // False, after the answer, for a long contract at a low salary level the player will not sign.
    bool LengthSuitsTheSalary(const OfferTerms& terms) const;
    // False, after the answer, when the value falls short of the player's demand; his demand rises
    // by how far it falls short.
    bool MeetsTheDemand(const OfferTerms& terms);

    PlayerRecord& Player() const { return m_pPlayers[m_playerIndex]; }
    int HumanTeam() const { return (*m_pGameInfo)[gi::kHumanTeam]; }
    void WriteOfferBoxes();
    void OnSpin(int row, ui::NotifyArgs& args);
    void Sign(int years);
};

// The money per year a contract is worth: (bonus + the salaries weighted 0.82, 0.68, 0.58, 0.5,
// 0.43, 0.36, 0.3 by season, each truncated) / years.
int ContractValue(const std::array<int, 9>& offer, int years);
// The rookie units of the human team's picks in this year's draft.
int RookieUnits(CGameInfo& info, int humanTeam);
// A New Offer box as dollars / 10,000, or nothing: kInvalid (a character that is not allowed) or
// kExcessive (more than nine digits or more than $300,000,000).
struct OfferBox {
    enum Status { kValid, kInvalid, kExcessive } status;
    int units;
};
OfferBox ReadOfferBox(std::string_view text);
