// The print target on a Qt printer (a real printer, or a PDF file without one).
#pragma once

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "platform/Print.h"

namespace ui::qt {

class QtPrintTarget : public PrintTarget {
public:
    // Prints in a fixed-pitch font so that the printouts' columns line up.
    explicit QtPrintTarget(std::unique_ptr<QPrinter> printer);
    ~QtPrintTarget() override;

    int PageWidth() const override;
    int PageHeight() const override;
    int AverageCharWidth() const override;
    Size TextExtent(std::string_view text) const override;
    bool PointVisible(Point p) const override;
    bool StartDoc() override;
    bool StartPage() override;
    bool EndPage() override;
    bool EndDoc() override;
    void AbortDoc() override;
    void TextOut(Point at, std::string_view text) override;

    QPrinter& Printer() { return *printer_; }

private:
    QRect PageRect() const;
    std::unique_ptr<QPrinter> printer_;
    QFont font_;
    QPainter painter_;
    bool pageOpen_ = false;
    int pagesStarted_ = 0;
};

}  // namespace ui::qt
