// The amateur draft room: its controls, the prospect list and the draft clock.
#include "season/AmateurDraft.h"

#include <algorithm>
#include <string>

#include "platform/Clock.h"
#include "platform/Crt.h"
#include "platform/Host.h"
#include "platform/NameLibrary.h"
#include "platform/TestHost.h"
#include "season/DraftOrder.h"
#include "shared/ListTexts.h"
#include "shared/TableTexts.h"
#include "shell/NameLibraries.h"
#include "team/PlayerScout.h"
#include "team/PlayerView.h"
#include "team/Roster.h"
#include "team/Trade.h"

// The constructor connects each button to its handler. A double click on a prospect opens the same
// scouting report as the button does.
CAmateurDraftDlg::CAmateurDraftDlg() : ui::Dialog(IDD) {
    OnCommand(kBeginId, [this] { OnBeginDraft(); });
    OnCommand(kPauseId, [this] { OnPauseDraft(); });
    OnCommand(kScoutFinishId, [this] { OnHaveScoutFinishDraft(); });
    OnCommand(kSelectPlayerId, [this] { OnSelectPlayer(); });
    OnCommand(kOfferTradeId, [this] { OnOfferTrade(); });
    OnCommand(kTeamRosterId, [this] { OnTeamRoster(); });
    OnCommand(kScoutingReportId, [this] { OnScoutingReport(); });
    OnCommand(kDraftOrderId, [this] { OnViewDraftOrder(); });
    OnNotify(kListId, ui::Notify::Click, [this](ui::NotifyArgs&) { OnClickList(); });
    OnNotify(kListId, ui::Notify::DoubleClick, [this](ui::NotifyArgs&) { OnScoutingReport(); });
    OnNotify(kListId, ui::Notify::ColumnClick, [this](ui::NotifyArgs& a) { OnColumnClick(a.column); });
    OnNotify(kFilterId, ui::Notify::SelChange, [this](ui::NotifyArgs&) { OnFilterChange(); });
    // Neither edit shows a caret: they are read by the GM, never typed in.
    for (const int id : {kAnnouncementId, kPicksLogId})
        OnNotify(id, ui::Notify::SetFocus, [this, id](ui::NotifyArgs&) { Item<ui::Edit>(id).HideCaret(); });
}

// ---------------------------------------------------------------------------------------------------
// The current selection.

int CAmateurDraftDlg::TeamCount() const {
    // This is 0 when no game info is attached. Otherwise the stored count is clamped to
    // 0..kMaxTeams, so the other loops never run past the team arrays.
    return m_pGameInfo ? std::clamp((*m_pGameInfo)[gi::kTeamCount], 0, kMaxTeams) : 0;
}

int CAmateurDraftDlg::CurrentTeamColumn() const {
    // m_pick counts from 1, so selection 1 reads draft-order slot 0. The value returned is the
    // column of the team whose place comes at that slot.
    if (!m_pGameInfo || m_pick < 1 || m_pick > gi::kPickColumns) return -1;
    return (*m_pGameInfo)[gi::kDraftOrder + m_pick - 1];
}

int CAmateurDraftDlg::CurrentOwner() const {
    const int column = CurrentTeamColumn();
    // A column or round out of range gives kNoTeam, the same value a used selection holds.
    if (column < 0 || column >= gi::kPickColumns || m_round < 1 || m_round > kRounds) return kNoTeam;
    // The owner table is laid out round by round, kPickColumns entries per round. For round 2,
    // column 5, it reads kPickOwner + kPickColumns + 5.
    return (*m_pGameInfo)[gi::kPickOwner + gi::kPickColumns * (m_round - 1) + column];
}

int CAmateurDraftDlg::OverallSelection() const {
    // With 28 teams, round 3, pick 4 gives (3 − 1) × 28 + 4 = 60.
    return (m_round - 1) * TeamCount() + m_pick;
}

// ---------------------------------------------------------------------------------------------------
// Opening the room.

