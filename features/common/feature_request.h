// A request to the back end as a window writes it: the function and its fields as a table,
// in the order they are set (a field set again replaces the earlier value at the back end, so
// a general value first and a broker's afterwards is the usual way to write one).
//
//   CFeatureRequest request(2010);
//   request.Text(391, code).Text(123, holder).Int(125, market).Channel(featureCode);
//
// Secrets stay scrambled in their records; each is restored into a copy only to set its field
// (with the secret flag) and the copy is wiped at once.
#pragma once

#include <vector>

#include <afxwin.h>

#include "core/protected_text.h"
#include "host/addin_port.h"

// The channel tag of field 362: "PC." and the window's feature code.
constexpr int kChannelField = 362;

class CFeatureRequest {
public:
    explicit CFeatureRequest(int function) : m_function(function) {}

    int Function() const { return m_function; }

    CFeatureRequest& Text(int id, const char* text);
    CFeatureRequest& Int(int id, int value);
    // A secret kept scrambled by host in record; the record itself is left as it is.
    CFeatureRequest& Secret(int id, const PROTECTED_TEXT& record);
    // Field 362 "PC.<feature code>".
    CFeatureRequest& Channel(const char* featureCode);

    // Resets the job and writes the function and every field in order.
    void WriteTo(IKxJob& job, IAddinPort& host) const;

private:
    enum class Kind { Text, Int, Secret };
    struct Field {
        int id;
        Kind kind;
        CString text;
        int value;
        const PROTECTED_TEXT* secret;
    };

    int m_function;
    std::vector<Field> m_fields;
};

// Sends the request to a window of the caller's own (a pop-up's), answered there as 0x1788
// with the tag; the client and the job are released at once. False, nothing sent, without a
// host, a client or a job.
bool SendRequestTo(IAddinPort* host, const CFeatureRequest& request, HWND window, WPARAM tag);
