// System metrics with their defaults for a program without a display.
#include "platform/Metrics.h"

namespace sys {
namespace {
int g_scrollBarWidth = 16;
}
int ScrollBarWidth() {
    return g_scrollBarWidth;
}
void SetScrollBarWidth(int pixels) {
    g_scrollBarWidth = pixels;
}
}  // namespace sys
