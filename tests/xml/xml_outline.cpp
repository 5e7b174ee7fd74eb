/*
 * Walks a node tree depth-first through IXmlNodeTree and writes it as one line. Outline joins the
 * siblings under a node, NodeOutline writes one of them and calls Outline again for its children,
 * so recursion goes as deep as the tree. Names and values are copied unescaped.
 */
#include "xml_outline.h"

namespace qvtest {

namespace {

// Building a std::string from null is undefined, so a missing name shows as "(null)".
std::string Text(const char* lpszText) {
    return lpszText != nullptr ? lpszText : "(null)";
}

std::string NodeOutline(IXmlNodeTree& tree, HXMLNODE node) {
    const std::string name = Text(tree.GetNodeName(node));
    std::string out;
    switch (tree.GetNodeType(node)) {
        case XML_PI:
            out = "?" + name;
            break;
        case XML_EMPTY_ELEMENT:
            out = name + "/";
            break;
        case XML_TEXT:
            out = "\"" + name + "\"";
            break;
        case XML_PENDING:
            out = "~" + name;
            break;
        case XML_COMMENT:
            out = "!" + name;
            break;
        case XML_CDATA:
            out = "[" + name + "]";
            break;
        default:
            out = name;
            break;
    }
    // An attribute-free node gets no brackets; LoginInfo with QSID 47 reads "LoginInfo/[QSID=47]".
    if (HXMLATTR attrib = tree.GetFirstAttrib(node)) {
        out += "[";
        for (; attrib != nullptr; attrib = tree.GetNextAttrib(attrib)) {
            out += Text(tree.GetAttribName(attrib)) + "=" + Text(tree.GetAttribValueOf(attrib));
            if (tree.GetNextAttrib(attrib) != nullptr) out += ",";
        }
        out += "]";
    }
    if (tree.GetFirstChild(node) != nullptr) out += "{" + Outline(tree, node) + "}";
    return out;
}

}  // namespace

std::string Outline(IXmlNodeTree& tree, HXMLNODE node) {
    std::string out;
    for (HXMLNODE child = tree.GetFirstChild(node); child != nullptr;
         child = tree.GetNextSibling(child)) {
        // The blank goes before each child but the first, leaving none at the end.
        if (child != tree.GetFirstChild(node)) out += " ";
        out += NodeOutline(tree, child);
    }
    return out;
}

}  // namespace qvtest