void CAmateurDraftDlg::DoDataExchange(ui::DataExchange& dx) {
    DDX_Control(dx, kListId, m_list);
}

bool CAmateurDraftDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    const CGameInfo& info = *m_pGameInfo;
    const int teams = TeamCount();
    // This caption holds only until UpdateDraftControls below adds the round to it.
    SetCaption(std::to_string(info[gi::kYear]) + " Amateur Draft");
    auto& filter = Item<ui::ComboBox>(kFilterId);
    filter.ResetContent();
    // "Any" sits at index 0 and position codes 1 to 15 follow it. So a combo index equals the
    // position code that OnFilterChange filters by.
    filter.AddString("Any");
    for (int c = 0; c < 16; ++c) {
        m_positionAbbr[static_cast<std::size_t>(c)] = texts::kPositionCodes[c];
        if (c > 0) filter.AddString(texts::kPositionCodes[c]);
    }
    filter.SetCurSel(0);
    for (const int id : {kAnnouncementId, kPicksLogId}) {
        Item<ui::Edit>(id).SetTextColor(kTextColor);
        Item<ui::Edit>(id).HideCaret();
    }

    // The current selection follows the last one used; a draft past its last selection stays there.
    int lastRound = -1, lastSlot = -1;
    // The scan goes through every round and slot in order and keeps the last used selection it
    // finds. It does not stop at the first unused one.
    for (int r = 0; r < kRounds; ++r)
        for (int s = 0; s < teams; ++s) {
            const int column = info[gi::kDraftOrder + s];
            if (column >= 0 && column < gi::kPickColumns &&
                info[gi::kPickOwner + gi::kPickColumns * r + column] == kNoTeam) {
                lastRound = r;
                lastSlot = s;
            }
        }
    m_round = 1;
    m_pick = 1;
    bool pastTheEnd = false;
    if (lastRound >= 0) {
        m_round = lastRound + 1;
        // lastSlot counts from 0, so + 2 gives the next selection counting from 1. With 28 teams
        // and the last used slot 27 of round 2, m_pick becomes 29. That rolls over to round 3,
        // pick 1.
        m_pick = lastSlot + 2;
        if (m_pick > teams) {
            m_pick = 1;
            ++m_round;
        }
        // If the last used selection was the final one of round 7, the roll-over reaches round 8.
        // The room then stays on round 7's last pick and opens as complete.
        if (m_round > kRounds) {
            m_round = kRounds;
            m_pick = teams;
            pastTheEnd = true;
        }
    }

    // The rows are indexed by player index, so every player has a slot even though only prospects
    // are filled.
    m_prospects.assign(static_cast<std::size_t>(std::max(m_playerCount, 0)), Prospect{});
    tables::AttachRowIcons(m_imageList, m_list);
    const ui::Rect client = m_list->GetClientRect();
    struct Column {
        const char* heading;
        ui::ColumnFormat format;
        int part;
    };
    const Column columns[] = {
        {"Name", ui::ColumnFormat::Left, 130},   {"Pos", ui::ColumnFormat::Center, 30},
        {"HT", ui::ColumnFormat::Right, 35},     {"WT", ui::ColumnFormat::Right, 30},
        {"Rating", ui::ColumnFormat::Right, 50}, {"College", ui::ColumnFormat::Left, 115}};
    int at = 0;
    // The six parts add up to 390, the total passed with each column.
    for (const Column& c : columns)
        m_list->InsertColumn(at++, c.heading, c.format, m_leagueLogic.ColumnWidth(c.part, 390, client, 1));

    m_draftComplete = 0;
    m_clockRunning = 0;
    m_scoutDrafting = 0;
    m_sortColumn = 0;
    m_positionFilter = 0;
    m_pickInProgress = 0;
    // The default delay of 1000 ms puts the speed slider at 10 − 1000 / 200 = 5. OnTimer maps
    // position 5 back to 2000 − 200 × 5 = 1000 ms.
    m_clockDelay = 1000;
    m_clockTick = 0;
    // The flags are reset before UpdateDraftControls, which reads them. pastTheEnd is applied
    // after the reset so that the reset does not clear it.
    if (pastTheEnd) m_draftComplete = 1;
    UpdateDraftControls();
    auto& speed = Item<ui::Slider>(kSpeedId);
    speed.SetRange(0, 10);
    speed.SetPos(10 - m_clockDelay / 200);

    sys::NameLibrary firstNames, lastNames, colleges;
    names::LoadOrEnd(
        {{firstNames, m_firstNamesDll}, {lastNames, m_lastNamesDll}, {colleges, m_collegeNamesDll}});
    // Only players in the draft pool get names, colleges and ratings here. Other players' rows
    // stay empty.
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (p[pl::kTeam] != kTeamCodeDraftPool) continue;
        Prospect& row = m_prospects[static_cast<std::size_t>(i)];
        row.name = ProspectName(lastNames.String(p[pl::kLastName]), firstNames.String(p[pl::kFirstName]));
        row.college = colleges.String(p[pl::kCollege]).substr(0, kCollegeLimit);
        row.position = p[pl::kPosition];
        row.height = p[pl::kHeight];
        row.weight = p[pl::kWeight];
        row.rating = ListRating(i);
    }
    // The name libraries are only needed while the rows are built, so they are freed before the
    // list is filled from the cached strings.
    firstNames.Free();
    lastNames.Free();
    colleges.Free();
    FillProspectList();
    return true;
}

