// Secrets held in a CString (a login text, a typed passphrase's copy) are overwritten before
// the string lets its memory go.
#pragma once

#include <afx.h>

#include "base/memory/secure_wipe.h"

// Overwrites the text's bytes and leaves it empty.
inline void WipeText(CString& text) {
    const int length = text.GetLength();
    SecureWipe(text.GetBuffer(length), static_cast<size_t>(length));
    text.ReleaseBuffer(0);
}
