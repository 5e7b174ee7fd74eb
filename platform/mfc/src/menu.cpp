/*
 * Puts CMenu objects over Windows menu handles. Attach, Detach and FromHandle go through the
 * module's menu map, and the loading and creating calls attach their new handle the same way,
 * while the item and display methods pass m_hMenu straight to Windows.
 */
#include "afx/menu.h"

#include "afx/module_state.h"
#include "handle_maps.h"

namespace {

mfc::MenuMap& menuMap() {
    return mfc::MenuHandles();
}

}  // namespace

CMenu* CMenu::FromHandle(HMENU hMenu) {
    return menuMap().FromHandle(hMenu, [] { return new CMenu; });
}
void CMenu::DeleteTempMap() {
    menuMap().DeleteTemporaries();
}
BOOL CMenu::Attach(HMENU hMenu) {
    return menuMap().Attach(this, hMenu);
}
HMENU CMenu::Detach() {
    return menuMap().Detach(this);
}

BOOL CMenu::LoadMenu(LPCTSTR lpszResourceName) {
    return Attach(::LoadMenuA(AfxGetResourceHandle(), lpszResourceName));
}
BOOL CMenu::CreatePopupMenu() {
    return Attach(::CreatePopupMenu());
}
BOOL CMenu::DestroyMenu() {
    if (!m_hMenu) return FALSE;
    // Detach runs first, so the map has dropped the handle before Windows destroys it and can
    // reuse its value.
    return ::DestroyMenu(Detach());
}

CMenu* CMenu::GetSubMenu(int nPos) const {
    return FromHandle(::GetSubMenu(m_hMenu, nPos));
}
UINT CMenu::GetMenuItemCount() const {
    // Windows reports failure as -1, which reaches the caller as 0xFFFFFFFF.
    return static_cast<UINT>(::GetMenuItemCount(m_hMenu));
}
UINT CMenu::GetMenuItemID(int nPos) const {
    return ::GetMenuItemID(m_hMenu, nPos);
}
UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const {
    return ::GetMenuState(m_hMenu, nID, nFlags);
}
BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
    return ::AppendMenuA(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}
UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
    return static_cast<UINT>(::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable));
}
BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) {
    return ::DeleteMenu(m_hMenu, nPosition, nFlags);
}
BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect) {
    // With TPM_RETURNCMD in nFlags the result is the chosen command's identifier instead of a
    // success flag.
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, AfxHandleOf(pWnd), lpRect);
}
