#pragma once
// A sliding double door: in state Close or Open its two wings glide to their places for that state
// (a tenth of the way's remaining distance per second of timer), and it rests (None) once the left
// wing has arrived. What sets the state is the scene's data or animation.
#include <vector>

#include "platform/core/registry.h"

namespace rd::rescue {

class Door : public Behaviour {
public:
  enum class DoorState { Close, Open, None };
  static void describe(TypeBuilder<Door>& t);

  Ref<Object> DoorLeft, DoorRight;
  std::vector<Ref<Object>> leftpos, rightpos;  // entry 0 the closed place, entry 1 the open place
  DoorState doorState = DoorState::None;
  float t1 = 0, t2 = 0;  // closing and opening timers

  static constexpr float kArrived = 0.02f;  // world units

  void update() override;

private:
  bool glide(float& timer, size_t entry);
};

}  // namespace rd::rescue

namespace rd {
template <>
struct EnumNames<rescue::Door::DoorState> {
  static const std::vector<std::string>& names();
};
}  // namespace rd
