#pragma once

#include "framework/platform/win32/Win32Api.h"
#include "framework/win32/Rect.h"

// The common controls' image list, as <commctrl.h> declares it.
typedef struct _IMAGELIST* HIMAGELIST;

// The images of a tool bar's buttons: a bitmap resource whose black, grey,
// light grey and white take the system's button colours (other colours stay),
// cut into images of one size, and the image list the control draws them
// from, whose button-face pixels are transparent.
class CToolBarImages
{
public:
    CToolBarImages() = default;
    ~CToolBarImages();
    CToolBarImages(const CToolBarImages&) = delete;
    CToolBarImages& operator=(const CToolBarImages&) = delete;

    // Loads bitmap nIDBitmap in images of sizeImage and gives them to the
    // tool-bar control hControl; on failure the images stay as they were.
    bool Load(HWND hControl, UINT nIDBitmap, CSize sizeImage);
    // The bitmap as loaded, after the colour mapping; null before Load.
    HBITMAP GetBitmap() const { return m_hbm; }
    // The bitmap resource loaded last, 0 before Load.
    UINT GetBitmapId() const { return m_nIDBitmap; }

private:
    HBITMAP m_hbm = nullptr;
    HIMAGELIST m_hil = nullptr;
    UINT m_nIDBitmap = 0;
};
