/*
 * Exercises COM values, memory streams, system error texts and menus, chiefly for who owns what
 * and when it is freed. Variants and streams are built from raw blocks, copied or handed over, and
 * then cleared or released to see which data survives. The menu test follows a template through
 * registration, loading, editing, display and destruction, and its fixture resets the simulation
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32sim/menus.h"
#include "win32sim/win32sim.h"
#include "windows.h"

namespace {

TEST(Variants, CopiesOwnTheirTextAndArraysAndClearingEmpties) {
    VARIANT text;
    VariantInit(&text);
    text.vt = VT_BSTR;
    text.bstrVal = SysAllocString(u"页面");
    VARIANT copy;
    VariantInit(&copy);
    ASSERT_EQ(VariantCopy(&copy, &text), S_OK);
    // Different pointers show that the text was copied, not shared, so clearing the source below
    // must leave the copy readable.
    EXPECT_NE(copy.bstrVal, text.bstrVal);
    EXPECT_EQ(std::u16string(copy.bstrVal), u"页面");
    VariantClear(&text);
    EXPECT_EQ(text.vt, VT_EMPTY);
    EXPECT_EQ(std::u16string(copy.bstrVal), u"页面");
    VariantClear(&copy);

    VARIANT bytes;
    VariantInit(&bytes);
    bytes.vt = VT_ARRAY | VT_UI1;
    bytes.parray = SafeArrayCreateVector(VT_UI1, 0, 3);
    void* data = nullptr;
    ASSERT_EQ(SafeArrayAccessData(bytes.parray, &data), S_OK);
    static_cast<BYTE*>(data)[2] = 0x7F;
    // SafeArrayAccessData holds a lock, and a locked array refuses to be destroyed. The unaccess
    // call must therefore come before VariantClear, which frees the array.
    EXPECT_EQ(SafeArrayDestroy(bytes.parray), DISP_E_ARRAYISLOCKED);
    SafeArrayUnaccessData(bytes.parray);
    ASSERT_EQ(VariantCopy(&copy, &bytes), S_OK);
    VariantClear(&bytes);
    LONG lower = -1, upper = -1;
    SafeArrayGetLBound(copy.parray, 1, &lower);
    SafeArrayGetUBound(copy.parray, 1, &upper);
    EXPECT_EQ(lower, 0);
    // Three elements starting at 0 end at index 2. Dimensions are numbered from 1, so asking a
    // vector for dimension 2 is a bad index.
    EXPECT_EQ(upper, 2);
    EXPECT_EQ(static_cast<BYTE*>(copy.parray->pvData)[2], 0x7F);
    EXPECT_EQ(SafeArrayGetUBound(copy.parray, 2, &upper), DISP_E_BADINDEX);
    VariantClear(&copy);

    EXPECT_EQ(SafeArrayCreateVector(VT_BSTR, 0, 1), nullptr);  // only fixed-size elements
}

TEST(GlobalStreams, ReadTheBlockAndFreeItWithTheLastReference) {
    HGLOBAL block = GlobalAlloc(GPTR, 6);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalSize(block), 6u);
    memcpy(GlobalLock(block), "abcdef", 6);
    IStream* stream = nullptr;
    // TRUE hands the block to the stream, so the test must not free it. With FALSE, further down,
    // it stays the caller's.
    ASSERT_EQ(CreateStreamOnHGlobal(block, TRUE, &stream), S_OK);
    char buffer[8] = {};
    ULONG read = 0;
    EXPECT_EQ(stream->Read(buffer, 4, &read), S_OK);
    EXPECT_EQ(std::string(buffer, read), "abcd");
    EXPECT_EQ(stream->Read(buffer, 8, &read), S_FALSE);  // short: the end came first
    EXPECT_EQ(std::string(buffer, read), "ef");
    LARGE_INTEGER back{};
    // Three back from the end of 6 bytes is position 3. Writing 4 bytes there ends at 7, one more
    // than the block held, and turns abcdef into abcXYZW.
    back.QuadPart = -3;
    ULARGE_INTEGER at{};
    EXPECT_EQ(stream->Seek(back, STREAM_SEEK_END, &at), S_OK);
    EXPECT_EQ(at.QuadPart, 3u);
    ULONG written = 0;
    EXPECT_EQ(stream->Write("XYZW", 4, &written), S_OK);  // grows the block it owns
    back.QuadPart = 0;
    stream->Seek(back, STREAM_SEEK_SET, nullptr);
    stream->Read(buffer, 8, &read);
    EXPECT_EQ(std::string(buffer, read), "abcXYZW");
    stream->Release();  // frees the block; the sanitizer build sees a leak or a double free

    HGLOBAL kept = GlobalAlloc(GMEM_FIXED, 2);
    ASSERT_EQ(CreateStreamOnHGlobal(kept, FALSE, &stream), S_OK);
    EXPECT_EQ(stream->Write("abc", 3, &written), STG_E_MEDIUMFULL);  // cannot move its block
    stream->Release();
    GlobalFree(kept);
}

TEST(SystemTexts, ComeInAnAllocatedBlockForComResultsToo) {
    LPSTR text = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the text argument is really the address of a pointer,
    // which is why &text is cast to LPSTR. The call stores a new block there, and the caller frees
    // it with LocalFree.
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM,
                                        nullptr, static_cast<DWORD>(DISP_E_UNKNOWNNAME), 0,
                                        reinterpret_cast<LPSTR>(&text), 0, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text, length), "Unknown name.\r\n");
    LocalFree(text);
    text = nullptr;
    EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM, nullptr,
                             0x80041234u, 0, reinterpret_cast<LPSTR>(&text), 0, nullptr),
              0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MR_MID_NOT_FOUND));
    EXPECT_EQ(text, nullptr);
}

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override { win32sim::Reset(); }
};

TEST_F(MenuTest, ATemplateLoadsIntoMenusThatCallsReshape) {
    const std::vector<unsigned char> bytes =
        win32sim::MenuTemplate({{0,
                                 "page",
                                 MF_POPUP,
                                 {{10, "Back", 0, {}},
                                  {0, "", MF_SEPARATOR, {}},
                                  {20, "Encoding", 0, {}},
                                  {30, "Source", MF_GRAYED, {}}}}});
    static const win32res::DataResource data[] = {
        {win32res::kTypeMenu, 77, false, false, bytes.data(), bytes.size()}};
    static const win32res::ModuleResources tables = {nullptr, 0, nullptr, 0, data, 1};
    const HMODULE module = win32sim::RegisterModule("C:\\app\\menus.dll", {});
    QvRegisterModuleResources(module, &tables);

    HMENU menu = LoadMenuA(module, MAKEINTRESOURCEA(77));
    ASSERT_NE(menu, nullptr);
    HMENU popup = GetSubMenu(menu, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(GetMenuItemCount(popup), 4);
    // Position 2 is Encoding, as the separator counts as an item at position 1.
    EXPECT_EQ(GetMenuItemID(popup, 2), 20u);

    HMENU sub = CreatePopupMenu();
    AppendMenuA(sub, MF_STRING, 21, "GBK");
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_SUBMENU;
    info.hSubMenu = sub;
    EXPECT_TRUE(SetMenuItemInfoA(popup, 20, FALSE, &info));  // by command, from the top menu
    // Command 30 lies in the popup, so a lookup by command from the top menu has to descend into
    // submenus.
    EXPECT_TRUE(DeleteMenu(menu, 30, MF_BYCOMMAND));
    EXPECT_FALSE(DeleteMenu(menu, 99, MF_BYCOMMAND));

    // One queued choice answers one TrackPopupMenu call. With TPM_RETURNCMD the chosen command is
    // the result, here 21 from the nested menu.
    win32sim::QueueMenuChoice(21);
    EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, 5, 6, 0, nullptr, nullptr), 21);
    EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, 5, 6, 0, nullptr, nullptr), 0);  // dismissed
    const win32sim::PopupRecord& shown = win32sim::PopupMenus().at(0);
    // Deleting Source left Back, the separator and Encoding, which now holds GBK as its own item.
    ASSERT_EQ(shown.items.size(), 3u);
    EXPECT_EQ(shown.items[0].text, "Back");
    EXPECT_EQ(shown.items[1].flags & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
    EXPECT_EQ(shown.items[2].items.at(0).id, 21u);
    EXPECT_EQ(shown.chosen, 21u);

    EXPECT_TRUE(DestroyMenu(menu));
    EXPECT_FALSE(IsMenu(sub));  // went with its parent
    QvRegisterModuleResources(module, nullptr);
}

}  // namespace
