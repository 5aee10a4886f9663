// A New Game league in the middle of the amateur draft, for the draft room's tests: prospects
// generated and appended to the players, a college library, the selection order 0, 1, 2, ... with
// every team holding its seven picks, and the room filled as the draft runner fills it.
#pragma once

#include "fixtures/NewGameLeague.h"
#include "season/AmateurDraft.h"

namespace turf::test {

struct DraftRoomLeague {
    explicit DraftRoomLeague(int prospects);

    CGridletView& View() { return league.view; }
    CGameInfo& Info() { return *league.view.m_pGameInfo; }
    int Human() const { return league.view.m_humanTeam; }

    // Fills the room's inputs from the view (city labels are the plain cities).
    void Fill(CAmateurDraftDlg& room);
    // Puts the human's team first (or last) in the selection order, swapping with the team there.
    void HumanPicksFirst();
    void HumanPicksLast();
    // Prospects that have been drafted.
    int Drafted() const;

    engine_fixture::NewGameLeague league;
    int firstProspect = 0;
};

}  // namespace turf::test
