#pragma once
// A small build of shell scenes (tests/shell/fixtures) with a fresh in-memory store, the ads
// service reset to "everything loaded" and links recorded instead of opened.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "../scene_test.h"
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

class ShellTest : public SceneTest {
protected:
  ShellTest() : SceneTest(shellFixtures()) {
    resetAds();
    setLinkRecording(true);
    clearRecordedLinks();
  }
  ~ShellTest() override {
    resetAds();
    setLinkRecording(false);
    clearRecordedLinks();
  }

};

}  // namespace rd::test
