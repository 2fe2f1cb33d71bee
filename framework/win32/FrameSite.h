#pragma once

class CAccelerators;
class CActiveView;
class CBarDocking;
class CCmdTarget;
class CFrameHelp;
class CMessageLine;
class CPreviewSession;
class CWnd;

// What a frame's children hold of the frame they live in: its window, the
// target whose handlers give the states of the bars' items, and the parts the
// frame is made of, each owning its concern: the active view, help mode, print
// preview, the message line, the keys, and the docking, what the bars ask of
// the frame's bars. A child asks the part it needs. CFrameWnd is the site of
// the program, and CWnd::GetParentFrame finds the nearest one above a window.
//
// The owner makes its parts first and hands them over once with SetParts; the
// accessors only give them out, so that the site itself calls nothing.
class CFrameSite
{
public:
    struct Parts
    {
        CWnd* pWnd;
        CCmdTarget* pCmdTarget;
        CActiveView* pViews;
        CFrameHelp* pHelp;
        CPreviewSession* pPreview;
        CMessageLine* pMessageLine;
        CAccelerators* pAccelerators;
        CBarDocking* pDocking;
    };

    // The frame's window: the parent of its bars and panes, and where their messages go.
    CWnd& GetSiteWnd() const { return *m_parts.pWnd; }
    // Whose handlers give the states of the bars' items.
    CCmdTarget& GetCmdTarget() const { return *m_parts.pCmdTarget; }

    CActiveView& GetViews() const { return *m_parts.pViews; }
    CFrameHelp& GetHelp() const { return *m_parts.pHelp; }
    CPreviewSession& GetPreview() const { return *m_parts.pPreview; }
    CMessageLine& GetMessageLine() const { return *m_parts.pMessageLine; }
    CAccelerators& GetAccelerators() const { return *m_parts.pAccelerators; }
    // What a bar, its floating window and its drag ask of the frame's bars.
    CBarDocking& GetDocking() const { return *m_parts.pDocking; }

    // The pass that asks the bars for their items' states when the message loop falls idle.
    virtual void OnIdleUpdateCmdUI() = 0;

protected:
    CFrameSite() = default;
    ~CFrameSite() = default;
    CFrameSite(const CFrameSite&) = delete;
    CFrameSite& operator=(const CFrameSite&) = delete;

    void SetParts(const Parts& parts) { m_parts = parts; }

private:
    Parts m_parts{};
};
