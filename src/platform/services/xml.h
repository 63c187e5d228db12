#pragma once
// Reading XML text (pugixml underneath): the language tables and the more-games feed. A document
// owns its parsed tree; nodes are light views into it, valid while the document lives. Entities
// other than XML's five built-in ones are never expanded, and nothing is fetched.
//
//   XmlDocument doc;
//   if (!doc.parse(text)) logLine("feed: " + doc.error());
//   for (XmlNode game : doc.root().children("game")) std::string link = game.child("link").text();
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace rd {

class XmlNode {
public:
  XmlNode() = default;
  // False for the node that a failed lookup gives; every read of it gives nothing.
  bool valid() const { return node_ != nullptr; }
  explicit operator bool() const { return valid(); }

  std::string name() const;
  // The attribute's value, nothing when the element lacks it.
  std::optional<std::string> attribute(std::string_view name) const;
  // The element's first run of text exactly as written, blanks included; "" when it has none.
  std::string text() const;
  // The first child element named `name`; an invalid node when there is none.
  XmlNode child(std::string_view name) const;
  // The child elements, only those named `name` when it is not empty, in document order.
  std::vector<XmlNode> children(std::string_view name = {}) const;
  // Every element below this one, at any depth, in document order.
  std::vector<XmlNode> descendants() const;

private:
  friend class XmlDocument;
  explicit XmlNode(pugi::xml_node_struct* node) : node_(node) {}
  pugi::xml_node_struct* node_ = nullptr;
};

class XmlDocument {
public:
  XmlDocument();
  ~XmlDocument();
  XmlDocument(XmlDocument&&) noexcept;
  XmlDocument& operator=(XmlDocument&&) noexcept;

  // Parses `text`, replacing what the document held. False when the text is not well-formed XML
  // with one root element; error() then says why and where.
  bool parse(std::string_view text);
  const std::string& error() const { return error_; }
  // The root element; invalid before a successful parse.
  XmlNode root() const;

private:
  std::unique_ptr<pugi::xml_document> doc_;
  std::string error_;
};

}  // namespace rd
