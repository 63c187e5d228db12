#pragma once
// The crash mode's screen fades, on the camera: the vignette closes the view before the scene
// changes, and the black overlay darkens the screen while the menu's tractor is replaced and
// brightens it again. Both fades run in whole steps of one hundredth of a second of real time, so a
// paused game (time scale 0) does not hold them.
#include <string>

#include "platform/core/registry.h"

namespace rd {
class FullScreenImage;
class Vignette;
}  // namespace rd

namespace rd::crash {

class CamEffect : public Behaviour {
public:
  static void describe(TypeBuilder<CamEffect>& t);

  // Intensities the vignette steps through: open, then 0.1 more a step while below 1, then 1.
  static constexpr float kOpen = 0.15f;
  static constexpr float kStepSize = 0.1f;
  static constexpr int kVignetteSteps = 9;  // 0.15, 0.25 ... 0.95
  // The black fade: 22 steps of i from -1.1 to 1.0 in tenths; the alpha is 1 - |i|, and the tractor
  // is replaced on the first step with i >= 0 (step 11, full black).
  static constexpr int kBlackSteps = 22;
  static constexpr int kBlackMiddle = 11;
  static constexpr float kStepSeconds = 0.01f;  // real seconds between steps

  Ref<Vignette> _vig;          // the camera's vignette; taken from the camera on the first frame
  Ref<FullScreenImage> _black;  // the full-screen black image (scene)

  // Vignette intensity after `step` steps (0.15 at step 0, 1 from kVignetteSteps on).
  static float vignetteAt(int step);
  // Alpha of the black image at `step` of the black fade, 0..1.
  static float blackAlphaAt(int step);

  // Closes the vignette.
  void RestartLevel();
  // Closes the vignette, then loads the scene of that build index.
  void PlayLevel(int buildIndex);
  // Closes the vignette, then loads the scene of that name.
  void PlayScene(std::string scene);
  // The black fade; at its darkest the scene's RespawnMenu replaces `tractor`. One black fade at a
  // time: asks while one runs (a tractor in the zone and on its back at once) change nothing.
  void PlayScreenBlack(Object* tractor);

  void start() override;

private:
  // Closes the vignette, then loads the scene when one is named (by name, or by build index >= 0).
  Routine closeVignette(std::string scene, int buildIndex);
  Routine screenBlack(Ref<Object> tractor);
  void takeVignette();
  RoutineId black_ = 0;  // the running black fade
};

}  // namespace rd::crash
