// A child window that embeds the system's web browser control in place of a placeholder of a
// dialog: it shows an address, posts data to it, shows an HTML text held in memory, reads and
// fills the page's form fields and calls its script functions.
//
// With its host-site switch on it puts itself in as the browser's client site and document-host
// UI handler (browser_site.cpp), holding the container's own site while it does, so that it
// decides the page's context menu. The two interface parts share one reference count, whose
// first reference is the owner's; the last release deletes the control. Owners create it on
// the heap and delete it with themselves.
#pragma once

#include <afxole.h>
#include <afxwin.h>
#include <exdisp.h>
#include <mshtml.h>
#include <mshtmhst.h>

class CBrowserDropTarget;

class CBrowserCtrl : public CWnd {
public:
    // The embedded control's window id.
    static constexpr UINT kBrowserId = 0xE900;

    explicit CBrowserCtrl(BOOL bHostSite);
    ~CBrowserCtrl() override;

    // --- Creation ---------------------------------------------------------------------------
    // Over the parent's item of the id when there is one: it takes the item's rectangle when
    // none is given and destroys the item. 1 when created (or already), 0 when the window
    // could not be made.
    BOOL Create(CWnd* pParent, UINT nID, const RECT* pRect = nullptr);
    BOOL HasDocument() const { return m_pDocument != nullptr; }
    // Holds the site (and its UI handler, when it has one) that calls are forwarded to while
    // this object is the browser's site; null lets go of them.
    void SetSiteHandler(IOleClientSite* pSite);

    // --- Navigation -------------------------------------------------------------------------
    // Post data of length 0 is the text's length.
    void Navigate2(LPCTSTR lpszURL, DWORD dwFlags = 0, LPCTSTR lpszTargetFrameName = nullptr,
                   LPCTSTR lpszHeaders = nullptr, LPCTSTR lpPostData = nullptr,
                   DWORD dwPostDataLen = 0);
    void Navigate2(const VARIANT* URL, DWORD dwFlags = 0, LPCTSTR lpszTargetFrameName = nullptr,
                   LPCTSTR lpszHeaders = nullptr, LPCTSTR lpPostData = nullptr,
                   DWORD dwPostDataLen = 0);
    void Navigate2(LPCTSTR lpszURL, DWORD dwFlags, const CByteArray& baPostedData,
                   LPCTSTR lpszTargetFrameName = nullptr, LPCTSTR lpszHeaders = nullptr);
    void Navigate2(VARIANT* URL, VARIANT* Flags, VARIANT* TargetFrameName, VARIANT* PostData,
                   VARIANT* Headers);
    // Shows the text as the page: a blank page whose document loads the text.
    BOOL LoadHTML(LPCTSTR lpszHTML);
    // A resource of the module that holds the current resources ("res://module/name").
    void LoadFromResource(LPCTSTR lpszResource);
    void LoadFromResource(UINT nRes);
    void Refresh();
    void Refresh2(int nLevel);
    void Stop();
    void GoBack();
    void GoForward();
    void GoHome();
    void GoSearch();
    void ExecWB(OLECMDID cmdID, OLECMDEXECOPT cmdexecopt, VARIANT* pvaIn, VARIANT* pvaOut);

    // --- Browser properties (texts come back as strings) -----------------------------------
    CString GetType() const;
    long GetLeft() const;
    void PutLeft(long nNewValue);
    long GetTop() const;
    void PutTop(long nNewValue);
    long GetHeight() const;
    void PutHeight(long nNewValue);
    BOOL GetVisible() const;
    void PutVisible(BOOL bNewValue);
    CString GetLocationName() const;
    CString GetLocationURL() const;
    CString GetFullName() const;
    READYSTATE GetReadyState() const;
    BOOL GetOffline() const;
    void PutOffline(BOOL bNewValue);
    BOOL GetSilent() const;
    void PutSilent(BOOL bNewValue);
    BOOL GetTopLevelContainer() const;
    BOOL GetBusy() const;
    // The objects come with a reference the caller releases.
    LPDISPATCH GetApplication() const;
    LPDISPATCH GetParentBrowser() const;
    LPDISPATCH GetContainer() const;
    LPDISPATCH GetHtmlDocument() const;
    int GetToolBar() const;
    void PutToolBar(int nNewValue);
    BOOL GetMenuBar() const;
    void PutMenuBar(BOOL bNewValue);
    BOOL GetFullScreen() const;
    void PutFullScreen(BOOL bNewValue);
    BOOL GetStatusBar() const;
    void PutStatusBar(BOOL bNewValue);
    OLECMDF QueryStatusWB(OLECMDID cmdID) const;
    BOOL GetRegisterAsBrowser() const;
    void PutRegisterAsBrowser(BOOL bNewValue);
    BOOL GetRegisterAsDropTarget() const;
    void PutRegisterAsDropTarget(BOOL bNewValue);
    BOOL GetTheaterMode() const;
    void PutTheaterMode(BOOL bNewValue);
    BOOL GetAddressBar() const;
    void PutAddressBar(BOOL bNewValue);
    BOOL PutProperty(LPCTSTR lpszProperty, DWORD dwValue);
    BOOL PutProperty(LPCTSTR lpszProperty, short nValue);
    BOOL PutProperty(LPCTSTR lpszProperty, LPCTSTR lpszValue);
    BOOL PutProperty(LPCTSTR lpszProperty, const VARIANT& vtValue);
    CString GetProperty(LPCTSTR lpszProperty) const;
    BOOL GetProperty(LPCTSTR lpszProperty, VARIANT* pvtValue) const;  // the caller clears it

