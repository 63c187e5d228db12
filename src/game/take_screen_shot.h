#pragma once
// The developer's capture key: G writes the screen to a numbered PNG file. The object survives
// scene loads; a second one that starts while the first lives removes itself, so one press always
// makes one file.
#include <string>

#include "platform/core/registry.h"

namespace rd {

class takeScreenShot : public Behaviour {
public:
  static void describe(TypeBuilder<takeScreenShot>& t);

  static constexpr const char* kProductName = "Ragdoll";

  std::string resolution;  // the last capture's size, "1280X720"

  // The file name of capture `number` of a screen `resolution` across.
  static std::string fileName(const std::string& resolution, int number);
  // Captures the screen now and counts it under "number".
  void Capture();

  void start() override;
  void update() override;
  void onDestroy() override;

private:
  inline static Ref<takeScreenShot> instance_;
};

}  // namespace rd
