// libFuzzer target for the XML reader behind the language table and the more-games feed: any text
// parses or fails with a reason, and walking what parsed (names, attributes, text, every element
// at any depth, as the language table and the feed do) never crashes.
#include <cstdint>
#include <string_view>

#include "platform/services/xml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rd::XmlDocument doc;
  if (!doc.parse(std::string_view(reinterpret_cast<const char*>(data), size))) {
    if (doc.error().empty()) __builtin_trap();
    return 0;
  }
  const rd::XmlNode root = doc.root();
  for (const rd::XmlNode& n : root.descendants()) {
    (void)n.name();
    (void)n.attribute("Key");
    (void)n.attribute("Word");
    (void)n.text();
    (void)n.child("image");
    (void)n.children();
  }
  return 0;
}
