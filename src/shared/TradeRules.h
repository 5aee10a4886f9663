// The rules every trade shares, whoever proposes it: what a position weighs, where a pick falls in
// its round, the rookie salary a team's picks will cost, and how a player or a pick changes teams.
#pragma once

#include "league/LeagueLogic.h"
#include "league/MainClass.h"

namespace trade {

// How much a position weighs in a trade (0 outside 1..15).
int PositionTradeWeight(int position);

// A player's worth in a trade to team `team`: his plain value above 300 (0 when below) times the
// weight of his position. `logic` must point at the players and scouts.
int PlayerTradeValue(const CLeagueLogic& logic, int team, int player);

// Whose pick values: the computer GMs' among themselves, or the human's offers judged by them,
// which differ in rounds 1 and 2.
enum class PickScale { kComputer, kHumanOffer };
// The value of a pick (round x 100 + first owner; -1 counts 0): flat by round, but by its number
// within the round during free agency and the draft.
int DraftPickValue(const CGameInfo& info, int teamCount, int pickCode, PickScale scale);

// The number (1 the first) within its round of the pick first owned by team `original`: one plus
// the team's place in the first row of the draft order; the team count when it has none.
int PickNumber(const CGameInfo& info, int teamCount, int original);

// Rookie salary units of a pick by its round (0 the first) and its number within the round.
int RookieUnits(int round, int number);

// Rookie salary units of the picks team `team` would hold: those it owns or receives (`received1`,
// `received2`) and does not give (`given1`, `given2`); pick codes, -1 for none.
int RookieCapUnits(const CGameInfo& info, int teamCount, int team, int given1, int given2, int received1,
                   int received2);

// Moves player `player` from team `from` to team `to`: a free uniform number of the new team, the
// new team code, his bonus (this season's and the later seasons') and the share of this season's
// salary already played into the old team's dead money, a cap charge of the salary he has left,
// and a transaction of type 4. `logic` must point at the players.
void MovePlayer(CLeagueLogic& logic, CGameInfo& info, PlayerRecord* players, int player, int from, int to);

// Gives pick `pickCode` (round x 100 + first owner) to team `to`, with a transaction of type 5.
void MovePick(CGameInfo& info, int pickCode, int from, int to);

}  // namespace trade
