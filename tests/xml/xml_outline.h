// A one-line picture of a node tree for assertions: siblings separated by blanks, children in
// braces, attributes in brackets. Declarations read "?name", empty elements "name/", text
// "\"text\"", pending elements "~name", comments "!text" and CDATA "[text]".
#pragma once

#include <string>

#include "xml/xml_node_tree.h"

namespace qvtest {

// The children of node (the top level for NULL).
std::string Outline(IXmlNodeTree& tree, HXMLNODE node = nullptr);

}  // namespace qvtest
