// The print target on a Qt printer.
#include "platform/qt/QtPrintTarget.h"

#include <QFontMetrics>

#include "platform/qt/Fonts.h"
#include "platform/qt/QtSupport.h"

namespace ui::qt {

// The target owns the printer. The fixed-pitch font is chosen once here and applied to the painter
// in StartDoc. Every metric below measures that font against the printer device, so widths and
// heights come out in printer pixels, not screen pixels.
QtPrintTarget::QtPrintTarget(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {
    font_ = TemplateFont("Courier New", 10);
    font_.setFixedPitch(true);
}

// Ends a painting that is still active, so an unfinished document is closed before the painter and
// printer go away.
QtPrintTarget::~QtPrintTarget() {
    if (painter_.isActive()) painter_.end();
}

// The printable area in device pixels at the printer's resolution. PageWidth, PageHeight and
// PointVisible all derive from it.
QRect QtPrintTarget::PageRect() const {
    return printer_->pageLayout().paintRectPixels(printer_->resolution());
}

int QtPrintTarget::PageWidth() const {
    return PageRect().width();
}
int QtPrintTarget::PageHeight() const {
    return PageRect().height();
}

int QtPrintTarget::AverageCharWidth() const {
    return QFontMetrics(font_, printer_.get()).averageCharWidth();
}

Size QtPrintTarget::TextExtent(std::string_view text) const {
    QFontMetrics fm(font_, printer_.get());
    return Size{fm.horizontalAdvance(ToQt(text)), fm.height()};
}

bool QtPrintTarget::PointVisible(Point p) const {
    return p.x >= 0 && p.y >= 0 && p.x < PageWidth() && p.y < PageHeight();
}

// Refuses a second start while a document is active. It resets the page count, so the first
// StartPage that follows does not call newPage.
bool QtPrintTarget::StartDoc() {
    if (painter_.isActive()) return false;
    if (!painter_.begin(printer_.get())) return false;
    painter_.setFont(font_);
    pagesStarted_ = 0;
    return true;
}

// Fails outside a document and while a page is still open, so StartPage and EndPage must
// alternate.
bool QtPrintTarget::StartPage() {
    if (!painter_.isActive() || pageOpen_) return false;
    // The document begins on its first page; every further page is a new one.
    if (pagesStarted_ > 0 && !printer_->newPage()) return false;
    ++pagesStarted_;
    pageOpen_ = true;
    return true;
}

// Only clears the flag; no printer call is made here. The page is finished by the next StartPage's
// newPage or by EndDoc.
bool QtPrintTarget::EndPage() {
    if (!pageOpen_) return false;
    pageOpen_ = false;
    return true;
}

// Closing the painter finishes the print job, and its result is what the caller gets.
bool QtPrintTarget::EndDoc() {
    if (!painter_.isActive()) return false;
    pageOpen_ = false;
    return painter_.end();
}

// Cancels the job at the printer first and then closes any painting. It works whether or not a
// document or page was started.
void QtPrintTarget::AbortDoc() {
    printer_->abort();
    if (painter_.isActive()) painter_.end();
    pageOpen_ = false;
}

// Text outside an open page is dropped. `at.y` is the text's top but drawText takes the baseline,
// so the ascent is added: with an ascent of 40, text at y 100 is drawn on baseline 140.
void QtPrintTarget::TextOut(Point at, std::string_view text) {
    if (!pageOpen_) return;
    QFontMetrics fm(font_, printer_.get());
    painter_.drawText(QPoint(at.x, at.y + fm.ascent()), ToQt(text));
}

}  // namespace ui::qt
