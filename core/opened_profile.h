// A host profile opened the way the configuration loaders read one: the adapter over it and
// the root section of a loading exchange on it, released together at the end of the scope.
#pragma once

#include "core/prop_exchange_seam.h"
#include "core/xml_host_profile.h"

class COpenedProfile {
public:
    explicit COpenedProfile(IXMLProfile* pProfile)
        : m_document(pProfile), m_root(ProfileSection::Root(&m_document)) {}

    const ProfileSection& Root() const { return m_root; }
    CXmlHostProfile& Document() { return m_document; }

private:
    CXmlHostProfile m_document;
    ProfileSection m_root;
};
