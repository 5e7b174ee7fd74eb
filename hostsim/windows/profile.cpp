/*
 * Keeps an XML document as a tree of nodes and lets callers read and edit it through opaque
 * handles. Load parses a whole file with Parser and swaps the result in; lookups and edits then
 * work on that tree in memory, and nothing is written back. A handle is the bare address of a node
 * or attribute, so it dies with its node, with a successful Load or, for an attribute, when its
 * node's attribute list changes. The top of the tree is an unnamed document node, which is never
 * handed out.
 */
#include "hostsim/windows/profile.h"

#include <windows.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "hostsim/windows/text.h"

namespace winhost {
namespace {

enum { kEmptyElement = 1, kElement = 2 };

// Names match without regard to case, so "Root" finds "ROOT", while RemoveChildrenByAttr compares
// attribute values exactly.
bool SameName(const char* a, const char* b) {
    return lstrcmpiA(a, b) == 0;
}

// The fixtures' XML: a declaration, comments, elements with quoted attributes and text.
class Parser {
public:
    explicit Parser(const std::string& text) : m_text(text) {}

    bool Parse(Node& document) {
        Skip();
        if (!Element(document)) return false;
        Skip();
        return m_at == m_text.size();
    }

private:
    // Declarations and comments are passed over with the blanks between markup.
    void Skip() {
        for (;;) {
            while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at])))
                ++m_at;
            if (m_text.compare(m_at, 2, "<?") == 0)
                m_at = m_text.find("?>", m_at) + 2;
            else if (m_text.compare(m_at, 4, "<!--") == 0)
                m_at = m_text.find("-->", m_at) + 3;
            else
                return;
            // An unterminated comment makes find return npos, and npos + 3 wraps to 2 (npos + 2
            // wraps to 1). No real terminator ends that early, since even "<?>" ends at 3, so
            // these values can only mean a missing end, and the rest of the text is given up.
            if (m_at == std::string::npos + 2 || m_at == std::string::npos + 3)
                m_at = m_text.size();
        }
    }
    std::string Name() {
        const size_t start = m_at;
        while (m_at < m_text.size() && !std::strchr(" \t\r\n/>=", m_text[m_at])) ++m_at;
        return m_text.substr(start, m_at - start);
    }
    static std::string Unescape(const std::string& raw) {
        static const std::pair<const char*, char> kEntities[] = {
            {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
        std::string out;
        // One pass from left to right that never rereads its output: "&amp;lt;" gives '&' and then
        // copies "lt;", so the result is "&lt;" and not '<'. An unknown entity is copied as it
        // stands.
        for (size_t i = 0; i < raw.size();) {
            bool replaced = false;
            for (const auto& [entity, c] : kEntities) {
                if (raw.compare(i, std::strlen(entity), entity) == 0) {
                    out += c;
                    i += std::strlen(entity);
                    replaced = true;
                    break;
                }
            }
            if (!replaced) out += raw[i++];
        }
        return Gbk(out);
    }
    // Reads one element from its '<' to its end and calls itself for the children. A node joins
    // its parent only once it is complete; a failure travels up as false through each level, and
    // Load then drops the whole document.
    bool Element(Node& parent) {
        if (m_text.compare(m_at, 1, "<") != 0) return false;
        ++m_at;
        auto node = std::make_unique<Node>();
        node->name = Name();
        node->parent = &parent;
        for (;;) {
            Skip();
            if (m_text.compare(m_at, 2, "/>") == 0) {
                m_at += 2;
                parent.children.push_back(std::move(node));
                return true;
            }
            if (m_text.compare(m_at, 1, ">") == 0) break;
            Attribute attribute{Name(), {}};
            // The equals sign and the double quote must follow the name directly. At the end of
            // the text the name is empty and this test fails, which ends the loop.
            if (m_text.compare(m_at, 2, "=\"") != 0) return false;
            const size_t end = m_text.find('"', m_at + 2);
            if (end == std::string::npos) return false;
            // With '=' at 10 in id="27", the value starts at 12 and end is 14, so 14 - 10 - 2 = 2
            // characters are taken and reading goes on at 15.
            attribute.value = Unescape(m_text.substr(m_at + 2, end - m_at - 2));
            m_at = end + 1;
            node->attributes.push_back(std::move(attribute));
        }
        ++m_at;
        for (;;) {
            const size_t textEnd = m_text.find('<', m_at);
            if (textEnd == std::string::npos) return false;
            std::string text = m_text.substr(m_at, textEnd - m_at);
            // Blank runs between children are dropped; of several runs with content the last one
            // wins, its outer blanks included.
            if (text.find_first_not_of(" \t\r\n") != std::string::npos) node->text = Unescape(text);
            m_at = textEnd;
            Skip();
            if (m_text.compare(m_at, 2, "</") == 0) {
                m_at = m_text.find('>', m_at);
                if (m_at == std::string::npos) return false;
                ++m_at;
                parent.children.push_back(std::move(node));
                return true;
            }
            if (!Element(*node)) return false;
        }
    }

    // A reference, so the text must live until Parse returns; the temporary in Load lasts to the
    // end of its full expression.
    const std::string& m_text;
    size_t m_at = 0;
};

HXMLNODE Handle(Node* node) {
    return reinterpret_cast<HXMLNODE>(node);
}
Node* NodeOf(HXMLNODE node) {
    return reinterpret_cast<Node*>(node);
}
HXMLATTR Handle(Attribute* attribute) {
    return reinterpret_cast<HXMLATTR>(attribute);
}
Attribute* AttributeOf(HXMLATTR attribute) {
    return reinterpret_cast<Attribute*>(attribute);
}

}  // namespace

