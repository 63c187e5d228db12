#pragma once
// A small build of shell scenes (tests/shell/fixtures) with a fresh in-memory store, the ads
// service reset to "everything loaded" and links recorded instead of opened.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "../scene_lookup.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/services/ads_service.h"
#include "platform/services/links.h"
#include "platform/services/settings_store.h"
#include "app/register_all.h"

namespace rd::test {

inline std::string shellFixtures() { return std::string(RAGDOLL_TEST_DATA) + "/../shell/fixtures"; }

inline void resetAds() {
  if (ads().blockingInput()) ads().closeOverlay();
  ads().hideBanner();
  ads().setMode(AdsMode::All);
  ads().setRewardedSeconds(0);
}

class ShellTest : public ::testing::Test {
protected:
  ShellTest() {
    registerAllTypes();
    openSettings("");
    resetAds();
    setLinkRecording(true);
    clearRecordedLinks();
  }
  ~ShellTest() override {
    resetAds();
    setLinkRecording(false);
    clearRecordedLinks();
  }

  void frame() { engine.frame(1.0f / 60.0f); }
  // The live scene's object at `path`, failing the test when it is missing.
  Object& at(const std::string& path) { return objectAt(engine.scene(), path); }
  template <class T>
  T& component(const std::string& path) {
    return componentAt<T>(engine.scene(), path);
  }

  Engine engine{shellFixtures()};
};

}  // namespace rd::test
