// A window's field reactions stand aside while the window writes its members to its controls
// (its own UpdateData(FALSE)): the change notifications that writing raises are the window's,
// not the user's, and a reaction run from one would read back controls not yet written. The
// framework drops a dialog's control notifications while it exchanges; the guard keeps the rule
// in the window itself, also for reactions that do not come through the framework's command
// routing (a host control's own messages, a reaction a handler calls).
//
//   void CDlgX::DoDataExchange(CDataExchange* pDX) {
//       const CFormWriting::Scope writing = m_writing.During(pDX);
//       DDX_Text(pDX, kCode, m_strCode);
//   }
//   void CDlgX::OnChangeCode() {
//       if (m_writing) return;
//       ...
//   }
#pragma once

#include <afxwin.h>

class CFormWriting {
public:
    // Held while it lives, and given back on every way out of the exchange (a failed one too).
    class Scope {
    public:
        explicit Scope(int* depth) : m_depth(depth) {
            if (m_depth) ++*m_depth;
        }
        ~Scope() {
            if (m_depth) --*m_depth;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        int* m_depth;
    };

    // The exchange's hold: a writing one holds the guard, a reading one nothing.
    Scope During(const CDataExchange* pDX) {
        return Scope(pDX && !pDX->m_bSaveAndValidate ? &m_depth : nullptr);
    }
    // True while the window writes its members (nested writes included).
    explicit operator bool() const { return m_depth > 0; }

private:
    int m_depth = 0;
};
