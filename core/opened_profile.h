// A host profile opened the way the configuration loaders read one: the adapter over it, a
// loading exchange on the adapter and the exchange's root section, released together at the
// end of the scope.
#pragma once

#include "core/xml_host_profile.h"
#include "xml/xml_prop_exchange.h"

class COpenedProfile {
public:
    explicit COpenedProfile(IXMLProfile* pProfile)
        : m_document(pProfile),
          m_exchange(&m_document, TRUE, 0),
          m_root(m_exchange.GetRootSection()) {}

    CPXSection& Root() { return m_root; }
    CXmlHostProfile& Document() { return m_document; }

private:
    CXmlHostProfile m_document;
    CXmlPropExchange m_exchange;
    CPXSection m_root;
};

// Reading never creates a section: every caller passes this to CPXSection::GetChild.
constexpr int kReadSection = 2;
// An enumerator that leaves the list as it is.
constexpr int kKeepList = -1;
