// What the league tables share: the number texts of their cells, the team-name arrays they are
// handed, the icon strip of their lists and the loading of the name libraries.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "league/MainClass.h"
#include "platform/NameLibrary.h"

namespace ui {
class ImageList;
}
class COwnerDrawList;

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

// The shared icon strip (12 x 12 masked images) into an image list attached to a list as its
// small images.
void AttachRowIcons(ui::ImageList& images, COwnerDrawList& list);

// The first-name and last-name libraries while a list is built.
struct PlayerNames {
    sys::NameLibrary first;
    sys::NameLibrary last;
    // Loads both, ending the program when one cannot be loaded.
    PlayerNames(const std::filesystem::path& firstNames, const std::filesystem::path& lastNames);
    // First name, a blank, last name.
    std::string FullName(int firstId, int lastId) const {
        return first.String(firstId) + " " + last.String(lastId);
    }
};

}  // namespace tables