// A profile that was never loaded still has a top element, so a path starting with "//" has
// somewhere to begin.
Profile::Profile() : m_root(std::make_unique<Node>()) {
    m_root->children.push_back(std::make_unique<Node>(Node{"ROOT", {}, m_root.get(), {}, {}}));
}

bool Profile::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::stringstream content;
    content << file.rdbuf();
    auto document = std::make_unique<Node>();
    // The new tree is complete before it replaces the old one, so a failed Load leaves the profile
    // as it was.
    if (!Parser(content.str()).Parse(*document)) return false;
    m_root = std::move(document);
    return true;
}

// Attributes do not count: an element that has them but neither text nor children is still empty.
// Null answers kElement.
int Profile::GetNodeType(HXMLNODE node) {
    return node && NodeOf(node)->children.empty() && NodeOf(node)->text.empty() ? kEmptyElement
                                                                                : kElement;
}

const char* Profile::GetNodeName(HXMLNODE node) {
    return node ? NodeOf(node)->name.c_str() : nullptr;
}

const char* Profile::GetNodeText(HXMLNODE node) {
    return node && !NodeOf(node)->text.empty() ? NodeOf(node)->text.c_str() : nullptr;
}

HXMLNODE Profile::GetParent(HXMLNODE node) {
    // The top element reports no parent, which keeps the document node out of the caller's hands.
    if (!node || NodeOf(node)->parent == m_root.get()) return nullptr;
    return Handle(NodeOf(node)->parent);
}

HXMLNODE Profile::GetFirstChild(HXMLNODE node) {
    Node* at = At(node);
    return at->children.empty() ? nullptr : Handle(at->children.front().get());
}

HXMLNODE Profile::GetNextSibling(HXMLNODE node) {
    if (!node) return nullptr;
    const auto& siblings = NodeOf(node)->parent->children;
    for (size_t i = 0; i + 1 < siblings.size(); ++i)
        if (siblings[i].get() == NodeOf(node)) return Handle(siblings[i + 1].get());
    return nullptr;
}

HXMLNODE Profile::FindChild(HXMLNODE node, const char* name) {
    for (const auto& child : At(node)->children)
        if (!name || !*name || SameName(child->name.c_str(), name)) return Handle(child.get());
    return nullptr;
}

HXMLNODE Profile::InsertNode(HXMLNODE parent, HXMLNODE, const char* text, int length, int) {
    // The text needs no terminator: "ITEM/" with length 4 names the node ITEM. The second handle
    // is ignored, and the node goes to the end of the children.
    const std::string name(text ? text : "", text && length > 0 ? length : 0);
    return CreateNode(parent, name.c_str(), kElement, 0);
}

HXMLNODE Profile::CreateNode(HXMLNODE parent, const char* name, int, int) {
    Node* at = At(parent);
    at->children.push_back(std::make_unique<Node>(Node{name ? name : "", {}, at, {}, {}}));
    return Handle(at->children.back().get());
}

// "//A/B" starts inside the top element and does not name it, while "ROOT/A/B" starts at the
// document node and must. Blank steps are skipped, so "/ROOT/A" equals "ROOT/A". With create, each
// missing step is appended on the way; without it the first missing step gives null.
Node* Profile::Walk(const char* path, bool create) {
    if (!path) return nullptr;
    Node* at = m_root.get();
    std::string rest(path);
    if (rest.compare(0, 2, "//") == 0) {
        if (at->children.empty()) return nullptr;
        at = at->children.front().get();
        rest.erase(0, 2);
    }
    std::stringstream steps(rest);
    // "//" alone stands for the top element, but a path without a step, such as "/", gives null
    // rather than the document node.
    bool any = at != m_root.get();
    for (std::string step; std::getline(steps, step, '/');) {
        step.erase(0, step.find_first_not_of(" \t"));
        step.erase(step.find_last_not_of(" \t") + 1);
        if (step.empty()) continue;
        HXMLNODE found = FindChild(at == m_root.get() ? nullptr : Handle(at), step.c_str());
        if (!found && create) found = CreateNode(Handle(at), step.c_str(), kElement, 0);
        if (!found) return nullptr;
        at = NodeOf(found);
        any = true;
    }
    return any ? at : nullptr;
}

HXMLNODE Profile::CreatePath(const char* path, int, int) {
    return Handle(Walk(path, true));
}

