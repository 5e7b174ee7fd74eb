#include "afx/cstring.h"
#include "afx/module_state.h"

BOOL CString::LoadString(UINT id) {
    // A text that fills the buffer (less a cut double-byte character) may go on: grow and retry.
    for (int size = 256;; size *= 2) {
        m_text.assign(static_cast<size_t>(size), '\0');
        const int length = ::LoadStringA(AfxGetResourceHandle(), id, m_text.data(), size);
        if (length < size - 2 || size >= (1 << 20)) {
            m_text.resize(static_cast<size_t>(length > 0 ? length : 0));
            return length > 0;
        }
    }
}
