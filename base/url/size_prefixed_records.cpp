/*
 * Fills a text record from a string; its other fields keep their defaults.
 */
#include "base/url/size_prefixed_records.h"

#include "base/strings/bounded_copy.h"

SizedTextRecord::SizedTextRecord(const char* lpszText) {
    CopyText(m_szText, lpszText, sizeof m_szText);
}
