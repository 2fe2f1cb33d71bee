/*
 * Measures a printer's sheet and printable area from its device context, in device dots.
 */
#include "framework/win32/PrinterPage.h"

#include <algorithm>

CPrinterPage CPrinterPage::Of(HDC hPrinter)
{
    CPrinterPage page;
    // The floor of 1 keeps a failed or zero query from leaving an empty resolution or printable
    // area.
    page.sizeDpi = CSize(std::max(1, ::GetDeviceCaps(hPrinter, LOGPIXELSX)),
                         std::max(1, ::GetDeviceCaps(hPrinter, LOGPIXELSY)));
    page.sizePrintable = CSize(std::max(1, ::GetDeviceCaps(hPrinter, HORZRES)),
                               std::max(1, ::GetDeviceCaps(hPrinter, VERTRES)));
    page.sizePaper = CSize(::GetDeviceCaps(hPrinter, PHYSICALWIDTH), ::GetDeviceCaps(hPrinter, PHYSICALHEIGHT));
    page.ptPrintable = CPoint(::GetDeviceCaps(hPrinter, PHYSICALOFFSETX), ::GetDeviceCaps(hPrinter, PHYSICALOFFSETY));
    // A screen context reports 0 here, for example; its offset then becomes 0,0.
    if (page.sizePaper.cx <= 0 || page.sizePaper.cy <= 0)
    {
        page.sizePaper = page.sizePrintable;
        page.ptPrintable = CPoint();
    }
    return page;
}
