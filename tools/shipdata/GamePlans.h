// The shipped game plans: one for each of the 42 team slots.
#pragma once

#include <vector>

namespace shipdata {

// 42 x 34 ints, slot 0's plan first: run shares by down and distance that fall as the distance
// grows, willingness values, pass and run mixes summing to 100, penalty weights near 50. Each slot
// has a style of its own (run-minded or pass-minded, deep or short, left or right, inside or outside).
std::vector<int> BuildGamePlans();

}  // namespace shipdata
