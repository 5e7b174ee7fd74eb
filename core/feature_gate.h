// The feature-open gate's rules and the blocks they share. Before a child-window feature is
// created the gate applies the broker's rules in a fixed order; each lets the feature pass to
// the next rule, refuses it, or lets it open at once. The gate reads settings, profiles and
// the back end anew each time and keeps nothing between calls.
#pragma once

#include <afxwin.h>

#include <initializer_list>

#include "core/host_services.h"
#include "host/addin_port.h"
#include "host/kx_services.h"

class CAddinObject;

enum class GateVerdict { kPass, kRefuse, kOpen };

// What a rule knows of the entry being opened.
struct GateCall {
    CAddinObject* addin;
    IAddinPort* host;
    IKxGUIUtility* gui;
    HWND parent;       // the owner of the boxes the rules say the parent owns
    const char* code;  // the entry's feature code, never null
    int broker;
};

using GateRule = GateVerdict (*)(const GateCall&);

// The risk-assessment rules, in the gate's order (risk_assessment_rules.cpp).
GateVerdict GateRuleA(const GateCall& call);
GateVerdict GateRuleB(const GateCall& call);
GateVerdict GateRuleC(const GateCall& call);
GateVerdict GateRuleD(const GateCall& call);
GateVerdict GateRuleE(const GateCall& call);
GateVerdict GateRuleF(const GateCall& call);
GateVerdict GateRuleG(const GateCall& call);
GateVerdict GateRuleH(const GateCall& call);
GateVerdict GateRuleJ(const GateCall& call);
// The notice and agreement rules show the user-interface layer's dialogs and are defined
// there; while they are not part of the build their slots pass.
GateVerdict GateRuleI(const GateCall& call) __attribute__((weak));
GateVerdict GateRuleK(const GateCall& call) __attribute__((weak));
GateVerdict GateRuleL(const GateCall& call) __attribute__((weak));

// --- Blocks the rules share ---

// Feature codes compared as the rules compare them unless they say otherwise.
bool SameCodeIgnoringCase(const char* a, const char* b);

// An attribute of a flag record, read as a signed number into *value (default when absent).
struct FlagAttribute {
    const char* name;
    int defaultValue;
    int* value;
};

enum class RecordAccess { kRead, kNoClient, kNoUser };

// Reads the user's record "<account>_<record>" of the host's user profile. Without a client
// or user nothing is read (the rule refuses or passes as it says); every value holds its
// default unless read.
RecordAccess ReadUserFlags(IAddinPort* host, const char* record,
                           std::initializer_list<FlagAttribute> attributes);
// Reads the attributes of the root's child node of a host profile; defaults without either.
void ReadProfileFlags(IXMLProfile* profile, const char* node,
                      std::initializer_list<FlagAttribute> attributes);

// The rules' message box: caption "提示", one OK button, information icon.
void ShowGateNotice(const GateCall& call, const char* text, HWND owner);
// Shows the message (caption "提示", one OK button, information icon), then opens the
// assessment feature in the entry's place: refuses.
GateVerdict RedirectToAssessment(const GateCall& call, const char* text, HWND owner,
                                 const char* target);

// Two windows of the day, "h1,m1,h2,m2,h3,m3,h4,m4" (missing or non-numeric fields are 0).
// By seconds: now (local time plus the current user's offset) strictly inside a window.
bool InsideWindowsBySeconds(IAddinPort* host, const char* windows);
// By minutes: the local hour and minute inside a window, both bounds included.
bool InsideWindowsByMinutes(const char* windows);

// --- The synchronous request of the notice and agreement rules ---

// A field the rule sets on its request, as text.
struct GateField {
    int id;
    const char* text;
};

enum class GateReply {
    kNoJob,     // no client, or no job from it
    kTimedOut,  // no answer within 10 seconds
    kFailed,    // the back end's error: ErrorText
    kNoRow,     // answered without a row
    kRow,       // the job stands on the answer's first row
};

// A request sent without a window and waited for on the user-interface thread. The client and
// the job are held until the request is destroyed, on every path.
class CGateRequest {
public:
    CGateRequest(IAddinPort* host, int function, std::initializer_list<GateField> fields);
    CGateRequest(const CGateRequest&) = delete;
    CGateRequest& operator=(const CGateRequest&) = delete;

    GateReply Reply() const { return m_reply; }
    const char* ErrorText() const;
    // A field of the first answer row read into a buffer of size bytes; empty without a row.
    CString Field(int id, int size) const;
    // The answer code: field 1223 read into a buffer of size bytes, as a decimal number.
    int Code(int size) const;

private:
    GateReply send(int function, std::initializer_list<GateField> fields);

    CKxClientPtr m_client;
    CKxJobPtr m_job;
    GateReply m_reply;
};
