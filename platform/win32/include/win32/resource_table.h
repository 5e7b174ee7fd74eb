// Resources of a module as the generator emits them from its .rc file: plain tables, one set
// per module instance, that LoadString, FindResource and dialog creation read.
#pragma once

#include <cstddef>

#include "win32/types.h"

namespace win32res {

// Numbers of the standard resource types the tables carry (the RT_* of win32/resources.h).
enum StandardType : WORD {
    kTypeBitmap = 2,
    kTypeMenu = 4,
    kTypeDialog = 5,
    kTypeString = 6,
    kTypeRcData = 10,
    kTypeVersion = 16,
    kTypeHtml = 23,
};

struct StringEntry {
    UINT id;
    const char* text;  // GBK
};

struct DialogItem {
    int id;
    const char* className;  // "BUTTON", "EDIT", "STATIC", "COMBOBOX", ... or a registered class
    const char* text;       // GBK
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;  // dialog units
};

struct DialogTemplate {
    UINT id;
    DWORD style;
    DWORD exStyle;
    const char* caption;   // GBK; "" when none
    const char* fontName;  // GBK, e.g. "宋体"; "" (pointSize 0) without a FONT statement
    WORD pointSize;
    short x, y, cx, cy;  // dialog units
    const DialogItem* items;
    size_t itemCount;
};

// Any other resource (RT_HTML, bitmaps, menus, version record): raw bytes by type and name,
// in the binary form a Windows resource of that type has (a bitmap without its file header, a
// menu template, a VS_VERSIONINFO record; menu and version texts in UTF-16).
struct DataResource {
    UINT_PTR type;  // an RT_* number, or a pointer to a type name (upper case)
    UINT_PTR name;  // a number, or a pointer to a name (upper case)
    bool typeIsName;
    bool nameIsName;
    const unsigned char* data;
    size_t size;
};

struct ModuleResources {
    const StringEntry* strings;  // sorted by id
    size_t stringCount;
    const DialogTemplate* dialogs;  // sorted by id
    size_t dialogCount;
    const DataResource* data;
    size_t dataCount;
};

}  // namespace win32res

extern "C" {
// Called by a module's generated tables when the module is loaded, and with nullptr when it is
// unloaded. The module handle is the module's load address (see win32sim::ModuleHandleOf).
WIN32_API void QvRegisterModuleResources(HINSTANCE module, const win32res::ModuleResources* res);
// The tables of a module, or nullptr.
WIN32_API const win32res::ModuleResources* QvFindModuleResources(HINSTANCE module);
// The handle of the module that holds the given address (its load address): the .so, or the
// program itself. A null address gives the program's handle. A unit test links the module's
// library into its own program, whose handle is then the module's: QvModuleHandleOf(nullptr),
// or that of the generated table (extern "C" qv_resources_AddinQVRZKL).
WIN32_API HINSTANCE QvModuleHandleOf(const void* addressInModule);
}
