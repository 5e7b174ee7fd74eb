/*
 * Keeps a profile as a pugixml tree and serves it through opaque handles. A handle is pugixml's
 * internal node or attribute pointer in another type, so the document owns what it points to and
 * it is valid only while that node or attribute exists. Methods that go through parentOrTop take a
 * null node handle as the document itself. Texts are held as GBK bytes, and GetAttribValue also
 * logs what was read in m_reads.
 */
#include "hostsim/lib/profile.h"

#include <cstring>
#include <fstream>
#include <sstream>

#include "hostsim/lib/text.h"

namespace hostsim {
namespace {

// Bits of CreateNode's flags, which may be combined: 24 is kCreateAlways with kCreateClear.
constexpr int kCreateFirst = 4;
constexpr int kCreateAlways = 8;
constexpr int kCreateClear = 16;

// An empty node has a null internal pointer, so a search that finds nothing turns into a null
// handle without a check.
HXMLNODE handle(pugi::xml_node node) {
    return reinterpret_cast<HXMLNODE>(node.internal_object());
}

HXMLATTR handle(pugi::xml_attribute attribute) {
    return reinterpret_cast<HXMLATTR>(attribute.internal_object());
}

pugi::xml_attribute attr(HXMLATTR handle) {
    return pugi::xml_attribute(reinterpret_cast<pugi::xml_attribute_struct*>(handle));
}

// Profile names compare without regard to ASCII case, as the module's own documents do.
bool sameName(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(*a) != lower(*b)) return false;
    }
    // True only when both strings end together, so "ab" does not match "abc".
    return *a == *b;
}

// These nodes have text but no name, and name searches must not take that text for one. Plain text
// nodes are not skipped and can be found by their content.
bool skipped(pugi::xml_node node) {
    return node.type() == pugi::node_comment || node.type() == pugi::node_cdata;
}

pugi::xml_node_type pugiType(int type) {
    switch (type) {
        case kProfileDeclaration:
            return pugi::node_declaration;
        case kProfileText:
            return pugi::node_pcdata;
        case kProfileComment:
            return pugi::node_comment;
        case kProfileCData:
            return pugi::node_cdata;
        default:
            return pugi::node_element;
    }
}

// Elements and declarations are named; the other nodes' text is their name.
bool setName(pugi::xml_node node, const char* name) {
    return node.type() == pugi::node_element || node.type() == pugi::node_declaration
               ? node.set_name(name)
               : node.set_value(name);
}

void removeAll(pugi::xml_node parent) {
    while (pugi::xml_node child = parent.first_child()) parent.remove_child(child);
}

}  // namespace

SimProfile::SimProfile() {
    // Gives a new profile a root element before anything is loaded.
    m_doc.append_child("ROOT");
}

bool SimProfile::LoadXml(std::string_view gbkXml) {
    // Parsed into a separate document, so that a failure leaves the present tree and its handles
    // untouched. Success replaces the tree, which ends the handles given out before.
    pugi::xml_document parsed;
    if (!parsed.load_buffer(gbkXml.data(), gbkXml.size(), pugi::parse_default, pugi::encoding_utf8))
        return false;
    // Bytes pass through as they are: the tree keeps GBK.
    m_doc.reset(parsed);
    return true;
}

bool SimProfile::LoadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream utf8;
    utf8 << file.rdbuf();
    // The file is UTF-8 while the tree holds GBK, so the conversion comes before the parsing.
    return LoadXml(Utf8ToGbk(utf8.str()));
}

std::string SimProfile::Xml() const {
    std::ostringstream out;
    // Naming UTF-8 makes pugixml write the bytes unconverted, so the result is GBK like the tree.
    m_doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

// Walks down from the document, so the path starts with the root element's name, as in "ROOT/a",
// and each step takes the first element so named. Steps are not trimmed as in walk: a leading,
// doubled or trailing slash makes an empty step, which no named element matches. Reads made here
// are not logged.
std::optional<std::string> SimProfile::Attribute(std::string_view path,
                                                 std::string_view name) const {
    pugi::xml_node at = m_doc.root();
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string step(path.substr(start, end - start));
        pugi::xml_node next;
        for (pugi::xml_node child : at.children())
            if (child.type() == pugi::node_element && sameName(child.name(), step.c_str())) {
                next = child;
                break;
            }
        at = next;
        start = end + 1;
    }
    if (!at) return std::nullopt;
    const std::string key(name);
    for (pugi::xml_attribute a : at.attributes())
        if (sameName(a.name(), key.c_str())) return std::string(a.value());
    return std::nullopt;
}

