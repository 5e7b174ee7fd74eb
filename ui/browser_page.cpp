// The browser control's access to the current page: its named form fields, its elements and
// its script functions.
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "res/resource.h"
#include "ui/browser_ctrl.h"
#include "ui/com_ref.h"
#include "xml/res_string_table.h"

namespace {

using ui::ComRef;
using ui::Query;
using ui::TakeText;

// Upper case gives the tag and type tests one spelling to compare with, so "checkbox" and
// "CHECKBOX" count as the same. The callers hand their string over here and do not touch it again.
CString UpperText(BSTR text) {
    CString result = TakeText(text);
    result.MakeUpper();
    return result;
}

// The element of an item lookup in the document's collection.
IDispatch* Item(IHTMLDocument2* document, LPCTSTR lpszName, const VARIANT& index) {
    // Null comes back when there is no document, no collection or no match. Otherwise the caller
    // owns one reference to the result and must release it or pass it on.
    if (!document) return nullptr;
    ComRef<IHTMLElementCollection> all;
    if (FAILED(document->get_all(all.out())) || !all) return nullptr;
    VARIANT name;
    VariantInit(&name);
    name.vt = VT_BSTR;
    // The lookup wants the name as a BSTR. It is allocated here, and the VariantClear after the
    // lookup frees it.
    name.bstrVal = CString(lpszName).AllocSysString();
    IDispatch* found = nullptr;
    // The index settles what several matches give: a VT_I4 picks one of them by its zero-based
    // position, while an empty VARIANT lets the lookup answer with a collection of them.
    all->item(name, index, &found);
    VariantClear(&name);
    return found;
}

// The kinds of form field the page access reads and writes.
enum class FieldKind { kText, kTick, kList, kTextArea, kOther };

// Sorts an element by its tag and, for INPUT, by its type as well. The element must not be null.
// Types outside the four tested, such as password, button or file, end as kOther, which the field
// access refuses.
FieldKind KindOf(IHTMLElement* element) {
    BSTR tagText = nullptr;
    element->get_tagName(&tagText);
    const CString tag = UpperText(tagText);
    if (tag == "SELECT") return FieldKind::kList;
    if (tag == "TEXTAREA") return FieldKind::kTextArea;
    if (tag != "INPUT") return FieldKind::kOther;
    // kText and kTick are returned only after this query has succeeded. The field access relies on
    // that and uses its own IHTMLInputElement for these kinds without testing it.
    ComRef<IHTMLInputElement> input(Query<IHTMLInputElement>(element, IID_IHTMLInputElement));
    if (!input) return FieldKind::kOther;
    BSTR typeText = nullptr;
    input->get_type(&typeText);
    const CString type = UpperText(typeText);
    if (type == "TEXT" || type == "HIDDEN") return FieldKind::kText;
    if (type == "CHECKBOX" || type == "RADIO") return FieldKind::kTick;
    return FieldKind::kOther;
}

bool IsSeparator(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Past blanks and "/* */" comments.
size_t SkipBlanks(std::string_view text, size_t at) {
    for (;;) {
        while (at < text.size() && IsSeparator(text[at])) ++at;
        if (text.substr(at, 2) != "/*") return at;
        const size_t end = text.find("*/", at + 2);
        // A comment that is not closed runs to the end of the text, which also ends the loop.
        at = end == std::string_view::npos ? text.size() : end + 2;
    }
}

// The length is passed along because a view into the script has no terminator of its own.
CString Trimmed(std::string_view text) {
    CString result(text.data(), static_cast<int>(text.size()));
    return result.Trim(" \n\r\t");
}

}  // namespace

// Index 0 makes the lookup give a single element even if several share the name, as the radio
// buttons of a group do. The caller owns the returned reference; the methods below hold it in a
// ComRef.
IHTMLElement* CBrowserCtrl::FirstElementNamed(LPCTSTR lpszName) {
    VARIANT first;
    VariantInit(&first);
    first.vt = VT_I4;
    first.lVal = 0;
    ComRef<IDispatch> found(Item(m_pDocument, lpszName, first));
    return Query<IHTMLElement>(found.get(), IID_IHTMLElement);
}

// With no index a shared name can give a collection instead of an element, and pbCollection tells
// the caller which of the two it received.
LPDISPATCH CBrowserCtrl::GetElementByName(LPCTSTR lpszName, BOOL* pbCollection) {
    VARIANT none;
    VariantInit(&none);
    IDispatch* found = Item(m_pDocument, lpszName, none);
    if (pbCollection) {
        ComRef<IHTMLElementCollection> collection(
            Query<IHTMLElementCollection>(found, IID_IHTMLElementCollection));
        *pbCollection = collection ? TRUE : FALSE;
    }
    // The query above held a reference of its own, so the one from the lookup passes to the
    // caller, who must release it.
    return found;
}

BOOL CBrowserCtrl::GetElementByName(LPCTSTR lpszName, REFIID riid, void** ppv) {
    // The out pointer is cleared before the lookup, so a caller that gets FALSE because the
    // element is missing finds null there and not an old value.
    if (!ppv) return FALSE;
    *ppv = nullptr;
    ComRef<IHTMLElement> element(FirstElementNamed(lpszName));
    return element && SUCCEEDED(element->QueryInterface(riid, ppv));
}

// The value is given as text whatever the field: the content of a text field or text area, "1" or
// "0" for a tick, the selected position for a list. FALSE means no such element or a kind that is
// not read, and strValue is then empty.
BOOL CBrowserCtrl::GetFieldValue(LPCTSTR lpszName, CString& strValue) {
    strValue.Empty();
    ComRef<IHTMLElement> element(FirstElementNamed(lpszName));
    if (!element) return FALSE;
    BSTR text = nullptr;
    switch (KindOf(element.get())) {
        case FieldKind::kText: {
            ComRef<IHTMLInputElement> input(
                Query<IHTMLInputElement>(element.get(), IID_IHTMLInputElement));
            input->get_value(&text);
            strValue = TakeText(text);
            return TRUE;
        }
        case FieldKind::kTick: {
            ComRef<IHTMLInputElement> input(
                Query<IHTMLInputElement>(element.get(), IID_IHTMLInputElement));
            VARIANT_BOOL checked = VARIANT_FALSE;
            input->get_checked(&checked);
            strValue = checked != VARIANT_FALSE ? "1" : "0";
            return TRUE;
        }
        case FieldKind::kList: {
            ComRef<IHTMLSelectElement> list(
                Query<IHTMLSelectElement>(element.get(), IID_IHTMLSelectElement));
            if (!list) return FALSE;
            // A list with nothing selected reports -1, so the text is "-1"; with the third entry
            // selected it is "2".
            LONG index = -1;
            list->get_selectedIndex(&index);
            strValue.Format("%d", static_cast<int>(index));
            return TRUE;
        }
        case FieldKind::kTextArea: {
            ComRef<IHTMLTextAreaElement> area(
                Query<IHTMLTextAreaElement>(element.get(), IID_IHTMLTextAreaElement));
            if (!area) return FALSE;
            area->get_value(&text);
            strValue = TakeText(text);
            return TRUE;
        }
        case FieldKind::kOther:
            break;
    }
    return FALSE;
}

// Takes the same text forms that GetFieldValue gives, so a value read from a field can be written
// back to it. A null value is refused before the field is touched.
BOOL CBrowserCtrl::SetFieldValue(LPCTSTR lpszName, LPCTSTR lpszValue) {
    ComRef<IHTMLElement> element(FirstElementNamed(lpszName));
    if (!element || !lpszValue) return FALSE;
    switch (KindOf(element.get())) {
        case FieldKind::kText: {
            ComRef<IHTMLInputElement> input(
                Query<IHTMLInputElement>(element.get(), IID_IHTMLInputElement));
            BSTR value = CString(lpszValue).AllocSysString();
            const HRESULT hr = input->put_value(value);
            // The element takes the text as an input argument, so the string stays ours to free
            // whether or not the call succeeded.
            SysFreeString(value);
            return SUCCEEDED(hr);
        }
        case FieldKind::kTick: {
            ComRef<IHTMLInputElement> input(
                Query<IHTMLInputElement>(element.get(), IID_IHTMLInputElement));
            // Only the exact text "1" sets the tick; "0", "true" or an empty text clears it.
            const bool tick = strcmp(lpszValue, "1") == 0;
            return SUCCEEDED(input->put_checked(tick ? VARIANT_TRUE : VARIANT_FALSE));
        }
        case FieldKind::kList: {
            ComRef<IHTMLSelectElement> list(
                Query<IHTMLSelectElement>(element.get(), IID_IHTMLSelectElement));
            // The text is a zero-based position, so "2" selects the third entry. atoi gives 0 for
            // text that is not a number, which selects the first entry.
            return list && SUCCEEDED(list->put_selectedIndex(atoi(lpszValue)));
        }
        case FieldKind::kTextArea: {
            ComRef<IHTMLTextAreaElement> area(
                Query<IHTMLTextAreaElement>(element.get(), IID_IHTMLTextAreaElement));
            if (!area) return FALSE;
            BSTR value = CString(lpszValue).AllocSysString();
            const HRESULT hr = area->put_value(value);
            SysFreeString(value);
            return SUCCEEDED(hr);
        }
        case FieldKind::kOther:
            break;
    }
    return FALSE;
}

// Replaces what is inside the element and keeps the element itself. The HTML is parsed by the
// browser as part of the page.
BOOL CBrowserCtrl::SetElementHtml(LPCTSTR lpszName, LPCTSTR lpszHTML) {
    ComRef<IHTMLElement> element(FirstElementNamed(lpszName));
    if (!element) return FALSE;
    BSTR html = CString(lpszHTML).AllocSysString();
    const HRESULT hr = element->put_innerHTML(html);
    SysFreeString(html);
    return SUCCEEDED(hr);
}

BOOL CBrowserCtrl::FocusElement(LPCTSTR lpszName) {
    ComRef<IHTMLControlElement> control;
    // The && matters: control is used only once the query has filled it.
    return GetElementByName(lpszName, IID_IHTMLControlElement,
                            reinterpret_cast<void**>(control.out())) &&
           SUCCEEDED(control->focus());
}

// Null means that there is no such element or that it gave no style. A style that is returned
// belongs to the caller, who must release it.
IHTMLStyle* CBrowserCtrl::GetElementStyle(LPCTSTR lpszName) {
    ComRef<IHTMLElement> element(FirstElementNamed(lpszName));
    IHTMLStyle* style = nullptr;
    if (element) element->get_style(&style);
    return style;
}

// --- Script -------------------------------------------------------------------------------

BOOL CBrowserCtrl::CallJScript(LPCTSTR lpszFunction, const CStringArray& params,
                               VARIANT* pvarResult) {
    // Runs in three steps: get the page's script object, turn the function name into a dispatch
    // id, then invoke that id with the parameters as strings. A failure in any step shows a
    // message box and returns FALSE, with pvarResult left as it was.
    ComRef<IDispatch> script;
    if (m_pDocument) m_pDocument->get_Script(script.out());
    if (!script) {
        MessageBox(GetResString(nullptr, IDS_BROWSER_SCRIPT_FAILED));
        return FALSE;
    }
    BSTR name = CString(lpszFunction).AllocSysString();
    DISPID id = DISPID_UNKNOWN;
    HRESULT hr = script->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_SYSTEM_DEFAULT, &id);
    SysFreeString(name);
    if (FAILED(hr)) {
        MessageBox(GetErrorText(hr));
        return FALSE;
    }

