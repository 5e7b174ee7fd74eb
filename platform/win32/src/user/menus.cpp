// Menus: objects behind handles, loaded from templates or built by calls, and popup tracking
// answered by the test.
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "../icu_text.h"
#include "windows.h"
#include "win32sim/menus.h"
#include "win32sim/win32sim.h"

namespace {

// Lookups tell a submenu by sub, while templates tell it by MF_POPUP in flags, so the two have to
// agree. An item with a submenu is not found by its id.
struct Item {
    UINT id = 0;
    UINT flags = 0;
    std::string text;  // GBK
    HMENU sub = nullptr;
};

struct Menu {
    std::vector<Item> items;
};

// One lock guards all of it. Menus refer to their submenus by handle, not by pointer, so a handle
// whose menu is gone simply fails to be found.
struct Menus {
    std::mutex lock;
    std::map<HMENU, Menu> menus;
    uintptr_t next = 0x4000;
    std::deque<UINT> choices;
    std::vector<win32sim::PopupRecord> popups;
};

Menus& state() {
    // Never deleted, so the menus can still be reached while other statics are being destroyed.
    static auto* s = new Menus;
    return *s;
}

// The hook is added during static initialisation. A reset drops queued choices and recorded popups
// but keeps the menus and the handle counter, so handles held across it stay good.
const bool kResetRegistered = (win32sim::AddResetHook([] {
                                   std::lock_guard<std::mutex> g(state().lock);
                                   state().choices.clear();
                                   state().popups.clear();
                               }),
                               true);

// Under the lock.
Menu* find(HMENU handle) {
    auto it = state().menus.find(handle);
    return it == state().menus.end() ? nullptr : &it->second;
}

HMENU make() {
    std::lock_guard<std::mutex> g(state().lock);
    // Handles count up from 0x4000 and are not reused, so a destroyed menu's handle does not come
    // to mean a later menu.
    const auto handle = reinterpret_cast<HMENU>(state().next++);
    state().menus[handle];
    return handle;
}

// Under the lock.
void destroy(HMENU handle) {
    Menu* menu = find(handle);
    if (!menu) return;
    // The items are moved out and the entry erased before the submenus are visited. The reference
    // would dangle after the erase, and a menu that contains itself is no longer found the second
    // time, which ends the recursion.
    const std::vector<Item> items = std::move(menu->items);
    state().menus.erase(handle);
    for (const Item& item : items)
        if (item.sub) destroy(item.sub);
}

// Under the lock: the item by command (searching submenus) or by position.
Item* itemOf(HMENU handle, UINT item, bool byPosition, Menu** owner = nullptr,
             size_t* index = nullptr) {
    Menu* menu = find(handle);
    if (!menu) return nullptr;
    for (size_t i = 0; i < menu->items.size(); ++i) {
        Item& it = menu->items[i];
        // A position counts only this menu's own items. A command skips items with a submenu,
        // whatever their id.
        const bool match = byPosition ? i == item : (!it.sub && it.id == item);
        if (match) {
            if (owner) *owner = menu;
            if (index) *index = i;
            return &it;
        }
        // The search goes depth first in item order: if item 0 opens a submenu holding command 5
        // and item 1 is also command 5, the one in the submenu is returned. Owner and index then
        // describe the submenu, not the menu asked about.
        if (!byPosition && it.sub)
            if (Item* inner = itemOf(it.sub, item, false, owner, index)) return inner;
    }
    return nullptr;
}

// Under the lock: the item taken out of its menu.
std::optional<Item> takeItem(HMENU menu, UINT item, UINT flags) {
    Menu* owner = nullptr;
    size_t index = 0;
    if (!itemOf(menu, item, (flags & MF_BYPOSITION) != 0, &owner, &index)) return std::nullopt;
    // The owner can be a nested menu when the search was by command. The submenu of a taken item
    // is left alive, and the caller decides what becomes of it.
    Item taken = std::move(owner->items[index]);
    owner->items.erase(owner->items.begin() + static_cast<std::ptrdiff_t>(index));
    return taken;
}

// Under the lock.
std::vector<win32sim::MenuItemRecord> recordOf(HMENU handle) {
    std::vector<win32sim::MenuItemRecord> records;
    // An unknown handle gives an empty list, so a popup whose submenu was destroyed is recorded
    // without children.
    if (Menu* menu = find(handle))
        for (const Item& item : menu->items)
            records.push_back(
                {item.sub ? 0 : item.id, item.text, item.flags,
                 item.sub ? recordOf(item.sub) : std::vector<win32sim::MenuItemRecord>{}});
    return records;
}

// Reads one level of a template; returns false on malformed input.
bool parseLevel(const unsigned char*& at, const unsigned char* end, HMENU into) {
    for (;;) {
        // Each two-byte read is preceded by a check of what remains, and memcpy is used because
        // the data need not be aligned.
        if (end - at < 2) return false;
        WORD flags;
        std::memcpy(&flags, at, 2);
        at += 2;
        WORD id = 0;
        // A popup entry carries no id: its text follows the flags directly.
        if (!(flags & MF_POPUP)) {
            if (end - at < 2) return false;
            std::memcpy(&id, at, 2);
            at += 2;
        }
        std::u16string text;
        for (;;) {
            if (end - at < 2) return false;
            char16_t c;
            std::memcpy(&c, at, 2);
            at += 2;
            if (c == 0) break;
            text.push_back(c);
        }
        Item item;
        // MF_END only marks the last entry of a level in the template, so it is not stored with
        // the item.
        item.flags = flags & ~(MF_END | MF_POPUP);
        item.id = id;
        item.text = win32text::Encode(win32text::CodePage::Gbk, text, "?", false).bytes;
        if (text.empty() && !(flags & MF_POPUP) && id == 0) item.flags |= MF_SEPARATOR;
        if (flags & MF_POPUP) {
            item.sub = CreatePopupMenu();
            item.flags |= MF_POPUP;
            // The position is shared by reference, so after the call it stands just past the
            // submenu's last entry, where this level goes on.
            if (!parseLevel(at, end, item.sub)) return false;
        }
        {
            // Locked only for the append: CreatePopupMenu and the nested call take the same lock,
            // which is not recursive.
            std::lock_guard<std::mutex> g(state().lock);
            find(into)->items.push_back(std::move(item));
        }
        // Tested after the append, since the entry that carries the mark is itself part of the
        // level.
        if (flags & MF_END) return true;
    }
}

// Writes the layout parseLevel reads: flags, an id unless it is a popup, the text as 16-bit units
// with a zero after it, then a popup's own entries.
void appendTemplate(std::vector<unsigned char>& out,
                    const std::vector<win32sim::MenuItemRecord>& items) {
    auto word = [&](WORD w) {
        out.push_back(static_cast<unsigned char>(w & 0xFF));
        out.push_back(static_cast<unsigned char>(w >> 8));
    };
    for (size_t i = 0; i < items.size(); ++i) {
        const win32sim::MenuItemRecord& item = items[i];
        const bool popup = (item.flags & MF_POPUP) != 0;
        // The separator bit is left out because parseLevel sets it again from an empty text with
        // id 0. Of three items, only the one at i = 2 gets MF_END, and each nested level marks its
        // own last item.
        word(
            static_cast<WORD>((item.flags & ~MF_SEPARATOR) | (i + 1 == items.size() ? MF_END : 0)));
        if (!popup) word(static_cast<WORD>(item.id));
        for (char16_t c : win32text::Decode(win32text::CodePage::Gbk, item.text).text) word(c);
        word(0);
        if (popup) appendTemplate(out, item.items);
    }
}

}  // namespace

