/*
 * Hands out node references that start from this document's root element, and gets the document
 * back from a tree interface, null when the tree is of another class.
 */
#include "xml/xml_file_document.h"
#include "xml/xml_node_ref.h"

CXmlFileDocument* CXmlFileDocument::FromTree(IXmlNodeTree* pTree) {
    return dynamic_cast<CXmlFileDocument*>(pTree);
}

CXmlNodeRef CXmlFileDocument::GetRootRef() {
    return CXmlNodeRef(this, GetRootElement());
}

CXmlNodeRef CXmlFileDocument::GetChildRef(const CXmlPathStep& step) {
    return CXmlNodeRef(this, GetRootElement(), step);
}

CXmlNodeRef CXmlFileDocument::GetChildRef(const char* lpszName) {
    return CXmlNodeRef(this, GetRootElement(), lpszName, TRUE);
}