void CAmateurDraftDlg::OnDestroy() {
    m_prospects.clear();
    // This releases the prospect rows' memory as well as emptying them.
    m_prospects.shrink_to_fit();
    ui::Dialog::OnDestroy();
}

// Esc leaves the room only when Exit could be pressed: while the clock runs it does nothing, so that
// a stray key neither stops the draft half-way through a selection nor hides the clock.
void CAmateurDraftDlg::OnCancel() {
    if (Item(ui::IdOk).IsEnabled()) EndDialog(ui::IdCancel);
}

// Closing the window leaves the room at any time; the selections made stay, and the next opening
// takes the draft up at the current selection.
void CAmateurDraftDlg::OnClose() {
    StopClock();
    m_clockRunning = 0;
    EndDialog(ui::IdCancel);
}

// ---------------------------------------------------------------------------------------------------
// The prospect list.

std::string CAmateurDraftDlg::ProspectName(const std::string& last, const std::string& first) {
    return texts::PlayerListName(last, first, kNameLimit);
}

std::string CAmateurDraftDlg::RatingText(int rating) {
    // The rating is in tenths: 57 gives "5.7". The remainder takes its absolute value, so −57
    // gives "-5.7".
    std::string text = std::to_string(rating / 10);
    text += '.';
    text += std::to_string(std::abs(rating % 10));
    return text;
}

int CAmateurDraftDlg::ListRating(int player) {
    PointLeagueLogic(m_leagueLogic);
    const int teams = TeamCount();
    // With no teams the rating is (0 + 65) / 8 = 8, which shows as "0.8".
    if (teams <= 0) return 65 / 8;
    long long sum = 0;
    // The sum is kept in long long while the values of every team are added. A mean value of 391
    // gives (391 + 65) / 8 = 57, which shows as 5.7.
    for (int t = 0; t < teams; ++t) sum += m_leagueLogic.PlayerValue(t, player, 0);
    return static_cast<int>((sum / teams + 65) / 8);
}

