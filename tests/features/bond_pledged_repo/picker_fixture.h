// The bond-repo pickers run as their windows run them: built with the calling window's feature
// part (its host, services and the entry of a feature code) and the host's frame as parent,
// then shown modally while the user acts in them and the host delivers what is due.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <afxwin.h>

#include "core/feature_entry.h"
#include "core/feature_impl.h"
#include "hostsim/lib/window.h"
#include "support/feature/feature_window_test.h"

namespace qvtest {

// The feature part of a bond-repo window, which the pickers copy.
class CallingWindow : public CFeatureImpl {
public:
    void Destroy() override {}
    HWND GetHwnd() override { return nullptr; }
    BOOL CreateAsChild(HWND, UINT) override { return FALSE; }
};

class PickerTest : public FeatureWindowTest {
protected:
    using User = std::function<void(hostsim::Window&)>;

    // The calling window, its entry of the code.
    CFeatureImpl* caller(const char* code);
    // Runs the picker of the template; the answers due when it opens are delivered first
    // unless held back. The result of the modal run.
    INT_PTR run(CDialog& picker, UINT templateId, const User& user, bool delivered = true);
    // A row of a list view as the user clicks it; false when the row is not there.
    static bool clickRow(HWND listView, int row, bool twice = false);
    // Answers are delivered with this tag in place of the request's.
    void deliverWithTag(WPARAM tag);

private:
    CallingWindow m_caller;
    std::optional<CFeatureEntry> m_entry;
};

}  // namespace qvtest
