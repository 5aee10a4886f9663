// CTradeDlg: the two teams' tradable players and picks, the trade lists and their buttons, the
// player card and scouting report of a listed player, and the launchers' fill.
#include "team/Trade.h"

#include <algorithm>

#include "platform/Crt.h"
#include "shared/BookTexts.h"
#include "shared/ListTexts.h"
#include "shell/EMailSlots.h"
#include "shell/NameLibraries.h"
#include "team/PlayerScout.h"
#include "team/PlayerView.h"
#include "team/Recommend.h"

namespace {

// Each phrase follows "Biggest Need: a" in NeedCaption, so the guard and tackle entries start with
// "n" to read "an offensive guard". Entry 0 is empty and is used for an unknown position.
constexpr const char* kNeedPhrases[16] = {"",
                                          " quarterback",
                                          " running back",
                                          " fullback",
                                          " tight end",
                                          " wide receiver",
                                          " center",
                                          "n offensive guard",
                                          "n offensive tackle",
                                          " punter",
                                          " kicker",
                                          " defensive end",
                                          " defensive tackle",
                                          " linebacker",
                                          " cornerback",
                                          " safety"};
// Indexed by draft round 0..6. ItemText starts every pick's text with one of these, and
// OnInitDialog also copies them into the tail of m_nameTable.
constexpr const char* kRoundNames[gi::kDraftRounds] = {
    "First Round Draft Pick", "Second Round Draft Pick", "Third Round Draft Pick",  "Fourth Round Draft Pick",
    "Fifth Round Draft Pick", "Sixth Round Draft Pick",  "Seventh Round Draft Pick"};
// Fills the Pos and Exp cells of a pick row in a roster list, and a pick's Pos cell in a trade
// list.
constexpr const char* kPickCell = "--";

// Three-way comparison for the list sort callback: -1, 0 or 1.
int Ascending(int a, int b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

// The own side pairs the human team's roster list with the offer list and names its buttons. The &
// marks each button's keyboard mnemonic, and the two sides use different letters so they do not
// clash in the one dialog.
const CTradeDlg::Side CTradeDlg::kOwnSide = {&CTradeDlg::m_ownList, &CTradeDlg::m_offerList,
                                             &CTradeDlg::m_ownMode, kOwnInfoId,
                                             kOwnScoutId,           kOwnAddId,
                                             "&Add to Trade",       "Re&move"};
// The opponent's side pairs the chosen opponent's roster with the request list.
const CTradeDlg::Side CTradeDlg::kOpponentSide = {&CTradeDlg::m_opponentList,
                                                  &CTradeDlg::m_requestList,
                                                  &CTradeDlg::m_opponentMode,
                                                  kOpponentInfoId,
                                                  kOpponentScoutId,
                                                  kOpponentAddId,
                                                  "Add to &Trade",
                                                  "Remo&ve"};

CTradeDlg::CTradeDlg() : ui::Dialog(IDD) {
    // One set of handlers serves both sides. Each lambda captures a reference to a static Side,
    // which lives as long as the program.
    for (const Side* side : {&kOwnSide, &kOpponentSide}) {
        const Side& s = *side;
        const int rosterId = &s == &kOwnSide ? kOwnRosterId : kOpponentRosterId;
        const int tradeId = &s == &kOwnSide ? kOfferListId : kRequestListId;
        OnNotify(rosterId, ui::Notify::Click, [this, &s](ui::NotifyArgs&) { OnClickRoster(s); });
        OnNotify(tradeId, ui::Notify::Click, [this, &s](ui::NotifyArgs&) { OnClickTrade(s); });
        OnNotify(rosterId, ui::Notify::DoubleClick, [this, &s](ui::NotifyArgs&) { OnPlayerInformation(s); });
        OnNotify(tradeId, ui::Notify::DoubleClick, [this, &s](ui::NotifyArgs&) { OnPlayerInformation(s); });
        OnNotify(rosterId, ui::Notify::ColumnClick, [this, &s](ui::NotifyArgs& args) {
            // Only the three roster columns sort. The sort keys are the rows' item data, a player
            // index or an encoded pick, which CompareItems takes apart.
            if (args.column < 0 || args.column > 2) return;
            const int column = args.column;
            (this->*s.roster)->SortItems([this, column](std::intptr_t a, std::intptr_t b) {
                return CompareItems(static_cast<int>(a), static_cast<int>(b), column);
            });
        });
        OnCommand(s.infoId, [this, &s] { OnPlayerInformation(s); });
        OnCommand(s.scoutId, [this, &s] { OnScoutingReport(s); });
        OnCommand(s.addId, [this, &s] { OnAddOrRemove(s); });
    }
    OnNotify(kOpponentBoxId, ui::Notify::SelChange, [this](ui::NotifyArgs&) { OnSelChangeOpponent(); });
    // The team name box is display-only, so its caret is hidden whenever it takes focus.
    OnNotify(kTeamNameId, ui::Notify::SetFocus,
             [this](ui::NotifyArgs&) { Item<ui::Edit>(kTeamNameId).HideCaret(); });
    OnCommand(kOfferTradeId, [this] { OnOfferTrade(); });
    OnCommand(kRecommendId, [this] { OnRecommendPlayers(); });
}

void CTradeDlg::DoDataExchange(ui::DataExchange& dx) {
    DDX_Control(dx, kOwnRosterId, m_ownList);
    DDX_Control(dx, kOpponentRosterId, m_opponentList);
    DDX_Control(dx, kOfferListId, m_offerList);
    DDX_Control(dx, kRequestListId, m_requestList);
}

bool CTradeDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    for (int c = 0; c < 16; ++c) {
        m_positionCodes[static_cast<std::size_t>(c)] = texts::kPositionCodes[c];
        m_needPhrases[static_cast<std::size_t>(c)] = kNeedPhrases[c];
    }
    constexpr auto kLeft = ui::ColumnFormat::Left;
    constexpr auto kCenter = ui::ColumnFormat::Center;
    books::AttachRowIcons(m_ownImages, m_ownList);
    books::AttachRowIcons(m_opponentImages, m_opponentList);
    books::AttachRowIcons(m_offerImages, m_offerList);
    books::AttachRowIcons(m_requestImages, m_requestList);
    for (CListViewEx* list : {&m_ownList, &m_opponentList})
        books::InsertColumns(
            *list, m_logic,
            {{"Player", 74, kLeft}, {"Pos", 13, kCenter}, {"Exp", 13, ui::ColumnFormat::Right}}, 100, 1);
    for (CListViewEx* list : {&m_offerList, &m_requestList})
        books::InsertColumns(*list, m_logic, {{"Player", 85, kLeft}, {"Pos", 15, kCenter}}, 100, 0);

    names::LoadOrEnd({{m_firstNames, m_firstNamesDll}, {m_lastNames, m_lastNamesDll}});
    // One slot per player, filled by FillRosterList and AddTradeItem, followed by one slot per
    // draft round that holds the round names.
    m_nameTable.assign(static_cast<std::size_t>(std::max(m_playerCount, 0) + gi::kDraftRounds),
                       std::string());
    for (int r = 0; r < gi::kDraftRounds; ++r)
        m_nameTable[static_cast<std::size_t>(std::max(m_playerCount, 0) + r)] = kRoundNames[r];

    m_teamCount = std::clamp(m_teamCount, 0, kMaxTeams);
    // Falls back to the first opponent when the stored team is out of range or is the human team
    // itself.
    if (!ValidTeam(m_opponent) || m_opponent == m_humanTeam) m_opponent = FirstOpponent(m_humanTeam);
    SetDlgItemText(kTeamNameId, TeamName(m_humanTeam));
    SetDlgItemText(
        kOwnNeedId,
        NeedCaption(ValidTeam(m_humanTeam) ? m_needPosition[static_cast<std::size_t>(m_humanTeam)] : 0));
    auto& box = Item<ui::ComboBox>(kOpponentBoxId);
    // The combo box leaves out the human team, so its indices do not match team numbers.
    // OnSelChangeOpponent maps the selection back to a team by its full name.
    for (int t = 0; t < m_teamCount; ++t)
        if (t != m_humanTeam) box.AddString(m_teamFullNames[static_cast<std::size_t>(t)]);
    box.SetCurSel(box.FindStringExact(-1, TeamName(m_opponent)));

    FillOwnTradeList();
    FillOpponentTradeList();
    m_ownMode = kRosterMode;
    m_opponentMode = kRosterMode;
    // When the dialog opens from an e-mail, the pending offer's items go straight into the trade
    // lists, with -1 marking an empty slot. Otherwise all four slots are cleared.
    if (m_fromEMail == 1) {
        for (int item : {m_offer1, m_offer2})
            if (item != -1) AddOfferItem(item);
        for (int item : {m_request1, m_request2})
            if (item != -1) AddRequestItem(item);
    } else {
        m_offer1 = m_offer2 = m_request1 = m_request2 = -1;
    }
    // Called after the e-mail items are added, because FillOpponentTradeList left Offer Trade
    // disabled. The button is enabled only when both trade lists hold something.
    UpdateOfferButton();
    return true;
}

void CTradeDlg::OnDestroy() {
    m_nameTable.clear();
    m_firstNames.Free();
    m_lastNames.Free();
    ui::Dialog::OnDestroy();
}

std::string CTradeDlg::TeamName(int team) const {
    return ValidTeam(team) ? m_teamFullNames[static_cast<std::size_t>(team)] : std::string();
}

std::string CTradeDlg::NeedCaption(int position) const {
    return std::string("Biggest Need: a") +
           (position >= kPosQB && position <= kPosS ? kNeedPhrases[position] : "");
}

// An item at or above m_playerCount encodes a pick as m_playerCount + round × 100 + original team.
// With 1500 players, item 1713 is round 2 (the third round) of team 13. Any lower item, negatives
// included, is a player, and then round and team are left untouched.
bool CTradeDlg::DecodePick(int item, int& round, int& team) const {
    if (item < m_playerCount) return false;
    round = (item - m_playerCount) / 100;
    team = (item - m_playerCount) % 100;
    return true;
}

std::string CTradeDlg::ItemText(int item, int listTeam) const {
    int round = 0, team = 0;
    if (!DecodePick(item, round, team)) {
        const std::size_t slot = static_cast<std::size_t>(item);
        return slot < m_nameTable.size() ? m_nameTable[slot] : std::string();
    }
    std::string text = round >= 0 && round < gi::kDraftRounds ? kRoundNames[round] : "";
    const int stage = (*m_pGameInfo)[gi::kStage];
    // During free agency, or while the draft is under way, a pick shows its draft slot: if team 13
    // is tenth in kDraftOrder, the text ends in "(10)". At other stages the pick shows its
    // original team's abbreviation, but only when that team differs from the team whose list shows
    // it.
    if (stage == kStageFreeAgency || stage == kStageDraftUnderWay) {
        for (int s = 0; s < m_teamCount; ++s)
            if ((*m_pGameInfo)[gi::kDraftOrder + s] == team) text += " (" + std::to_string(s + 1) + ")";
    } else if (team != listTeam && ValidTeam(team)) {
        text += " (" + m_abbreviations[static_cast<std::size_t>(team)] + ")";
    }
    return text;
}

void CTradeDlg::FillRosterList(const Side& side) {
    CListViewEx& list = this->*side.roster;
    const int team = TeamOf(side);
    list->DeleteAllItems();
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        // The team field holds the team index plus one. Only players with contract years left are
        // listed.
        if (p[pl::kTeam] != team + 1 || p[pl::kContractYears] <= 0) continue;
        // The name is cached at the player's index, where ItemText, the name sort and the scouting
        // report read it.
        m_nameTable[static_cast<std::size_t>(i)] = texts::PlayerListName(
            m_lastNames.String(p[pl::kLastName]), m_firstNames.String(p[pl::kFirstName]), kNameLimit);
        const int position = p[pl::kPosition];
        const bool known = position >= kPosQB && position <= kPosS;
        const int row = list->InsertItem(list->GetItemCount(), m_nameTable[static_cast<std::size_t>(i)],
                                         known ? position : 0);
        list->SetItemData(row, i);
        list->SetItemText(row, 1, known ? m_positionCodes[static_cast<std::size_t>(position)] : "");
        list->SetItemText(row, 2, std::to_string(p[pl::kExperience]));
    }
    // Lists, by round and then by original team, every pick the game info says this team owns.
    for (int round = 0; round < gi::kDraftRounds; ++round)
        for (int t = 0; t < m_teamCount; ++t) {
            if (m_pGameInfo->PickOwner(round, t) != team) continue;
            const int item = m_playerCount + round * 100 + t;
            const int row = list->InsertItem(list->GetItemCount(), ItemText(item, team), 0);
            list->SetItemData(row, item);
            list->SetItemText(row, 1, kPickCell);
            list->SetItemText(row, 2, kPickCell);
        }
    // Refilling the list drops its selection, so all of this side's buttons are turned off.
    SetSideButtons(side, false, false);
}