namespace win32sim {

void QueueMenuChoice(UINT command) {
    std::lock_guard<std::mutex> g(state().lock);
    state().choices.push_back(command);
}

const std::vector<PopupRecord>& PopupMenus() {
    return state().popups;
}

std::vector<unsigned char> MenuTemplate(const std::vector<MenuItemRecord>& items) {
    // These are the four bytes LoadMenuA steps over before it parses.
    std::vector<unsigned char> out(4, 0);  // version 0, header offset 0
    appendTemplate(out, items);
    return out;
}

}  // namespace win32sim

extern "C" {

HMENU CreateMenu(void) {
    return make();
}

HMENU CreatePopupMenu(void) {
    return make();
}

BOOL DestroyMenu(HMENU menu) {
    std::lock_guard<std::mutex> g(state().lock);
    if (!find(menu)) return FALSE;
    destroy(menu);
    return TRUE;
}

BOOL IsMenu(HMENU menu) {
    std::lock_guard<std::mutex> g(state().lock);
    return find(menu) != nullptr;
}

HMENU LoadMenuA(HINSTANCE instance, LPCSTR name) {
    HRSRC found = FindResourceA(instance, name, RT_MENU);
    if (!found) return nullptr;
    const auto* bytes =
        static_cast<const unsigned char*>(LockResource(LoadResource(instance, found)));
    const DWORD size = SizeofResource(instance, found);
    if (!bytes || size < 4) return nullptr;
    const unsigned char* at = bytes + 4;
    HMENU menu = CreateMenu();
    if (!parseLevel(at, bytes + size, menu)) {
        DestroyMenu(menu);
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    return menu;
}

BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR idOrSubMenu, LPCSTR text) {
    std::lock_guard<std::mutex> g(state().lock);
    Menu* m = find(menu);
    if (!m) return FALSE;
    Item item;
    item.flags = flags & ~MF_BYPOSITION;
    // The same argument is a menu handle or a command id, depending on MF_POPUP. The handle is
    // stored without checking that such a menu exists.
    if (flags & MF_POPUP)
        item.sub = reinterpret_cast<HMENU>(idOrSubMenu);
    else
        item.id = static_cast<UINT>(idOrSubMenu);
    if (text && !(flags & MF_SEPARATOR)) item.text = text;
    m->items.push_back(std::move(item));
    return TRUE;
}

HMENU GetSubMenu(HMENU menu, int position) {
    std::lock_guard<std::mutex> g(state().lock);
    Item* item = position >= 0 ? itemOf(menu, static_cast<UINT>(position), true) : nullptr;
    return item ? item->sub : nullptr;
}

int GetMenuItemCount(HMENU menu) {
    std::lock_guard<std::mutex> g(state().lock);
    Menu* m = find(menu);
    return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    std::lock_guard<std::mutex> g(state().lock);
    Item* item = position >= 0 ? itemOf(menu, static_cast<UINT>(position), true) : nullptr;
    // Popups, positions out of range and unknown menus all give -1.
    return item && !item->sub ? item->id : static_cast<UINT>(-1);
}

BOOL RemoveMenu(HMENU menu, UINT item, UINT flags) {
    std::lock_guard<std::mutex> g(state().lock);
    // The removed item's submenu keeps its handle and can be attached elsewhere, whereas
    // DeleteMenu destroys it.
    return takeItem(menu, item, flags).has_value();
}

BOOL DeleteMenu(HMENU menu, UINT item, UINT flags) {
    std::lock_guard<std::mutex> g(state().lock);
    const std::optional<Item> taken = takeItem(menu, item, flags);
    // Calls destroy rather than DestroyMenu, which would take the lock already held here.
    if (taken && taken->sub) destroy(taken->sub);
    return taken.has_value();
}

BOOL GetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFOA info) {
    std::lock_guard<std::mutex> g(state().lock);
    Item* found = info ? itemOf(menu, item, byPosition != 0) : nullptr;
    if (!found) return FALSE;
    if (info->fMask & MIIM_ID) info->wID = found->id;
    if (info->fMask & MIIM_SUBMENU) info->hSubMenu = found->sub;
    if (info->fMask & MIIM_STATE) info->fState = found->flags & (MF_GRAYED | MF_CHECKED);
    if ((info->fMask & MIIM_STRING) && info->dwTypeData && info->cch > 0) {
        // On entry cch counts the terminator, on return it does not: with cch 5, "Options" is cut
        // to "Opti" and cch becomes 4.
        const size_t n = std::min<size_t>(found->text.size(), info->cch - 1);
        std::memcpy(info->dwTypeData, found->text.data(), n);
        info->dwTypeData[n] = '\0';
        info->cch = static_cast<UINT>(n);
    }
    return TRUE;
}

