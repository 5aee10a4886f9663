// What the player books and the league tables both need while they build a list: the row icon strip
// on the list and the first- and last-name libraries.
#pragma once

#include <filesystem>
#include <string>

#include "platform/NameLibrary.h"

namespace ui {
class ImageList;
}
class COwnerDrawList;

namespace lists {

// Fills the image list with the 85 row icons (when it is still empty) and makes it the list's
// small-image list.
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

}  // namespace lists