void CTradeDlg::FillOwnTradeList() {
    FillRosterList(kOwnSide);
}

void CTradeDlg::FillOpponentTradeList() {
    FillRosterList(kOpponentSide);
    EnableItem(kOfferTradeId, false);
    SetDlgItemText(
        kOpponentNeedId,
        NeedCaption(ValidTeam(m_opponent) ? m_needPosition[static_cast<std::size_t>(m_opponent)] : 0));
}

void CTradeDlg::AddTradeItem(const Side& side, int item) {
    CListViewEx& list = this->*side.trade;
    int round = 0, team = 0;
    const bool pick = DecodePick(item, round, team);
    // Nothing that names no player or pick of this league.
    if (pick ? round < 0 || round >= gi::kDraftRounds || !ValidTeam(team) : item < 0) return;
    int icon = 0;
    std::string position = kPickCell;
    if (!pick) {
        const PlayerRecord& p = m_pPlayers[item];
        // A player put in from an e-mail has not been through a roster list yet.
        if (m_nameTable[static_cast<std::size_t>(item)].empty())
            m_nameTable[static_cast<std::size_t>(item)] = texts::PlayerListName(
                m_lastNames.String(p[pl::kLastName]), m_firstNames.String(p[pl::kFirstName]), kNameLimit);
        const int code = p[pl::kPosition];
        if (code >= kPosQB && code <= kPosS) {
            icon = code;
            position = m_positionCodes[static_cast<std::size_t>(code)];
        } else {
            position.clear();
        }
    }
    // The side's own team is passed as the list team, so a pick shows an abbreviation only when it
    // originally belonged to another team.
    const int row = list->InsertItem(list->GetItemCount(), ItemText(item, TeamOf(side)), icon);
    list->SetItemData(row, item);
    list->SetItemText(row, 1, position);
}

