// The save dialog answered by the test: the path handed back as the dialog hands it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "commdlg.h"
#include "windows.h"
#include "win32sim/file_dialogs.h"
#include "win32sim/win32sim.h"

namespace {

class SaveDialogTest : public ::testing::Test {
protected:
    // The filter is a list of null-separated strings closed by an empty one; the literal's own
    // terminator supplies the last null. The dialog structure points into the fixture's buffers,
    // which it both reads and fills.
    void SetUp() override {
        win32sim::Reset();
        std::strcpy(file, "proposed");
        dialog.lStructSize = sizeof dialog;
        dialog.lpstrFilter = "Text\0*.txt\0";
        dialog.lpstrFile = file;
        dialog.nMaxFile = sizeof file;
        dialog.lpstrFileTitle = title;
        dialog.nMaxFileTitle = sizeof title;
        dialog.lpstrDefExt = "txt";
    }
    void TearDown() override { win32sim::Reset(); }

    char file[64] = {};
    // Room for seven characters and the null, so rows.txt is cut to rows.tx.
    char title[8] = {};
    OPENFILENAMEA dialog{};
};

TEST_F(SaveDialogTest, ThePathComesBackWithTheDefaultExtensionAndItsOffsets) {
    // What the user enters and what should come back. In C:\out\rows.txt the name starts at 7 and
    // the extension at 12. A dot in a folder name is no extension, so the default is still added;
    // a name ending in a dot gets none, and its extension offset is 0.
    const struct {
        const char* typed;
        const char* path;
        WORD extension;
        const char* title;
    } cases[] = {
        {"C:\\out\\rows", "C:\\out\\rows.txt", 12, "rows.tx"},
        {"C:\\out\\rows.csv", "C:\\out\\rows.csv", 12, "rows.cs"},
        {"C:\\out.d\\rows", "C:\\out.d\\rows.txt", 14, "rows.tx"},
        {"C:\\out\\rows.", "C:\\out\\rows.", 0, "rows."},
    };
    for (const auto& c : cases) {
        // Queued before the call, which takes the answer instead of waiting for a user.
        win32sim::QueueFileChoice(c.typed);
        ASSERT_TRUE(GetSaveFileNameA(&dialog)) << c.typed;
        EXPECT_EQ(std::string(file), c.path);
        EXPECT_EQ(dialog.nFileOffset, std::strrchr(c.path, '\\') - c.path + 1) << c.typed;
        EXPECT_EQ(dialog.nFileExtension, c.extension) << c.typed;
        EXPECT_EQ(std::string(title), c.title);  // cut to its buffer
        EXPECT_EQ(CommDlgExtendedError(), 0u);
    }
    ASSERT_EQ(win32sim::FileDialogs().size(), 4u);
    EXPECT_EQ(win32sim::FileDialogs()[0].proposedName, "proposed");
    EXPECT_EQ(win32sim::FileDialogs()[0].filter, (std::vector<std::string>{"Text", "*.txt"}));
    // The file buffer is input as well as output: the second call proposes what the first one left
    // there.
    EXPECT_EQ(win32sim::FileDialogs()[1].proposedName, "C:\\out\\rows.txt");
}

// Cancelling and failing both return FALSE. Only the extended error tells them apart, being 0
// after a cancel, which also leaves the buffer untouched.
TEST_F(SaveDialogTest, UnansweredIsCancelledAndErrorsAreTold) {
    EXPECT_FALSE(GetSaveFileNameA(&dialog));
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_EQ(std::string(file), "proposed");
    ASSERT_EQ(win32sim::FileDialogs().size(), 1u);
    EXPECT_EQ(win32sim::FileDialogs()[0].chosen, "");

    // The typed path alone would fit into 8 bytes with its null, but with the default extension it
    // needs 12.
    dialog.nMaxFile = 8;
    win32sim::QueueFileChoice("C:\\rows");
    EXPECT_FALSE(GetSaveFileNameA(&dialog));
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(FNERR_BUFFERTOOSMALL));
    // On this error the first two bytes of the file buffer hold the required size instead of a
    // path.
    WORD needed = 0;
    std::memcpy(&needed, file, sizeof needed);
    EXPECT_EQ(needed, sizeof "C:\\rows.txt");

    // No valid size for the structure, so the call is refused for that reason.
    dialog.lStructSize = 12;
    EXPECT_FALSE(GetSaveFileNameA(&dialog));
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CDERR_STRUCTSIZE));
}

}  // namespace
