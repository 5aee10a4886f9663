// System metrics the game reads (sizes of standard window parts).
#pragma once

namespace sys {

// The width of a vertical scroll bar in pixels. The windowed program sets it from its style at
// start-up; without a display it keeps the classic 16.
int ScrollBarWidth();
void SetScrollBarWidth(int pixels);

}  // namespace sys
