// The capturing print target.
#include "platform/Print.h"

namespace ui {

// Pages are flattened in order, so the result no longer shows where one page ended and the next
// began.
std::vector<std::string> Printout::Texts() const {
    std::vector<std::string> out;
    for (const auto& page : pages)
        for (const auto& line : page) out.push_back(line.text);
    return out;
}

CapturingPrintTarget::CapturingPrintTarget(std::shared_ptr<Printout> out)
    : CapturingPrintTarget(std::move(out), Metrics{}) {}

// A null printout is replaced by a fresh one, so out_ is never null. The caller then reaches that
// printout only through Result().
CapturingPrintTarget::CapturingPrintTarget(std::shared_ptr<Printout> out, Metrics metrics)
    : out_(out ? std::move(out) : std::make_shared<Printout>()), metrics_(metrics) {}

Size CapturingPrintTarget::TextExtent(std::string_view text) const {
    // Every character counts as charWidth wide, and text.size() counts bytes. With the default
    // metrics, "abc" measures 3 × 24 = 72 across and 48 down.
    return Size{static_cast<int>(text.size()) * metrics_.charWidth, metrics_.lineHeight};
}

bool CapturingPrintTarget::PointVisible(Point p) const {
    return p.x >= 0 && p.y >= 0 && p.x < metrics_.pageWidth && p.y < metrics_.pageHeight;
}

bool CapturingPrintTarget::StartDoc() {
    out_->started = true;
    return true;
}

bool CapturingPrintTarget::StartPage() {
    if (!out_->started || inPage_) return false;
    // The page about to start is pages.size() + 1. With failingPage 2 and one page already
    // captured, 1 + 1 = 2 and this call fails. A failingPage of 0 never matches, because that sum
    // is at least 1.
    if (metrics_.failingPage == static_cast<int>(out_->pages.size()) + 1) return false;
    out_->pages.emplace_back();
    inPage_ = true;
    return true;
}

bool CapturingPrintTarget::EndPage() {
    if (!inPage_) return false;
    inPage_ = false;
    ++out_->pagesEnded;
    return true;
}

bool CapturingPrintTarget::EndDoc() {
    if (!out_->started || inPage_) return false;
    out_->ended = true;
    return true;
}

void CapturingPrintTarget::AbortDoc() {
    out_->aborted = true;
    inPage_ = false;
}

void CapturingPrintTarget::TextOut(Point at, std::string_view text) {
    if (!inPage_) return;
    // back() always exists here, because inPage_ is set only after a page has been appended.
    out_->pages.back().push_back(PrintedLine{at, std::string(text)});
}

}  // namespace ui
