// A host profile opened the way the module reads and writes one: the adapter over it, an
// exchange on the adapter (loading unless told otherwise) and the exchange's root section,
// released together at the end of the scope.
#pragma once

#include "core/xml_host_profile.h"
#include "xml/xml_prop_exchange.h"

class COpenedProfile {
public:
    explicit COpenedProfile(IXMLProfile* pProfile, BOOL bLoading = TRUE)
        : m_document(pProfile),
          m_exchange(&m_document, bLoading, 0),
          m_root(m_exchange.GetRootSection()) {}

    CPXSection& Root() { return m_root; }
    CXmlHostProfile& Document() { return m_document; }

private:
    CXmlHostProfile m_document;
    CXmlPropExchange m_exchange;
    CPXSection m_root;
};

// GetChild's flags: reading never creates a section, storing makes it when missing.
constexpr int kReadSection = 2;
// An enumerator that leaves the list as it is.
constexpr int kKeepList = -1;
