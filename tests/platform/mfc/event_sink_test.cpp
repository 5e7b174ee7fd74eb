/*
 * Feeds hand-built argument records to OnEvent and checks that the sink map picks a handler by
 * control ID and event ID, then unpacks each VARIANT into the type of the handler's parameter. The
 * handlers mostly store what they receive in the Listener's public fields, which the test reads
 * after each call. Arguments are stored in reverse, so index 0 holds the handler's last parameter.
 */
#include <gtest/gtest.h>

#include <string>

#include "afxwin.h"

namespace {

// A window hearing an embedded control's events through its event sink map.
class Listener : public CWnd {
public:
    void Titled(LPCTSTR text) { title = text; }
    // Packs both numbers into one value so that a swap shows: 3 and 9 give 309, in the wrong order
    // 903.
    void Progressed(long now, long most) { progress = now * 100 + most; }
    void Closing(BOOL child, BOOL* cancel) {
        sawChild = child;
        *cancel = TRUE;
    }
    void Navigated(LPDISPATCH browser, VARIANT* url) {
        sender = browser;
        address = url && url->vt == VT_BSTR ? CString(url->bstrVal).GetString() : "";
    }

    std::string title, address;
    long progress = 0;
    BOOL sawChild = FALSE;
    // Starts as a non-null dummy, so the later comparison with nullptr proves that the handler ran
    // and stored its argument.
    LPDISPATCH sender = reinterpret_cast<LPDISPATCH>(1);

    DECLARE_EVENTSINK_MAP()
};

BEGIN_EVENTSINK_MAP(Listener, CWnd)
ON_EVENT(Listener, 7, 113, &Listener::Titled)
ON_EVENT(Listener, 7, 108, &Listener::Progressed)
ON_EVENT(Listener, 7, 263, &Listener::Closing)
ON_EVENT(Listener, 7, 252, &Listener::Navigated)
END_EVENTSINK_MAP()

VARIANT Text(const char16_t* text) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    // The string is allocated here and belongs to the caller, who must release it with
    // VariantClear.
    v.bstrVal = SysAllocString(text);
    return v;
}

TEST(EventSinkMap, UnpacksTheArgumentsByTheHandlersTypes) {
    Listener listener;
    VARIANT title = Text(u"contract");
    DISPPARAMS one{&title, nullptr, 1, 0};
    EXPECT_TRUE(listener.OnEvent(7, 113, &one));
    EXPECT_EQ(listener.title, "contract");
    VariantClear(&title);

    VARIANT progress[2];  // the last argument first
    VariantInit(&progress[0]);
    progress[0].vt = VT_I4;
    progress[0].lVal = 9;
    VariantInit(&progress[1]);
    progress[1].vt = VT_I4;
    progress[1].lVal = 3;
    DISPPARAMS two{progress, nullptr, 2, 0};
    EXPECT_TRUE(listener.OnEvent(7, 108, &two));
    EXPECT_EQ(listener.progress, 309);

    // The control's flag is a 16-bit VARIANT_BOOL whose true is -1, while the handler writes 1
    // through a BOOL pointer, so the value has to be converted on its way back.
    VARIANT_BOOL cancel = VARIANT_FALSE;
    VARIANT closing[2];
    VariantInit(&closing[0]);
    closing[0].vt = VT_BYREF | VT_BOOL;
    closing[0].pboolVal = &cancel;
    VariantInit(&closing[1]);
    closing[1].vt = VT_BOOL;
    closing[1].boolVal = VARIANT_TRUE;
    DISPPARAMS byReference{closing, nullptr, 2, 0};
    EXPECT_TRUE(listener.OnEvent(7, 263, &byReference));
    EXPECT_TRUE(listener.sawChild);
    EXPECT_EQ(cancel, VARIANT_TRUE);  // written back to the control

    VARIANT url = Text(u"about:blank");
    VARIANT navigated[2];
    VariantInit(&navigated[0]);
    navigated[0].vt = VT_BYREF | VT_VARIANT;
    navigated[0].pvarVal = &url;
    VariantInit(&navigated[1]);
    navigated[1].vt = VT_DISPATCH;
    DISPPARAMS mixed{navigated, nullptr, 2, 0};
    EXPECT_TRUE(listener.OnEvent(7, 252, &mixed));
    EXPECT_EQ(listener.sender, nullptr);
    EXPECT_EQ(listener.address, "about:blank");
    VariantClear(&url);

    EXPECT_FALSE(listener.OnEvent(8, 113, &one));  // another control
    EXPECT_FALSE(listener.OnEvent(7, 999, nullptr));
}

}  // namespace
