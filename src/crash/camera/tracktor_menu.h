#pragma once
// The flip detector on the menu tractor's body: when the body lies on the ground while neither of
// the first two wheels touches it (the tractor is on its back or side) for more than a second, it
// asks once for the black fade that replaces the tractor.
#include <vector>

#include "platform/core/registry.h"

namespace rd::crash {

class MenuWheel;

class TracktorMenu : public Behaviour {
public:
  static void describe(TypeBuilder<TracktorMenu>& t);

  static constexpr float kFlipSeconds = 1.0f;  // upside down this long asks for a respawn

  bool isFly = false;                   // lying on its back or side now
  std::vector<Ref<MenuWheel>> _chassis;  // the wheel contacts under the tractor's root (first frame)
  bool _onGround = false;               // the body touches the ground (layer 11)
  bool resp = false;                    // a respawn has been asked for
  float tmpTimer = 0;                   // seconds upside down

  void start() override;
  void update() override;
  void onCollisionEnter(const Collision2D& c) override;
  void onCollisionExit(const Collision2D& c) override;

private:
  bool wheelDown(size_t i) const;
  int groundContacts_ = 0;
};

}  // namespace rd::crash
