#pragma once

#include "framework/win32/DC.h"

// The context a view draws a print-preview page on: attributes (page size,
// resolution, fonts) come from the printer, output goes to the screen. Every
// mapping the view sets is made on the printer's context and mirrored onto
// the output, scaled from printer dots to screen pixels and moved to where the
// page's printable area lies on the screen. Neither context belongs to it.
class CPreviewDC : public CDC
{
public:
    CPreviewDC();
    ~CPreviewDC() override;

    void SetAttribDC(HDC hPrinterDC);
    // The screen context of the paint; the output's own state is saved here and
    // given back by ReleaseOutputDC.
    void SetOutputDC(HDC hScreenDC);
    void ReleaseOutputDC();

    // numX/denX screen pixels per printer dot across, numY/denY down.
    void SetScaleRatio(int nNumX, int nDenX, int nNumY, int nDenY);
    // Where the printer's device origin (the top-left of the printable area)
    // lies in the output's device coordinates.
    void SetTopLeftOffset(CPoint ptOffset);
    // Brings the output's mapping in line with the printer's.
    void MirrorMappingMode();

    // A point in printer device coordinates, in the output's device coordinates.
    CPoint PrinterToScreen(CPoint ptDots) const;

protected:
    // The setting goes to the printer's context and is mirrored onto the output; the printer's old value.
    POINT SetMapping(Mapping what, int a, int b) override;

private:
    int m_nNumX = 1, m_nDenX = 1, m_nNumY = 1, m_nDenY = 1;
    CPoint m_ptOffset;
    int m_nSavedOutput = 0;
};