    // --- Page access (the current document) -------------------------------------------------
    // The element of the name, or the collection of the elements that share it (then
    // *pbCollection is TRUE); the caller releases it. Null when there is none.
    LPDISPATCH GetElementByName(LPCTSTR lpszName, BOOL* pbCollection = nullptr);
    // The interface of the first element of the name; the caller releases it.
    BOOL GetElementByName(LPCTSTR lpszName, REFIID riid, void** ppv);
    // The first field of the name: a text or hidden input's value, "1" or "0" for a ticked or
    // unticked check box or radio button, a list's selected index, a text area's value. 0, with
    // the text empty, for any other element or none.
    BOOL GetFieldValue(LPCTSTR lpszName, CString& strValue);
    // The same fields: a check box or radio button is ticked exactly by "1", a list takes the
    // text as its selected index.
    BOOL SetFieldValue(LPCTSTR lpszName, LPCTSTR lpszValue);
    BOOL SetElementHtml(LPCTSTR lpszName, LPCTSTR lpszHTML);
    BOOL FocusElement(LPCTSTR lpszName);
    IHTMLStyle* GetElementStyle(LPCTSTR lpszName);  // the caller releases it

    // Calls a function of the page's script with text arguments; its result, when asked for,
    // goes to pvarResult. On failure the reason is shown in a box of this window and 0 comes
    // back.
    BOOL CallJScript(LPCTSTR lpszFunction, const CStringArray& params, VARIANT* pvarResult);
    BOOL CallJScript(LPCTSTR lpszFunction, VARIANT* pvarResult = nullptr);
    BOOL CallJScript(LPCTSTR lpszFunction, LPCTSTR lpszParam1, VARIANT* pvarResult = nullptr);
    BOOL CallJScript(LPCTSTR lpszFunction, LPCTSTR lpszParam1, LPCTSTR lpszParam2,
                     VARIANT* pvarResult = nullptr);
    BOOL CallJScript(LPCTSTR lpszFunction, LPCTSTR lpszParam1, LPCTSTR lpszParam2,
                     LPCTSTR lpszParam3, VARIANT* pvarResult = nullptr);
    // Takes the next "function name(a, b)" declaration off the front of a script text (comments
    // skipped); FALSE when there is none.
    static BOOL ParseScriptFunction(CString& strScript, CString& strName, CStringArray& args);
    // The system's text of the code, or "FormatMessage Netive Error" when it has none.
    static CString GetErrorText(HRESULT hr);

    // --- Host-site settings -----------------------------------------------------------------
    // 1 (default) no menu; 2 only the text-selection menu; 3 the browser's page menu built
    // here; 4 the page menu of GetContextMenu; anything else the browser's own menus.
    void SetContextMenuMode(int nMode) { m_nContextMenuMode = nMode; }
    int GetContextMenuMode() const { return m_nContextMenuMode; }
    // Shown in place of the browser's own title of a page's message boxes.
    void SetMessageCaption(LPCTSTR lpszCaption) { m_strMessageCaption = lpszCaption; }
    void SetDocHostFlags(DWORD dwFlags) { m_dwDocHostFlags = dwFlags; }
    // Takes ownership; registered with the window when it is created.
    void SetDropTarget(CBrowserDropTarget* pDropTarget);

    // --- The two interface parts (browser_site.cpp) ----------------------------------------
    ULONG AddRefSite();
    ULONG ReleaseSite();  // deletes the control when it reaches 0
    HRESULT QuerySite(REFIID riid, void** ppv);
    IOleClientSite* GetClientSitePart() { return &m_xClientSite; }
    IDocHostUIHandler* GetUIHandlerPart() { return &m_xUIHandler; }

