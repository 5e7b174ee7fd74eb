/*
 * Takes apart short configuration-like texts: a host with its port, and comma lists of names or
 * numbers. The list functions share one walk that splits off each item, trims it, cuts its
 * suffixes and hands the rest to a callback, which can end the walk by returning true.
 */
#include <cstdlib>

#include "base/containers/list.h"
#include "base/strings/bounded_copy.h"
#include "base/strings/rc_string_text.h"
#include "base/url/host_port.h"

namespace {

constexpr int kHostPortCopySize = 2048;
constexpr int kListBlockSize = 10;
constexpr char kNameEnds[] = {'#', '/', '@'};

void Trim(CRcString& strText) {
    strText.TrimLeft();
    strText.TrimRight();
}

// Calls onName(name) for each name of a comma list, in order.
template <typename OnName>
void ForEachListName(const char* lpszText, OnName onName) {
    CRcString strRest(lpszText);
    CRcString strItem;
    while (strRest.SplitOff(',', strItem, FALSE)) {
        Trim(strItem);
        if (strItem.IsEmpty()) continue;
        // Cuts at the last occurrence of each mark in turn, so "name/opt#2" becomes "name/opt" and
        // then "name".
        for (char chEnd : kNameEnds) {
            const int nAt = strItem.ReverseFind(chEnd);
            if (nAt >= 0) strItem = strItem.Left(nAt);
        }
        Trim(strItem);
        if (onName(strItem)) return;
    }
}

}  // namespace

void SplitHostPort(const char* lpszText, CRcString& strHost, CRcString& strPort,
                   int bKeepBrackets) {
    // Both results are emptied before the text is read, so lpszText must not point into either of
    // them.
    strHost.Empty();
    strPort.Empty();
    char szText[kHostPortCopySize];
    // The split writes into its input, so it works on a local copy.
    CopyText(szText, lpszText, kHostPortCopySize);
    char* lpszHost = nullptr;
    char* lpszPort = nullptr;
    SplitHostPortInPlace(szText, &lpszHost, &lpszPort, bKeepBrackets);
    strHost = lpszHost;
    Trim(strHost);
    strHost.MakeLower();
    strPort = lpszPort;
}

CRcString UniqueListNames(const char* lpszText) {
    CClibList<CRcString> names(kListBlockSize);
    ForEachListName(lpszText, [&names](const CRcString& strName) {
        // Only the first appearance is added, which keeps the order: "a,b,a" gives "a,b".
        if (names.Find(strName, nullptr) == nullptr) names.AddTail(strName);
        return false;
    });
    CRcString strJoined;
    for (POSITION position = names.GetHeadPosition(); position;) {
        // Must be tested before GetNext, which moves position on.
        if (position != names.GetHeadPosition()) strJoined += ',';
        strJoined += names.GetNext(position);
    }
    return strJoined;
}

int ListHasNumber(const char* lpszText, uint16_t nNumber) {
    int bFound = 0;
    ForEachListName(lpszText, [&](const CRcString& strName) {
        // Each name overwrites bFound, so the walk has to stop at the first match for the result
        // to last.
        bFound = static_cast<uint16_t>(atol(strName)) == nNumber;
        return bFound != 0;
    });
    return bFound;
}
