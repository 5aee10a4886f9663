// What the league tables share: the number texts of their cells, the team-name arrays they are
// handed, and (from shared/ListSetup.h, which the player books use too) the icon strip of their lists
// and the loading of the name libraries.
#pragma once

#include <array>
#include <string>

#include "league/MainClass.h"
#include "shared/ListSetup.h"

namespace tables {

// One text per team index: labels, full names, abbreviations.
using TeamTexts = std::array<std::string, kMaxTeams>;

// A value in thousandths as a rate: "1" when it is above 999, then ".", then the value modulo 1000
// in three digits (1000 gives "1.000", 667 ".667", 5 ".005", 0 ".000").
std::string ThousandthsText(int value);
// A value in tenths: the whole part, ".", the tenth; the sign is kept (1234 gives "123.4", -5
// gives "-0.5").
std::string TenthsText(int value);
// A margin: "+" in front of a value above 0 ("+3", "0", "-2").
std::string MarginText(int value);
// A record as wins, losses and ties: "4-1-0".
std::string RecordText(int wins, int losses, int ties);
// A crowd in hundreds as the schedules show it: value / 10, ",", the last digit, "00" (654 gives
// "65,400", 5 gives "0,500").
std::string CrowdText(int hundreds);

// The shared icon strip as the list's small images, and the name libraries while a list is built.
using lists::AttachRowIcons;
using lists::PlayerNames;

}  // namespace tables