pugi::xml_node SimProfile::node(HXMLNODE h) const {
    return pugi::xml_node(reinterpret_cast<pugi::xml_node_struct*>(h));
}

pugi::xml_node SimProfile::parentOrTop(HXMLNODE h) const {
    if (h) return node(h);
    return m_doc;
}

pugi::xml_node SimProfile::rootElement() const {
    for (pugi::xml_node child : m_doc.children())
        if (child.type() == pugi::node_element) return child;
    return {};
}

int SimProfile::GetNodeType(HXMLNODE h) {
    switch (node(h).type()) {
        case pugi::node_element:
            // Only child nodes count: an element with attributes but no content is still an empty
            // one.
            return node(h).first_child() ? kProfileElement : kProfileEmptyElement;
        case pugi::node_pcdata:
            return kProfileText;
        case pugi::node_comment:
            return kProfileComment;
        case pugi::node_cdata:
            return kProfileCData;
        default:
            return kProfileDeclaration;
    }
}

const char* SimProfile::GetNodeName(HXMLNODE h) {
    pugi::xml_node n = node(h);
    return n.type() == pugi::node_element || n.type() == pugi::node_declaration ? n.name()
                                                                                : n.value();
}

// Gives the text only when it is the first child: "x" for <a>x<b/></a>, but null for <a><b/>x</a>.
const char* SimProfile::GetNodeText(HXMLNODE h) {
    if (!h) return nullptr;
    pugi::xml_node first = node(h).first_child();
    return first.type() == pugi::node_pcdata ? first.value() : nullptr;
}

HXMLNODE SimProfile::GetParent(HXMLNODE h) {
    if (!h) return nullptr;
    pugi::xml_node parent = node(h).parent();
    // The document node is not handed out as a parent, so a top-level node reports null.
    return parent == m_doc ? nullptr : handle(parent);
}

HXMLNODE SimProfile::GetFirstChild(HXMLNODE h) {
    return handle(parentOrTop(h).first_child());
}

HXMLNODE SimProfile::GetNextSibling(HXMLNODE h) {
    return h ? handle(node(h).next_sibling()) : nullptr;
}

// A null or empty name matches the first child that is neither a comment nor CDATA.
HXMLNODE SimProfile::FindChild(HXMLNODE h, const char* name) {
    for (pugi::xml_node child : parentOrTop(h).children()) {
        if (skipped(child)) continue;
        if (!name || !*name || sameName(GetNodeName(handle(child)), name)) return handle(child);
    }
    return nullptr;
}

HXMLNODE SimProfile::InsertNode(HXMLNODE parent, HXMLNODE previous, const char* text, int length,
                                int type) {
    // The text need not be terminated, as length decides where it ends; null text or a length of
    // zero or less gives an empty name.
    const std::string name(text ? text : "", text && length > 0 ? length : 0);
    // An element inserted at the top renames the existing root instead of adding a second one. The
    // root keeps its children and attributes, and previous is ignored.
    if (!parent && pugiType(type) == pugi::node_element) {
        if (pugi::xml_node root = rootElement()) {
            root.set_name(name.c_str());
            return handle(root);
        }
    }
    pugi::xml_node at = parentOrTop(parent);
    // Without a previous sibling the node becomes the first child. A previous node with another
    // parent makes the insertion fail, and the result is null.
    pugi::xml_node made = previous ? at.insert_child_after(pugiType(type), node(previous))
                                   : at.prepend_child(pugiType(type));
    if (made) setName(made, name.c_str());
    return handle(made);
}

