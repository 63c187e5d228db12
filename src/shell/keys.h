#pragma once
// The settings store's keys: every key the game reads or writes, with its type and what a read gives
// when the key is absent. Game code names store keys only through this table.
//
//   int coins = keys::kCoins.read();          // plain read: 0 when absent
//   keys::kCoins.write(coins + 150);
//   sound = keys::kSound.readOr(sound);       // field kept: the scene's value when absent
//   float cam = keys::kSliderCam.readSeeded(); // seeded: 17, written back when absent
//   keys::kLevelState[3].read();              // a family: "LevelState3", 1 when absent
#include <string>
#include <string_view>

#include "platform/services/links.h"

namespace rd::keys {

// One key of the store and its default on read. T is int, float or std::string; every key is used
// with one type only.
template <class T>
struct Key {
  std::string name;
  T fallback{};

  // The stored value, `fallback` when absent.
  T read() const;
  void write(const T& value) const;
  bool present() const;
  // Field kept: the stored value, or `kept` (the reader's own field) when absent; writes nothing.
  T readOr(const T& kept) const;
  // Seeded: the stored value, or `fallback` when absent, which is then written back.
  T readSeeded() const;
};

// Keys built at run time: the prefix followed by a decimal number ("LevelState" and 3 give
// "LevelState3").
template <class T>
struct KeyFamily {
  std::string prefix;
  T fallback{};
  Key<T> operator[](int n) const { return {prefix + std::to_string(n), fallback}; }
};

extern template struct Key<int>;
extern template struct Key<float>;
extern template struct Key<std::string>;

// --- coins and the sandbox ---
inline const Key<int> kCoins{"Coins", 0};            // the one coin balance of every mode
inline const Key<int> kFirstTime{"First Time", 0};   // 1 once the sandbox screen has started
inline const Key<int> kSkin{"Skin", 0};              // chosen sandbox skin template, 0 to 2

// --- rescue levels ---
// 1 once the rescue level of that scene name has been won (unlocks the next level's button).
inline Key<int> levelWon(std::string_view sceneName) { return {std::string(sceneName), 0}; }
// "Level0" to "Level59": the rescue unlock keys that the carrier's test flag writes.
inline const KeyFamily<int> kLevel{"Level", 0};
inline constexpr int kRescueUnlockKeyCount = 60;
inline const Key<std::string> kLevelLoad{"LevelLoad", ""};  // scene the relay "Loading" loads
inline const Key<int> kInfScore{"inf_Score", 0};            // infinite-mode score on the stats label
inline const Key<int> kNumber{"number", 0};                 // running number of screenshot files

// --- star-path kids levels, N = 1 to 15 ---
inline const KeyFamily<int> kLevelState{"LevelState", 1};  // 1 = locked, 0 = unlocked
inline const KeyFamily<int> kLevelStar{"LevelStar", 0};    // best star count
inline constexpr int kStarPathLevelCount = 15;

// --- stickman crash mode ---
inline const Key<int> kCurLevel{"curLevel", 0};    // crash level template index (field kept)
inline const Key<int> kCurPlayer{"curPlayer", 0};  // vehicle template index (field kept in places)
inline const Key<int> kCurPose{"curPose", 0};      // rider pose index (field kept)
inline const KeyFamily<int> kCrashLevel{"level", 0};      // "level"+N: 1 = bought
inline const KeyFamily<int> kCrashVehicle{"vehicle", 0};  // "vehicle"+N: 1 = bought
inline const Key<int> kSound{"sound", 0};          // 0 = sound on, 1 = muted (field kept)
inline const Key<float> kSliderBlood{"sliderBlood", 0.0f};    // seeded
inline const Key<float> kSliderCam{"sliderCam", 17.0f};       // seeded; camera size of the run
inline const Key<float> kSliderSlowMo{"sliderSlowMo", 1.7f};  // seeded
inline const Key<int> kStyle{"style", 0};          // style number of the crash menu; nothing reads it
// "crashStars"+N: the best stars (0 to 3) earned on crash level index N (from 0); the run writes it.
inline const KeyFamily<int> kCrashStars{"crashStars", 0};
inline constexpr int kCrashMaxStars = 3;
// A crash purchase key as a price tag names it ("level3", "vehicle8"): 1 = bought.
inline Key<int> crashItem(std::string_view name) { return {std::string(name), 0}; }

// --- language, promos, runner ---
inline const Key<std::string> kLanguage{"SLanguageL", ""};  // tag of the current language
inline const Key<int> kPromo{"Promo", 0};                   // promo panels shown in turn
inline const Key<float> kLastScore{"lastScore", 0.0f};      // runner's last score, a whole number
inline const Key<float> kBestScore{"bestScore", 0.0f};      // runner's best score, a whole number

// --- links the menus open, read at the moment of the click ---
// This app's identifier and the store's app-details prefix; the links service builds the rate
// link from them (storeLinkForApp in platform/services/links.h).
inline const Key<std::string> kAppId{std::string(kAppIdKey), std::string(kDefaultAppId)};
inline const Key<std::string> kStoreDetailsPrefix{std::string(kStoreDetailsPrefixKey),
                                                  std::string(kDefaultStoreDetailsPrefix)};
// The store page of another app of ours, and our video channel with its subscribe prompt.
inline const Key<std::string> kMoreAppLink{"MoreAppLink", "market://details?id=com.studio.stickmancrash"};
inline const Key<std::string> kChannelLink{"ChannelLink",
                                           "https://www.youtube.com/@ragdollstudio?sub_confirmation=1"};

// Where the more-games feed (XML) and the cross-promotion file (JSON) are fetched from; tests and
// the local demo point them at a server on this machine.
inline const Key<std::string> kMoreGamesFeedUrl{"MoreGamesFeedUrl", "https://ragdollstudio.example/more/games.xml"};
inline const Key<std::string> kCrossPromoUrl{"CrossPromoUrl", "https://ragdollstudio.example/more/promo.json"};

}  // namespace rd::keys
