#include "printouts/printout.h"

#include <cstdint>
#include <functional>

namespace printouts {
namespace {

void printCentred(platform::TPrinter& printer, std::int32_t width, std::int32_t height,
                  const std::function<void(platform::TCanvas&, std::int32_t, std::int32_t)>& draw)
{
    printer.BeginDoc();
    platform::TCanvas& canvas = printer.Canvas();
    canvas.Lock();
    bool locked = true;
    try {
        // Inside the job the page is the page of the job's settings; each
        // half truncates on its own.
        const std::int32_t x = printer.PageWidth() / 2 - width / 2;
        const std::int32_t y = printer.PageHeight() / 2 - height / 2;
        draw(canvas, x, y);
        canvas.Unlock();
        locked = false;
        printer.EndDoc();
    } catch (...) {
        // A failure inside the job must not leave it open, or every later
        // print would be refused as still in progress: the half-drawn page
        // is dropped, and the error goes on.
        if (locked)
            canvas.Unlock();
        if (printer.Printing())
            printer.Abort();
        throw;
    }
}

} // namespace

void PrintCentred(platform::TPrinter& printer, const QImage& picture)
{
    printCentred(printer, picture.width(), picture.height(),
                 [&](platform::TCanvas& canvas, std::int32_t x, std::int32_t y) { canvas.Draw(x, y, picture); });
}

void PrintCentred(platform::TPrinter& printer, const platform::TBitmap& picture)
{
    printCentred(printer, picture.Width(), picture.Height(),
                 [&](platform::TCanvas& canvas, std::int32_t x, std::int32_t y) { canvas.Draw(x, y, picture); });
}

} // namespace printouts
