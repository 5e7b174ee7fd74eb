// Image lists: a count of images of one size. Drawing one records a blit of its rectangle.
#include <algorithm>
#include <set>

#include "../gdi/gdi_objects.h"
#include "windows.h"
#include "win32/commctrl.h"
#include "win32sim/gdi.h"

struct QvImageList {
    int width;
    int height;
    int count = 0;
};

namespace {

// The set is created on first use and not deleted, so lookups still work while other statics are
// being destroyed at exit.
std::set<QvImageList*>& liveLists() {
    static auto* lists = new std::set<QvImageList*>;
    return *lists;
}

// A handle is the list's own address. It is looked up by value before it is dereferenced, so a
// null or unknown pointer is turned down without being read.
QvImageList* lookup(HIMAGELIST list) {
    return liveLists().count(list) ? list : nullptr;
}

}  // namespace

extern "C" {

HIMAGELIST ImageList_Create(int cx, int cy, UINT, int, int) {
    // Refusing a width of zero here also keeps the division in ImageList_Add valid.
    if (cx <= 0 || cy <= 0) return nullptr;
    auto* list = new QvImageList{cx, cy};
    liveLists().insert(list);
    return list;
}

BOOL ImageList_Destroy(HIMAGELIST list) {
    if (!lookup(list)) return FALSE;
    liveLists().erase(list);
    delete list;
    return TRUE;
}

// A strip adds one image per list width of the bitmap.
int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP) {
    BITMAP bm;
    if (!lookup(list) || !GetObjectA(image, sizeof bm, &bm)) return -1;
    // The old count is the index of the first new image. In a list 16 wide, a 48 pixel strip adds
    // 3 images, a 40 pixel one adds 2 and a 10 pixel one still adds 1.
    const int first = list->count;
    list->count += std::max(1, static_cast<int>(bm.bmWidth) / list->width);
    return first;
}

int ImageList_GetImageCount(HIMAGELIST list) {
    return lookup(list) ? list->count : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy) {
    if (!lookup(list) || !cx || !cy) return FALSE;
    *cx = list->width;
    *cy = list->height;
    return TRUE;
}

BOOL ImageList_GetImageInfo(HIMAGELIST list, int index, IMAGEINFO* info) {
    if (!lookup(list) || !info || index < 0 || index >= list->count) return FALSE;
    *info = IMAGEINFO{};
    // Images are placed side by side in one row: image 2 of a 16 by 16 list spans x 32 to 48.
    info->rcImage = RECT{index * list->width, 0, (index + 1) * list->width, list->height};
    return TRUE;
}

BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT) {
    if (!lookup(list) || index < 0 || index >= list->count) return FALSE;
    return win32impl::RecordDrawing(dc, win32sim::DrawRecord::kBlit,
                                    RECT{x, y, x + list->width, y + list->height});
}
}
