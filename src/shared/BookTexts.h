// What the statistics, record-book and log dialogs share: number texts, the position icons of their
// lists (shared/ListSetup.h, which the league tables use too), team texts that stay within the league,
// and the request for a player card opened from a list.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <string>

#include "league/MainClass.h"
#include "platform/Controls.h"
#include "shared/ListSetup.h"

class CListViewEx;
class CLeagueLogic;

namespace books {

// A value kept in tenths: its integer part, a point and its last digit (125 gives "12.5", -5 gives
// "-0.5").
std::string TenthsText(long long tenths);
// A value kept in hundredths, with two decimals (725 gives "7.25", -5 gives "-0.05").
std::string HundredthsText(long long hundredths);
// A whole number with a comma between groups of three digits (40007 gives "40,007", 999 "999").
std::string GroupedText(long long value);

// The 85 row icons as the list's small images.
using lists::AttachRowIcons;

// One column of a list: its heading, its share of the width and its alignment.
struct ColumnSpec {
    const char* heading;
    int part;
    ui::ColumnFormat format;
};
// Appends the columns, each CLeagueLogic::ColumnWidth(part, total, the list's client rectangle,
// scrollBarFlag) pixels wide.
void InsertColumns(CListViewEx& list, const CLeagueLogic& logic, std::initializer_list<ColumnSpec> columns,
                   int total, int scrollBarFlag);

// The team-indexed texts a launcher copies into a dialog (42 entries; those past the league empty).
using TeamTexts = std::array<std::string, kMaxTeams>;
// The text of team `team` when it is one of the league's teams 0 .. teamCount - 1, else `outside`.
const std::string& TeamTextOr(const TeamTexts& texts, int team, int teamCount, const std::string& outside);

// The player card opened from a list, as far as the list decides it: which player, his team's text
// ("Free Agent" for a player outside the league's teams), the human team, and the card's page of
// career statistics that fits his position.
struct PlayerCardRequest {
    int playerIndex = -1;
    std::string playerTeamText;
    int team = 0;  // the human team
    std::string teamText;
    int statRange = 0;  // 0 career statistics
    int statPage = 0;   // 0 passing, 1 rushing/receiving, 2 returns/fumbles, 3 defense, 4 kicking
};
// Runs the card and gives its change flag (1: a roster changed). An empty runner opens nothing.
using PlayerCardRunner = std::function<int(const PlayerCardRequest&)>;

// The card's statistics page for a position: passing for quarterbacks, rushing/receiving for
// running backs, fullbacks, tight ends and receivers, returns/fumbles for linemen, kicking for
// punters and kickers, defense for the defenders.
int CardStatPage(int position);

}  // namespace books