    // --- What a derived window may change ---------------------------------------------------
    virtual void OnUserHook(DWORD dwValue);  // called by nothing here
    virtual void OnNavigateComplete2(LPCTSTR lpszURL);
    virtual void OnBeforeNavigate2(LPCTSTR lpszURL, DWORD nFlags, LPCTSTR lpszTargetFrameName,
                                   const CByteArray& baPostedData, LPCTSTR lpszHeaders,
                                   BOOL* pbCancel);
    virtual void OnDocumentComplete(LPCTSTR lpszURL);
    virtual HMENU GetContextMenu();
    virtual HRESULT OnShowUI(DWORD dwID, IOleInPlaceActiveObject* pActiveObject,
                             IOleCommandTarget* pCommandTarget, IOleInPlaceFrame* pFrame,
                             IOleInPlaceUIWindow* pDoc);
    virtual HRESULT OnHideUI();
    virtual HRESULT OnUpdateUI();
    virtual HRESULT OnEnableModeless(BOOL fEnable);
    virtual HRESULT OnResizeBorder(LPCRECT prcBorder, IOleInPlaceUIWindow* pUIWindow,
                                   BOOL fRameWindow);
    virtual HRESULT OnTranslateAccelerator(LPMSG lpMsg, const GUID* pguidCmdGroup, DWORD nCmdID);
    virtual HRESULT OnGetOptionKeyPath(LPOLESTR* pchKey, DWORD dwReserved);
    virtual HRESULT OnGetOverrideKeyPath(LPOLESTR* pchKey, DWORD dwReserved);
    virtual HRESULT OnTranslateUrl(DWORD dwTranslate, OLECHAR* pchURLIn, OLECHAR** ppchURLOut);
    virtual HRESULT OnFilterDataObject(IDataObject* pDataObject, IDataObject** ppDataObject);
    // The browser's box for a page: its own title gives way to the message-box caption. 1
    // when the browser's resource library is missing (not handled), else 0 with the box's
    // result stored.
    virtual HRESULT OnShowMessage(HWND hwnd, LPOLESTR lpstrText, LPOLESTR lpstrCaption,
                                  DWORD dwType, LPOLESTR lpstrHelpFile, DWORD dwHelpContext,
                                  LRESULT* plResult);
    virtual HRESULT OnGetHostInfo(DOCHOSTUIINFO* pInfo);
    virtual HRESULT OnGetExternal(LPDISPATCH* lppDispatch);
    virtual HRESULT OnGetDropTarget(LPDROPTARGET pDropTarget, LPDROPTARGET* ppDropTarget);
    virtual void OnStatusTextChange(LPCTSTR lpszText);
    virtual void OnProgressChange(long nProgress, long nProgressMax);
    virtual void OnCommandStateChange(long nCommand, BOOL bEnable);
    virtual void OnDownloadBegin();
    virtual void OnDownloadComplete();
    virtual void OnTitleChange(LPCTSTR lpszText);
    virtual void NavigateComplete2(LPDISPATCH pDisp, VARIANT* URL);
    virtual void BeforeNavigate2(LPDISPATCH pDisp, VARIANT* URL, VARIANT* Flags,
                                 VARIANT* TargetFrameName, VARIANT* PostData, VARIANT* Headers,
                                 BOOL* Cancel);
    virtual void OnPropertyChange(LPCTSTR lpszProperty);
    virtual void OnNewWindow2(LPDISPATCH* ppDisp, BOOL* Cancel);
    virtual void DocumentComplete(LPDISPATCH pDisp, VARIANT* URL);
    virtual void OnQuit();
    virtual void OnVisible(BOOL bVisible);
    virtual void OnToolBar(BOOL bToolBar);
    virtual void OnMenuBar(BOOL bMenuBar);
    virtual void OnStatusBar(BOOL bStatusBar);
    virtual void OnFullScreen(BOOL bFullScreen);
    virtual void OnTheaterMode(BOOL bTheaterMode);
    virtual void OnWindowClosing(BOOL IsChildWindow, BOOL* Cancel);

    // The context menus of modes 3 and 4, at the screen position, for the page of the command
    // target.
    HRESULT ShowDefaultContextMenu(POINT* ppt, IUnknown* pcmdtReserved);
    HRESULT ShowCustomContextMenu(POINT* ppt, IUnknown* pcmdtReserved);
    HRESULT ShowContextMenu(DWORD dwID, POINT* ppt, IUnknown* pcmdtReserved,
                            IDispatch* pdispReserved);

protected:
    // Takes the document of the browser that completed one.
    void AttachDocument(LPDISPATCH pDisp);
    // The first element of the name in the current document; the caller releases it.
    IHTMLElement* FirstElementNamed(LPCTSTR lpszName);

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnFilePrint();
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    void ReleaseContainer();