    // A dispatch call takes its arguments last first.
    const INT_PTR count = params.GetSize();
    std::vector<VARIANT> arguments(static_cast<size_t>(count));
    for (INT_PTR i = 0; i < count; ++i) {
        // With three parameters, params[0] goes to arguments[2] and params[2] to arguments[0].
        VARIANT& argument = arguments[static_cast<size_t>(count - 1 - i)];
        VariantInit(&argument);
        argument.vt = VT_BSTR;
        argument.bstrVal = CString(params[i]).AllocSysString();
    }
    DISPPARAMS dispParams{arguments.data(), nullptr, static_cast<UINT>(count), 0};
    EXCEPINFO exception{};
    UINT badArgument = 0;
    VARIANT result;
    VariantInit(&result);
    hr = script->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &dispParams, &result,
                        &exception, &badArgument);
    // The argument strings were allocated above and remain ours after the call, so they are freed
    // on success and failure alike. The exception strings are freed the same way; the record
    // started zeroed, and SysFreeString accepts null.
    for (VARIANT& argument : arguments) VariantClear(&argument);
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
    if (FAILED(hr)) {
        VariantClear(&result);
        MessageBox(GetErrorText(hr));
        return FALSE;
    }
    if (pvarResult) {
        // The old content is released before it is overwritten, so the caller must pass a VARIANT
        // that has been initialised.
        VariantClear(pvarResult);
        *pvarResult = result;  // the caller owns it now
    } else {
        VariantClear(&result);
    }
    return TRUE;
}