void CAmateurDraftDlg::FillProspectList() {
    ui::WaitCursor wait;
    m_list->DeleteAllItems();
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (p[pl::kTeam] != kTeamCodeDraftPool) continue;
        const int position = p[pl::kPosition];
        if (m_positionFilter != 0 && position != m_positionFilter) continue;
        const Prospect& row = m_prospects[static_cast<std::size_t>(i)];
        const int at = m_list->InsertItem(m_list->GetItemCount(), row.name, position);
        // The row's data is the player index. Sorting, selection, scouting and deleting a drafted
        // row all map rows back to players through it.
        m_list->SetItemData(at, i);
        m_list->SetItemText(
            at, 1, position >= 0 && position < 16 ? m_positionAbbr[static_cast<std::size_t>(position)] : "");
        m_list->SetItemText(
            at, 2, std::to_string(p[pl::kHeight] / 100) + "-" + std::to_string(p[pl::kHeight] % 100));
        m_list->SetItemText(at, 3, std::to_string(p[pl::kWeight]));
        m_list->SetItemText(at, 4, RatingText(row.rating));
        m_list->SetItemText(at, 5, row.college);
    }
    // A refilled list is always re-sorted by the last column clicked.
    m_list->SortItems([this](std::intptr_t a, std::intptr_t b) {
        return CompareProspects(static_cast<int>(a), static_cast<int>(b), m_sortColumn);
    });
}

int CAmateurDraftDlg::CompareProspects(int a, int b, int column) const {
    const Prospect& x = m_prospects[static_cast<std::size_t>(a)];
    const Prospect& y = m_prospects[static_cast<std::size_t>(b)];
    // Height, weight and rating sort largest first. Names and colleges sort alphabetically without
    // regard to case, and position sorts by ascending code.
    auto descending = [](int u, int v) { return u > v ? -1 : (u < v ? 1 : 0); };
    switch (column) {
        case 0:
            return sys::CompareNoCase(x.name, y.name);
        case 1:
            return x.position < y.position ? -1 : (x.position > y.position ? 1 : 0);
        case 2:
            return descending(x.height, y.height);
        case 3:
            return descending(x.weight, y.weight);
        case 4:
            return descending(x.rating, y.rating);
        case 5:
            return sys::CompareNoCase(x.college, y.college);
        default:
            return 0;
    }
}

void CAmateurDraftDlg::OnColumnClick(int column) {
    // Clicks on columns outside 0..5 are ignored, so m_sortColumn always names a compared column.
    if (column < 0 || column > 5) return;
    m_sortColumn = column;
    m_list->SortItems([this](std::intptr_t a, std::intptr_t b) {
        return CompareProspects(static_cast<int>(a), static_cast<int>(b), m_sortColumn);
    });
}

void CAmateurDraftDlg::OnFilterChange() {
    // When nothing is selected, GetCurSel's −1 becomes 0, which means any position.
    m_positionFilter = std::max(Item<ui::ComboBox>(kFilterId).GetCurSel(), 0);
    FillProspectList();
    // Refilling drops the selection, so the button states are recomputed.
    OnClickList();
}

void CAmateurDraftDlg::OnClickList() {
    const bool row = m_list->GetSelectedRow() >= 0;
    EnableItem(kScoutingReportId, row);
    // The GM can only select a player when his team is on the clock, the scout is not drafting and
    // the draft is not over.
    EnableItem(kSelectPlayerId, row && m_humanOnClock && !m_scoutDrafting && !m_draftComplete);
}

// ---------------------------------------------------------------------------------------------------
// The buttons.