BOOL SetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOA info) {
    std::lock_guard<std::mutex> g(state().lock);
    Item* found = info ? itemOf(menu, item, byPosition != 0) : nullptr;
    if (!found) return FALSE;
    if (info->fMask & MIIM_ID) found->id = info->wID;
    if (info->fMask & MIIM_SUBMENU) {
        found->sub = info->hSubMenu;
        // Keeps MF_POPUP in step with the handle. A submenu replaced here is detached, not
        // destroyed.
        found->flags = info->hSubMenu ? (found->flags | MF_POPUP) : (found->flags & ~MF_POPUP);
    }
    if (info->fMask & MIIM_STATE)
        found->flags =
            (found->flags & ~(MF_GRAYED | MF_CHECKED)) | (info->fState & (MF_GRAYED | MF_CHECKED));
    if ((info->fMask & MIIM_STRING) && info->dwTypeData) found->text = info->dwTypeData;
    return TRUE;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable) {
    std::lock_guard<std::mutex> g(state().lock);
    Item* it = itemOf(menu, item, (enable & MF_BYPOSITION) != 0);
    if (!it) return -1;
    // Both bits are cleared before the new ones are set, so MF_ENABLED, which is zero, clears
    // them. A greyed and checked item enabled this way stays checked, and the call returns
    // MF_GRAYED.
    constexpr UINT kGreyed = MF_GRAYED | MF_DISABLED;
    const UINT previous = it->flags & kGreyed;
    it->flags = (it->flags & ~kGreyed) | (enable & kGreyed);
    return static_cast<BOOL>(previous);
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    std::lock_guard<std::mutex> g(state().lock);
    const Item* it = itemOf(menu, item, (flags & MF_BYPOSITION) != 0);
    return it ? it->flags : static_cast<UINT>(-1);
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, LPCRECT) {
    UINT chosen = 0;
    {
        std::lock_guard<std::mutex> g(state().lock);
        if (!find(menu)) return FALSE;
        // Each popup uses up one queued choice, oldest first. With none queued the result is 0, as
        // if the menu had been dismissed.
        if (!state().choices.empty()) {
            chosen = state().choices.front();
            state().choices.pop_front();
        }
        // The items are copied as they are now, so later changes to the menu do not alter the
        // record.
        state().popups.push_back({owner, {x, y}, flags, recordOf(menu), chosen});
    }
    // With this flag the command is only returned and no message is posted. The menu lock has been
    // released by this point, so it is not held while posting.
    if (flags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
    if (chosen && owner) PostMessageA(owner, WM_COMMAND, chosen, 0);
    return chosen != 0;
}

}  // extern "C"
