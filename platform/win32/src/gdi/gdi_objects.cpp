/*
 * Keeps the GDI objects in one table and hands out the handles that stand for them. Creation goes
 * through AddGdiObject, and lookups by type go through FindGdiObject, which also fills the
 * last-found cache that GdiObjectAs tries first. That cache trusts its pointers while
 * g_gdiErasures stands still, so code that erases an entry must raise the count. Stock objects and
 * system colour brushes are made on first request and stay in the table, while device contexts
 * leave it only through RemoveDeviceContext.
 */
#include "gdi_objects.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "text_metrics.h"
#include "win32sim/gdi.h"
#include "win32sim/win32sim.h"

namespace win32impl {
namespace {

constexpr char kDefaultFace[] = "\xCB\xCE\xCC\xE5";  // "宋体" in GBK
// DC_PEN is the highest index makeStock knows, so each index has a slot.
constexpr int kStockObjectCount = DC_PEN + 1;
// Also the limit below which BrushColor reads a brush value as a colour index + 1.
constexpr int kSystemColorCount = COLOR_HOTLIGHT + 1;

struct Entry {
    GdiObject object;
    bool permanent;  // stock objects and system colour brushes cannot be deleted
};

// A map keeps its elements in place as others are added, so pointers to objects hold until their
// own entry is erased.
struct Objects {
    std::map<HGDIOBJ, Entry> entries;
    // Starts far above the system colour values, so BrushColor can tell a handle from a colour. It
    // only counts up, so a deleted object's handle is not given to the next one.
    uintptr_t nextHandle = 0x200000;
    HGDIOBJ stock[kStockObjectCount] = {};
    HBRUSH systemBrushes[kSystemColorCount] = {};
};

// Objects belong to the code that made them (often a module's statics) and outlive Reset.
Objects& objects() {
    static Objects* o = new Objects;
    return *o;
}

LOGFONTA defaultLogFont() {
    LOGFONTA font{};
    // A negative height asks for the height of the characters rather than of the cell, by the
    // LOGFONT convention.
    font.lfHeight = -kDefaultFontHeight;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = GB2312_CHARSET;
    // sizeof includes the terminator, so the name is copied complete.
    std::memcpy(font.lfFaceName, kDefaultFace, sizeof kDefaultFace);
    return font;
}

// Called once per index that it knows, as GetStockObject keeps the result. Indexes that look
// alike, such as BLACK_BRUSH and DC_BRUSH, still get separate objects with separate handles. An
// index without a case gives null.
HGDIOBJ makeStock(int index) {
    const auto brush = [](UINT style, COLORREF color) { return Brush{LOGBRUSH{style, color, 0}}; };
    const auto pen = [](UINT style, COLORREF color) { return Pen{LOGPEN{style, {1, 0}, color}}; };
    switch (index) {
        case WHITE_BRUSH:
            return AddGdiObject(brush(BS_SOLID, RGB(255, 255, 255)), true);
        case LTGRAY_BRUSH:
            return AddGdiObject(brush(BS_SOLID, RGB(192, 192, 192)), true);
        case GRAY_BRUSH:
            return AddGdiObject(brush(BS_SOLID, RGB(128, 128, 128)), true);
        case DKGRAY_BRUSH:
            return AddGdiObject(brush(BS_SOLID, RGB(64, 64, 64)), true);
        case BLACK_BRUSH:
        case DC_BRUSH:
            return AddGdiObject(brush(BS_SOLID, RGB(0, 0, 0)), true);
        case NULL_BRUSH:
            return AddGdiObject(brush(BS_NULL, 0), true);
        case WHITE_PEN:
            return AddGdiObject(pen(PS_SOLID, RGB(255, 255, 255)), true);
        case BLACK_PEN:
        case DC_PEN:
            return AddGdiObject(pen(PS_SOLID, RGB(0, 0, 0)), true);
        case NULL_PEN:
            return AddGdiObject(pen(PS_NULL, 0), true);
        case OEM_FIXED_FONT:
        case ANSI_FIXED_FONT:
        case ANSI_VAR_FONT:
        case SYSTEM_FONT:
        case DEVICE_DEFAULT_FONT:
        case SYSTEM_FIXED_FONT:
        case DEFAULT_GUI_FONT:
            return AddGdiObject(Font{defaultLogFont()}, true);
        default:
            return nullptr;
    }
}

}  // namespace

// Leaves g_gdiErasures alone: adding moves no existing object, so pointers kept by the cache stay
// good. The table owns the object from here on.
HGDIOBJ AddGdiObject(GdiObject object, bool permanent) {
    Objects& o = objects();
    const HGDIOBJ handle = reinterpret_cast<HGDIOBJ>(o.nextHandle);
    o.nextHandle += 4;
    o.entries.emplace(handle, Entry{std::move(object), permanent});
    return handle;
}

// Apart from the table, so that it is read without reaching the table.
unsigned g_gdiErasures = 0;

// Null for an unknown handle and for one that holds another type, which is how callers test what a
// handle is.
template <class T>
T* FindGdiObject(HGDIOBJ handle) {
    Objects& o = objects();
    auto it = o.entries.find(handle);
    T* object = it == o.entries.end() ? nullptr : std::get_if<T>(&it->second.object);
    // Only a hit is kept. A miss could become wrong when an object is added, and adding does not
    // change the count.
    if (object) g_lastGdiObjectFound<T>.Keep(handle, object, g_gdiErasures);
    return object;
}
// The template's body is in this file alone, so other files link to these instantiations. A new
// object type needs its own line here before GdiObjectAs can find it.
template Font* FindGdiObject<Font>(HGDIOBJ);
template Brush* FindGdiObject<Brush>(HGDIOBJ);
template Pen* FindGdiObject<Pen>(HGDIOBJ);
template Bitmap* FindGdiObject<Bitmap>(HGDIOBJ);
template Region* FindGdiObject<Region>(HGDIOBJ);
template DeviceContext* FindGdiObject<DeviceContext>(HGDIOBJ);

// Walks the whole table to release bitmaps marked with this context; left marked, they could be
// neither deleted nor selected elsewhere.
void RemoveDeviceContext(HDC dc) {
    auto& entries = objects().entries;
    for (auto& [handle, entry] : entries)
        if (Bitmap* b = std::get_if<Bitmap>(&entry.object); b && b->selectedInto == dc)
            b->selectedInto = nullptr;
    entries.erase(dc);
    // Without this, LookupDc could return the kept pointer to the context just destroyed.
    ++g_gdiErasures;
}

// One black pixel, made on the first call and shared. Being permanent, it survives DeleteObject.
HBITMAP DefaultBitmap() {
    static const HBITMAP bitmap = static_cast<HBITMAP>(
        AddGdiObject(Bitmap{1, 1, true, std::vector<COLORREF>(1, RGB(0, 0, 0)), nullptr}, true));
    return bitmap;
}

// The reference points into the table and holds only until that font is deleted.
const LOGFONTA& FontOf(HFONT font) {
    if (Font* f = GdiObjectAs<Font>(font)) return f->logFont;
    return GdiObjectAs<Font>(GetStockObject(SYSTEM_FONT))->logFont;
}

// The slow path of FontCellHeight. The fallback height is not kept, since an unknown handle may
// later be given to a real font with another height.
int FindFontCellHeight(HFONT font) {
    const Font* f = GdiObjectAs<Font>(font);
    if (!f) return CellHeight(FontOf(font));
    const int height = CellHeight(f->logFont);
    g_lastFontHeight.Keep(font, height, g_gdiErasures);
    return height;
}

COLORREF BrushColor(HBRUSH brush) {
    const auto value = reinterpret_cast<uintptr_t>(brush);
    // Value 6 reads system colour 5, for example. The upper bound is inclusive because the values
    // are one above the index.
    if (value > 0 && value <= kSystemColorCount) return GetSysColor(static_cast<int>(value - 1));
    Brush* b = GdiObjectAs<Brush>(brush);
    return b ? b->logBrush.lbColor : CLR_INVALID;
}

}  // namespace win32impl

