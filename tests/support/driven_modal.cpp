/*
 * Searches the dialog records from the newest back for the template's last dialog; no record
 * counts as not driven.
 */
#include "support/driven_modal.h"

#include <algorithm>

namespace qvtest {

bool LatestDialogDriven(UINT templateId) {
    const auto& dialogs = win32sim::Dialogs();
    const auto latest =
        std::find_if(dialogs.rbegin(), dialogs.rend(),
                     [templateId](const auto& dialog) { return dialog.templateId == templateId; });
    return latest != dialogs.rend() && latest->scripted;
}

}  // namespace qvtest