void CTradeDlg::AddOfferItem(int item) {
    AddTradeItem(kOwnSide, item);
}
void CTradeDlg::AddRequestItem(int item) {
    AddTradeItem(kOpponentSide, item);
}

bool CTradeDlg::TradeListHolds(const Side& side, int item) const {
    return (this->*side.trade)->FindItemByData(item) >= 0;
}

void CTradeDlg::SetSideButtons(const Side& side, bool info, bool add) {
    EnableItem(side.infoId, info);
    EnableItem(side.scoutId, info);
    EnableItem(side.addId, add);
}

void CTradeDlg::UpdateOfferButton() {
    EnableItem(kOfferTradeId, m_offerList->GetItemCount() > 0 && m_requestList->GetItemCount() > 0);
}

int CTradeDlg::SelectedItem(const Side& side) const {
    // The mode records which of the side's two lists was clicked last, and the buttons act on that
    // list's selection.
    const CListViewEx& list = this->*(this->*side.mode == kTradeListMode ? side.trade : side.roster);
    const int row = list->GetSelectedRow();
    return row < 0 ? -1 : static_cast<int>(list->GetItemData(row));
}

void CTradeDlg::OnClickRoster(const Side& side) {
    this->*side.mode = kRosterMode;
    SetDlgItemText(side.addId, side.addText);
    const int item = SelectedItem(side);
    // Info and Scout apply only to players. Add needs a selected row, room in the trade list (each
    // side holds at most two items, matching the two e-mail slots) and an item not already listed.
    const bool player = item >= 0 && item < m_playerCount;
    const bool room = (this->*side.trade)->GetItemCount() < 2;
    SetSideButtons(side, player, item >= 0 && room && !TradeListHolds(side, item));
}