using namespace win32impl;

namespace win32sim {

// Counts what callers have made and not yet deleted, device contexts included.
size_t LiveGdiObjects() {
    size_t n = 0;
    for (const auto& [handle, entry] : objects().entries)
        if (!entry.permanent) ++n;
    return n;
}

}  // namespace win32sim

extern "C" {

HFONT CreateFontIndirectA(const LOGFONTA* font) {
    if (!font) return nullptr;
    LOGFONTA copy = *font;
    // The caller's name may fill the array without a terminator, so the copy is cut to end within
    // it.
    copy.lfFaceName[LF_FACESIZE - 1] = '\0';
    return static_cast<HFONT>(AddGdiObject(Font{copy}));
}

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                  DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR faceName) {
    LOGFONTA font{height,
                  width,
                  escapement,
                  orientation,
                  weight,
                  static_cast<BYTE>(italic),
                  static_cast<BYTE>(underline),
                  static_cast<BYTE>(strikeOut),
                  static_cast<BYTE>(charSet),
                  static_cast<BYTE>(outPrecision),
                  static_cast<BYTE>(clipPrecision),
                  static_cast<BYTE>(quality),
                  static_cast<BYTE>(pitchAndFamily),
                  {}};
    // At most LF_FACESIZE - 1 characters are copied into a zeroed array, so the last byte remains
    // a terminator.
    if (faceName) std::strncpy(font.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirectA(&font);
}

HBRUSH CreateSolidBrush(COLORREF color) {
    return static_cast<HBRUSH>(AddGdiObject(Brush{LOGBRUSH{BS_SOLID, color, 0}}));
}

// The structure is copied, so the caller may reuse it at once.
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
    return brush ? static_cast<HBRUSH>(AddGdiObject(Brush{*brush})) : nullptr;
}

