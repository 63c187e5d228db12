/*
 * Covers the promotion from its JSON text to what survives on disk. parsePromoFile() is tested
 * alone, then PromoService is pointed at temporary folders: filled and reopened, fresh, and
 * holding unusable files. The last test treats showing a promotion as a flag the service holds
 * until it is dismissed.
 */
#include "platform/services/promo_service.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/log.h"
#include "picture_fixtures.h"
#include "../../temp_folder.h"

namespace rd {
namespace {

TEST(PromoFile, ParsesTheFourMembersAndRefusesWrongShapes) {
  auto full = parsePromoFile(R"({"gameName": "Other Game", "storeLink": "market://details?id=x",
      "IconLink": "https://cdn.example/icon.png", "imageUrls": ["https://a/1.png", "https://a/2.jpg"],
      "extra": 5})");
  ASSERT_TRUE(full);
  EXPECT_EQ(full->gameName, "Other Game");
  EXPECT_EQ(full->storeLink, "market://details?id=x");
  EXPECT_EQ(full->iconLink, "https://cdn.example/icon.png");
  EXPECT_EQ(full->imageUrls, (std::vector<std::string>{"https://a/1.png", "https://a/2.jpg"}));

  // Absent members are left empty and do not refuse the file; a member present with the wrong type
  // does, null included.
  auto partial = parsePromoFile(R"({"gameName": "Only a name"})");
  ASSERT_TRUE(partial);
  EXPECT_EQ(partial->storeLink, "");
  EXPECT_TRUE(partial->imageUrls.empty());

  // One bad list element refuses the whole file. The last text is well-formed JSON but 100,000
  // arrays deep, which could exhaust the stack of a parser that recurses per level.
  const std::string refused[] = {
      "",
      "not json",
      R"(["gameName", "x"])",
      R"({"gameName": 5})",
      R"({"IconLink": null})",
      R"({"imageUrls": "https://a/1.png"})",
      R"({"imageUrls": ["https://a/1.png", 7]})",
      R"({"gameName": "cut)",
      R"({"imageUrls": [["nested"]]})",
      R"({"imageUrls": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
  };
  for (const auto& text : refused) EXPECT_FALSE(parsePromoFile(text)) << text.substr(0, 60);
}

TEST(PromoService, StoredPromotionComesBackInTheNextRun) {
  test::TempFolder dir;
  const Picture picture = test::gradientPicture(4, 3);
  const Picture icon = test::gradientPicture(2, 2);
  {
    // No save is called, so everything set must be on disk by the time this block destroys the
    // service.
    PromoService promo(dir.path());
    promo.setGameName("Other Game");
    promo.setStoreLink("market://details?id=com.other");
    promo.setPicture(picture, "banner_7.png");
    promo.setIcon(icon);
  }
  PromoService promo(dir.path());
  EXPECT_EQ(promo.gameName(), "Other Game");
  EXPECT_EQ(promo.storeLink(), "market://details?id=com.other");
  EXPECT_EQ(promo.pictureFileName(), "banner_7.png");
  ASSERT_TRUE(promo.picture());
  EXPECT_EQ(promo.picture()->rgba, picture.rgba);
  ASSERT_TRUE(promo.icon());
  EXPECT_EQ(promo.icon()->width, 2);
  EXPECT_EQ(promo.icon()->rgba, icon.rgba);
}

TEST(PromoService, FreshOrBrokenFolderGivesAnEmptyPromotion) {
  test::TempFolder dir;
  {
    PromoService fresh(dir.path());
    EXPECT_EQ(fresh.gameName(), "");
    EXPECT_FALSE(fresh.picture());
    EXPECT_FALSE(fresh.icon());
  }
  // The temporary stream is closed at the semicolon, so the text is written before the service
  // opens the folder. It is valid JSON whose gameName has the wrong type.
  std::ofstream(dir.file("promo.json")) << R"({"gameName": ["not", "a", "name"]})";
  std::ofstream(dir.file("promo_icon.png")) << "garbage";
  LogCapture log;
  PromoService broken(dir.path());
  EXPECT_EQ(broken.gameName(), "");
  EXPECT_FALSE(broken.icon());
  // Both files are reported: a refused promo.json does not keep the icon from being tried.
  EXPECT_TRUE(log.contains("promo.json\" is unusable")) << log.text();
  EXPECT_TRUE(log.contains("promo_icon.png\" is unusable")) << log.text();
}

TEST(PromoService, ShowPromotionIsARequestUntilDismissed) {
  test::TempFolder dir;
  PromoService promo(dir.path());
  EXPECT_FALSE(promo.promotionRequested());
  promo.showPromotion();
  EXPECT_TRUE(promo.promotionRequested());
  promo.dismissPromotion();
  EXPECT_FALSE(promo.promotionRequested());
}

}  // namespace
}  // namespace rd