void CTradeDlg::OnClickTrade(const Side& side) {
    this->*side.mode = kTradeListMode;
    SetDlgItemText(side.addId, side.removeText);
    const int item = SelectedItem(side);
    // The button, now reading Remove, stays enabled even with no selection. OnAddOrRemove then
    // does nothing.
    SetSideButtons(side, item >= 0 && item < m_playerCount, true);
}

void CTradeDlg::OnAddOrRemove(const Side& side) {
    CListViewEx& trade = this->*side.trade;
    bool changed = false;
    if (this->*side.mode == kRosterMode) {
        const int item = SelectedItem(side);
        if (item >= 0 && trade->GetItemCount() < 2 && !TradeListHolds(side, item)) {
            AddTradeItem(side, item);
            changed = true;
        }
        // Add is disabled whichever way the press went, so it cannot add again until a roster row
        // is clicked anew.
        EnableItem(side.addId, false);
    } else {
        const int row = trade->GetSelectedRow();
        if (row >= 0) {
            trade->DeleteItem(row);
            changed = true;
        }
        SetSideButtons(side, false, false);
    }
    // Once either list is edited, the lists no longer show the e-mailed offer.
    if (changed) m_fromEMail = 0;
    UpdateOfferButton();
}

void CTradeDlg::OnSelChangeOpponent() {
    auto& box = Item<ui::ComboBox>(kOpponentBoxId);
    const int selected = box.GetCurSel();
    if (selected < 0) return;
    const std::string text = box.GetItemText(selected);
    int chosen = m_opponent;
    for (int t = 0; t < m_teamCount; ++t)
        if (t != m_humanTeam && m_teamFullNames[static_cast<std::size_t>(t)] == text) chosen = t;
    if (chosen == m_opponent) return;
    m_opponent = chosen;
    FillOpponentTradeList();
    // The request list held the previous opponent's items, so it is emptied.
    m_requestList->DeleteAllItems();
    m_opponentMode = kRosterMode;
    SetSideButtons(kOpponentSide, false, false);
}

