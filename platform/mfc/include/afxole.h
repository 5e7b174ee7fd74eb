// The framework's OLE classes the module uses: a window's drop target and the data it is
// offered.
#pragma once

#include "afxwin.h"

// The effects of a drop (DROPEFFECT_COPY, ...), as the framework names their type.
typedef DWORD DROPEFFECT;

// What is being dragged, as the drop target's handlers see it. It does not own the data.
class COleDataObject {
public:
    void Attach(LPDATAOBJECT lpDataObject) { m_lpDataObject = lpDataObject; }
    LPDATAOBJECT GetIDataObject(BOOL bAddRef) {
        if (bAddRef && m_lpDataObject) m_lpDataObject->AddRef();
        return m_lpDataObject;
    }

    LPDATAOBJECT m_lpDataObject = nullptr;
};

// A drop target that a window registers with OLE; the handlers decide what a drag over the
// window does. Its IDropTarget counts the object's references (CCmdTarget).
class COleDropTarget : public CCmdTarget {
public:
    COleDropTarget();
    ~COleDropTarget() override;

    BOOL Register(CWnd* pWnd);
    void Revoke();
    LPDROPTARGET GetDropTarget();  // no reference added

    // The effects allowed come from the drag's source; the handlers' answers are kept within
    // them.
    virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                                   CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                                  CPoint point);
    virtual void OnDragLeave(CWnd* pWnd);
    virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect,
                        CPoint point);

protected:
    HWND m_hWnd = nullptr;  // the registered window
    // The effects the drag's source allows, while a handler runs.
    DWORD m_dwAllowedEffects = 0;

private:
    class XDropTarget;
    friend class XDropTarget;
    XDropTarget* m_xDropTarget;
    COleDataObject m_dataObject;
};
