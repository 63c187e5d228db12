/*
 * Checks which links openLink() lets through and how storeLinkForApp() puts its link together. For
 * each link the return value, the record of opened links and the log must agree. The second test
 * works on the process-wide settings store, changes it and empties it again before its last check.
 */
#include "platform/services/links.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/services/settings_store.h"

namespace rd {
namespace {

TEST(Links, OnlyWebAndStoreLinksWithoutTrickeryAreOpened) {
  struct Case {
    std::string url;
    bool allowed;
  };
  // The NUL case passes its length, 20 characters of URL plus the NUL and the x, because a plain
  // literal would end at the NUL and become an allowed link.
  const Case cases[] = {
      {"https://example.org/game?id=1&x=%20", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.ORG/", true},
      {"market://details?id=com.studio.game", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://scan/#Intent;end", false},
      {"ftp://example.org/file", false},
      {"example.org", false},
      {"", false},
      {"https://", false},
      {"-https://example.org", false},
      {"--help", false},
      {"https://example.org/a b", false},
      {"https://example.org/\tx", false},
      {"https://example.org/\nhttps://other.org", false},
      {std::string("https://example.org/\0x", 22), false},
      {"https://example.org/\x7f", false},
      {"https://ex\xc3\xa4mple.org/", false},
      {"https://example.org/" + std::string(5000, 'a'), false},
  };
  setLinkRecording(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url.substr(0, 60));
    clearRecordedLinks();
    LogCapture log;
    EXPECT_EQ(openLink(c.url), c.allowed);
    EXPECT_EQ(recordedLinks().size(), c.allowed ? 1u : 0u);
    EXPECT_EQ(log.contains("Link refused"), !c.allowed) << log.text();
    // One line either way, whatever the link holds.
    EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 1);
  }
  clearRecordedLinks();
}

TEST(Links, StoreLinkIsBuiltFromTheSettingsAtEachCall) {
  openSettings("");
  EXPECT_EQ(storeLinkForApp(), std::string(kDefaultStoreDetailsPrefix) + std::string(kDefaultAppId));
  settings().setString(kAppIdKey, "com.studio.other");
  settings().setString(kStoreDetailsPrefixKey, "https://store.example/app/");
  EXPECT_EQ(storeLinkForApp(), "https://store.example/app/com.studio.other");
  settings().deleteAll();
  // With both overrides deleted the defaults apply again; the literal also pins what the two
  // constants spell together.
  EXPECT_EQ(storeLinkForApp(), "market://details?id=com.studio.ragdoll");
}

}  // namespace
}  // namespace rd
