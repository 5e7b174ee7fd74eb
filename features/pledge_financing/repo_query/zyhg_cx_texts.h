// What the row actions and the totals of the pledge-repo query window both say and send: the
// prompt caption, the back end's error in full, and the synchronous trial with its boxes.
#pragma once

#include <afxwin.h>

#include "features/common/box_text.h"
#include "host/kx_job.h"

namespace zyhg {

constexpr UINT kPromptCaption = 10000;  // "提示"
constexpr int kTrialFunction = 1886;
constexpr DWORD kTrialWait = 10000;
constexpr int kRowFieldSize = 256;

constexpr BoxText kPromptNotice = {0, kPromptCaption, MB_ICONINFORMATION};

// "错误种类:%d 错误代码:%d 错误信息:%s" of the failed answer.
CString FullErrorText(IKxJob& job);

// The trial's boxes stand on their own: the window waits for the trial without an owner.
constexpr BoxText kTrialTimedOut = {30358, kPromptCaption, MB_ICONSTOP, nullptr, nullptr, true};
constexpr BoxText kTrialFailed = {0, kPromptCaption, MB_ICONSTOP, nullptr, nullptr, true};

}  // namespace zyhg
