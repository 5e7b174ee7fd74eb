/*
 * Presents a web page held in plain data as COM objects: the document, its elements, their
 * collections and its script. The document owns the page; the other objects hold a counted
 * reference to it and reach fields by index, so a value written through one is seen through the
 * others. Script calls and commands are also noted in records that belong to someone else, until
 * Detach cuts that link. Text crosses the COM boundary by conversion between GBK and UTF-16.
 */
#include "html_document.h"

#include <cstring>
#include <mshtmhst.h>

#include "../icu_text.h"

namespace win32web {

// The length is passed explicitly, so zeros inside the text survive. The caller owns the returned
// string.
BSTR ToBstr(const std::string& text) {
    const std::u16string wide = win32text::Decode(win32text::CodePage::Gbk, text).text;
    return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

// COM treats a null BSTR as an empty string, hence the early return.
std::string FromBstr(const OLECHAR* text) {
    if (!text) return {};
    return win32text::Encode(win32text::CodePage::Gbk, text, "?", false).bytes;
}

namespace {

// One field of a document. It keeps the document alive, whose field it reads and writes.
class HtmlElement final : public ComObject<IHTMLElement, IHTMLInputElement, IHTMLSelectElement,
                                           IHTMLTextAreaElement, IHTMLControlElement, IHTMLStyle> {
public:
    // Paired with the Release in the destructor. The element's own count starts at one, and that
    // reference belongs to whoever asked for it.
    HtmlElement(HtmlDocument* document, size_t index) : m_document(document), m_index(index) {
        m_document->AddRef();
    }

    // IHTMLElement
    HRESULT STDMETHODCALLTYPE get_tagName(BSTR* tag) override { return text(tag, field().tag); }
    // The style is the element itself seen through another interface, so releasing the style
    // lowers the element's count.
    HRESULT STDMETHODCALLTYPE get_style(IHTMLStyle** style) override {
        if (!style) return E_POINTER;
        *style = this;  // the style is kept with the field
        AddRef();
        return S_OK;
    }
    // The markup is stored as text and read back the same way; no elements are made from it.
    HRESULT STDMETHODCALLTYPE put_innerHTML(BSTR html) override {
        field().innerHtml = FromBstr(html);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_innerHTML(BSTR* html) override {
        return text(html, field().innerHtml);
    }
    // IHTMLInputElement and IHTMLTextAreaElement
    HRESULT STDMETHODCALLTYPE get_type(BSTR* type) override { return text(type, field().type); }
    HRESULT STDMETHODCALLTYPE put_value(BSTR value) override {
        field().value = FromBstr(value);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_value(BSTR* value) override { return text(value, field().value); }
    HRESULT STDMETHODCALLTYPE put_checked(VARIANT_BOOL checked) override {
        // Any value other than VARIANT_FALSE counts as checked and reads back as VARIANT_TRUE.
        field().checked = checked != VARIANT_FALSE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_checked(VARIANT_BOOL* checked) override {
        if (!checked) return E_POINTER;
        *checked = field().checked ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    // IHTMLSelectElement
    HRESULT STDMETHODCALLTYPE put_selectedIndex(LONG index) override {
        // Stored as given, so -1 for no selection reads back as -1.
        field().selectedIndex = index;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_selectedIndex(LONG* index) override {
        if (!index) return E_POINTER;
        *index = field().selectedIndex;
        return S_OK;
    }
    // IHTMLControlElement
    HRESULT STDMETHODCALLTYPE focus() override {
        // Only counts the call; no window receives the focus.
        ++field().focusCalls;
        return S_OK;
    }
    // IHTMLStyle
    HRESULT STDMETHODCALLTYPE put_display(BSTR display) override {
        field().display = FromBstr(display);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_display(BSTR* display) override {
        return text(display, field().display);
    }

private:
    ~HtmlElement() override { m_document->Release(); }

    // Looked up on each call instead of keeping a reference. The index is not checked here, so it
    // must be a valid position in the document's fields.
    win32sim::WebField& field() { return m_document->fields()[m_index]; }
    // Shared by the string getters: a null out pointer is refused, otherwise the caller receives a
    // new string to free.
    static HRESULT text(BSTR* out, const std::string& value) {
        if (!out) return E_POINTER;
        *out = ToBstr(value);
        return S_OK;
    }

    // The element answers only for the interfaces of its tag, as the browser's elements do.
    void* Find(REFIID iid) override {
        // Tags are compared exactly, so they must be stored in capitals for the tag-specific
        // interfaces to be found.
        const std::string& tag = field().tag;
        // Each interface base has its own address, so the casts matter. IUnknown goes through the
        // same base each time because COM compares that pointer to tell whether two interfaces
        // belong to one object.
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IHTMLElement)
            return static_cast<IHTMLElement*>(this);
        if (iid == IID_IHTMLInputElement && tag == "INPUT")
            return static_cast<IHTMLInputElement*>(this);
        if (iid == IID_IHTMLSelectElement && tag == "SELECT")
            return static_cast<IHTMLSelectElement*>(this);
        if (iid == IID_IHTMLTextAreaElement && tag == "TEXTAREA")
            return static_cast<IHTMLTextAreaElement*>(this);
        if (iid == IID_IHTMLControlElement) return static_cast<IHTMLControlElement*>(this);
        if (iid == IID_IHTMLStyle) return static_cast<IHTMLStyle*>(this);
        return nullptr;
    }

    HtmlDocument* m_document;
    size_t m_index;
};

// The document's fields, or those of one name.
class ElementCollection final : public ComObject<IHTMLElementCollection> {
public:
    // Keeps positions, not copies, so reading an element later shows the field's current values.
    ElementCollection(HtmlDocument* document, std::vector<size_t> indices)
        : m_document(document), m_indices(std::move(indices)) {
        m_document->AddRef();
    }

    HRESULT STDMETHODCALLTYPE get_length(LONG* length) override {
        if (!length) return E_POINTER;
        *length = static_cast<LONG>(m_indices.size());
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE item(VARIANT name, VARIANT index, IDispatch** found) override {
        if (!found) return E_POINTER;
        *found = nullptr;
        // A number picks by position in this collection, not in the document. Out of range is not
        // an error: it gives S_OK with a null result.
        if (name.vt == VT_I4 || name.vt == VT_I2) {
            const LONG at = name.vt == VT_I4 ? name.lVal : name.iVal;
            return at >= 0 && static_cast<size_t>(at) < m_indices.size()
                       ? element(m_indices[static_cast<size_t>(at)], found)
                       : S_OK;
        }
        if (name.vt != VT_BSTR) return E_INVALIDARG;
        const std::string wanted = FromBstr(name.bstrVal);
        std::vector<size_t> named;
        // The search covers only this collection's fields, and names must match exactly, including
        // case.
        for (size_t i : m_indices)
            if (m_document->fields()[i].name == wanted) named.push_back(i);
        // An index counts among the fields of that name. With fields named a, b, a, asking for "a"
        // with index 1 gives the third field.
        if (index.vt == VT_I4) {
            return index.lVal >= 0 && static_cast<size_t>(index.lVal) < named.size()
                       ? element(named[static_cast<size_t>(index.lVal)], found)
                       : S_OK;
        }
        // Without a VT_I4 index, one match gives the element itself, several give a smaller
        // collection, and none gives null with S_OK.
        if (named.size() == 1) return element(named[0], found);
        if (named.size() > 1) *found = new ElementCollection(m_document, std::move(named));
        return S_OK;
    }

private:
    ~ElementCollection() override { m_document->Release(); }

    // Makes a new object on each request, so two requests for one field give different pointers to
    // the same data. The first reference passes to the caller.
    HRESULT element(size_t index, IDispatch** found) {
        *found = static_cast<IHTMLElement*>(new HtmlElement(m_document, index));
        return S_OK;
    }

    void* Find(REFIID iid) override {
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IHTMLElementCollection)
            return static_cast<IHTMLElementCollection*>(this);
        return nullptr;
    }

    HtmlDocument* m_document;
    std::vector<size_t> m_indices;
};

// The page's script: each function the test gave has a dispatch id by its position.
class ScriptObject final : public ComObject<IDispatch> {
public:
    explicit ScriptObject(HtmlDocument* document) : m_document(document) { m_document->AddRef(); }

    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                            DISPID* ids) override {
        // Only the first name is resolved; names of arguments, which would follow it, are ignored.
        if (!names || !ids || count == 0) return E_INVALIDARG;
        const std::string wanted = FromBstr(names[0]);
        // Ids count from 1 in the order of the page's functions. Invoke counts the same way, so
        // both loops must keep the same start and order.
        DISPID id = 1;
        for (const auto& [name, function] : m_document->page().functions) {
            if (name == wanted) {
                ids[0] = id;
                return S_OK;
            }
            ++id;
        }
        ids[0] = DISPID_UNKNOWN;
        return DISP_E_UNKNOWNNAME;
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO*, UINT*) override {
        DISPID id = 1;
        for (const auto& [name, function] : m_document->page().functions) {
            // The id advances on skipped functions too, so it stays in step with the position.
            if (id++ != member) continue;
            win32sim::ScriptCall call{name, {}};
            // COM stores arguments last first, so the array is walked from its end. For f("a",
            // "b"), rgvarg[0] is "b"; reading index 1, then 0, restores the order of the call.
            // Testing before the decrement lets the unsigned counter stop at zero.
            for (UINT i = params ? params->cArgs : 0; i-- > 0;) {
                const VARIANT& argument = params->rgvarg[i];
                // An argument that is not a string becomes an empty one, which keeps the later
                // arguments in their places.
                call.arguments.push_back(argument.vt == VT_BSTR ? FromBstr(argument.bstrVal)
                                                                : std::string());
            }
            // Recorded before the function runs, so a call that fails is recorded as well.
            m_document->RecordScriptCall(call);
            const win32sim::ScriptAnswer answer = function(call.arguments);
            // On failure the caller's result is left untouched.
            if (FAILED(answer.result)) return answer.result;
            if (result) {
                // Frees whatever the variant held, so the caller must have initialised it.
                VariantClear(result);
                result->vt = VT_BSTR;
                result->bstrVal = ToBstr(answer.text);
            }
            return S_OK;
        }
        return DISP_E_MEMBERNOTFOUND;
    }

private:
    ~ScriptObject() override { m_document->Release(); }

    void* Find(REFIID iid) override {
        return iid == IID_IUnknown || iid == IID_IDispatch ? static_cast<IDispatch*>(this)
                                                           : nullptr;
    }

    HtmlDocument* m_document;
};

HMENU EncodingMenu() {
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, 0x3A00, "GB2312");
    AppendMenuA(menu, MF_STRING, 0x3A01, "UTF-8");
    return menu;
}

}  // namespace

// The records are borrowed, not owned: they must live until Detach is called or the document is
// gone.
HtmlDocument::HtmlDocument(std::string url, win32sim::WebPage page, HWND pageWindow,
                           BrowserRecords& records)
    : m_url(std::move(url)),
      m_page(std::move(page)),
      m_pageWindow(pageWindow),
      m_records(&records) {}

// Elements, collections and scripts can keep the document alive after its window and records have
// gone. From here on, calls are no longer recorded and GetWindow fails, but the fields still work.
void HtmlDocument::Detach() {
    m_records = nullptr;
    m_pageWindow = nullptr;
}

void HtmlDocument::RecordScriptCall(win32sim::ScriptCall call) {
    if (m_records) m_records->scriptCalls.push_back(std::move(call));
}

HRESULT HtmlDocument::get_Script(IDispatch** script) {
    if (!script) return E_POINTER;
    *script = m_page.hasScript ? new ScriptObject(this) : nullptr;
    return m_page.hasScript ? S_OK : E_FAIL;
}

HRESULT HtmlDocument::get_all(IHTMLElementCollection** all) {
    if (!all) return E_POINTER;
    // The full collection is the list 0, 1, 2 and so on, one position for each field.
    std::vector<size_t> indices(m_page.fields.size());
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = i;
    *all = new ElementCollection(this, std::move(indices));
    return S_OK;
}

HRESULT HtmlDocument::get_URL(BSTR* url) {
    if (!url) return E_POINTER;
    *url = ToBstr(m_url);
    return S_OK;
}

HRESULT HtmlDocument::GetClassID(CLSID* clsid) {
    if (!clsid) return E_POINTER;
    *clsid = CLSID_WebBrowser;
    return S_OK;
}

HRESULT HtmlDocument::InitNew() {
    // Only the loaded markup is forgotten; the page's fields, functions and address stay.
    m_loaded = false;
    m_html.clear();
    return S_OK;
}

HRESULT HtmlDocument::Load(LPSTREAM stream) {
    if (!stream) return E_POINTER;
    // Gathered in a local string, so a failed read leaves the earlier markup and loaded flag as
    // they were.
    std::string html;
    char chunk[4096];
    ULONG read = 0;
    // A short read marks the end. A stream of 5000 bytes is read as 4096 and 904; one of exactly
    // 4096 needs a second read that returns nothing.
    do {
        if (FAILED(stream->Read(chunk, sizeof chunk, &read))) return E_FAIL;
        html.append(chunk, read);
    } while (read == sizeof chunk);
    // The page ends where its text does; the stream may carry the terminator.
    html.resize(std::strlen(html.c_str()));
    // Stored only after the whole stream has been read and cut at its first zero.
    m_html = std::move(html);
    m_loaded = true;
    return S_OK;
}

HRESULT HtmlDocument::QueryStatus(const GUID*, ULONG count, OLECMD commands[], OLECMDTEXT*) {
    // Reports each command as available, whatever its group or number. A null array is skipped and
    // still gives S_OK.
    for (ULONG i = 0; commands && i < count; ++i)
        commands[i].cmdf = OLECMDF_SUPPORTED | OLECMDF_ENABLED;
    return S_OK;
}

HRESULT HtmlDocument::Exec(const GUID* group, DWORD command, DWORD option, VARIANT* in,
                           VARIANT* out) {
    // Recorded before the command is examined, so commands without an effect here are noted too.
    // The flag tells a missing group from one that is GUID_NULL.
    if (m_records)
        m_records->commands.push_back(
            {group != nullptr, group ? *group : GUID_NULL, command, option});
    if (group && *group == CGID_ShellDocView) {
        if (command == 27 && out) {  // the encoding submenu
            // The menu handle travels as a pointer-sized integer, so byref carries the handle
            // itself and not the address of one.
            out->vt = VT_INT_PTR;
            out->byref = EncodingMenu();
        } else if (command == 53 && in && in->vt == VT_INT_PTR) {  // the menu extensions
            // Here the caller's own menu comes in and the entry is added to it in place.
            AppendMenuA(static_cast<HMENU>(in->byref), MF_STRING, 0x3A50, "Extension");
        }
    }
    return S_OK;
}

HRESULT HtmlDocument::GetWindow(HWND* window) {
    if (!window) return E_POINTER;
    *window = m_pageWindow;
    return m_pageWindow ? S_OK : E_FAIL;
}

void* HtmlDocument::Find(REFIID iid) {
    // IUnknown and IDispatch are reachable through more than one base, so both are answered
    // through IHTMLDocument2, which keeps the object's identity the same on each query.
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IHTMLDocument2)
        return static_cast<IHTMLDocument2*>(this);
    if (iid == IID_IPersistStreamInit) return static_cast<IPersistStreamInit*>(this);
    if (iid == IID_IOleCommandTarget) return static_cast<IOleCommandTarget*>(this);
    if (iid == IID_IOleWindow) return static_cast<IOleWindow*>(this);
    return nullptr;
}

}  // namespace win32web
