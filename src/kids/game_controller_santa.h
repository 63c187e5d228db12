#pragma once
// The controller of a kids level: reads the level number from the scene name, sends clouds across
// the sky, and when the level is finished (the goal reached, or the fruit at the monkey) records it
// once: the best stars, the next level opened, the cleared-level picture for the stars won.
#include <vector>

#include "platform/core/registry.h"

namespace rd::kids {

class GameControllerSanta : public Behaviour {
public:
  static void describe(TypeBuilder<GameControllerSanta>& t);

  inline static int star = 0;           // stars collected in the running level
  inline static bool isFinish = false;  // the running level is finished and waits to be recorded

  std::vector<TemplateRef> listClearedLevel;  // entry k: the cleared-level picture for k stars
  Ref<Object> btnHome, btnReload;             // found by name when the level starts
  std::vector<TemplateRef> listCloud;         // three cloud pictures
  int id = 0;                                 // level number, from the scene name
  bool OneTime = false;                       // the finish has been recorded
  TemplateRef Blood;                          // blood of damaged limbs when there is no sandbox manager

  // The number in a level's scene name: "Level007" -> 7, "Level20" -> 20, 0 when there is none.
  static int levelNumberOf(const std::string& sceneName);

  static constexpr int kCloudTemplates = 3;

  void start() override;
  void update() override;

private:
  Routine clouds();
  void makeCloud();
  void recordFinish();
};

}  // namespace rd::kids
