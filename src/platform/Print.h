// Printing: the target a printout draws its lines on, and a target that captures them for tests.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace ui {

// A printer page in device pixels, y running downward. A print job is StartDoc, then pages of
// StartPage ... EndPage, then EndDoc (or AbortDoc).
class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    // The average character width of the printing font.
    virtual int AverageCharWidth() const = 0;
    // Width and height of a text in the printing font.
    virtual Size TextExtent(std::string_view text) const = 0;
    // Whether a point lies on the printable page.
    virtual bool PointVisible(Point p) const = 0;
    // Each returns false when the printer refuses.
    virtual bool StartDoc() = 0;
    virtual bool StartPage() = 0;
    virtual bool EndPage() = 0;
    virtual bool EndDoc() = 0;
    virtual void AbortDoc() = 0;
    // Draws a text with its top-left corner at `at`.
    virtual void TextOut(Point at, std::string_view text) = 0;
};

// What the printing code shares about a running print job: the page being printed (counted from 1)
// and whether the job is to go on; a printout that cannot start a page clears the flag.
struct PrintInfo {
    int currentPage = 1;
    bool continuePrinting = true;
};

struct PrintedLine {
    Point at;
    std::string text;
};

// What a capturing target received.
struct Printout {
    std::vector<std::vector<PrintedLine>> pages;
    bool started = false;
    bool ended = false;
    bool aborted = false;
    int pagesEnded = 0;
    // Every text in print order.
    std::vector<std::string> Texts() const;
};

// A page of fixed metrics that records what is printed on it.
class CapturingPrintTarget : public PrintTarget {
public:
    struct Metrics {
        int pageWidth = 2400;
        int pageHeight = 3200;
        int charWidth = 24;  // every character this wide
        int lineHeight = 48;
        int failingPage = 0;  // StartPage of this page (counted from 1) fails; 0 for never
    };

    explicit CapturingPrintTarget(std::shared_ptr<Printout> out);
    CapturingPrintTarget(std::shared_ptr<Printout> out, Metrics metrics);

    int PageWidth() const override { return metrics_.pageWidth; }
    int PageHeight() const override { return metrics_.pageHeight; }
    int AverageCharWidth() const override { return metrics_.charWidth; }
    Size TextExtent(std::string_view text) const override;
    bool PointVisible(Point p) const override;
    bool StartDoc() override;
    bool StartPage() override;
    bool EndPage() override;
    bool EndDoc() override;
    void AbortDoc() override;
    void TextOut(Point at, std::string_view text) override;

    const Printout& Result() const { return *out_; }

private:
    std::shared_ptr<Printout> out_;
    Metrics metrics_;
    bool inPage_ = false;
};

}  // namespace ui
