// The twin staff dialogs: one scout's (CScoutHireDlg) or one head coach's (CCoachHireDlg) ratings
// and terms, and for an unemployed one in the off-season the human GM's salary offer and the hire.
// Both run on CStaffHireDlg; what differs between them is its StaffKind.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "league/LeagueContext.h"
#include "league/MainClass.h"
#include "platform/Dialog.h"

namespace staffhire {

// "POOR", "FAIR", "GOOD", "VERY GOOD" or "EXCELLENT" for a rating, in bands of 20 (80 and above
// EXCELLENT).
const char* StaffGrade(int rating);

// Units of $10,000 as the staff dialogs write money: the digits, "0,000", commas every three digits
// from the right ("$1,500,000" for 150; "$00,000" for 0).
std::string StaffMoneyText(std::int64_t units);

// An offer text as whole dollars: an optional "$" in front, digits, commas anywhere. Anything else,
// no amount (0), more than $300,000,000 or more than nine digits makes it invalid (nullopt).
std::optional<int> ParseOfferDollars(std::string_view text);

// What sets the twins apart.
struct StaffKind {
    int templateId;
    int ratingCount;      // ratings shown, from int 4 on
    int acceptanceField;  // acceptance percentage
    int ageField;
    int employedView;  // the staff list's view of this kind: employed, available is one more
    int farMargin;     // an offer below u x (a - margin) is far off
    const char* invalidText;
    int transactionType;
    int bannerId;  // the banner control
};

inline constexpr int kMaxOfferUnits = 30000;
inline constexpr int kMaxOfferDollars = 300000000;

}  // namespace staffhire

class CStaffHireDlg : public ui::Dialog, public LeagueMembers {
public:
    // The same control ids in both templates.
    static constexpr int kTeamId = 1060;
    static constexpr int kPriceValueId = 1061;
    static constexpr int kOfferId = 1062;
    static constexpr int kSpinId = 1064;
    static constexpr int kSubmitId = 1065;
    static constexpr int kPriceLabelId = 1067;
    static constexpr int kAgeId = 1071;
    static constexpr int kOfferChars = 12;
    static constexpr int kSpinRest = 50;
    // Control of each rating, ints 4..17.
    static constexpr int kGradeIds[14] = {1051, 1052, 1053, 1054, 1058, 1055, 1056,
                                          1057, 1059, 1063, 1066, 1068, 1069, 1070};

    explicit CStaffHireDlg(const staffhire::StaffKind& kind);

    // ---- filled by the staff list ----
    int m_viewMode = 0;
    int m_staffIndex = 0;
    std::string m_teamName;  // his team's full name, or the human team's when he is unemployed
    std::string m_name;      // last name, comma, first name
    int m_humanTeam = 0;
    // and the league (LeagueMembers): the game info, and the scouts or the coaches.

    // ---- its own ----
    int m_offer = 0;  // units of $10,000
    bool m_offerValid = false;
    int m_ready = 0;  // 0 while opening and after a hire: ShowOfferText writes the price too
    std::string m_offerText;

    const staffhire::StaffKind& Kind() const { return m_kind; }

    // Writes the offer's money text (and with m_ready 0 the price label and value).
    void ShowOfferText();
    // Reads the edit box into m_offer; an invalid text gets its message and the salary back.
    bool ParseOfferText();
    void OnOfferSpin(ui::NotifyArgs& args);
    // Judges the offer; the scout's NegotiateScoutOffer and the coach's NegotiateCoachOffer.
    void NegotiateOffer();

protected:
    bool OnInitDialog() override;
    // The staffer of this dialog's kind with index i, and how many there are.
    virtual std::int32_t* Staffer(int i) = 0;
    virtual int StafferCount() const = 0;
    bool IsEmployedView() const { return m_viewMode == m_kind.employedView; }
    void DisableOffer();
    // Writes the hire of staffer s into the first free entry of the transaction log.
    void LogHire(const std::int32_t* s);

private:
    const staffhire::StaffKind& m_kind;
};

class CScoutHireDlg : public CStaffHireDlg {
public:
    enum { IDD = 144 };
    static constexpr int kBannerId = 1521;
    static constexpr int kBannerBitmap = 237;
    static const staffhire::StaffKind kKind;
    CScoutHireDlg() : CStaffHireDlg(kKind) {}
    void NegotiateScoutOffer() { NegotiateOffer(); }

protected:
    std::int32_t* Staffer(int i) override { return m_pScouts[i].data(); }
    int StafferCount() const override { return m_scoutCount; }
};

class CCoachHireDlg : public CStaffHireDlg {
public:
    enum { IDD = 145 };
    static constexpr int kBannerId = 1522;
    static constexpr int kBannerBitmap = 233;
    static const staffhire::StaffKind kKind;
    CCoachHireDlg() : CStaffHireDlg(kKind) {}
    void NegotiateCoachOffer() { NegotiateOffer(); }

protected:
    std::int32_t* Staffer(int i) override { return m_pCoaches[i].data(); }
    int StafferCount() const override { return m_coachCount; }
};
