// The road the four windows of the pledge-financing family ("KFY_CSSQ", "KFY_ZYBC", "KFY_ZQ",
// "KFY_HK") share: every request tagged with its function number and answered by function, the
// host list beside the form with its answers kept in the host's cache as the window's own, the
// trial of the form (function 1886) whose newest answer counts, and the order (function 1884):
// the customer's name and fund account from the host's user, today's date, the confirmation,
// and the back end's message of an accepted order. A window is its form and its tables over it.
#pragma once

#include <initializer_list>

#include "core/feature_dlg.h"
#include "features/common/feature_road.h"
#include "features/common/newest_answer.h"
#include "features/pledge_financing/common/answer_cache.h"
#include "ui/host_ctrls.h"

namespace kfy {

constexpr int kOrder = 3070;
constexpr int kList = 100;
constexpr int kTrialFunction = 1886;
constexpr int kOrderFunction = 1884;

// The confirmations name the lending firm.
constexpr const char* kLender = "青禾证券股份有限公司";

// Who orders, as the confirmations name them.
struct Customer {
    CString name;
    CString account;
};

}  // namespace kfy

class CKfyWindow : public CFeatureDlg {
protected:
    CKfyWindow();

    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnOrderClicked() { OnOrder(); }
    // The window's checks, confirmation and order.
    virtual void OnOrder() = 0;

    // The trial's answer: one older than the form's is released without effect, a failed one
    // is said in a box; otherwise the trial value is kept and the window shows the rest.
    LRESULT OnTrialAnswer(IKxJob& job, LPARAM tag);
    virtual void ShowTrial(IKxJob& row) = 0;
    // The order's answer: a failure is said in a box; an accepted order shows the back end's
    // message, then what the window does next.
    LRESULT OnOrderAnswer(IKxJob& job, LPARAM tag);
    // What the box of an accepted order says: the back end's message (field 149).
    virtual CString AcceptedText(IKxJob& job);
    virtual void AfterOrder() {}

    // The host list at the top left, 100 pixels square, until the first size places it.
    void CreateList();
    // Moves the list, once created, to the rectangle (client pixels).
    void PlaceList(int left, int top, int width, int height);

    // Sends the request tagged with its function number.
    void Query(const CFeatureRequest& request, const SendOptions& options = {});
    // Sends the trial of the form (function 1886).
    void QueryTrialWith(const CFeatureRequest& request);
    // Hands the list a list answer; a good one is kept under its function number. 1 when good.
    BOOL ShowList(IKxJob& job);
    // This window's answer kept under the function number.
    CCachedAnswer Cached(int function) const;

    // The shareholder account of the combo's chosen line (the settings object's table): its
    // holder code, empty without one.
    static CString ChosenHolderCode(CComboBox& combo);
    // The first line of the combo whose account has the market type; none leaves the selection.
    static void SelectHolderOfMarket(CComboBox& combo, int market);
    // The market type the host gives the code (byte 0 of its answer; 0 for an unknown code).
    int MarketOf(const char* code) const;

    kfy::Customer ReadCustomer() const;
    // Today as the confirmations show it.
    static CString Today();
    // The confirmation box (OK and Cancel); true for OK.
    bool Confirm(const char* text, const char* caption);
    // Sends the order (function 1884).
    void SendOrder(const CFeatureRequest& request);
    // The check's text in a box, the focus put on the control.
    void Refuse(const char* text, int focusId);
    void Repaint(std::initializer_list<int> ids);

    DECLARE_MESSAGE_MAP()

    CButtonEx m_btnOrder;
    CHostCtrlWnd m_list{"AddinNList"};
    int m_bListCreated = 0;
    // Field 1227 of the last trial answer, sent back whole as field 250 of the order.
    CString m_strTrialValue;

    CPledgeAnswerCache m_cache{*this};
    CFeatureRoad m_road;

private:
    CNewestAnswer m_trials;
};
