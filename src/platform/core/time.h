#pragma once
// Game time of one scene: scaled frame time, the fixed step and frame counting.

namespace rd {

struct Time {
  // Scaled seconds of the current frame: min(real dt, maximumDeltaTime) * timeScale.
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  // The fixed physics step in scaled seconds; slow motion writes it.
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  // Scaled seconds since the game started and since the current scene was loaded.
  double time = 0;
  double timeSinceLevelLoad = 0;
  double unscaledTime = 0;
  long frameCount = 0;
  int targetFrameRate = 60;
  // True while fixed steps run (deltaTime then reads as the fixed step).
  bool inFixedStep = false;
};

}  // namespace rd
