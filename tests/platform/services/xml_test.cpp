// The XML reader: text as written, elements at any depth in order, and refusals of broken text.
#include <gtest/gtest.h>

#include "platform/services/xml.h"

namespace rd {
namespace {

// Parses short literal documents and reads the result back through the nodes reached from root().
// Tests of good input assert the parse first, so a failure stops them with error() printed before
// any node is read. A child that is absent tests false yet still answers text() with an empty
// string.
TEST(Xml, ReadsElementsTextAndAttributes) {
  XmlDocument doc;
  ASSERT_TRUE(doc.parse("<promo><game><link> a b </link><link>second</link><image>i&amp;j</image>"
                        "</game><skip/><game a=\"1\"><x><y><z/></y></x></game></promo>"))
      << doc.error();
  XmlNode root = doc.root();
  EXPECT_EQ(root.name(), "promo");
  auto games = root.children("game");
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(root.children().size(), 3u);
  EXPECT_EQ(games[0].child("link").text(), " a b ") << "blanks kept, the first one counts";
  EXPECT_EQ(games[0].child("image").text(), "i&j");
  EXPECT_FALSE(games[0].child("missing"));
  EXPECT_EQ(games[0].child("missing").text(), "");
  EXPECT_EQ(games[1].attribute("a"), "1");
  EXPECT_EQ(games[1].attribute("b"), std::nullopt);
  std::vector<std::string> order;
  // Parents come before their children, and the root itself is left out: promo is not in the list,
  // and x, y, z follow from the outside in.
  for (XmlNode n : root.descendants()) order.push_back(n.name());
  EXPECT_EQ(order, (std::vector<std::string>{"game", "link", "link", "image", "skip", "game", "x", "y", "z"}));
}

TEST(Xml, RefusesTextThatIsNotOneDocument) {
  const char* cases[] = {"", "not xml", "<a><b></a>", "<a>", "\x89PNG\r\n"};
  for (const char* text : cases) {
    XmlDocument doc;
    EXPECT_FALSE(doc.parse(text)) << text;
    EXPECT_FALSE(doc.error().empty()) << text;
    EXPECT_FALSE(doc.root()) << text;
  }
}

TEST(Xml, DeclaredEntitiesAreNotExpanded) {
  XmlDocument doc;
  ASSERT_TRUE(doc.parse("<!DOCTYPE a [<!ENTITY e \"boom\">]><a>&e;</a>")) << doc.error();
  // The reference stays as its three characters, while the built-in &amp; in the first test does
  // become a plain ampersand.
  EXPECT_EQ(doc.root().text(), "&e;");
}

TEST(Xml, DeepNestingIsWalkedWithoutRecursion) {
  std::string text;
  const int depth = 20000;
  for (int i = 0; i < depth; ++i) text += "<d>";
  for (int i = 0; i < depth; ++i) text += "</d>";
  XmlDocument doc;
  ASSERT_TRUE(doc.parse(text)) << doc.error();
  // One less than the depth, because the root is not its own descendant: 20000 nested elements
  // give 19999.
  EXPECT_EQ(doc.root().descendants().size(), std::size_t(depth - 1));
}

}  // namespace
}  // namespace rd
