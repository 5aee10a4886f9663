// The offensive depth chart (CDepthOffDlg), and what it shares with the defensive one: the roster
// entries of the human team's 46 active players, the recommendation and the checks of OK.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "league/LeagueContext.h"
#include "league/LeagueLogic.h"
#include "league/MainClass.h"
#include "platform/Dialog.h"
#include "team/DragDrop.h"

// What both depth-chart dialogs have: the members the launcher fills, the roster entry table the
// slots and entries read, the entries' labels and the steps that are the same in both.
class CDepthChartDlg : public ui::Dialog, public LeagueMembers {
public:
    enum {
        kFirstLabelId = 1224,  // entry 0; entry i (1..45) is 1286 + i
        kLabelBaseId = 1286,
    };
    static int LabelId(int entry) { return entry == 0 ? kFirstLabelId : kLabelBaseId + entry; }

    explicit CDepthChartDlg(int templateId);

    // Filled by the launcher.
    int m_humanTeam = 0;
    std::string m_teamName;  // city, a blank and nickname
    // and the league (LeagueMembers): players, depth charts, scouts and the first and last name
    // libraries.

    // 0 at opening; 1 once OK passed the error checks (the launcher then stores the chart).
    int m_accepted = 0;
    // The human team's whole depth chart as it was at opening.
    std::array<std::int32_t, kDepthChartInts> m_savedChart{};
    std::array<std::string, 16> m_positionCodes;

    // The roster entry table: entries 0..45, entry 46 the empty one.
    std::array<std::string, kRosterEntries + 1> m_shortText;
    std::array<std::string, kRosterEntries> m_longText;
    std::array<int, kRosterEntries + 1> m_entryPlayerId{};
    std::array<int, kRosterEntries> m_entryPosition{};
    std::array<int, kRosterEntries> m_entryPlayerIndex{};

    std::array<CRosterLabel, kRosterEntries> m_labels;
    CLeagueLogic m_logic;

    // A double click on an entry or a filled slot: the scouting report of the entry's player
    // (nothing for a blank entry or an empty slot).
    void ShowScoutingReport(int entry);
    // Puts an entry into a slot: its roster index and its short text.
    void ShowEntry(CDepthSlot& slot, int entry);

protected:
    // The slots of one position and the word that names it in the checks.
    struct SlotGroup {
        std::vector<const CDepthSlot*> members;
        std::string word;
    };

    std::int32_t* Chart() const { return m_pTeamPrefs->DepthChart(m_humanTeam); }
    // Opening steps: the name libraries (their failure ends the program), the position codes, the
    // roster entries by uniform number, the blank entries and the empty entry. Every chart int
    // first..last that names an entry's player sets slotTable[int] to that entry.
    void BuildRosterEntries(int first, int last, int* slotTable);
    // The labels with their entries and long texts.
    void InitLabels(bool offense);
    // The scouts' depth chart: the whole chart is rebuilt, ints keepFirst..keepLast are put back
    // from the saved chart, and every recommended id of ints first..last that an entry holds sets
    // slotTable[int] (an id no entry holds leaves what slotTable had).
    void Recommend(int keepFirst, int keepLast, int first, int last, int* slotTable);
    // OK's two error checks in order: starters of the first `starters` groups listed twice, then a
    // player twice in one group. Shows the first failure and returns false.
    bool PassesErrorChecks(const std::vector<SlotGroup>& groups, int starters) const;
    static bool HasEmptySlot(const SlotGroup& group);

private:
    ui::DialogCursor m_cursor;
};

// The offensive depth chart: 41 slots (DepthChart ints 0..40).
class CDepthOffDlg : public CDepthChartDlg {
public:
    enum { IDD = 158, kRecommendId = 1630, kSlotCount = dc::kOffenseSlots };
    // The control of slot j: 1221 + j for the quarterbacks, 1239 + j up to the kicker, 1240 + j for
    // the returners (there is no control 1274).
    static int SlotId(int j) { return j < 3 ? 1221 + j : (j <= dc::kK ? 1239 + j : 1240 + j); }
    // The slot code of slot j (which positions it takes).
    static int SlotCode(int j);

    CDepthOffDlg();

    std::array<int, kSlotCount> m_slotTable{};
    std::array<CDepthSlot, kSlotCount> m_slots;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnScoutRecommendations();
    std::vector<SlotGroup> Groups(bool withReturners) const;
};