// Returns the first child of the wanted name, or makes one when there is none or kCreateAlways is
// set. The match goes by name and not by type. kCreateFirst affects only a node newly made; one
// that is found stays in its place.
HXMLNODE SimProfile::CreateNode(HXMLNODE parent, const char* name, int type, int flags) {
    pugi::xml_node at = parentOrTop(parent);
    // Text and declaration nodes cannot hold children.
    if (at.type() == pugi::node_pcdata || at.type() == pugi::node_declaration) return nullptr;
    const char* wanted = name ? name : "";
    if (!parent && pugiType(type) == pugi::node_element) {
        // At the top the root is reused: it takes the wanted name first, so the search below can
        // find it. On <A x="1"/>, asking for "B" gives <B x="1"/>, with x removed only under
        // kCreateClear.
        flags &= ~kCreateAlways;
        if (pugi::xml_node root = rootElement()) root.set_name(wanted);
    }
    if (!(flags & kCreateAlways)) {
        for (pugi::xml_node child : at.children()) {
            if (skipped(child) || !sameName(GetNodeName(handle(child)), wanted)) continue;
            if (flags & kCreateClear) {
                removeAll(child);
                child.remove_attributes();
            }
            return handle(child);
        }
    }
    pugi::xml_node made =
        flags & kCreateFirst ? at.prepend_child(pugiType(type)) : at.append_child(pugiType(type));
    if (made) setName(made, wanted);
    return handle(made);
}

// Follows a path step by step, for CreatePath with create set and for FindPath without. "//a / b"
// starts at the root element and goes to a, then b; "ROOT/a" starts at the document and names the
// root itself. Blanks around a step and repeated slashes are dropped.
pugi::xml_node SimProfile::walk(const char* path, bool create) {
    if (!path) return {};
    while (*path == ' ' || *path == '\t') ++path;
    pugi::xml_node at = m_doc.root();
    if (std::strncmp(path, "//", 2) == 0) {
        at = rootElement();
        path += 2;
    }
    std::string rest(path);
    size_t start = 0;
    // Remembers whether the path led anywhere: "//" alone gives the root element, while "" or "/"
    // gives null rather than the document.
    bool any = at != m_doc;
    while (at) {
        start = rest.find_first_not_of("/ \t", start);
        if (start == std::string::npos) break;
        size_t end = rest.find('/', start);
        if (end == std::string::npos) end = rest.size();
        std::string step = rest.substr(start, end - start);
        // The step begins with a character that is no blank, so one is always found and the erase
        // stays in range.
        step.erase(step.find_last_not_of(" \t") + 1);
        start = end;
        HXMLNODE found = FindChild(at == m_doc ? nullptr : handle(at), step.c_str());
        // A step can also match a text node, which takes no children, hence the check on the type
        // before appending.
        if (!found && create && (at == m_doc || at.type() == pugi::node_element))
            found = handle(at.append_child(step.c_str()));
        // A step neither found nor made leaves at empty, which ends the loop and returns null.
        at = node(found);
        any = true;
    }
    return any ? at : pugi::xml_node();
}

HXMLNODE SimProfile::CreatePath(const char* path, int, int) {
    return handle(walk(path, true));
}

HXMLNODE SimProfile::FindPath(const char* path) {
    return handle(walk(path, false));
}

// Removes the children that carry the attribute. A null name or value matches any, but a null
// attribute matches none, so nothing goes. The child's name compares without case, the attribute's
// name and value exactly. The result is 1 even if nothing was removed.
int SimProfile::RemoveChildrenByAttr(HXMLNODE h, const char* name, const char* attribute,
                                     const char* value) {
    pugi::xml_node at = parentOrTop(h);
    for (pugi::xml_node child = at.first_child(); child;) {
        // Taken before the removal, which destroys the child and its link to the next.
        pugi::xml_node next = child.next_sibling();
        pugi::xml_attribute a = attribute ? child.attribute(attribute) : pugi::xml_attribute();
        if ((!name || sameName(GetNodeName(handle(child)), name)) && a &&
            (!value || std::strcmp(a.value(), value) == 0))
            at.remove_child(child);
        child = next;
    }
    return 1;
}

int SimProfile::RemoveChildren(HXMLNODE h, const char* name) {
    pugi::xml_node at = parentOrTop(h);
    for (pugi::xml_node child = at.first_child(); child;) {
        pugi::xml_node next = child.next_sibling();
        // Comments and CDATA are not skipped here, so a null name empties the node completely.
        if (!name || sameName(GetNodeName(handle(child)), name)) at.remove_child(child);
        child = next;
    }
    return 1;
}

int SimProfile::DeleteNode(HXMLNODE h) {
    if (!h) return 0;
    // The handle -1 stands for the whole document and must be caught before node() treats it as a
    // pointer. The root goes too, until one is created or loaded again.
    if (h == reinterpret_cast<HXMLNODE>(-1)) {
        removeAll(m_doc);
        return 1;
    }
    pugi::xml_node n = node(h);
    return n.parent().remove_child(n) ? 1 : 0;
}

