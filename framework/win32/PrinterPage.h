#pragma once

#include "framework/win32/Rect.h"

// A printer's page as print preview lays it out, in printer dots: the paper,
// where on it the printable area lies and how large that is, and the
// resolution.
struct CPrinterPage
{
    CSize sizePaper;      // the whole sheet
    CPoint ptPrintable;   // top-left of the printable area on the sheet
    CSize sizePrintable;  // the printable area, where the printer's device origin is
    CSize sizeDpi;        // dots per inch across and down

    // The page of a printer's context. A device without paper metrics has its
    // printable area as its paper.
    static CPrinterPage Of(HDC hPrinter);
};