void CAmateurDraftDlg::UpdateDraftControls() {
    const CGameInfo& info = *m_pGameInfo;
    SetCaption(std::to_string(info[gi::kYear]) + " Amateur Draft, Round " + std::to_string(m_round));
    SetDlgItemText(kScoutFinishId, m_scoutDrafting ? "Take Control &From Scout" : "Have Scout &Finish Draft");

    m_humanOnClock = 0;
    if (!m_draftComplete && CurrentOwner() == m_humanTeam) {
        if (!m_scoutDrafting)
            ShowAnnouncement(m_cityLabels[static_cast<std::size_t>(m_humanTeam)] + " is on the clock");
        m_humanOnClock = 1;
    }
    // Both list buttons are disabled until a row is clicked again.
    EnableItem(kSelectPlayerId, false);
    EnableItem(kScoutingReportId, false);
    EnableItem(kDraftOrderId, true);
    if (m_clockRunning) {
        EnableItem(ui::IdOk, false);
        EnableItem(kOfferTradeId, false);
        EnableItem(kBeginId, false);
        EnableItem(kPauseId, true);
        // While the clock is marked running, Exit, Trade and Begin stay disabled. The roster and
        // the draft order stay available only while the GM himself is choosing.
        const bool gmPicking = m_humanOnClock && !m_scoutDrafting;
        EnableItem(kTeamRosterId, gmPicking);
        EnableItem(kDraftOrderId, gmPicking);
    } else {
        EnableItem(ui::IdOk, true);
        EnableItem(kBeginId, true);
        EnableItem(kOfferTradeId, true);
        EnableItem(kTeamRosterId, true);
        EnableItem(kPauseId, false);
        // "Begin" shows only before the first selection. Any later start reads "Resume".
        SetDlgItemText(kBeginId, m_round == 1 && m_pick == 1 ? "Begin &Draft" : "Resume &Draft");
    }
    EnableItem(kScoutFinishId, !m_draftComplete);
    if (m_draftComplete) {
        EnableItem(kBeginId, false);
        EnableItem(kPauseId, false);
    }
}

void CAmateurDraftDlg::StartClock() {
    SetTimer(kTimerId, m_clockDelay);
}

void CAmateurDraftDlg::StopClock() {
    KillTimer(kTimerId);
}

void CAmateurDraftDlg::OnBeginDraft() {
    if (m_draftComplete) return;
    // When the GM is on the clock and picking himself, no timer starts. The clock is marked
    // running and waits for OnSelectPlayer.
    if (!(m_humanOnClock && !m_scoutDrafting)) StartClock();
    m_clockRunning = 1;
    UpdateDraftControls();
}

void CAmateurDraftDlg::OnPauseDraft() {
    StopClock();
    m_clockRunning = 0;
    // Pausing also takes the selections back from the scout.
    m_scoutDrafting = 0;
    UpdateDraftControls();
}

void CAmateurDraftDlg::OnHaveScoutFinishDraft() {
    if (m_draftComplete) return;
    m_scoutDrafting = m_scoutDrafting ? 0 : 1;
    if (m_scoutDrafting) {
        // The timer is started if the clock was idle. It is also started if the GM was on the
        // clock, because OnBeginDraft started no timer in that case.
        if (!m_clockRunning || m_humanOnClock) {
            StartClock();
            m_clockRunning = 1;
        }
    } else if (m_humanOnClock) {
        // The GM takes his own selection back: the clock waits for him.
        StopClock();
        m_clockRunning = 0;
    }
    UpdateDraftControls();
}

void CAmateurDraftDlg::OnSelectPlayer() {
    // m_pickInProgress blocks a second selection while the first one is still being recorded.
    if (!m_humanOnClock || m_scoutDrafting || m_draftComplete || m_pickInProgress) return;
    const int row = m_list->GetSelectedRow();
    if (row < 0) return;
    const int player = static_cast<int>(m_list->GetItemData(row));
    // The row's player must still be in the draft pool, so a prospect taken meanwhile cannot be
    // drafted twice.
    if (player < 0 || player >= m_playerCount || m_pPlayers[player][pl::kTeam] != kTeamCodeDraftPool) return;
    m_pickInProgress = 1;
    // RecordSelection fills m_lastSelectionText, which AfterSelection then announces and logs.
    RecordSelection(m_humanTeam, player);
    // The GM resumes the clock himself after his selection.
    m_clockRunning = 0;
    StopClock();
    AfterSelection(player);
}