// Rebuilds one side after a child dialog asks for a refresh. That side's roster is refilled, its
// trade list emptied and its mode reset, and Offer Trade is re-evaluated.
void CTradeDlg::RefillSide(const Side& side) {
    if (&side == &kOwnSide)
        FillOwnTradeList();
    else
        FillOpponentTradeList();
    (this->*side.trade)->DeleteAllItems();
    this->*side.mode = kRosterMode;
    SetSideButtons(side, false, false);
    UpdateOfferButton();
}

void CTradeDlg::OnPlayerInformation(const Side& side) {
    const int player = SelectedItem(side);
    // A pick, or an empty selection, has no player card.
    if (player < 0 || player >= m_playerCount) return;
    CPlayerViewDlg card;
    FillPlayerCard(card, CardSource(), player, m_humanTeam);
    card.m_statRange = 0;  // career statistics, on the page of his position
    card.DoModal();
    if (card.m_changed == 1) m_changed = 1;
    // Only the side the card was opened from is rebuilt, and that side's trade list is emptied.
    if (card.m_refresh == 1) RefillSide(side);
}

PlayerCardSource CTradeDlg::CardSource() const {
    return PlayerCardSource::Of(*this, m_cities, m_nicknames);
}

void CTradeDlg::OnRecommendPlayers() {
    const RecommendOutcome outcome = RunRecommendations(CardSource(), CRecommendDlg::kSearchRosters);
    if (outcome.changed == 1) m_changed = 1;
    // A refresh from the recommendations rebuilds only the human team's side.
    if (outcome.refresh == 1) RefillSide(kOwnSide);
}

