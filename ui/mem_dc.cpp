/*
 * Redirects painting to a bitmap, which the destructor copies to the target, so the target must
 * outlive this object.
 */
#include "ui/mem_dc.h"

CMemDC::CMemDC(CDC* pDC) : m_target(pDC), m_memDC(!pDC->IsPrinting()) {
    if (!m_memDC) {
        m_bPrinting = pDC->m_bPrinting;
        m_hDC = pDC->m_hDC;
        return;
    }
    pDC->GetClipBox(&m_rect);
    CreateCompatibleDC(pDC);
    m_bitmap.CreateCompatibleBitmap(pDC, m_rect.Width(), m_rect.Height());
    m_oldBitmap = SelectObject(&m_bitmap);
    SetWindowOrg(m_rect.left, m_rect.top);
}

CMemDC::~CMemDC() {
    if (!m_memDC) {
        // The handle is the printer context's own; cleared, it is not deleted by the CDC
        // destructor.
        m_hDC = nullptr;
        return;
    }
    m_target->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left,
                     m_rect.top, SRCCOPY);
    SelectObject(m_oldBitmap);
}