BOOL CBrowserCtrl::CallJScript(LPCTSTR lpszFunction, VARIANT* pvarResult) {
    // No parameters means an empty array, which becomes a dispatch call with an argument count of
    // 0.
    return CallJScript(lpszFunction, CStringArray(), pvarResult);
}

BOOL CBrowserCtrl::CallJScript(LPCTSTR lpszFunction, LPCTSTR lpszParam1, VARIANT* pvarResult) {
    CStringArray params;
    // The parameters are added in the order the script function declares them; the array overload
    // does the reversing.
    params.Add(lpszParam1);
    return CallJScript(lpszFunction, params, pvarResult);
}

BOOL CBrowserCtrl::CallJScript(LPCTSTR lpszFunction, LPCTSTR lpszParam1, LPCTSTR lpszParam2,
                               VARIANT* pvarResult) {
    CStringArray params;
    params.Add(lpszParam1);
    params.Add(lpszParam2);
    return CallJScript(lpszFunction, params, pvarResult);
}

BOOL CBrowserCtrl::CallJScript(LPCTSTR lpszFunction, LPCTSTR lpszParam1, LPCTSTR lpszParam2,
                               LPCTSTR lpszParam3, VARIANT* pvarResult) {
    CStringArray params;
    params.Add(lpszParam1);
    params.Add(lpszParam2);
    params.Add(lpszParam3);
    return CallJScript(lpszFunction, params, pvarResult);
}

