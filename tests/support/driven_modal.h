// A modal dialog run under a test's driver, with the proof that the driver ran: a dialog that
// ends while it initialises skips its driver, and every check the driver holds with it.
#pragma once

#include <utility>

#include <gtest/gtest.h>

#include "win32sim/ui.h"

namespace qvtest {

// Whether the latest dialog made from the template was driven.
bool LatestDialogDriven(UINT templateId);

// DoModal with the driver scripted for the template; the test fails when the driver did not
// run. A test that expects the dialog to end by itself runs DoModal on its own.
template <class Dialog>
INT_PTR RunDriven(Dialog& dialog, UINT templateId, win32sim::ModalDriver driver) {
    win32sim::OnModal(templateId, std::move(driver));
    const INT_PTR result = dialog.DoModal();
    EXPECT_TRUE(LatestDialogDriven(templateId))
        << "dialog " << templateId << " ended before its driver ran";
    return result;
}

}  // namespace qvtest
