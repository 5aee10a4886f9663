// The invariants of a game in progress, checked after every snap by the engine's harnesses: the
// score equals its points by period, the situation lies within its bounds, each side has eleven
// distinct players of its own on the field (the extra point's kicking unit replaces the offence's
// ints only, so after a try by the side that was defending both ints blocks may name its lines), and each
// side's team statistics equal the sums of its players' game lines.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Scoreboard.h"

namespace engine_fixture {

// Every broken invariant, one text each; empty when the state is sound.
std::vector<std::string> SnapProblems(const CScoreboardDlg& dlg);

// A game's text file as it is, or "" when it cannot be read.
std::string ReadGameText(const std::filesystem::path& path);
// A game log without its MVP line, which a silent game writes before the statistics and a watched
// one after them.
std::string WithoutMvpLine(std::string log);

}  // namespace engine_fixture
