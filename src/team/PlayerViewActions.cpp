// The player card's actions: which buttons the GM may use, the contract and roster texts, and what
// each button does to the records.
#include <algorithm>
#include <cstdint>

#include "platform/Host.h"
#include "shared/ListTexts.h"
#include "team/PlayerPos.h"
#include "team/PlayerSal.h"
#include "team/PlayerScout.h"
#include "team/PlayerUnif.h"
#include "team/PlayerView.h"

namespace {

// Flags for every confirmation box on the card: a Yes/No question with the question icon.
constexpr unsigned kAsk = ui::MbYesNo | ui::MbIconQuestion;

// An expired contract reads "Unrestricted Free Agent" from five years' experience on (experience
// above 4) and "Unsigned" below that. Any status other than expired or franchise reads "None".
const char* DesignationText(int contractStatus, int experience) {
    if (contractStatus == kContractExpired) return experience > 4 ? "Unrestricted Free Agent" : "Unsigned";
    if (contractStatus == kContractFranchise) return "Franchise Player";
    return "None";
}

// Every roster status other than the three named ones reads "Active Roster".
const char* RosterStatusText(int rosterStatus) {
    switch (rosterStatus) {
        case kRosterInjuredReserve:
            return "Injured Reserve";
        case kRosterInactive:
            return "Inactive Roster";
        case kRosterSuspended:
            return "Suspended";
        default:
            return "Active Roster";
    }
}

}  // namespace

// Writes the entry into the first slot whose type is kTransFree, always crediting the human team
// rather than m_team. When every slot is taken, nothing is logged and the caller is not told.
void CPlayerViewDlg::LogTransaction(int type) {
    // The other-team field of the entry is left as it is.
    CGameInfo& g = *m_pGameInfo;
    const PlayerRecord& p = Player();
    for (int i = 0; i < gi::kTransactionCount; ++i) {
        const std::int32_t* e = g.Transaction(i);
        if (e[tr::kType] != kTransFree) continue;
        g.LogTransaction(p[pl::kLastName], p[pl::kFirstName], type, HumanTeam(), e[tr::kOtherTeam],
                         p[pl::kPosition]);
        return;
    }
}

