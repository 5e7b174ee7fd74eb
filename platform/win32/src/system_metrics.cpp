/*
 * Answers GetSystemMetrics from a fixed screen and fixed window measures, so that layout code gets
 * the same numbers on any machine. The derived height is computed from the constants and follows
 * when one of them changes.
 */
#include "windows.h"

// The screen is 1920 x 1080 with a 40-pixel task bar at the bottom, at 96 dots per inch.
namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr int kTaskBarHeight = 40;
// Used both for SM_CYCAPTION and for the full-screen height, which have to agree.
constexpr int kCaptionHeight = 23;

}  // namespace

extern "C" {

int GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXSCREEN:
        // The task bar lies at the bottom and takes no width, so a full-screen window is as wide
        // as the screen.
        case SM_CXFULLSCREEN:
            return kScreenWidth;
        case SM_CYSCREEN:
            return kScreenHeight;
        case SM_CYFULLSCREEN:  // the work area's height without a caption
            // 1080 - 40 - 23 = 1017.
            return kScreenHeight - kTaskBarHeight - kCaptionHeight;
        case SM_CYCAPTION:
            return kCaptionHeight;
        case SM_CXBORDER:
        case SM_CYBORDER:
            return 1;
        case SM_CXEDGE:
        case SM_CYEDGE:
            return 2;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME:
            return 3;
        case SM_CXFRAME:
        case SM_CYFRAME:
            return 4;
        case SM_CXVSCROLL:
        case SM_CYHSCROLL:
        case SM_CYVSCROLL:
        case SM_CXHSCROLL:
            return 17;
        case SM_CXICON:
        case SM_CYICON:
            return 32;
        case SM_CXSMICON:
        case SM_CYSMICON:
            return 16;
        case SM_CYMENU:
            return 20;
        default:
            // An index without a case gives 0. GetSystemMetrics has no separate error value, so
            // callers cannot tell this from a measure that is zero.
            return 0;
    }
}
}
