#pragma once

#include "framework/win32/Wnd.h"

class CDC;
class CDocument;
class CPaneSite;
class CPrintInfo;

// A window that shows a document. Commands reach the view first, then its
// document. Painting prepares the context (OnPrepareDC) and calls OnDraw.
class CView : public CWnd
{
    DECLARE_DYNAMIC(CView)
public:
    CView() = default;
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    virtual void OnInitialUpdate();
    // By default the whole view is repainted, with erasing.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);

    // Printing, as the framework runs it.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // ID_FILE_PRINT (with the print dialog) and ID_FILE_PRINT_DIRECT (the
    // application's printer, no dialog): one job.
    void OnFilePrint();
    // Runs one print job as *pInfo asks for it (direct, or through the print
    // dialog; direct to the printer it names, else the application's).
    void PrintJob(CPrintInfo* pInfo);
    // ID_FILE_PRINT_PREVIEW: the frame shows this view's pages in a preview window.
    void OnFilePrintPreview();
    // Prepares a preview job on the current printer and hands it to the frame;
    // FALSE when the job could not be prepared (reported) or the frame previews already.
    BOOL DoPrintPreview(CView* pPrintView, const CRuntimeClass* pPreviewViewClass);

    BOOL PreCreateWindow(CREATESTRUCTW& cs) override;
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, CCreateContext* pContext = nullptr) override;
    BOOL OnCmdMsg(UINT nID, UINT nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // What holds the window as a pane (its splitter), or null; also null while
    // the window's top-level window is minimized, unless bAnyState.
    static CPaneSite* GetParentPaneSite(const CWnd* pWnd, BOOL bAnyState);
    // The scroll bar the view uses for nBar (SB_HORZ, SB_VERT): a shared bar of
    // its splitter, or null when it uses its own.
    virtual HWND GetScrollBarCtrl(int nBar) const;

    CDocument* m_pDocument = nullptr;

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnDestroy();
    void OnPaint();
    LRESULT OnMouseActivate(WPARAM wParam, LPARAM lParam);
    LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);
    void OnSetFocus(HWND hOld);
    void OnSplitCmd();
    void OnUpdateSplitCmd(CCmdUI* pCmdUI);
    void OnNextPaneCmd(UINT nID);
    void OnUpdateNextPaneMenu(CCmdUI* pCmdUI);
    void PostNcDestroy() override;

    // The command this view is carrying out now, 0 outside a command.
    UINT m_nCurrentCommand = 0;

    DECLARE_MESSAGE_MAP()
};
