// CGridletView: the view's part of the computer GMs' roster work (the best scouted free agent).
#include "shell/GridletView.h"

int CGridletView::FindBestScoutedFreeAgent(int position, int team) {
    PointLeagueLogic(m_leagueLogic);

    // Index 0 is a real player, so "none" is -1.
    int best = -1;
    int bestRating = 0;
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (p[pl::kTeam] != kTeamCodeFreeAgent || p[pl::kPosition] != position) continue;
        const int rating = m_leagueLogic.ScoutedRating(team, i);
        if (rating > bestRating) {
            best = i;
            bestRating = rating;
        }
    }
    return best;
}
