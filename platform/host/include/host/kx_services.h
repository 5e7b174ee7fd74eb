// The host's named services ("KxSkinUtility", "KxGUIUtility", "KxComm", "KxGina",
// "KxNoteUtility").
#pragma once

#include "host/host_types.h"
#include "host/kx_job.h"

struct IKxGUIUtility {
    // Modal box with MB_ flags; captions is null or button captions each followed by a comma.
    // Returns the button id.
    virtual int MessageBox(const char* text, const char* caption, UINT flags, HWND owner,
                           const char* captions) = 0;
    // 1 when the user chose the first button (OK).
    virtual int ConfirmBox(const char* text, const char* caption, UINT flags, HWND owner, int mode,
                           const char* captions) = 0;
    // An edit of the module's took the focus; what the host makes of it is its own.
    virtual void NotifyEditFocus() = 0;

protected:
    ~IKxGUIUtility() = default;
};

struct IKxSkinUtility {
    // Nonzero when the skin painted; *brush is the answer to the colour request.
    virtual BOOL CtlColor(HWND control, HDC dc, UINT controlType, HBRUSH* brush) = 0;
    virtual BOOL EraseBackground(HWND window, HDC dc) = 0;

protected:
    ~IKxSkinUtility() = default;
};

// A connection of the comm service to one of the broker's hosts, in the host's slot order.
// Connect and Disconnect hand out a job whose Wait and error tell the outcome; CreateJob gives
// a job that runs on this connection rather than on the user's login.
struct IKxCommConnection {
    virtual void Release() = 0;
    virtual void SetSiteName(const char* name) = 0;
    virtual void SetBrokerNumber(int number, const char* reserved) = 0;
    virtual void SetBalanceMode(int mode) = 0;
    virtual void AddHost(const char* name, const char* address, WORD port, int reserved1,
                         int reserved2, int reserved3, int reserved4, int reserved5) = 0;
    // Index into the hosts added; the host decides what an index out of range means.
    virtual void SetStartHost(int index) = 0;
    // The type of the host added last.
    virtual void SetHostType(int type) = 0;
    virtual void SetTimeout(DWORD milliseconds) = 0;
    // The login text is a credential: the host never shows it.
    virtual void SetLogin(int reserved1, const char* loginText, const char* reserved2,
                          const char* reserved3) = 0;
    virtual void Connect(HWND window, int reserved, UINT message, WPARAM tag, IKxJob** job) = 0;
    virtual void Disconnect(HWND window, int reserved, UINT message, WPARAM tag, IKxJob** job) = 0;
    virtual IKxJob* CreateJob(int reserved1, int reserved2) = 0;

protected:
    ~IKxCommConnection() = default;
};

struct IKxComm {
    // A new connection owned by the caller; the module passes 3, 2 and 0.
    virtual IKxCommConnection* CreateConnection(int kind, int mode, int reserved) = 0;

protected:
    ~IKxComm() = default;
};

// The core looks these services up and keeps them; their operations join with their callers.
struct IKxGina;
struct IKxNoteUtility;
