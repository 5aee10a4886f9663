// CGridletView: the amateur draft class, the career performance score of a player, and the view's
// calls of the task list window.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "league/PlayerTables.h"
#include "shell/GridletView.h"
#include "shell/Tips.h"

// =====================================================================================================
// The draft class.

namespace {

// Prospects by position: the position goes up by one for each threshold that k x 1000 / n exceeds.
constexpr int kProspectShares[14] = {71, 142, 185, 242, 342, 385, 456, 528, 556, 585, 657, 728, 842, 928};

// Talent tiers by the draw rand(0, 219): the additions to every attribute of 380 or more. The draw
// 7 lies between the tiers of 3-6 and 8-15; it joins the more common 8-15, so that the generous
// tiers keep their odds.
struct TalentTier {
    int lastDraw;
    int low;
    int high;
};
constexpr TalentTier kTalentTiers[] = {
    {0, 95, 160}, {2, 60, 145}, {6, 40, 125},  {15, 25, 105},  {22, 15, 90},
    {36, 5, 80},  {54, -5, 60}, {79, -10, 50}, {118, -15, 40}, {219, -25, 25},
};

// The first tier whose last draw is not below the draw; so the draw 7 takes the tier of 8-15.
const TalentTier& TierOf(int draw) {
    for (const TalentTier& tier : kTalentTiers)
        if (draw <= tier.lastDraw) return tier;
    return kTalentTiers[std::size(kTalentTiers) - 1];
}

// Attributes below this are the fillers of attributes outside a prospect's position; the talent
// tier leaves them alone, and a lifted attribute never falls below it.
constexpr int kProspectFloor = 380;

}  // namespace

void CGridletView::GenerateDraftClass(int first, int count) {
    CLeagueLogic& lg = m_leagueLogic;
    CGameInfo& info = *m_pGameInfo;
    const int year = info[gi::kYear];
    playergen::PlayerIdAllocator ids(m_pPlayers.get(), m_playerCount, first, count);
    for (int k = 0; k < count; ++k) {
        PlayerRecord& p = m_pPlayers[first + k];
        const int position = playergen::PositionByShare(k, count, kProspectShares);
        StartNewPlayer(p, ids.Take(info), position, kTeamCodeDraftPool, year - 25, year - 21);
        const auto base = playergen::BaseAttributes(position, playergen::BaseKind::kProspect);
        std::copy(base.begin(), base.end(), p.begin() + pl::kAttrFirst);

        const TalentTier& tier = TierOf(lg.RandomInRange(0, 219));
        for (int f = pl::kAttrFirst; f < pl::kAttrFirst + pl::kAttrCount; ++f) {
            if (p[f] < kProspectFloor) continue;
            p[f] = std::max(lg.RandomInRange(p[f] + tier.low, p[f] + tier.high), kProspectFloor);
        }
    }
}

void CGridletView::RateDraftProspects(int start, int end) {
    CLeagueLogic& lg = m_leagueLogic;
    for (int i = start; i < end; ++i) {
        PlayerRecord& p = m_pPlayers[i];
        const int rating = ComputeOverallRating(i);
        p[pl::kOverall] = rating;
        const int q = static_cast<int>((std::clamp(rating, 380, 620) - 380) / 2.4);
        const int c = lg.RandomInRange(25, 99);
        p[pl::kPotential] = lg.RandomInRange(std::min(q, 50), std::max(c, q));
        p[pl::kDemandPercent] = lg.RandomInRange(70, 100);
    }
}

// =====================================================================================================
// Career performance score.

