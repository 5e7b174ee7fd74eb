// An off-screen copy of a device context's clip box for flicker-free painting: drawing goes to
// a compatible bitmap whose window origin is the clip box's corner, and the destructor copies
// the box back. On a printer's context it draws straight through.
#pragma once

#include <afxwin.h>

class CMemDC : public CDC {
public:
    explicit CMemDC(CDC* pDC);
    ~CMemDC() override;
    CMemDC(const CMemDC&) = delete;
    CMemDC& operator=(const CMemDC&) = delete;

    CMemDC* operator->() { return this; }
    operator CMemDC*() { return this; }

private:
    CDC* m_target;
    CBitmap m_bitmap;
    CBitmap* m_oldBitmap = nullptr;
    CRect m_rect;
    BOOL m_memDC;
};