// Later steps only disable, so the order matters: each rule below can switch off a button enabled
// above it. The two roster buttons get their default labels back first, so an "Activate" label
// from an earlier state does not linger.
void CPlayerViewDlg::UpdateActions() {
    const PlayerRecord& p = Player();
    const CGameInfo& g = *m_pGameInfo;
    const int human = HumanTeam();
    const int stage = g[gi::kStage];
    const int team = p[pl::kTeam];
    const int contract = p[pl::kContractStatus];
    const int roster = p[pl::kRosterStatus];
    const int injured = p[pl::kInjuryWeeks];

    SetDlgItemText(kCapSalaryId, texts::MoneyText(p[pl::kCapCharge]));
    SetDlgItemText(kContractEndId, p[pl::kContractYears] == 0
                                       ? std::string("None")
                                       : std::to_string(g[gi::kYear] + p[pl::kContractYears]));
    SetDlgItemText(kInjuredReserveId, "&Injured Reserve");
    SetDlgItemText(kInactiveId, "Inacti&ve Roster");

    // Team codes are the team index plus one, so the human team 3 owns the players whose team
    // field is 4.
    const bool ownPlayer = team == human + 1;
    const bool freeAgent = team == kTeamCodeFreeAgent;
    // A player of another team is view-only, unless his contract has expired with five or more
    // years' experience. Such a player falls through to the negotiation path below.
    if (!ownPlayer && !freeAgent && !(contract == kContractExpired && p[pl::kExperience] >= 5)) {
        // Disables 1114 to 1120, the seven buttons from Change Number to Negotiate; only the
        // scouting report stays usable.
        for (int id = kChangeNumberId; id <= kNegotiateId; ++id) EnableItem(id, false);
        EnableItem(kScoutingReportId);
        SetDlgItemText(kDesignationId, DesignationText(contract, p[pl::kExperience]));
        SetDlgItemText(kStatusId, RosterStatusText(roster));
        return;
    }

    SetDlgItemText(kNegotiateId,
                   contract == kContractExpired || freeAgent ? "&Offer Contract" : "&Negotiate Salary");
    EnableItem(kNegotiateId);
    EnableItem(kScoutingReportId);
    SetDlgItemText(kDesignationId, "None");
    if (freeAgent) {
        for (int id = kChangeNumberId; id <= kInactiveId; ++id) EnableItem(id, false);
        SetDlgItemText(kStatusId, "None");
    } else {
        // Only the GM's own players get the roster buttons. An unrestricted free agent of another
        // team reaches this line with ownPlayer false, so all of them stay off.
        for (int id = kChangeNumberId; id <= kInactiveId; ++id) EnableItem(id, ownPlayer);
        // Any contract status above zero rules out the inactive roster.
        if (contract > 0) {
            EnableItem(kInactiveId, false);
            if (contract == kContractExpired || contract == kContractFranchise)
                SetDlgItemText(kDesignationId, DesignationText(contract, p[pl::kExperience]));
        }
        if (injured == 0) EnableItem(kInjuredReserveId, false);
        SetDlgItemText(kStatusId, RosterStatusText(roster));
        // For injured reserve and suspension, the button is relabelled "Activate" but left
        // disabled. A player on injured reserve cannot come back this season.
        if (roster == kRosterInjuredReserve || roster == kRosterSuspended) {
            SetDlgItemText(kInjuredReserveId, "Acti&vate Player");
            EnableItem(kInjuredReserveId, false);
            EnableItem(kInactiveId, false);
        } else if (roster == kRosterInactive) {
            SetDlgItemText(kInactiveId, "Activate Pla&yer");
            EnableItem(kDesignationButtonId, false);
            EnableItem(kInjuredReserveId, false);
        }
    }

    // The GM's own roster: its size and who is already on injured reserve or inactive.
    int all = 0, onReserve = 0, inactive = 0;
    // Counts the human team's roster, whatever team the card acts for.
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& q = m_pPlayers[i];
        if (q[pl::kTeam] != human + 1) continue;
        ++all;
        if (q[pl::kRosterStatus] == kRosterInjuredReserve) ++onReserve;
        if (q[pl::kRosterStatus] == kRosterInactive) ++inactive;
    }
    // The limit is strict: with 12 team-mates already on injured reserve the button stays usable,
    // and a 13th blocks it.
    if (roster == kRosterActive && (onReserve > kInjuredReserveLimit || injured == 0))
        EnableItem(kInjuredReserveId, false);
    if (roster == kRosterActive && inactive > kInactiveLimit) EnableItem(kInactiveId, false);
    // A roster of 70 or more blocks offers to free agents only; expired players of other teams can
    // still be approached.
    if (all >= kRosterLimit && freeAgent) EnableItem(kNegotiateId, false);
    // A player with an expired contract cannot be placed on injured reserve, released, moved to
    // another position or renumbered.
    if (contract == kContractExpired)
        for (int id : {kInjuredReserveId, kReleaseId, kChangePositionId, kChangeNumberId})
            EnableItem(id, false);
    if (injured > 0) EnableItem(kReleaseId, false);
    if (stage == kStageSeasonComplete) EnableItem(kReleaseId, false);
    // Franchise designations can only be changed in the two off-season stages.
    if (stage != kStageOffSeason && stage != kStageOffSeasonExpansion)
        EnableItem(kDesignationButtonId, false);
    // Relies on the stage codes being ordered: every stage after draft complete also blocks talks.
    if (stage == kStageSeasonComplete || stage == kStageOffSeason || stage == kStageDraftUnderWay ||
        stage > kStageDraftComplete)
        EnableItem(kNegotiateId, false);
}