void CTradeDlg::OnScoutingReport(const Side& side) {
    const int player = SelectedItem(side);
    if (player < 0 || player >= m_playerCount) return;
    const int position = m_pPlayers[player][pl::kPosition];
    CPlayerScoutDlg report;
    report.TakeLeague(*this);
    report.m_playerIndex = player;
    report.m_playerName = m_nameTable[static_cast<std::size_t>(player)];
    report.m_positionCode =
        position >= 0 && position < 16 ? m_positionCodes[static_cast<std::size_t>(position)] : "";
    // The team field is one-based. For a team field of 0, TeamName receives -1 and returns an
    // empty string.
    report.m_teamText = TeamName(m_pPlayers[player][pl::kTeam] - 1);
    report.DoModal();
}

int CTradeDlg::CompareItems(int a, int b, int column) const {
    const bool playerA = a < m_playerCount, playerB = b < m_playerCount;
    if (column == 0) {
        // In the name column, players sort ahead of picks. Picks sort by item number, which orders
        // them by round and then by original team; players sort by their cached names, ignoring
        // case.
        if (playerA != playerB) return playerA ? -1 : 1;
        if (!playerA) return Ascending(a, b);
        return sys::CompareNoCase(m_nameTable[static_cast<std::size_t>(a)],
                                  m_nameTable[static_cast<std::size_t>(b)]);
    }
    // In the position and experience columns, a pick compares equal to anything.
    if (!playerA || !playerB) return 0;
    const PlayerRecord& x = m_pPlayers[a];
    const PlayerRecord& y = m_pPlayers[b];
    if (column == 1) return Ascending(x[pl::kPosition], y[pl::kPosition]);
    // The operands are swapped, so the players with the most experience come first.
    return Ascending(y[pl::kExperience], x[pl::kExperience]);
}

void FillTradeDialog(CTradeDlg& dialog, const PlayerCardSource& source, const std::string* abbreviations,
                     const int* needPositions, int opponent, const PendingTradeOffer* offer) {
    const CGameInfo& info = *source.m_pGameInfo;
    dialog.m_humanTeam = info[gi::kHumanTeam];
    // Clamped so that every per-team loop stays inside the dialog's fixed-size team arrays.
    dialog.m_teamCount = std::clamp(static_cast<int>(info[gi::kTeamCount]), 0, kMaxTeams);
    for (int t = 0; t < dialog.m_teamCount; ++t) {
        const auto k = static_cast<std::size_t>(t);
        if (source.cities && source.nicknames)
            dialog.m_teamFullNames[k] = (source.cities[t] + " " + source.nicknames[t]).substr(0, 35);
        if (abbreviations) dialog.m_abbreviations[k] = abbreviations[t].substr(0, 4);
        if (needPositions) dialog.m_needPosition[k] = needPositions[t];
    }
    dialog.m_cities = source.cities;
    dialog.m_nicknames = source.nicknames;
    dialog.TakeLeague(source);
    // For an e-mailed offer, the proposing team becomes the opponent. The player it asked for goes
    // into the human's offer list, the two items it offered go into the request list, and the
    // second offer slot stays empty.
    if (offer) {
        dialog.m_opponent = offer->proposingTeam;
        dialog.m_fromEMail = 1;
        dialog.m_offer1 = offer->playerAsked;
        dialog.m_offer2 = -1;
        dialog.m_request1 = offer->offeredItem1;
        dialog.m_request2 = offer->offeredItem2;
    } else {
        dialog.m_opponent = opponent;
        dialog.m_fromEMail = 0;
        dialog.m_offer1 = dialog.m_offer2 = dialog.m_request1 = dialog.m_request2 = -1;
    }
}
