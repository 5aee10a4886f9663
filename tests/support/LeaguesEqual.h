// Test support: int-for-int comparison of two views' leagues, naming the first difference.
#pragma once

#include <gtest/gtest.h>

#include "shell/GridletView.h"

namespace turf::test {

// Int for int equality of two views' league arrays and counts; names the first difference.
::testing::AssertionResult LeaguesEqual(const CGridletView& a, const CGridletView& b);

}  // namespace turf::test