BOOL CBrowserCtrl::ParseScriptFunction(CString& strScript, CString& strName, CStringArray& args) {
    const std::string_view text(strScript.GetString(), static_cast<size_t>(strScript.GetLength()));
    for (size_t at = SkipBlanks(text, 0); at < text.size(); at = SkipBlanks(text, at)) {
        size_t end = at;
        while (end < text.size() && !IsSeparator(text[end]) && text[end] != '(' &&
               text.substr(end, 2) != "/*")
            ++end;
        // Without this step a token that starts with "(" would be empty and the loop would stay in
        // place.
        if (end == at) ++end;  // a "(" on its own
        // The whole token has to match, so "functions" or "x=function" is passed over.
        if (text.substr(at, end - at) != "function") {
            at = end;
            continue;
        }
        const size_t open = text.find('(', end);
        const size_t close = open == std::string_view::npos ? open : text.find(')', open);
        if (close == std::string_view::npos) return FALSE;
        strName = Trimmed(text.substr(end, open - end));
        args.RemoveAll();
        const std::string_view list = text.substr(open + 1, close - open - 1);
        // An empty list such as "( )" must give no arguments; without this test the loop would add
        // one empty name.
        if (!Trimmed(list).IsEmpty()) {
            for (size_t from = 0;;) {
                const size_t comma = list.find(',', from);
                // For the last name comma is npos, and substr cuts the oversized length down to
                // the end of the list.
                args.Add(Trimmed(list.substr(from, comma - from)));
                if (comma == std::string_view::npos) break;
                from = comma + 1;
            }
        }
        // This comes last because text and list are views into strScript's buffer, which the
        // assignment may replace.
        strScript = strScript.Mid(static_cast<int>(close + 1));
        return TRUE;
    }
    return FALSE;
}

CString CBrowserCtrl::GetErrorText(HRESULT hr) {
    LPSTR buffer = nullptr;
    const DWORD length = ::FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(hr), MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
        reinterpret_cast<LPSTR>(&buffer), 0, nullptr);
    // The system has no text for some codes, and the caller still needs something to show in its
    // box.
    if (length == 0 || !buffer) return "FormatMessage Netive Error";
    // The text is copied first because the buffer was allocated by FormatMessage and has to go
    // back through LocalFree.
    CString text(buffer);
    ::LocalFree(buffer);
    return text;
}
