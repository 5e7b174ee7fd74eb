#include <vector>

#include "xml/xml_document.h"

namespace {

// CreateNode's flags for a copy: always a new node, appended.
constexpr int kAppendNew = XMLCREATE_ALWAYS | 2;

void CopyAttribs(IXmlNodeTree& target, HXMLNODE to, IXmlNodeTree& source, HXMLNODE from) {
    for (HXMLATTR attrib = source.GetFirstAttrib(from); attrib;
         attrib = source.GetNextAttrib(attrib))
        target.SetAttrib(to, source.GetAttribName(attrib), source.GetAttribValueOf(attrib));
}

}  // namespace

void CXmlDocument::CopyNodeContent(HXMLNODE target, IXmlNodeTree* pSource, HXMLNODE sourceNode,
                                   BOOL bDeep) {
    RemoveAllAttribs(target);
    if (bDeep) RemoveChildren(target, nullptr);
    CopyAttribs(*this, target, *pSource, sourceNode);
    if (!bDeep) return;

    // Depth-first over the source branch with a stack of its own, so a deep tree cannot
    // exhaust the call stack: each entry is the next source child to copy and its new parent.
    struct Pending {
        HXMLNODE from;
        HXMLNODE into;
    };
    std::vector<Pending> pending{{pSource->GetFirstChild(sourceNode), target}};
    while (!pending.empty()) {
        Pending& top = pending.back();
        if (!top.from) {
            pending.pop_back();
            continue;
        }
        const HXMLNODE from = top.from;
        const HXMLNODE into = top.into;
        top.from = pSource->GetNextSibling(from);
        const HXMLNODE copy =
            CreateNode(into, pSource->GetNodeName(from), pSource->GetNodeType(from), kAppendNew);
        if (!copy) continue;
        CopyAttribs(*this, copy, *pSource, from);
        pending.push_back({pSource->GetFirstChild(from), copy});
    }
}
