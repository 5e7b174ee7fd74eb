// The host's client, user and job objects: every request to the back end is a job of the
// client, filled with a function number and numbered fields and answered with rows of them.
#pragma once

#include "host/host_types.h"

struct IKxJob;
struct IXMLProfile;

// Implemented by the module: receives the answer of a job sent with IKxJob::SendAsync.
struct IJobAnswerSink {
    virtual void OnJobAnswer(LPARAM reserved, int userData, IKxJob* answer) = 0;

protected:
    ~IJobAnswerSink() = default;
};

struct IKxJob {
    virtual void Release() = 0;
    // Reset(0) clears the request; 1 and 2 after the fields are the host's own marks.
    virtual void Reset(int mode) = 0;
    virtual void SetFunction(int number) = 0;
    // secret is 1 for passphrase fields only; the host never shows their values.
    virtual void SetField(int id, const char* text, int secret) = 0;
    virtual void SetFieldInt(int id, int value) = 0;
    // A field of raw bytes (compressed data); the module passes 0 and 1 after the length.
    virtual void SetFieldBinary(int id, const void* data, int length, int reserved1,
                                int reserved2) = 0;
    // Copies the current row's field as bytes into buffer; *length is the buffer's size on the
    // way in and the field's length on the way out. Nonzero when the field is there.
    virtual BOOL GetFieldBinary(int id, void* buffer, int* length, int reserved1,
                                int reserved2) = 0;
    // Readies a job the host handed out (a connection's) for a synchronous Wait.
    virtual void Prepare() = 0;
    virtual void BeginAnswer() = 0;
    // With a window, the host posts message to it when the answer is in (wParam identifies
    // the job, lParam is tag); with no window the job is sent for a synchronous Wait.
    virtual BOOL Send(HWND window, UINT message, WPARAM tag, int reserved) = 0;
    virtual BOOL SendAsync(IJobAnswerSink* sink, int userData, int reserved) = 0;
    // Wait(ms, 1) waits for the answer and returns nonzero on a time-out; Wait(0, 0) polls and
    // returns nonzero while the answer is pending.
    virtual int Wait(DWORD milliseconds, int block) = 0;
    virtual int GetErrorCode() = 0;
    virtual const char* GetErrorText() = 0;
    virtual int GetRowCount() = 0;
    virtual void Rewind() = 0;
    virtual BOOL NextRow() = 0;
    virtual BOOL SetRow(int row) = 0;
    virtual BOOL GetField(int id, char* buffer, int size, int reserved) = 0;
    // The function number is in the low 16 bits.
    virtual int GetFunction() = 0;
    // The back end's own number for the failure that GetErrorCode classes.
    virtual int GetErrorNumber() = 0;

protected:
    ~IKxJob() = default;
};

struct IKxUser {
    virtual IKxUser* AddRef() = 0;
    virtual void Release() = 0;
    virtual BOOL IsUsable() = 0;
    virtual BYTE IsPassphraseMode() = 0;
    virtual const char* GetUserId() = 0;
    virtual int GetTimeOffset() = 0;
    virtual const char* GetAccount() = 0;
    virtual IXMLProfile* GetProfile() = 0;
    // What the host knows of a security code; nonzero when resolved. Writes one byte of
    // market, a 16-bit type, one byte of currency and one byte of field 958 at the four
    // addresses (packed record members, so not aligned).
    virtual BOOL ResolveSecurity(const char* code, char* market, char* type, char* currency,
                                 char* field958) = 0;
    // Nonzero when the user object holds the account's authentication passphrase;
    // GetAuthPassphrase copies it into buffer (size bytes, terminated).
    virtual BOOL HasAuthPassphrase() = 0;
    virtual void GetAuthPassphrase(char* buffer, int size) = 0;
    // Nonzero when text equals the account's trading password.
    virtual BOOL IsTradingPassword(const char* text) = 0;
    // The customer's name, as the host holds it for the account.
    virtual const char* GetCustomerName() = 0;

protected:
    ~IKxUser() = default;
};

struct IKxClient {
    virtual void Release() = 0;
    // Not referenced: IKxUser::AddRef gives a referenced one.
    virtual IKxUser* GetUser() = 0;
    virtual const char* GetClientId() = 0;
    // A new job owned by the caller.
    virtual IKxJob* CreateJob(int reserved1, int reserved2) = 0;
    virtual int GetLoginInt(int fieldId) = 0;
    virtual IXMLProfile* GetLoginProfile() = 0;

protected:
    ~IKxClient() = default;
};
