/*
 * Turns a press into a click sound and then a scene load picked by buttonName. Pointer presses go
 * through the palm check first, while press itself, also exposed as a method, acts directly. A
 * level icon loads its scene only if its id is at least 1, its level is open and levelSceneFor can
 * read its name.
 */
#include "kids/button_script.h"

#include <charconv>

#include "kids/kids_play.h"
#include "kids/level_controller.h"
#include "kids/load_controller.h"
#include "platform/core/engine.h"
#include "shell/easy_ads.h"

namespace rd::kids {
namespace {

constexpr std::string_view kLevelButton = "btnLevel";
constexpr int kFirstLevel = 1, kLastLevel = 20;
constexpr int kEntryBuildIndex = 0;

void showInterstitial() {
  if (EasyAds::instance) EasyAds::instance->ShowInterstitial();
}

}  // namespace

void ButtonScript::describe(TypeBuilder<ButtonScript>& t) {
  t.field("buttonName", &ButtonScript::buttonName).field("id", &ButtonScript::id).method("press", &ButtonScript::press);
}

std::string ButtonScript::levelSceneFor(std::string_view name) {
  if (!name.starts_with(kLevelButton)) return {};
  std::string_view digits = name.substr(kLevelButton.size());
  int n = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // Parsing stops at the first non-digit, so the end test refuses "btnLevel7x"; the zero test
  // refuses "btnLevel07".
  if (error != std::errc() || end != digits.data() + digits.size() || digits.starts_with('0')) return {};
  if (n < kFirstLevel || n > kLastLevel) return {};
  // The last level's scene name is not padded like the others.
  if (n == kLastLevel) return "Level" + std::to_string(n);
  std::string padded = std::to_string(n);
  // n is at most 19 here, so the padding count stays at 1 or 2: 12 becomes "Level012".
  return "Level" + std::string(3 - padded.size(), '0') + padded;
}

void ButtonScript::onPointerDown(const PointerEvent&) {
  if (palmOnScreen()) return;
  press();
}

void ButtonScript::press() {
  playSound(kClickSound);
  if (buttonName == "btnPlay" || buttonName == "btnNextLevel") {
    engine().loadScene(kChooseLevelScene);
  } else if (buttonName == "btnReload") {
    showInterstitial();
    engine().loadScene(scene().buildIndex());
  } else if (buttonName == "btnHome") {
    showInterstitial();
    engine().loadScene(kChooseLevelScene);
  } else if (buttonName == "btnBackHome") {
    engine().loadScene(kEntryBuildIndex);
  }
  if (id < 1) return;
  // The level state has to be loaded before isOpen is asked about it.
  LevelController::ensureLoaded();
  if (!LevelController::isOpen(id, *this)) return;
  if (std::string level = levelSceneFor(buttonName); !level.empty()) engine().loadScene(level);
}

}  // namespace rd::kids
