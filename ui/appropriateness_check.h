// The appropriateness check before a feature opens or an order goes out: request 198 asks the
// broker's back end whether the account (command "SDX.CHECK_RISK_ACCOUNT,") or the product
// ("SDX.CHECK_RISK_PRODUCTCODE," or a window's own) suits the investor, and the answer is
// carried out: go on, stop, the back end's documents and choices in the read-and-agree dialog,
// the consent reported, a page or another feature opened in the caller's place, or a further
// step of the same dialogue.
//
// The back end decides; where it cannot be asked (no client or job, no answer within 10 s, the
// dialog closed without a choice) the caller goes on. The context is the caller's: it passes
// the one it has (empty for a first check) and gets back the last step's, which an order then
// sends as its field 1284.
#pragma once

#include <afxwin.h>

#include "host/addin_port.h"
#include "host/kx_services.h"

class CAddinObject;

// What the check's result tells the caller.
constexpr int kAppropriatenessNoWindowObject = -3;  // documents to show, but no main window object
constexpr int kAppropriatenessNoMainWindow = -2;    // documents to show, but no main window
constexpr int kAppropriatenessFailed = -1;          // the back end's error text was shown
constexpr int kAppropriatenessPass = 0;
constexpr int kAppropriatenessStop = 1;
constexpr int kAppropriatenessAgreed = 2;      // the chosen document's code was 6
constexpr int kAppropriatenessRedirected = 3;  // stop: a page or feature opened in its place

// Stop for results 1 and 3; go on for every other.
inline bool AppropriatenessStops(int result) {
    return result == kAppropriatenessStop || result == kAppropriatenessRedirected;
}

// The fields of request 198: 391 product, 393 and 130 texts of the caller, 125 the account type
// (a number), 123 the holder code, 1217 the command, 362 the channel ("PC." and the feature
// code), 1284 the context, 1227 the last text. The broker id is carried, not used. Failure boxes
// are the GUI service's, owned by owner.
int CheckAppropriateness(IKxGUIUtility* gui, CAddinObject* addin, IAddinPort* host, HWND owner,
                         const char* productCode, const char* text393, const char* text130,
                         int accountType, const char* holderCode, const char* command,
                         const char* channel, int brokerId, CString& context, const char* text1227);
