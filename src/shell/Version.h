// The product's name and version as the About box shows them and `turfwright --version` prints them.
#pragma once

#include <string_view>

inline constexpr std::string_view kProductName = "Turfwright";
// The one place to change the version: the build's numeric project version is derived from this text
// (top-level CMakeLists.txt), so the line below must keep its shape.
inline constexpr std::string_view kVersionText = "Version 1.0c";