    // The interface parts: each hands its calls to the control.
    class XClientSite : public IOleClientSite {
    public:
        explicit XClientSite(CBrowserCtrl* owner) : m_owner(owner) {}
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
        ULONG STDMETHODCALLTYPE AddRef() override;
        ULONG STDMETHODCALLTYPE Release() override;
        HRESULT STDMETHODCALLTYPE SaveObject() override;
        HRESULT STDMETHODCALLTYPE GetMoniker(DWORD dwAssign, DWORD dwWhichMoniker,
                                             IMoniker** ppmk) override;
        HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer** ppContainer) override;
        HRESULT STDMETHODCALLTYPE ShowObject() override;
        HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL fShow) override;
        HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override;

    private:
        CBrowserCtrl* m_owner;
    };

    class XUIHandler : public IDocHostUIHandler {
    public:
        explicit XUIHandler(CBrowserCtrl* owner) : m_owner(owner) {}
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
        ULONG STDMETHODCALLTYPE AddRef() override;
        ULONG STDMETHODCALLTYPE Release() override;
        HRESULT STDMETHODCALLTYPE ShowContextMenu(DWORD dwID, POINT* ppt, IUnknown* pcmdtReserved,
                                                  IDispatch* pdispReserved) override;
        HRESULT STDMETHODCALLTYPE GetHostInfo(DOCHOSTUIINFO* pInfo) override;
        HRESULT STDMETHODCALLTYPE ShowUI(DWORD dwID, IOleInPlaceActiveObject* pActiveObject,
                                         IOleCommandTarget* pCommandTarget,
                                         IOleInPlaceFrame* pFrame,
                                         IOleInPlaceUIWindow* pDoc) override;
        HRESULT STDMETHODCALLTYPE HideUI() override;
        HRESULT STDMETHODCALLTYPE UpdateUI() override;
        HRESULT STDMETHODCALLTYPE EnableModeless(BOOL fEnable) override;
        HRESULT STDMETHODCALLTYPE OnDocWindowActivate(BOOL fActivate) override;
        HRESULT STDMETHODCALLTYPE OnFrameWindowActivate(BOOL fActivate) override;
        HRESULT STDMETHODCALLTYPE ResizeBorder(LPCRECT prcBorder, IOleInPlaceUIWindow* pUIWindow,
                                               BOOL fRameWindow) override;
        HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG lpMsg, const GUID* pguidCmdGroup,
                                                       DWORD nCmdID) override;
        HRESULT STDMETHODCALLTYPE GetOptionKeyPath(LPOLESTR* pchKey, DWORD dw) override;
        HRESULT STDMETHODCALLTYPE GetDropTarget(IDropTarget* pDropTarget,
                                                IDropTarget** ppDropTarget) override;
        HRESULT STDMETHODCALLTYPE GetExternal(IDispatch** ppDispatch) override;
        HRESULT STDMETHODCALLTYPE TranslateUrl(DWORD dwTranslate, OLECHAR* pchURLIn,
                                               OLECHAR** ppchURLOut) override;
        HRESULT STDMETHODCALLTYPE FilterDataObject(IDataObject* pDO,
                                                   IDataObject** ppDORet) override;

    private:
        CBrowserCtrl* m_owner;
    };

    XClientSite m_xClientSite;
    XUIHandler m_xUIHandler;
    LONG m_lSiteRefs = 1;  // the owner's reference
    IWebBrowser2* m_pBrowser = nullptr;
    CWnd m_wndBrowser;
    BOOL m_bHostSite;
    IOleClientSite* m_pContainerSite = nullptr;
    IDocHostUIHandler* m_pContainerUIHandler = nullptr;
    int m_nContextMenuMode = 1;
    CString m_strMessageCaption;
    DWORD m_dwDocHostFlags = DOCHOSTUIFLAG_THEME | DOCHOSTUIFLAG_NO3DBORDER;
    IHTMLDocument2* m_pDocument = nullptr;
    CBrowserDropTarget* m_pDropTarget = nullptr;
};

// A drop target that hands a page's drags to the page's own target.
class CBrowserDropTarget : public COleDropTarget {
public:
    ~CBrowserDropTarget() override;
    // Holds the page's target; the one held before is released.
    void SetPageTarget(LPDROPTARGET pTarget);

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                           CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                          CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;
    BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect,
                CPoint point) override;

private:
    LPDROPTARGET m_pPageTarget = nullptr;
};
