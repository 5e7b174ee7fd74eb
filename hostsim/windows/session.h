// The host's client, its user and the jobs it sends: a back end that answers by function
// number, each answer posted to the job's window as the host's own would be.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/kx_job.h"
#include "hostsim/windows/profile.h"

namespace winhost {

using Row = std::map<int, std::string>;  // field number to GBK text

struct Field {
    int id;
    std::string value;
    bool secret;
};

class Session;

class Job final : public IKxJob {
public:
    Job(Session& session, int id) : m_session(session), m_id(id) {}

    int id() const { return m_id; }
    int function() const { return m_function; }
    const std::vector<Field>& fields() const { return m_fields; }
    void Answer(std::vector<Row> rows) { m_rows = std::move(rows), m_row = -1; }

    void Release() override {}
    void Reset(int mode) override;
    void SetFunction(int number) override { m_function = number; }
    void SetField(int id, const char* text, int secret) override;
    void SetFieldInt(int id, int value) override { SetField(id, std::to_string(value).c_str(), 0); }
    void SetFieldBinary(int, const void*, int, int, int) override {}
    BOOL GetFieldBinary(int, void*, int*, int, int) override { return FALSE; }
    void Prepare() override {}
    void BeginAnswer() override { m_row = -1; }
    BOOL Send(HWND window, UINT message, WPARAM tag, int reserved) override;
    BOOL SendAsync(IJobAnswerSink*, int, int) override { return FALSE; }
    int Wait(DWORD, int) override { return 0; }
    int GetErrorCode() override { return 0; }
    const char* GetErrorText() override { return ""; }
    int GetRowCount() override { return static_cast<int>(m_rows.size()); }
    void Rewind() override { m_row = -1; }
    BOOL NextRow() override;
    BOOL SetRow(int row) override;
    BOOL GetField(int id, char* buffer, int size, int reserved) override;
    int GetFunction() override { return m_function; }
    int GetErrorNumber() override { return 0; }

private:
    Session& m_session;
    int m_id;
    int m_function = 0;
    std::vector<Field> m_fields;
    std::vector<Row> m_rows;
    int m_row = -1;
};

class User final : public IKxUser {
public:
    Profile profile;

    IKxUser* AddRef() override { return this; }
    void Release() override {}
    BOOL IsUsable() override { return TRUE; }
    BYTE IsPassphraseMode() override { return 0; }
    const char* GetUserId() override { return "U1"; }
    int GetTimeOffset() override { return 0; }
    const char* GetAccount() override { return "A1"; }
    IXMLProfile* GetProfile() override { return &profile; }
    BOOL ResolveSecurity(const char*, char*, char*, char*, char*) override { return FALSE; }
    BOOL HasAuthPassphrase() override { return FALSE; }
    void GetAuthPassphrase(char* buffer, int size) override {
        if (buffer && size > 0) buffer[0] = '\0';
    }
    BOOL IsTradingPassword(const char*) override { return FALSE; }
    const char* GetCustomerName() override { return ""; }
};

// The client of the user's login, its jobs and the back end's answers.
class Session final : public IKxClient {
public:
    User user;
    Profile loginProfile;

    // Every job of this function is answered with the rows.
    void AnswerFunction(int function, std::vector<Row> rows) { m_answers[function] = rows; }
    // The job a window was told of (the wParam of its message), or null.
    Job* Find(WPARAM id) const;
    // Sees each job as it is sent.
    std::function<void(const Job&)> onSend;
    // Called by a job sent to a window: the back end's answer, posted to it.
    void Deliver(Job& job, HWND window, UINT message, WPARAM tag);
    const std::vector<std::unique_ptr<Job>>& jobs() const { return m_jobs; }

    void Release() override {}
    IKxUser* GetUser() override { return &user; }
    const char* GetClientId() override { return "C1"; }
    IKxJob* CreateJob(int, int) override;
    int GetLoginInt(int) override { return 0; }
    IXMLProfile* GetLoginProfile() override { return &loginProfile; }

private:
    std::vector<std::unique_ptr<Job>> m_jobs;
    std::map<int, std::vector<Row>> m_answers;
};

}  // namespace winhost
