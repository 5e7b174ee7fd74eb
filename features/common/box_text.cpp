/*
 * Shows a window's message box through the GUI service: ShowBox settles the text, and ShowBoxText
 * settles caption and owner for both.
 */
#include "features/common/box_text.h"

#include "xml/res_string_table.h"

int ShowBox(IKxGUIUtility* gui, HWND owner, const BoxText& box) {
    if (!box.Shown()) return 0;
    return ShowBoxText(gui, owner, box.text ? GetResString(nullptr, box.text) : box.literal, box);
}

int ShowBoxText(IKxGUIUtility* gui, HWND owner, const char* text, const BoxText& box) {
    if (!gui) return 0;
    // The literal caption counts only with id 0; a nonzero id wins over it.
    const char* caption = box.caption == 0 && box.literalCaption
                              ? box.literalCaption
                              : GetResString(nullptr, box.caption);
    return gui->MessageBox(text, caption, box.flags, box.ownerless ? nullptr : owner, nullptr);
}
