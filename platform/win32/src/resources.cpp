/*
 * Answers the Win32 resource calls from tables compiled into each module. A call turns its module
 * into tables through TablesOf, then searches strings and dialogs by binary search and other data
 * by a linear scan. An HRSRC is simply the address of a table entry, which LoadResource and
 * SizeofResource recognise by checking which array it lies in. They must therefore be given the
 * same module as the find call. Nothing is allocated on the way, so nothing has to be freed.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "windows.h"

using win32res::DataResource;
using win32res::DialogTemplate;
using win32res::ModuleResources;

namespace {

// A resource name or type as the caller gives it: a number, or a text.
struct ResourceId {
    // Decides which of the two fields below counts; the other stays zero or empty.
    bool isName;
    UINT_PTR number;
    std::string_view name;

    static ResourceId Of(LPCSTR given) {
        // Ids travel as pointer values that fit in 16 bits, so this test has to come before
        // given[0] is read; such a pointer cannot be dereferenced.
        if (IS_INTRESOURCE(given)) return {false, reinterpret_cast<UINT_PTR>(given), {}};
        // A text such as "#101" means the number 101 and matches the same entries as the id 101.
        if (given[0] == '#') return {false, std::strtoul(given + 1, nullptr, 10), {}};
        return {true, 0, given};
    }

    // tableValue holds either a number or the address of a text, and tableIsName tells which. A
    // number never matches a text.
    bool Matches(bool tableIsName, UINT_PTR tableValue) const {
        if (tableIsName != isName) return false;
        if (!isName) return tableValue == number;
        const char* tableName = reinterpret_cast<const char*>(tableValue);
        // The lengths are compared first because strncasecmp over name.size() bytes alone would
        // let "MENU" match a table name "MENUBAR". Case is ignored.
        return std::strlen(tableName) == name.size() &&
               strncasecmp(tableName, name.data(), name.size()) == 0;
    }
};

// A null module means the program, as in Win32.
const ModuleResources* TablesOf(HMODULE module) {
    return QvFindModuleResources(module ? module : QvModuleHandleOf(nullptr));
}

template <typename Entry>
const Entry* FindById(const Entry* entries, size_t count, UINT id) {
    // The entries must be sorted by ascending id. With ids 10, 20, 30, a search for 25 lands on 30
    // and the equality test below turns that into null; a search for 40 lands on end, which must
    // not be read.
    const Entry* end = entries + count;
    const Entry* found =
        std::lower_bound(entries, end, id, [](const Entry& e, UINT key) { return e.id < key; });
    return found != end && found->id == id ? found : nullptr;
}

template <typename Entry>
bool Holds(const Entry* entries, size_t count, const void* address) {
    // The cast only allows the address comparison; the entry is not read before it is known to lie
    // within the array.
    const auto* entry = static_cast<const Entry*>(address);
    return count > 0 && entry >= entries && entry < entries + count;
}

HRSRC Missing(DWORD error) {
    SetLastError(error);
    return nullptr;
}

// The length of the longest prefix of text within limit bytes that ends on a character
// boundary of the ANSI code page.
size_t WholeCharacters(std::string_view text, size_t limit) {
    size_t end = 0;
    while (end < text.size()) {
        // A two-byte character is taken whole or not at all. For one single-byte character
        // followed by a two-byte one and a limit of 2, the first step reaches 1, the next would
        // reach 3, and the result is 1.
        const size_t step = IsDBCSLeadByte(static_cast<BYTE>(text[end])) ? 2 : 1;
        if (end + step > limit) break;
        end += step;
    }
    // A lead byte at the very end of the text moves end one past it, so the result is cut back to
    // the text's size.
    return std::min(end, text.size());
}

}  // namespace

extern "C" {

int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int bufferMax) {
    if (!buffer || bufferMax <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Emptied before the lookup, so a caller that ignores a failure still reads a terminated
    // string.
    buffer[0] = '\0';
    const ModuleResources* tables = TablesOf(instance);
    if (!tables) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return 0;
    }
    const win32res::StringEntry* entry = FindById(tables->strings, tables->stringCount, id);
    if (!entry) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return 0;
    }
    const std::string_view text(entry->text);
    // One byte is kept for the terminator: a bufferMax of 5 and ten single-byte characters give 4
    // characters and a return value of 4.
    const size_t length = WholeCharacters(text, static_cast<size_t>(bufferMax - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

HRSRC FindResourceExA(HMODULE module, LPCSTR type, LPCSTR name, WORD /*language*/) {
    const ModuleResources* tables = TablesOf(module);
    if (!tables) return Missing(ERROR_RESOURCE_DATA_NOT_FOUND);
    const ResourceId wantedType = ResourceId::Of(type);
    const ResourceId wantedName = ResourceId::Of(name);

    // Dialogs have a table of their own with numeric ids only, so a text name cannot match one.
    // The error tells a module without dialogs from one that lacks this dialog.
    if (wantedType.Matches(false, win32res::kTypeDialog)) {
        if (wantedName.isName || !tables->dialogCount)
            return Missing(tables->dialogCount ? ERROR_RESOURCE_NAME_NOT_FOUND
                                               : ERROR_RESOURCE_TYPE_NOT_FOUND);
        const DialogTemplate* dialog =
            FindById(tables->dialogs, tables->dialogCount, static_cast<UINT>(wantedName.number));
        if (!dialog) return Missing(ERROR_RESOURCE_NAME_NOT_FOUND);
        return reinterpret_cast<HRSRC>(const_cast<DialogTemplate*>(dialog));
    }

    // Remembers whether the type occurred at all, which picks between the two errors after the
    // loop.
    bool typeSeen = false;
    for (size_t i = 0; i < tables->dataCount; ++i) {
        const DataResource& data = tables->data[i];
        if (!wantedType.Matches(data.typeIsName, data.type)) continue;
        typeSeen = true;
        if (wantedName.Matches(data.nameIsName, data.name))
            return reinterpret_cast<HRSRC>(const_cast<DataResource*>(&data));
    }
    return Missing(typeSeen ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND);
}

HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type) {
    // The two calls take type and name in opposite order, so the arguments are swapped here.
    return FindResourceExA(module, type, name, 0);
}

HGLOBAL LoadResource(HMODULE module, HRSRC resource) {
    const ModuleResources* tables = TablesOf(module);
    if (!tables || !resource) return nullptr;
    // For a dialog the table entry is itself the loaded resource; for other data the entry only
    // points to the bytes, which are what the caller gets.
    if (Holds(tables->dialogs, tables->dialogCount, resource)) return resource;
    if (Holds(tables->data, tables->dataCount, resource))
        return const_cast<unsigned char*>(reinterpret_cast<const DataResource*>(resource)->data);
    return nullptr;
}

DWORD SizeofResource(HMODULE module, HRSRC resource) {
    const ModuleResources* tables = TablesOf(module);
    if (!tables || !resource) return 0;
    // This is the size of the template structure alone, without anything its members may point to.
    if (Holds(tables->dialogs, tables->dialogCount, resource)) return sizeof(DialogTemplate);
    if (Holds(tables->data, tables->dataCount, resource))
        return static_cast<DWORD>(reinterpret_cast<const DataResource*>(resource)->size);
    return 0;
}

LPVOID LockResource(HGLOBAL loaded) {
    // LoadResource already returned a plain memory address, so there is nothing left to resolve.
    return loaded;
}

BOOL FreeResource(HGLOBAL) {
    // The memory belongs to the module's tables. FALSE is this call's success value in Win32.
    return FALSE;
}
}