// Worked example: salary 1,700,000 in week 10 pays 5 of 17 weeks (week minus 5, clamped to 0..17),
// which is 500,000. That sum plus the bonus counts this season, and the unpaid 1,200,000 is the
// saving. With 3 contract years and a bonus of 200,000, next year carries 400,000.
void CPlayerViewDlg::OnReleasePlayer() {
    PlayerRecord& p = Player();
    CGameInfo& g = *m_pGameInfo;
    const std::int64_t bonus = p[pl::kBonus];
    const std::int64_t salary = p[pl::kSalary];
    std::int64_t thisSeason = bonus;
    // A contract of 0 years would give a negative amount, which is floored at 0.
    const std::int64_t later = std::max<std::int64_t>((p[pl::kContractYears] - 1) * bonus, 0);
    std::int64_t saving = 0;
    if (salary > 0) {
        const int weeksPaid = std::clamp(g[gi::kWeek] - 5, 0, 17);
        const std::int64_t paid = salary * weeksPaid / 17;
        thisSeason += paid;
        saving = std::max<std::int64_t>(salary - paid, 0);
    }
    const std::string question = "If you release this player, you will save " + texts::MoneyText(saving) +
                                 " in salary and cap costs this season. His contract will count " +
                                 texts::MoneyText(thisSeason) + " against this year's salary cap and " +
                                 texts::MoneyText(later) +
                                 " against next year's salary cap. Do you wish to release him?";
    // Nothing is changed unless the GM answers Yes.
    if (ui::MessageBox(question, "Release Player", kAsk) != ui::IdYes) return;
    LogTransaction(kTransReleased);
    const int human = HumanTeam();
    p[pl::kTeam] = kTeamCodeFreeAgent;
    p[pl::kUniform] = 0;
    p[pl::kCapCharge] = 0;
    // Dead money is kept in pairs per team: this year's at kDeadMoney + 2 × team, next year's
    // right after it. The 64-bit sums are narrowed to 32 bits here.
    g[gi::kDeadMoney + 2 * human] += static_cast<std::int32_t>(thisSeason);
    g[gi::kDeadMoney + 2 * human + 1] += static_cast<std::int32_t>(later);
    // Clears every field from the contract years through the last salary-year slot. This depends
    // on those fields lying next to each other in the record.
    for (int k = pl::kContractYears; k <= pl::kSalary + pl::kSalaryYears - 1; ++k) p[k] = 0;
    p[pl::kContractStatus] = kContractSigned;
    p[pl::kRosterStatus] = kRosterActive;
    // Being released makes the player hold a grudge (+3).
    p[pl::kGrudge] += 3;
    m_playerTeamText = "Free Agent";
    SetDlgItemText(kTeamId, m_playerTeamText);
    // The player now carries the free-agent code, so the buttons switch to the free-agent rules.
    UpdateActions();
    m_refresh = 1;
}

// Toggles the designation. Removing it is not logged; adding it is logged and clears the franchise
// status of any other player on the human team, so the team keeps one franchise player.
void CPlayerViewDlg::OnDesignation() {
    PlayerRecord& p = Player();
    if (p[pl::kContractStatus] == kContractFranchise) {
        if (ui::MessageBox("Are you sure you want to remove this player's franchise designation?",
                           "Remove Franchise Designation", kAsk) == ui::IdYes) {
            p[pl::kContractStatus] = kContractSigned;
            m_refresh = 1;
        }
    } else if (
        ui::MessageBox(
            "A franchise player is guaranteed a one-year salary equivalent to the average of the top five players at his position. If you don't have room under the cap for this salary prior at the start of training camp, you may lose this player. Are you sure you want to give this player your franchise designation?",
            "Add Franchise Designation", kAsk) == ui::IdYes) {
        p[pl::kContractStatus] = kContractFranchise;
        m_refresh = 1;
        LogTransaction(kTransFranchiseDesignated);
        // One franchise player per team: the GM's team, whose player this is.
        const int code = HumanTeam() + 1;
        for (int i = 0; i < m_playerCount; ++i) {
            PlayerRecord& q = m_pPlayers[i];
            if (i != m_playerIndex && q[pl::kTeam] == code && q[pl::kContractStatus] == kContractFranchise)
                q[pl::kContractStatus] = kContractSigned;
        }
    }
    UpdateActions();
}

// The buttons are recomputed even when the GM answers No.
void CPlayerViewDlg::OnInjuredReserve() {
    if (ui::MessageBox(
            "Are you sure you want to place this player on Injured Reserve? If you do so, he can not be activated until next season.",
            "Place on Injured Reserve", kAsk) == ui::IdYes) {
        Player()[pl::kRosterStatus] = kRosterInjuredReserve;
        m_refresh = 1;
        LogTransaction(kTransInjuredReserve);
    }
    UpdateActions();
}

