#pragma once
// The menu's respawn: a trigger zone at the end of the menu's track. A tractor (a collider tagged
// "Vechicle") that drives into it gets the black fade, and at the fade's darkest point the tractor
// and its rider are replaced by fresh copies at the start point. On its first frame it places the
// first tractor and rider.
//
// The rider holds on to the tractor: every joint of the rider that is disabled in its template and
// has no connected body is tied to the new tractor's body once both stand at the start.
#include "platform/core/codec.h"
#include "platform/core/registry.h"

namespace rd::crash {

class RespawnMenu : public Behaviour {
public:
  static void describe(TypeBuilder<RespawnMenu>& t);

  static constexpr const char* kVehicleTag = "Vechicle";
  static constexpr const char* kSeatName = "Seat";  // where the rider sits on the tractor

  Ref<Object> zomb;      // the current rider
  Ref<Object> _point;    // the start point (scene)
  TemplateRef _zombie;   // the rider template (scene)
  TemplateRef _tractor;  // the tractor template (scene)

  // Replaces the tractor whose object tree holds `tractor` and the rider with fresh copies.
  void RespawnTracktor(Object* tractor);

  void start() override;
  void onTriggerEnter(Collider2D& other) override;

private:
  // A new tractor at the start point and a new rider on its seat; the camera follows the tractor.
  void placeNewPair();
  void seatRider(Object& rider, Object& tractor);
};

}  // namespace rd::crash