namespace {

// The score is kept in int 157, a word of the saved player record.
constexpr std::int64_t kMaxCareerScore = 32767;
constexpr std::int64_t kMinCareerScore = -32768;

// The blocking and defending term of linemen and defenders, from their starts g.
std::int64_t PositionTerm(const PlayerRecord& p, int g) {
    switch (p[pl::kPosition]) {
        case kPosC:
        case kPosG:
        case kPosT:
            return static_cast<std::int64_t>((p[pl::kRunBlocking] + p[pl::kPassBlocking]) / 2 * g / 3.3);
        case kPosDE:
            return static_cast<std::int64_t>((p[pl::kRunDefense] + p[pl::kPassRush]) / 10 * 1.1 * g);
        case kPosDT:
            return static_cast<std::int64_t>((p[pl::kRunDefense] + p[pl::kPassRush]) / 10 * 1.2 * g);
        case kPosLB:
            return static_cast<std::int64_t>((p[pl::kRunDefense] + p[pl::kPassRush] + p[pl::kPassDefense]) /
                                             15 * 1.6 * g);
        case kPosCB:
            return static_cast<std::int64_t>((p[pl::kRunDefense] + p[pl::kPassDefense]) / 10 * 0.95 * g);
        case kPosS:
            return static_cast<std::int64_t>((p[pl::kRunDefense] + p[pl::kPassDefense]) / 10 * 1.4 * g);
        default:
            return 0;
    }
}

}  // namespace

int CGridletView::CareerPerformanceScore(int i) const {
    const PlayerRecord& p = m_pPlayers[i];
    auto at = [&p](int field) { return static_cast<std::int64_t>(p[field]); };
    std::int64_t s = 2 * at(pl::kCarRushYds) + 2 * at(pl::kCarRushes) + 35 * at(pl::kCarRushTd) +
                     5 * at(pl::kCarRec) + 2 * at(pl::kCarRecYds) + 40 * at(pl::kCarRecTd) +
                     60 * at(pl::kCarPuntRetTd) + 60 * at(pl::kCarKickRetTd) - 35 * at(pl::kCarFumbles) +
                     10 * at(pl::kCarFumRec) + 60 * at(pl::kCarOtherTd) + 2 * at(pl::kCarSacks) +
                     140 * at(pl::kCarDefInts) + 140 * at(pl::kCarIntTd) + 80 * at(pl::kCarFgMade) -
                     40 * (at(pl::kCarFgAtt) - at(pl::kCarFgMade)) + at(pl::kCarPuntYds) / 5 +
                     25 * at(pl::kCarPuntsIn20) + static_cast<std::int64_t>(p[pl::kCarPassYds] / 1.6) +
                     45 * at(pl::kCarPassTd) - 55 * at(pl::kCarIntsThrown) + 9 * at(pl::kCarPassComp) -
                     9 * (at(pl::kCarPassAtt) - at(pl::kCarPassComp));
    s += PositionTerm(p, p[pl::kCarStarts]);
    return static_cast<int>(std::clamp(s / 10, kMinCareerScore, kMaxCareerScore));
}

// =====================================================================================================
// The task list window.

void CGridletView::ShowTaskList() {
    const int stage = m_gameActive != 0 && m_pGameInfo ? (*m_pGameInfo)[gi::kStage] : 0;
    if (!m_pTaskList) {
        std::unique_ptr<CTipsDlg, TipsDlgDeleter> window(new CTipsDlg(this));
        if (!window->CreateModeless()) return;  // dropped; the next call tries again
        m_pTaskList = std::move(window);
        m_pTaskList->m_dontShow = m_taskListHidden;
        m_pTaskList->m_scoutsManage = m_optScoutsManage;
        m_pTaskList->SetDontShowCheck();
        m_pTaskList->SetTaskText(stage, m_gameActive);
        m_taskListShown = 1;
        m_pTaskList->MoveToOwnerCorner();
        m_pTaskList->ShowWindow(true);
        return;
    }
    m_pTaskList->m_scoutsManage = m_optScoutsManage;
    m_pTaskList->SetTaskText(stage, m_gameActive);
    if (m_taskListShown == 0) {
        // It opens again beside the work, wherever the main window is now.
        m_pTaskList->MoveToOwnerCorner();
        m_pTaskList->ShowWindow(true);
        m_taskListShown = 1;
    }
}

void CGridletView::HideTaskList() {
    if (m_pTaskList) {
        m_taskListHidden = m_pTaskList->m_dontShow != 0 ? 1 : 0;
        m_pTaskList->ShowWindow(false);
    }
    m_taskListShown = 0;
}

void CGridletView::OnHelpShowTaskList() {
    m_taskListHidden = 0;
    ShowTaskList();
    // The GM asked to see it: it comes to the front with the keyboard, also when it was already open
    // behind another window.
    if (m_pTaskList) m_pTaskList->BringToFront();
}