// Writes only where GetNodeText would read: into a leading text node, or a new one if the node is
// empty. <a><b/></a> is left as it is and gives 0.
int SimProfile::SetNodeText(HXMLNODE h, const char* text) {
    if (!h || !text) return 0;
    pugi::xml_node n = node(h);
    pugi::xml_node first = n.first_child();
    if (!first) return n.append_child(pugi::node_pcdata).set_value(text) ? 1 : 0;
    return first.type() == pugi::node_pcdata && first.set_value(text) ? 1 : 0;
}

const char* SimProfile::GetAttribName(HXMLATTR a) {
    return attr(a).name();
}

const char* SimProfile::GetAttribValue(HXMLNODE h, const char* name) {
    HXMLATTR a = FindAttrib(h, name);
    if (!a) return nullptr;
    // Logs the name as the document spells it, not as the caller asked for it. A missing attribute
    // leaves no entry, and neither does a read through GetAttribValueOf.
    m_reads.push_back({pathOf(node(h)), attr(a).name(), attr(a).value()});
    return attr(a).value();
}

// Builds the path from the element upwards and leaves out the root, whose own path is empty. A
// place, counted from 1, is added only where siblings share the name: in <R><a/><a><b/></a></R>
// the element b gives "a[2]/b".
std::string SimProfile::pathOf(pugi::xml_node element) const {
    std::string path;
    for (pugi::xml_node at = element; at && at.parent() != m_doc; at = at.parent()) {
        std::string step = at.name();
        int place = 0;
        int count = 0;
        for (pugi::xml_node sibling : at.parent().children()) {
            if (sibling.type() != pugi::node_element || !sameName(sibling.name(), at.name()))
                continue;
            ++count;
            if (sibling == at) place = count;
        }
        if (count > 1) step += "[" + std::to_string(place) + "]";
        path = path.empty() ? step : step + "/" + path;
    }
    return path;
}

const char* SimProfile::GetAttribValueOf(HXMLATTR a) {
    return attr(a).value();
}

HXMLATTR SimProfile::GetFirstAttrib(HXMLNODE h) {
    return h ? handle(node(h).first_attribute()) : nullptr;
}

HXMLATTR SimProfile::GetNextAttrib(HXMLATTR a) {
    return a ? handle(attr(a).next_attribute()) : nullptr;
}

HXMLATTR SimProfile::FindAttrib(HXMLNODE h, const char* name) {
    if (!h || !name) return nullptr;
    for (pugi::xml_attribute a : node(h).attributes())
        if (sameName(a.name(), name)) return handle(a);
    return nullptr;
}

HXMLATTR SimProfile::AddAttrib(HXMLNODE h, HXMLATTR previous) {
    if (!h) return nullptr;
    pugi::xml_node n = node(h);
    // The attribute starts without a name, which SetAttribNameValue can supply. With no previous
    // one it goes last.
    return handle(previous ? n.insert_attribute_after("", attr(previous)) : n.append_attribute(""));
}

HXMLATTR SimProfile::AddEmptyAttrib(HXMLNODE h, const char* name) {
    if (!h || !name) return nullptr;
    HXMLATTR a = FindAttrib(h, name);
    if (!a) a = handle(node(h).append_attribute(name));
    // An attribute already there keeps its place and spelling and loses only its value.
    attr(a).set_value("");
    return a;
}

int SimProfile::SetAttrib(HXMLNODE h, const char* name, const char* value) {
    if (!h || !name || !value) return 0;
    HXMLATTR a = FindAttrib(h, name);
    if (!a) a = handle(node(h).append_attribute(name));
    return attr(a).set_value(value) ? 1 : 0;
}

int SimProfile::SetAttribNameValue(HXMLATTR a, const char* name, const char* value) {
    if (!a) return 0;
    // A null name or value leaves that part unchanged.
    if (name) attr(a).set_name(name);
    if (value) attr(a).set_value(value);
    return 1;
}

int SimProfile::RemoveAttrib(HXMLNODE h, const char* name) {
    // Repeats because several attributes can match when case is ignored, such as "Id" and "ID".
    if (!h || !name) return 0;
    while (HXMLATTR a = FindAttrib(h, name)) node(h).remove_attribute(attr(a));
    return 1;
}

int SimProfile::RemoveAllAttribs(HXMLNODE h) {
    node(h).remove_attributes();
    return 1;
}

}  // namespace hostsim