void CAmateurDraftDlg::OnOfferTrade() {
    CTradeDlg trade;
    FillTradeDialog(trade, CardSource(), m_abbreviations.data(), m_needPosition.data(),
                    CTradeDlg::FirstOpponent(m_humanTeam));
    // Teams whose full name the trade dialog left empty get the room's label instead.
    for (int t = 0; t < TeamCount(); ++t)
        if (trade.m_teamFullNames[static_cast<std::size_t>(t)].empty())
            trade.m_teamFullNames[static_cast<std::size_t>(t)] = m_teamLabels[static_cast<std::size_t>(t)];
    trade.DoModal();
    // A trade may have moved the current selection: announce whoever owns it now.
    const int owner = CurrentOwner();
    if (owner >= 0 && owner < kMaxTeams)
        ShowAnnouncement(m_cityLabels[static_cast<std::size_t>(owner)] + " is on the clock");
    // This is recomputed here because a trade may have handed the current selection to the human's
    // team or away from it.
    m_humanOnClock = owner == m_humanTeam ? 1 : 0;
    UpdateDraftControls();
}

PlayerCardSource CAmateurDraftDlg::CardSource() const {
    PlayerCardSource source = PlayerCardSource::OfDialog(*this);
    source.cities = m_cities;
    source.nicknames = m_nicknames;
    return source;
}

void CAmateurDraftDlg::OnTeamRoster() {
    CRosterDlg roster;
    FillRosterDialog(roster, CardSource(), m_humanTeam, m_rosterSortColumn);
    for (int t = 0; t < TeamCount(); ++t)
        if (roster.m_teamFullNames[static_cast<std::size_t>(t)].empty())
            roster.m_teamFullNames[static_cast<std::size_t>(t)] = m_teamLabels[static_cast<std::size_t>(t)];
    roster.DoModal();
    // The roster's sort column is kept, so the next roster opens with the same order.
    m_rosterSortColumn = roster.m_sortColumn;
}

void CAmateurDraftDlg::OnScoutingReport() {
    const int row = m_list->GetSelectedRow();
    if (row < 0) return;
    const int player = static_cast<int>(m_list->GetItemData(row));
    if (player < 0 || player >= m_playerCount) return;
    const int position = m_pPlayers[player][pl::kPosition];
    CPlayerScoutDlg report;
    report.TakeLeague(*this);
    report.m_playerIndex = player;
    // The name comes from the cached prospect row, because the name libraries are no longer
    // loaded.
    report.m_playerName = m_prospects[static_cast<std::size_t>(player)].name;
    report.m_positionCode =
        position >= 0 && position < 16 ? m_positionAbbr[static_cast<std::size_t>(position)] : "";
    report.m_teamText = "Available for Draft";
    report.DoModal();
}

void CAmateurDraftDlg::OnViewDraftOrder() {
    CDraftOrderDlg order;
    order.m_teamLabels = m_teamLabels;
    order.TakeLeague(*this);
    order.m_round = m_round;
    order.DoModal();
}

// ---------------------------------------------------------------------------------------------------
// The clock.

void CAmateurDraftDlg::OnTimer(int id) {
    if (id != kTimerId) return;
    if (!m_pickInProgress) {
        // The cycle is 10 ticks long. Ticks 0–5 show three announcements twice, tick 6 makes the
        // computer's selection, ticks 7–9 are silent and tick 10 restarts at 0.
        if (m_clockTick == 6) {
            // This is set before the pick, so ticks arriving during the pick skip the cycle. The
            // pick clears it when it is done.
            m_pickInProgress = 1;
            MakeComputerPick();
        }
        if (m_clockTick == 10) m_clockTick = 0;
        if (m_clockTick < 6 && !m_draftComplete) {
            switch (m_clockTick % 3) {
                case 0:
                    ShowAnnouncement("*** CURRENT SELECTION ***");
                    break;
                case 1:
                    ShowAnnouncement("Round " + std::to_string(m_round) + ", Selection " +
                                     std::to_string(m_pick));
                    break;
                default: {
                    const int owner = CurrentOwner();
                    ShowAnnouncement(
                        owner >= 0 && owner < kMaxTeams ? m_teamLabels[static_cast<std::size_t>(owner)] : "");
                }
            }
        }
        ++m_clockTick;
        // At the fastest setting the delay is 10 ms, so the tick jumps straight to 6 and every
        // tick makes a selection.
        if (m_clockDelay == 10) m_clockTick = 6;
    }
    // The delay follows the slider at every tick.
    int delay = 2000 - 200 * Item<ui::Slider>(kSpeedId).GetPos();
    // Slider position 10 gives 2000 − 2000 = 0, which becomes 10 ms. Position 0 gives 2000 ms.
    if (delay <= 0) delay = 10;
    if (delay != m_clockDelay) {
        m_clockDelay = delay;
        // The timer is only reset when it is active, so moving the slider never restarts a stopped
        // clock.
        if (HasTimer(kTimerId)) SetTimer(kTimerId, m_clockDelay);
    }
}

