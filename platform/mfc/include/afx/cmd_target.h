// CCmdTarget: the root of the classes that handle messages through a message map.
#pragma once

#include "afx/message_map.h"

class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // Runs the handler of a command (WM_COMMAND with the given code and id); FALSE when the map
    // has none. pExtra and pHandlerInfo are unused.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo);

    // The first entry along the map chain for the message, code and id (ids match a range).
    static const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code,
                                                    UINT id);

    DECLARE_MESSAGE_MAP()
};
