#pragma once

#include "framework/core/Types.h"

class CDocTemplate;
class CDocument;
class CObject;

// The window side of a document template: makes, shows and removes the frame
// that holds a document's views. The window layer provides it; tests may
// provide their own.
class CDocFrameHost
{
public:
    virtual ~CDocFrameHost() = default;

    // A new frame with its views for the document, or null on failure.
    virtual CObject* CreateFrame(CDocTemplate& docTemplate, CDocument& doc) = 0;
    // Sends the views their initial update, renews the caption and, with bMakeVisible, shows the frame.
    virtual void InitialUpdateFrame(CObject* pFrame, CDocument& doc, BOOL bMakeVisible) = 0;
    // The document's contents were replaced without an initial update (a fresh
    // document after a failed read): each of its views is told through OnUpdate.
    virtual void UpdateFrameViews(CObject* pFrame, CDocument& doc) = 0;
    // Brings the frame to the front.
    virtual void ActivateFrame(CObject* pFrame) = 0;
    virtual void DestroyFrame(CObject* pFrame) = 0;
    // The document's title changed: renew the captions that show it.
    virtual void OnTitleChanged(CDocument& doc) = 0;
};