HPEN CreatePen(int style, int width, COLORREF color) {
    return static_cast<HPEN>(
        AddGdiObject(Pen{LOGPEN{static_cast<UINT>(style), POINT{width, 0}, color}}));
}

// The slot is part of a fixed array, so the reference stays good while makeStock adds to the map.
HGDIOBJ GetStockObject(int index) {
    if (index < 0 || index >= kStockObjectCount) return nullptr;
    HGDIOBJ& slot = objects().stock[index];
    if (!slot) slot = makeStock(index);
    return slot;
}

// The brush keeps the colour GetSysColor gave at the first request, whereas BrushColor asks anew
// for an index + 1.
HBRUSH GetSysColorBrush(int index) {
    if (index < 0 || index >= kSystemColorCount) return nullptr;
    HBRUSH& slot = objects().systemBrushes[index];
    if (!slot)
        slot = static_cast<HBRUSH>(
            AddGdiObject(Brush{LOGBRUSH{BS_SOLID, GetSysColor(index), 0}}, true));
    return slot;
}

// A null buffer asks for the size needed. Otherwise as much as fits is copied and that count
// returned: 10 bytes of room for a font get its first 10 bytes, and a negative size gives 0.
int GetObjectA(HGDIOBJ object, int bufferSize, LPVOID buffer) {
    const auto copyOut = [&](const auto& record) {
        const int size = static_cast<int>(sizeof record);
        if (!buffer) return size;
        const int n = std::min(size, bufferSize);
        std::memcpy(buffer, &record, static_cast<size_t>(std::max(0, n)));
        return std::max(0, n);
    };
    if (Font* f = GdiObjectAs<Font>(object)) return copyOut(f->logFont);
    if (Brush* b = GdiObjectAs<Brush>(object)) return copyOut(b->logBrush);
    if (Pen* p = GdiObjectAs<Pen>(object)) return copyOut(p->logPen);
    if (Bitmap* b = GdiObjectAs<Bitmap>(object)) return copyOut(DescribeBitmap(*b));
    return 0;
}

DWORD GetObjectType(HGDIOBJ object) {
    if (GdiObjectAs<Font>(object)) return OBJ_FONT;
    if (GdiObjectAs<Brush>(object)) return OBJ_BRUSH;
    if (GdiObjectAs<Pen>(object)) return OBJ_PEN;
    if (GdiObjectAs<Bitmap>(object)) return OBJ_BITMAP;
    if (GdiObjectAs<Region>(object)) return OBJ_REGION;
    if (DeviceContext* dc = GdiObjectAs<DeviceContext>(object))
        return dc->memory ? OBJ_MEMDC : OBJ_DC;
    return 0;
}

// Device contexts are refused because erasing one here would skip the release of its bitmap.
BOOL DeleteObject(HGDIOBJ object) {
    auto& entries = objects().entries;
    auto it = entries.find(object);
    if (it == entries.end() || std::holds_alternative<DeviceContext>(it->second.object))
        return FALSE;
    // A bitmap selected into a memory context stays until it is selected out.
    if (const Bitmap* b = std::get_if<Bitmap>(&it->second.object); b && b->selectedInto)
        return FALSE;
    // A permanent object reports success and stays, so code that deletes a stock object does no
    // harm to others using it.
    if (!it->second.permanent) {
        entries.erase(it);
        // Makes the cache drop its pointers, one of which may be to the object just erased.
        ++g_gdiErasures;
    }
    return TRUE;
}
}
