// The game's dialog templates: one registration function per family of dialogs, and one for all.
#pragma once

namespace res {

// Registers every dialog template of the game with the window layer. Call it once before the first
// dialog is built: the program at start-up, a test program before it runs the game's dialogs (for
// example `static const bool kTemplates = (res::RegisterDialogTemplates(), true);`). Calling it
// again does nothing.
void RegisterDialogTemplates();

// The families, each in its own file; a dialog's template goes into the file of its family.
void RegisterShellTemplates();        // application shell, game setup, task list, e-mail
void RegisterEngineTemplates();       // the scoreboard
void RegisterSeasonTemplates();       // week board, drafts, season dialogs
void RegisterTeamTemplates();         // roster, player card, depth charts, staff, trades
void RegisterDepthChartTemplates();   // the two depth charts and the game plan
void RegisterInfoTemplates();         // standings, statistics, records, business
void RegisterPlayerBookTemplates();   // individual statistics, record books, injury and transaction reports
void RegisterBusinessTemplates();     // franchise business, GM records, evaluation, saved logs (in Info)
void RegisterGameFileTemplates();     // Load, Save As, Delete, Game Options, Franchise Names
void RegisterTaskTemplates();         // the task list window
void RegisterBettingTemplates();      // the betting board (of the information family)
void RegisterPlayerCardTemplates();   // the player card, position, uniform, scouting report, contract talks
void RegisterLeagueTableTemplates();  // standings, schedules, team statistics, honours
void RegisterRosterTemplates();       // the team rosters and free-agent list
void RegisterScoutOverTemplates();    // the scout overview (of the team family)
void RegisterEMailTemplates();        // the e-mail viewer (of the shell family)
void RegisterStaffTemplates();        // the staff list, the scout and coach dialogs
void RegisterRecommendTemplates();    // the scouting recommendations (of the team family)
void RegisterExpansionTemplates();    // the protection list and the expansion draft (of the season family)
void RegisterTradeTemplates();        // the trade dialog (of the team family)
void RegisterDraftTemplates();        // the amateur draft room (of the season family)

}  // namespace res
