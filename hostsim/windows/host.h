// The Windows host: the trading client's host object over a frame window of its own, the GUI
// utility's boxes as the system's message boxes, and the host's controls. Everything the module
// does to it goes to the trace.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "host/addin_port.h"
#include "hostsim/windows/controls.h"
#include "hostsim/windows/profile.h"
#include "hostsim/windows/session.h"

namespace winhost {

// A box the system showed, answered by the host's hook as soon as it is active.
struct Box {
    // Comparing these with UTF-8 text needs Utf8 first.
    std::string caption, text;  // GBK
    int answer;
};

// One object implements both interfaces, so a pointer to one part is not a pointer to the other,
// and GetService converts before handing out the second. The module receives raw pointers into
// this object, which has to outlive their use.
class Host final : public IAddinPort, public IKxGUIUtility {
public:
    explicit Host(HWND frame);
    ~Host();

    // Tests fill the session and the profiles directly. The getters below hand out the addresses
    // of these members, so later changes show through pointers the module already has.
    Session session;
    Profile systemProfile, userProfile, clientProfile;
    // The host only appends here and to boxes; to look at one step alone, note the size before it.
    std::vector<std::string> trace;  // UTF-8
    std::vector<Box> boxes;
    // Whether GetService hands out the GUI utility.
    bool offersServices = true;
    // A quiet host keeps its trace without printing it.
    bool quiet = false;

    void Trace(const std::string& line);
    HWND frame() const { return m_frame; }
    // Null when no control in the list has the id. The host keeps ownership, and DestroyControl
    // ends the life of the returned pointer.
    Control* FindControl(UINT id) const;

    ISharedObjects* GetSharedObjects(int) override { return nullptr; }
    int GetBrowserMode() override { return 0; }
    const char* GetHomePath() override { return "C:\\client\\"; }
    const char* GetDocPath() override { return "C:\\client\\doc\\"; }
    const char* GetDataPath() override { return "C:\\client\\data\\"; }
    // Both leave the bytes as they are and report the given length, so a buffer put through the
    // pair comes back unchanged.
    int ProtectBuffer(char*, int length) override { return length; }
    int UnprotectBuffer(char*, int length) override { return length; }
    // The three hooks answer FALSE and leave their output arguments untouched, so the host never
    // claims a message.
    BOOL PreTranslateHook(HWND, MSG*, UINT*, int, LRESULT*) override { return FALSE; }
    BOOL PreTranslateForeign(HWND, MSG*) override { return FALSE; }
    BOOL WindowHook(HWND, UINT, WPARAM, LPARAM, LRESULT*) override { return FALSE; }
    HWND GetMainHwnd() override { return m_frame; }
    // This is a client rectangle: left and top are 0, so right and bottom are the width and the
    // height.
    BOOL GetMainRect(RECT* rect) override { return GetClientRect(m_frame, rect); }
    BOOL OpenUrl(const char* address) override;
    void OnUserActivity() override {}
    void SetBusy(BOOL busy) override;
    BOOL IsBusy() override { return m_busy; }
    BOOL SelectFeature(const char* code) override;
    BOOL ShowFeature(const char* code, BOOL show, int reserved) override;
    BOOL OpenFeature(const char* code, int how) override;
    BOOL ForceFeature(const char* code, int how) override;
    BOOL ReleaseFeature(const char* code) override;
    void* GetService(const char* name) override;
    IControl* CreateControl(const char* typeName, HWND parent, RECT* rect, UINT id, DWORD style,
                            const char* text) override;
    void DestroyControl(IControl* control) override;
    IXMLProfile* GetUserProfile() override { return &userProfile; }
    IXMLProfile* GetClientProfile() override { return &clientProfile; }
    IXMLProfile* GetSystemProfile() override { return &systemProfile; }
    IFeatureParams* GetFeatureParams() override { return nullptr; }
    IKxUser* GetCurrentUser() override { return &session.user; }
    IKxClient* GetClient() override { return &session; }
    IKxJob* GetAnsweredJob(WPARAM jobId) override { return session.Find(jobId); }
    BOOL CacheAnswer(const char*, IKxJob*, int) override { return FALSE; }
    IKxJob* GetCachedAnswer(IKxClient*, const char*, BOOL) override { return nullptr; }
    UINT GetLanguage() override { return 936; }
    // 936 is the Windows code page of GBK, the encoding of the box texts above.
    UINT GetLanguageCodePage() override { return 936; }
    void FeatureFinished(const char* code) override;
    IXMLProfile* GetHostListProfile() override { return nullptr; }
    const char* GetBrokerTag() override { return ""; }
    int BrokerTagToNumber(const char*) override { return 0; }
    HWND GetOwnerHwnd() override { return m_frame; }
    IHandover* GetHandover() override { return nullptr; }
    int OnPageDialogInit(const char*, int, int, int, int, int, int) override { return 0; }

    int MessageBox(const char* text, const char* caption, UINT flags, HWND owner,
                   const char* captions) override;
    int ConfirmBox(const char* text, const char* caption, UINT flags, HWND owner, int mode,
                   const char* captions) override;
    void NotifyEditFocus() override {}

private:
    // Not owned: whoever made the frame destroys it.
    HWND m_frame;
    BOOL m_busy = FALSE;
    // Declared last, so the controls are destroyed first, while the trace that their observers
    // write to still exists.
    std::vector<std::unique_ptr<Control>> m_controls;
};

}  // namespace winhost
