// CCmdTarget: the root of the classes that handle messages through a message map.
#pragma once

#include "afx/event_sink.h"
#include "afx/message_map.h"

namespace mfc {
class AutomationDispatch;
}

class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget();

    // Runs the handler of a command (WM_COMMAND with the given code and id); FALSE when the map
    // has none. pExtra and pHandlerInfo are unused.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo);

    // The first entry along the map chain for the message, code and id (ids match a range).
    static const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code,
                                                    UINT id);

    // --- Automation ---------------------------------------------------------------------
    // An object with automation enabled has its own IDispatch (without a dispatch map here:
    // it knows no names). Its references are the object's: the last release calls
    // OnFinalRelease, which deletes the object.
    void EnableAutomation();
    LPDISPATCH GetIDispatch(BOOL bAddRef);
    DWORD InternalAddRef();
    DWORD InternalRelease();
    DWORD ExternalAddRef() { return InternalAddRef(); }
    DWORD ExternalRelease() { return InternalRelease(); }
    virtual void OnFinalRelease();

    // --- Events of embedded controls ----------------------------------------------------
    // Runs the handler of the control's event from the event sink map; FALSE when none.
    BOOL OnEvent(UINT idCtrl, DISPID dispid, DISPPARAMS* params);

    DECLARE_MESSAGE_MAP()

protected:
    static const AFX_EVENTSINKMAP* GetThisEventSinkMap();
    virtual const AFX_EVENTSINKMAP* GetEventSinkMap() const;

    long m_dwRef = 1;

private:
    mfc::AutomationDispatch* m_pDispatch = nullptr;
};
