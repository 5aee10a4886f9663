// The row icons and the name libraries of the league's lists.
#include "shared/ListSetup.h"

#include "platform/Graphics.h"
#include "shell/NameLibraries.h"
#include "shell/lviewex.h"

namespace lists {

void AttachRowIcons(ui::ImageList& images, COwnerDrawList& list) {
    if (images.Count() == 0) AddRowIcons(images);
    list->SetImageList(&images, ui::ImageListKind::Small);
}

PlayerNames::PlayerNames(const std::filesystem::path& firstNames, const std::filesystem::path& lastNames) {
    names::LoadOrEnd({{first, firstNames}, {last, lastNames}});
}

}  // namespace lists