// One button both places a player on the inactive roster and activates him; UpdateActions sets its
// label to match.
void CPlayerViewDlg::OnInactiveRoster() {
    PlayerRecord& p = Player();
    const bool inactive = p[pl::kRosterStatus] == kRosterInactive;
    const int answer =
        inactive ? ui::MessageBox("Are you sure you want to activate this player?", "Activate Player", kAsk)
                 : ui::MessageBox("Are you sure you want to place this player on your inactive roster?",
                                  "Place on Inactive Roster", kAsk);
    if (answer == ui::IdYes) {
        p[pl::kRosterStatus] = inactive ? kRosterActive : kRosterInactive;
        m_refresh = 1;
    }
    UpdateActions();
}

void CPlayerViewDlg::OnChangePosition() {
    PlayerRecord& p = Player();
    CPlayerPosDlg dlg;
    dlg.m_position = p[pl::kPosition];
    dlg.m_weight = p[pl::kWeight];
    dlg.DoModal();
    if (dlg.m_accepted != 1) return;
    // Applied only when the position dialog reports m_accepted as 1. The caption is refreshed
    // because it shows the position code.
    ApplyPositionChange(p, dlg.m_newPosition, dlg.m_retainPercent, m_logic);
    SetWindowCaption();
    m_refresh = 1;
    UpdateActions();
}

// Marks as taken every number from 0 to 99 worn on the human team, the player's own current number
// included.
void CPlayerViewDlg::OnChangeNumber() {
    PlayerRecord& p = Player();
    CPlayerUnifDlg dlg;
    dlg.m_numberTaken.fill(0);
    const int code = HumanTeam() + 1;
    for (int i = 0; i < m_playerCount; ++i) {
        const int number = m_pPlayers[i][pl::kUniform];
        // A number no uniform can carry is not one the list could offer.
        if (m_pPlayers[i][pl::kTeam] == code && number >= 0 && number < 100)
            dlg.m_numberTaken[static_cast<std::size_t>(number)] = 1;
    }
    dlg.m_position = p[pl::kPosition];
    dlg.DoModal();
    if (dlg.m_accepted != 1) return;
    p[pl::kUniform] = dlg.m_newNumber;
    SetWindowCaption();
    m_refresh = 1;
}

void CPlayerViewDlg::OnNegotiateSalary() {
    CPlayerSalDlg dlg;
    dlg.TakeLeague(*this);
    dlg.m_playerIndex = m_playerIndex;
    dlg.m_caption = m_fullName + "  " + PositionCode();
    dlg.DoModal();
    if (dlg.m_signed == 1) {
        m_refresh = 1;
        // m_changed is set only when a contract is signed during the free-agency stage. That lets
        // the opener run the computer GMs' signings afterwards.
        if ((*m_pGameInfo)[gi::kStage] == kStageFreeAgency) m_changed = 1;
    }
    // If the player now belongs to the human team, his team text becomes the card's team name when
    // the card acts for the human team. It also falls back to that name when no human-team text
    // was supplied.
    if (Player()[pl::kTeam] == HumanTeam() + 1) {
        SetWindowCaption();
        m_playerTeamText = HumanTeam() == m_team || m_humanTeamText.empty() ? m_teamText : m_humanTeamText;
        SetDlgItemText(kTeamId, m_playerTeamText);
    }
    UpdateActions();
}

void CPlayerViewDlg::OnScoutingReport() {
    const PlayerRecord& p = Player();
    CPlayerScoutDlg dlg;
    dlg.TakeLeague(*this);
    dlg.m_playerIndex = m_playerIndex;
    dlg.m_positionCode = PositionCode();
    dlg.m_playerName = m_fullName;
    // The report names the player's team as "Free Agent", as the card's own team name when he
    // plays for m_team, and otherwise uses the card's text for his team.
    if (p[pl::kTeam] == kTeamCodeFreeAgent)
        dlg.m_teamText = "Free Agent";
    else if (p[pl::kTeam] == m_team + 1)
        dlg.m_teamText = m_teamText;
    else
        dlg.m_teamText = m_playerTeamText;
    dlg.DoModal();
}
