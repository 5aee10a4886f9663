// The position change: the moves offered, the share kept, and the new ratings.
#include "team/PlayerPos.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "platform/Host.h"
#include "shared/ListTexts.h"

namespace {

constexpr std::string_view kConfirmText =
    "Changing a player's position is permanent. A subsequent return to an old position will not reinstate old ratings. Do you wish to continue?";
constexpr std::string_view kConfirmCaption = "Change Position";

constexpr std::array<int, 16> kTypicalWeight = {0,   0,   213, 238, 254, 192, 293, 305,
                                                312, 209, 194, 274, 293, 241, 190, 202};

// to is the new position code; keeps is the largest percentage share of ratings the player can
// keep.
struct Move {
    int to;
    int keeps;
};
// The moves of each position in list order.
const std::vector<Move>& MovesFrom(int position) {
    // Indexed by the current position code. Each list's order is the combo box order, so a
    // selection index picks its move directly.
    static const std::array<std::vector<Move>, 16> kMoves = {{
        {},
        {{kPosRB, 50}, {kPosWR, 50}},
        {{kPosFB, 80}, {kPosWR, 70}},
        {{kPosRB, 50}, {kPosTE, 60}},
        {{kPosFB, 80}},
        {{kPosRB, 60}, {kPosCB, 70}},
        {{kPosG, 80}},
        {{kPosC, 80}, {kPosT, 50}, {kPosDT, 50}},
        {{kPosG, 80}},
        {{kPosK, 80}},
        {{kPosP, 80}},
        {{kPosDT, 80}, {kPosLB, 80}},
        {{kPosDE, 60}, {kPosG, 80}},
        {{kPosDE, 50}, {kPosS, 70}},
        {{kPosS, 80}, {kPosWR, 60}},
        {{kPosCB, 60}, {kPosLB, 60}},
    }};
    static const std::vector<Move> kNone;
    // A position outside 1..15 gets the empty list: the dialog offers nothing, and OK accepts
    // nothing.
    return position >= 1 && position <= kPositionCount ? kMoves[static_cast<std::size_t>(position)] : kNone;
}

}  // namespace

int TypicalWeight(int position) {
    return position >= 1 && position <= kPositionCount ? kTypicalWeight[static_cast<std::size_t>(position)]
                                                       : 0;
}

// Returns 0 for a move that the from position does not offer.
int MoveKeeps(int from, int to) {
    for (const Move& m : MovesFrom(from))
        if (m.to == to) return m.keeps;
    return 0;
}

CPlayerPosDlg::CPlayerPosDlg() : ui::Dialog(IDD) {}

bool CPlayerPosDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    m_accepted = 0;
    auto& list = Item<ui::ComboBox>(kPositionListId);
    list.ResetContent();
    for (const Move& m : MovesFrom(m_position))
        list.AddString(texts::kPositionCodes[static_cast<std::size_t>(m.to)]);
    // The first move is preselected; with no moves the list stays empty and GetCurSel fails the
    // range test in OnOK.
    list.SetCurSel(0);
    return true;
}

void CPlayerPosDlg::OnOK() {
    const int sel = Item<ui::ComboBox>(kPositionListId).GetCurSel();
    const auto& moves = MovesFrom(m_position);
    if (sel >= 0 && sel < static_cast<int>(moves.size()) &&
        ui::MessageBox(kConfirmText, kConfirmCaption, ui::MbYesNo | ui::MbIconQuestion) == ui::IdYes) {
        m_accepted = 1;
        const Move& m = moves[static_cast<std::size_t>(sel)];
        m_newPosition = m.to;
        const int typical = TypicalWeight(m.to);
        const int off = std::abs(m_weight - typical);
        // A player far from the new position's weight would keep a negative share: he keeps none.
        m_retainPercent = std::max(0, m.keeps - (off * 100 / typical + 4));
    }
    // Cancel is returned when nothing valid was selected or the confirmation was declined.
    EndDialog(m_accepted ? ui::IdOk : ui::IdCancel);
}

void ApplyPositionChange(PlayerRecord& p, int newPosition, int r, CLeagueLogic& logic) {
    // The old overall is read before any change. For example, overall 500 with r 71 gives lo 355
    // and hi 480.
    const int rating = p[pl::kOverall];
    const int lo = rating * r / 100;
    const int hi = rating * (r + 25) / 100;
    auto regenerate = [&](int first, int last) {
        // Each regenerated rating is clamped to 380..600, so a draw of 360 from that example is
        // stored as 380.
        for (int k = first; k <= last; ++k) p[k] = std::clamp(logic.RandomInRange(lo, hi), 380, 600);
    };
    p[pl::kPosition] = newPosition;
    switch (newPosition) {
        case kPosRB:
        case kPosFB:
            regenerate(24, 31);
            // The fumble rating is drawn from 380..550 whatever share was kept.
            p[pl::kFumbles] = logic.RandomInRange(380, 550);
            p[pl::kRunBlocking] = logic.RandomInRange(lo, hi);
            break;
        case kPosTE:
            regenerate(29, 34);
            p[pl::kFumbles] = logic.RandomInRange(380, 550);
            p[pl::kRunBlocking] = logic.RandomInRange(lo, hi);
            break;
        case kPosWR:
            regenerate(29, 34);
            p[pl::kFumbles] = logic.RandomInRange(380, 550);
            break;
        case kPosC:
        case kPosG:
        case kPosT:
            regenerate(43, 44);
            break;
        case kPosP:
            regenerate(36, 38);
            break;
        case kPosK:
            regenerate(39, 42);
            break;
        case kPosDE:
        case kPosDT:
            regenerate(45, 46);
            // Linemen get the floor value 380 for pass defense.
            p[pl::kPassDefense] = 380;
            break;
        case kPosLB:
            regenerate(45, 47);
            break;
        case kPosCB:
            p[pl::kPuntReturns] = logic.RandomInRange(380, 550);
            p[pl::kKickReturns] = logic.RandomInRange(380, 550);
            regenerate(45, 47);
            p[pl::kPassRush] = 380;
            break;
        case kPosS:
            regenerate(45, 47);
            p[pl::kPassRush] = 380;
            break;
        // Any other position code changes only the position and the overall.
        default:
            break;
    }
    // The new overall follows the share plus 10 points. With overall 500 and r 71, it becomes
    // 500*81/100 = 405.
    p[pl::kOverall] = rating * (r + 10) / 100;
}
