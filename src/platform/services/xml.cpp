/*
 * Puts two small types over pugixml: the document parses and owns the tree, and a node holds just
 * pugixml's internal pointer. Reads turn that pointer back into a pugi handle, and a handle made
 * from null answers with empty values, so lookups can be chained without checking each step.
 */
#include "platform/services/xml.h"

#include <pugixml.hpp>

namespace rd {

namespace {
pugi::xml_node wrap(pugi::xml_node_struct* n) { return pugi::xml_node(n); }
}  // namespace

std::string XmlNode::name() const { return wrap(node_).name(); }

std::optional<std::string> XmlNode::attribute(std::string_view name) const {
  // pugixml looks names up by C string, and a string_view need not end in a zero, hence the copy.
  pugi::xml_attribute a = wrap(node_).attribute(std::string(name).c_str());
  if (!a) return std::nullopt;
  return std::string(a.value());
}

std::string XmlNode::text() const {
  // Looks at direct children only: `<a><b>x</b>y</a>` gives "y", not "x".
  for (pugi::xml_node c = wrap(node_).first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) return c.value();
  }
  return {};
}

XmlNode XmlNode::child(std::string_view name) const {
  return XmlNode(wrap(node_).child(std::string(name).c_str()).internal_object());
}

std::vector<XmlNode> XmlNode::children(std::string_view name) const {
  std::vector<XmlNode> out;
  for (pugi::xml_node c = wrap(node_).first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_element && (name.empty() || name == c.name()))
      out.push_back(XmlNode(c.internal_object()));
  }
  return out;
}

std::vector<XmlNode> XmlNode::descendants() const {
  // Walked without recursion, so a deeply nested file cannot exhaust the stack.
  std::vector<XmlNode> out;
  pugi::xml_node top = wrap(node_);
  pugi::xml_node n = top.first_child();
  while (n) {
    if (n.type() == pugi::node_element) out.push_back(XmlNode(n.internal_object()));
    if (n.first_child()) {
      n = n.first_child();
      continue;
    }
    while (n && n != top && !n.next_sibling()) n = n.parent();
    // Back at the start node its whole subtree is done; stepping on from there would walk into its
    // siblings.
    if (!n || n == top) break;
    n = n.next_sibling();
  }
  return out;
}

XmlDocument::XmlDocument() : doc_(std::make_unique<pugi::xml_document>()) {}
// Defined here, where pugi::xml_document is a complete type, as the unique_ptr needs that to
// delete it.
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

bool XmlDocument::parse(std::string_view text) {
  error_.clear();
  pugi::xml_parse_result r =
      doc_->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!r) {
    error_ = std::string("not well-formed XML (") + r.description() + " at byte " +
             std::to_string(r.offset) + ")";
    // pugixml can keep the part of the tree read before the error; dropping it makes root()
    // invalid after a failure.
    doc_->reset();
    return false;
  }
  if (!doc_->document_element()) {
    error_ = "no root element";
    return false;
  }
  return true;
}

XmlNode XmlDocument::root() const { return XmlNode(doc_->document_element().internal_object()); }

}  // namespace rd
