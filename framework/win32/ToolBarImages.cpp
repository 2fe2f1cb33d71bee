#include "framework/win32/ToolBarImages.h"

#include <algorithm>

#include <commctrl.h>

#include "framework/win32/Wnd.h"

CToolBarImages::~CToolBarImages()
{
    if (m_hil != nullptr)
        ::ImageList_Destroy(m_hil);
    if (m_hbm != nullptr)
        ::DeleteObject(m_hbm);
}

bool CToolBarImages::Load(HWND hControl, UINT nIDBitmap, CSize sizeImage)
{
    HINSTANCE hInst = AfxGetResourceHandle();
    // The default colour map: black, grey, light grey and white to the button colours.
    HBITMAP hbm = ::CreateMappedBitmap(hInst, nIDBitmap, 0, nullptr, 0);
    if (hbm == nullptr)
        return false;
    BITMAP bm = {};
    ::GetObjectW(hbm, sizeof(bm), &bm);
    const int nImages = bm.bmWidth / sizeImage.cx;
    // Pixels of the button face are transparent, so pressed and checked backgrounds show through.
    // Making the mask blackens them in the bitmap it is made from, so that is a copy.
    HIMAGELIST hil = ::ImageList_Create(sizeImage.cx, sizeImage.cy, ILC_COLOR24 | ILC_MASK, std::max(nImages, 1), 4);
    auto hbmCopy = static_cast<HBITMAP>(::CopyImage(hbm, IMAGE_BITMAP, 0, 0, 0));
    const bool bAdded = hil != nullptr && hbmCopy != nullptr && nImages > 0 &&
                        ::ImageList_AddMasked(hil, hbmCopy, ::GetSysColor(COLOR_BTNFACE)) >= 0;
    if (hbmCopy != nullptr)
        ::DeleteObject(hbmCopy);
    if (!bAdded)
    {
        if (hil != nullptr)
            ::ImageList_Destroy(hil);
        ::DeleteObject(hbm);
        return false;
    }
    // The control lets go of the old list before it is destroyed.
    ::SendMessageW(hControl, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(hil));
    if (m_hil != nullptr)
        ::ImageList_Destroy(m_hil);
    if (m_hbm != nullptr)
        ::DeleteObject(m_hbm);
    m_hil = hil;
    m_hbm = hbm;
    m_nIDBitmap = nIDBitmap;
    return true;
}
