// The draft room's league: a New Game league with a draft class in its selection order.
#include "support/DraftRoomLeague.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/NameLibrary.h"

namespace turf::test {

DraftRoomLeague::DraftRoomLeague(int prospects) {
    CGridletView& view = league.view;
    const int old = view.m_playerCount;
    // The players live in one array, so the prospects are added by allocating a larger array,
    // copying the existing records in, and swapping it in; the prospects then occupy indices old
    // to old + prospects - 1.
    auto grown = std::make_unique<PlayerRecord[]>(static_cast<std::size_t>(old + prospects));
    std::copy(view.m_pPlayers.get(), view.m_pPlayers.get() + old, grown.get());
    view.m_pPlayers = std::move(grown);
    view.m_playerCount = old + prospects;
    // GenerateDraftClass takes a first index and a count, while RateDraftProspects below takes a
    // first index and an end index; for example, with old = 92 and 10 prospects, the calls are
    // (92, 10) and (92, 102).
    view.GenerateDraftClass(old, prospects);
    view.RateDraftProspects(old, old + prospects);
    view.AssignScoutAccuracy(old, prospects);
    firstProspect = old;
    CGameInfo& info = Info();
    info[gi::kStage] = kStageDraftUnderWay;
    // Only round 0's selection order is written, as the identity: team s picks s-th.
    // HumanPicksFirst and HumanPicksLast rely on this.
    for (int s = 0; s < view.m_teamCount; ++s) info.DraftOrder(0, s) = s;
    // Every team owns its own pick in every round, so no pick starts out traded.
    for (int r = 0; r < gi::kDraftRounds; ++r)
        for (int t = 0; t < view.m_teamCount; ++t) info.PickOwner(r, t) = t;
    // Colleges longer than the list shows.
    std::vector<sys::NameLibrary::Entry> colleges;
    // The 300 names are long enough to overflow the room's list, and are written to a file inside
    // the league's folder so the room loads them the way it loads the real library.
    for (int id = 1; id <= 300; ++id)
        colleges.push_back({id, "University of Somewhere " + std::to_string(id)});
    view.m_collegeNamesDll = league.folder.path() / "colleges.tbl";
    sys::WriteNameLibrary(view.m_collegeNamesDll, colleges);
}

void DraftRoomLeague::Fill(CAmateurDraftDlg& d) {
    CGridletView& v = league.view;
    d.m_humanTeam = v.m_humanTeam;
    for (int t = 0; t < v.m_teamCount; ++t) {
        const auto i = static_cast<std::size_t>(t);
        d.m_teamLabels[i] = v.m_cities[i] + " " + v.m_nicknames[i];
        d.m_cityLabels[i] = v.m_cities[i];
        d.m_abbreviations[i] = v.m_abbreviations[i];
    }
    // The room receives raw pointers into the view's arrays, so the view must outlive the room and
    // must not reallocate its players while the room is open.
    d.m_pPlayers = v.m_pPlayers.get();
    d.m_playerCount = v.m_playerCount;
    d.m_pHonors = v.m_pHonors.get();
    d.m_honorCount = v.m_honorCount;
    d.m_pSeasonHistory = v.m_pSeasonHistory.get();
    d.m_seasonHistoryCount = v.m_seasonHistoryCount;
    d.m_pGameInfo = v.m_pGameInfo.get();
    d.m_pScouts = v.m_pScouts.get();
    d.m_scoutCount = v.m_scoutCount;
    d.m_firstNamesDll = v.m_firstNamesDll;
    d.m_lastNamesDll = v.m_lastNamesDll;
    d.m_collegeNamesDll = v.m_collegeNamesDll;
    d.m_cities = v.m_cities.data();
    d.m_nicknames = v.m_nicknames.data();
}

void DraftRoomLeague::HumanPicksFirst() {
    // The two writes form a swap only while position Human still holds the human's team, as it
    // does under the constructor's identity order; for example, with the human at 5, positions 0
    // and 5 trade teams.
    Info().DraftOrder(0, 0) = Human();
    Info().DraftOrder(0, Human()) = 0;
}

void DraftRoomLeague::HumanPicksLast() {
    const int last = league.view.m_teamCount - 1;
    Info().DraftOrder(0, last) = Human();
    Info().DraftOrder(0, Human()) = last;
}

int DraftRoomLeague::Drafted() const {
    int n = 0;
    // Only the appended prospects are scanned. The comparison adds 1 for each prospect whose team
    // code is no longer the draft pool.
    for (int i = firstProspect; i < league.view.m_playerCount; ++i)
        n += league.view.m_pPlayers[i][pl::kTeam] != kTeamCodeDraftPool;
    return n;
}

}  // namespace turf::test
