#include "framework/win32/PrintInfo.h"

CPrintInfo::CPrintInfo() : m_pPD(&m_pd)
{
    m_pd.lStructSize = sizeof(m_pd);
    m_pd.nMinPage = 1;
    m_pd.nMaxPage = 1;
    m_pd.nFromPage = 1;
    m_pd.nToPage = 1;
    m_pd.nCopies = 1;
}

CPrintInfo::~CPrintInfo()
{
    // hDevMode and hDevNames belong to the application; the context is the job's.
    if (m_pd.hDC != nullptr)
        ::DeleteDC(m_pd.hDC);
}
