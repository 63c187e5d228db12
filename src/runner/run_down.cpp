#include "runner/run_down.h"

#include <string_view>

#include "platform/core/scene.h"
#include "platform/core/engine.h"
#include "runner/game_controller.h"

namespace rd::runner {

namespace {

struct ResetRule {
  std::string_view tag;
  float resetAtOrBelow;  // y
  float waitAt;          // y of the place it waits at, x 0
};

// Groups wait just above the screen, their lowest part at its top edge, and leave the pool's view
// when their highest part has passed the bottom edge.
constexpr ResetRule kRules[] = {
    {"FinishLine", -7, 7},      {"Group1", -8.5f, 8.5f},  {"Group2", -8.5f, 8.5f}, {"Group3", -13.5f, 8.5f},
    {"Group4", -9.5f, 9},       {"Group5", -9.5f, 9},     {"Group7", -9.5f, 9},    {"Group6", -13.5f, 13},
    {"Group9", -13.5f, 13},     {"Group10", -13.5f, 13},  {"Group8", -11.5f, 11.5f},
};
constexpr float kFloorResetAtOrBelow = -17;

}  // namespace

void RunDown::update() {
  GameController* controller = GameController::Instance.get();
  if (!controller || controller->GameState != GAMESTATE::PLAY) return;
  Object& o = object();
  const float step = controller->SpeedRunDown * engine().time().deltaTime;
  o.setPosition(o.position() - o.up() * step);
  ResetPosition();
}

void RunDown::ResetPosition() {
  Object& o = object();
  const float y = o.position().y;
  if (o.compareTag("Floor")) {
    if (y <= kFloorResetAtOrBelow) o.setPosition(o.position() + Vec3(0, 2 * o.localScale().y, 0));
    return;
  }
  for (const ResetRule& rule : kRules) {
    if (!o.compareTag(rule.tag)) continue;
    if (y > rule.resetAtOrBelow) return;
    o.setActive(false);
    o.setPosition({0, rule.waitAt, 0});
    return;
  }
}

}  // namespace rd::runner
