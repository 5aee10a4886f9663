// The product's name and version as the About box shows them, and as `turfwright --version` prints
// them. The build's numeric project version is derived from the version text (top-level
// CMakeLists.txt), so this is the one place to change it.
#pragma once

#include <string_view>

inline constexpr std::string_view kProductName = "Turfwright";
inline constexpr std::string_view kVersionText = "Version 1.0c";
