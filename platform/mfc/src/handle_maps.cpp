#include "handle_maps.h"

namespace mfc {
namespace {

struct HandleMaps {
    WindowMap windows;
    GdiObjectMap gdiObjects;
    DcMap dcs;
    MenuMap menus;
};

// The highest priority a program may give: constructed first, destroyed last.
__attribute__((init_priority(101))) HandleMaps g_handleMaps;

}  // namespace

WindowMap& WindowHandles() {
    return g_handleMaps.windows;
}

GdiObjectMap& GdiObjectHandles() {
    return g_handleMaps.gdiObjects;
}

DcMap& DcHandles() {
    return g_handleMaps.dcs;
}

MenuMap& MenuHandles() {
    return g_handleMaps.menus;
}

// The end of every outermost message: each map's check for temporaries is inline here.
void DeleteTemporaryObjects() {
    g_handleMaps.windows.DeleteTemporaries();
    g_handleMaps.dcs.DeleteTemporaries();
    g_handleMaps.gdiObjects.DeleteTemporaries();
    g_handleMaps.menus.DeleteTemporaries();
}

}  // namespace mfc
