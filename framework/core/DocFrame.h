#pragma once

#include "framework/core/Types.h"

class CDocument;
class CView;

// A frame that holds a document's views, as the document side knows it: what
// a template and the application's frame host ask of it. The window layer's
// frames are such frames; the tests have one without a window.
class CDocFrame
{
public:
    virtual ~CDocFrame() = default;

    // Makes one of pDoc's views active when none is; with bMakeVisible sends
    // the views their initial update and shows the frame; renews the caption.
    virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible) = 0;
    // Brings the frame to the front (nCmdShow -1: as the frame sees fit).
    virtual void ActivateFrame(int nCmdShow = -1) = 0;
    // The document's title changed: the caption follows.
    virtual void OnDocumentTitleChanged() = 0;
    // Sends the views their initial update without showing the frame (a job run from the command line).
    virtual void UpdateHiddenViews() = 0;
    virtual CView* GetActiveView() const = 0;
    // Removes the frame with its window; the object goes with it.
    virtual void DestroyFrame() = 0;
};