void CAmateurDraftDlg::ShowAnnouncement(const std::string& text) {
    SetDlgItemText(kAnnouncementId, text);
}

void CAmateurDraftDlg::AppendToLog(const std::string& line) {
    // ReplaceSel writes at the caret, which adds the line to the log.
    Item<ui::Edit>(kPicksLogId).ReplaceSel(line);
}

void CAmateurDraftDlg::Pause() {
    UpdateWindow();
    // The sleep blocks the dialog for one clock delay after repainting, so the last announcement
    // stays visible.
    sys::Sleep(m_clockDelay);
}

void CAmateurDraftDlg::AfterSelection(int player) {
    const int teams = TeamCount();
    ShowAnnouncement(m_lastSelectionText);
    // The overall number is taken before m_pick advances, so it numbers the selection just made.
    AppendToLog(std::to_string(OverallSelection()) + ". " + m_lastSelectionText + "\r\n");
    // Round 7's last pick ends the draft: the clock stops, Exit is enabled and "Draft Completed"
    // replaces the selection text after a pause.
    if (m_round >= kRounds && m_pick >= teams) {
        StopClock();
        EnableItem(ui::IdOk, true);
        m_draftComplete = 1;
        m_clockRunning = 0;
        Pause();
        ShowAnnouncement("Draft Completed");
    } else {
        // After the last team's pick the next round begins at pick 1.
        if (++m_pick > teams) {
            m_pick = 1;
            ++m_round;
        }
        // When the human's team comes on the clock and the scout is not drafting, the clock stops
        // and waits for the GM.
        if (CurrentOwner() == m_humanTeam) {
            m_humanOnClock = 1;
            if (!m_scoutDrafting) {
                StopClock();
                Pause();
                ShowAnnouncement(m_cityLabels[static_cast<std::size_t>(m_humanTeam)] + " is on the clock");
                m_clockRunning = 0;
            }
        } else {
            m_humanOnClock = 0;
        }
    }
    UpdateDraftControls();
    // A player of −1 means no prospect was taken, so no row is removed.
    if (player >= 0) {
        const int row = m_list->FindItemByData(player);
        if (row >= 0) m_list->DeleteItem(row);
    }
    // This is cleared last, so timer ticks resume only after the whole selection is done.
    m_pickInProgress = 0;
}

// ---------------------------------------------------------------------------------------------------

int FinishDraftOnClock(CAmateurDraftDlg& room, ui::TestHost& host) {
    // The room's pauses then advance the host's manual clock instead of sleeping.
    sys::ScopedClock clock(host.Clock());
    int ticks = 0;
    if (!room.m_draftComplete) {
        // Position 10 makes the next tick set the delay to 10 ms, so after that every tick makes a
        // selection.
        room.Item<ui::Slider>(CAmateurDraftDlg::kSpeedId).UserSetPos(10);
        // The scout button toggles, so it is clicked only when the scout is not already drafting.
        if (!room.m_scoutDrafting) room.Click(CAmateurDraftDlg::kScoutFinishId);
        // At most 1,000,000 ticks are fired, stopping as soon as the draft is complete. An already
        // complete draft fires none and returns 0.
        ticks = host.RunTimers(room, 1000000, [&room] { return room.m_draftComplete != 0; });
    }
    if (room.IsOpen()) room.Click(ui::IdOk);
    return ticks;
}