HXMLNODE Profile::FindPath(const char* path) {
    return Handle(Walk(path, false));
}

int Profile::RemoveChildrenByAttr(HXMLNODE node, const char* name, const char* attribute,
                                  const char* value) {
    auto& children = At(node)->children;
    const size_t before = children.size();
    std::erase_if(children, [&](const std::unique_ptr<Node>& child) {
        const char* v = GetAttribValue(Handle(child.get()), attribute);
        return (!name || SameName(child->name.c_str(), name)) && v && value &&
               std::strcmp(v, value) == 0;
    });
    return static_cast<int>(before - children.size());
}

int Profile::RemoveChildren(HXMLNODE node, const char* name) {
    auto& children = At(node)->children;
    const size_t before = children.size();
    std::erase_if(children, [&](const std::unique_ptr<Node>& child) {
        // A null name removes all children; an empty one matches only children without a name,
        // whereas in FindChild it takes the first child.
        return !name || SameName(child->name.c_str(), name);
    });
    return static_cast<int>(before - children.size());
}

int Profile::DeleteNode(HXMLNODE node) {
    if (!node) return 0;
    auto& siblings = NodeOf(node)->parent->children;
    // The test compares addresses only, so it still works after the node has been deleted in the
    // middle of the pass.
    return static_cast<int>(std::erase_if(
        siblings, [&](const std::unique_ptr<Node>& n) { return n.get() == NodeOf(node); }));
}

int Profile::SetNodeText(HXMLNODE node, const char* text) {
    if (!node) return 0;
    NodeOf(node)->text = text ? text : "";
    return 1;
}

int Profile::SetNodeType(HXMLNODE, int) {
    return 0;
}

const char* Profile::GetAttribName(HXMLATTR attribute) {
    return attribute ? AttributeOf(attribute)->name.c_str() : nullptr;
}

const char* Profile::GetAttribValue(HXMLNODE node, const char* name) {
    HXMLATTR found = FindAttrib(node, name);
    return found ? AttributeOf(found)->value.c_str() : nullptr;
}

const char* Profile::GetAttribValueOf(HXMLATTR attribute) {
    return attribute ? AttributeOf(attribute)->value.c_str() : nullptr;
}

HXMLATTR Profile::GetFirstAttrib(HXMLNODE node) {
    if (!node || NodeOf(node)->attributes.empty()) return nullptr;
    return Handle(&NodeOf(node)->attributes.front());
}

HXMLATTR Profile::GetNextAttrib(HXMLATTR attribute) {
    if (!attribute) return nullptr;
    // An attribute knows no node: look for the list that holds it.
    std::vector<Node*> pending{m_root.get()};
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        for (auto it = node->attributes.begin(); it != node->attributes.end(); ++it)
            if (&*it == AttributeOf(attribute))
                return std::next(it) == node->attributes.end() ? nullptr : Handle(&*std::next(it));
        for (const auto& child : node->children) pending.push_back(child.get());
    }
    return nullptr;
}

HXMLATTR Profile::FindAttrib(HXMLNODE node, const char* name) {
    if (!node || !name) return nullptr;
    for (Attribute& attribute : NodeOf(node)->attributes)
        if (SameName(attribute.name.c_str(), name)) return Handle(&attribute);
    return nullptr;
}

HXMLATTR Profile::AddAttrib(HXMLNODE node, HXMLATTR) {
    return AddEmptyAttrib(node, "");
}

HXMLATTR Profile::AddEmptyAttrib(HXMLNODE node, const char* name) {
    if (!node) return nullptr;
    // push_back may move the whole list, so attribute handles taken earlier from this node must
    // not be used afterwards. An equal name is not looked for; SetAttrib does that before it calls
    // here.
    NodeOf(node)->attributes.push_back({name ? name : "", {}});
    return Handle(&NodeOf(node)->attributes.back());
}

int Profile::SetAttrib(HXMLNODE node, const char* name, const char* value) {
    if (!node || !name || !value) return 0;
    HXMLATTR found = FindAttrib(node, name);
    if (!found) found = AddEmptyAttrib(node, name);
    AttributeOf(found)->value = value;
    return 1;
}

int Profile::SetAttribNameValue(HXMLATTR attribute, const char* name, const char* value) {
    if (!attribute) return 0;
    // Null leaves that half as it is, so the name or the value can be changed alone.
    if (name) AttributeOf(attribute)->name = name;
    if (value) AttributeOf(attribute)->value = value;
    return 1;
}

int Profile::RemoveAttrib(HXMLNODE node, const char* name) {
    if (!node || !name) return 0;
    return static_cast<int>(std::erase_if(NodeOf(node)->attributes, [&](const Attribute& a) {
        return SameName(a.name.c_str(), name);
    }));
}

// Answers 1 even when there was nothing to remove, unlike RemoveAttrib, which answers how many
// went.
int Profile::RemoveAllAttribs(HXMLNODE node) {
    if (!node) return 0;
    NodeOf(node)->attributes.clear();
    return 1;
}

}  // namespace winhost
