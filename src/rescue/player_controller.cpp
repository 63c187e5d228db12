/*
 * Turns a drag of one finger into an aimed throw. A press marks the start, each drag moves the
 * end, and prepareAim() makes the arm's angle and the strength `length` (0 to 1) from the line
 * between them. The release aims once more and calls fire(), which hands each selected throwable
 * in stock to launch() and spends it from the GameManager's counts. update() only displays this
 * state, as the side the head looks to and the width of the force bar.
 */
#include "rescue/player_controller.h"

#include <algorithm>
#include <cmath>

#include "game/dress.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "rescue/game_manager.h"
#include "rescue/sound_control.h"
#include "shell/item_change.h"

namespace rd::rescue {
namespace {

constexpr float kRadToDeg = 57.29578f;
// Dragging further left than this turns the head to look left (world units).
constexpr float kLookLeft = 0.5f;

// A missing object counts as hidden, so prepareAim() can use both circles freely once this holds
// for them.
bool shown(const Ref<Object>& o) { return o && o->activeSelf(); }

}  // namespace

void PlayerController::describe(TypeBuilder<PlayerController>& t) {
  t.field("ArrowMold", &PlayerController::ArrowMold)
      .field("BaloonMold", &PlayerController::BaloonMold)
      .field("Granade", &PlayerController::Granade)
      .field("touchCircleBegin", &PlayerController::touchCircleBegin)
      .field("touchCircleEnd", &PlayerController::touchCircleEnd)
      .field("touchesLineRenderer", &PlayerController::touchesLineRenderer)
      .field("startPosition", &PlayerController::startPosition)
      .field("endPosition", &PlayerController::endPosition)
      .field("length", &PlayerController::length)
      .field("aimObject", &PlayerController::aimObject)
      .field("transformForArrow", &PlayerController::transformForArrow)
      .field("bowBody", &PlayerController::bowBody)
      .field("Aiming", &PlayerController::Aiming)
      .field("ForceShow", &PlayerController::ForceShow)
      .field("gameManager", &PlayerController::gameManager)
      .field("head", &PlayerController::head)
      .field("Head", &PlayerController::Head)
      .field("Chest", &PlayerController::Chest)
      .field("Stomch", &PlayerController::Stomch)
      .field("Hips", &PlayerController::Hips)
      .field("Leg", &PlayerController::Leg)
      .field("Foot", &PlayerController::Foot)
      .field("Hand", &PlayerController::Hand)
      .field("Elbow", &PlayerController::Elbow)
      .field("Hand1", &PlayerController::Hand1)
      .field("Elbow1", &PlayerController::Elbow1)
      .field("Leg1", &PlayerController::Leg1)
      .field("Foot1", &PlayerController::Foot1);
}

// A player facing left is flipped by a negative x scale, which leaves rotation angles as they are;
// prepareAim() and launch() therefore each correct by 180 degrees.
bool PlayerController::mirrored() const { return object().localScale().x <= 0; }

float PlayerController::strength(float distance) {
  // Drags up to kDeadDrag give 0 and those of kFullDrag or more give 1; a drag halfway between the
  // two gives 0.5.
  return std::clamp(std::max(distance - kDeadDrag, 0.0f) / (kFullDrag - kDeadDrag), 0.0f, 1.0f);
}

void PlayerController::start() {
  if (Object* end = touchCircleEnd.get()) touchesLineRenderer = end->getComponent<LineRenderer>();
  hide(Aiming);
  gameManager = scene().findObjectOfType<GameManager>();
  dress();
}

void PlayerController::dress() {
  const ItemChange* carrier = ItemChange::Instance.get();
  if (!carrier) return;
  // The player's own skin when OneskinPlayer is set, otherwise a random one of the enemy skins.
  // With neither to hand, the body keeps the look it has.
  const Skin* skin = carrier->OneskinPlayer ? &carrier->PlayerSkin : nullptr;
  if (!skin && !carrier->EnemySkins.empty())
    skin = &carrier->EnemySkins[static_cast<size_t>(Random::range(0, static_cast<int>(carrier->EnemySkins.size())))];
  if (!skin) return;
  rd::dress(*skin, {.Head = Head, .Chest = Chest, .Stomch = Stomch, .Hips = Hips, .Leg = Leg, .Leg1 = Leg1,
                    .Foot = Foot, .Foot1 = Foot1, .Hand = Hand, .Hand1 = Hand1, .Elbow = Elbow, .Elbow1 = Elbow1});
}

void PlayerController::update() {
  if (Object* h = head.get()) {
    Vec3 angles = eulerDegrees(h->localRotation());
    // A start at x = 2 and an end at x = 1 differ by 1, which is past the limit, so the head
    // turns. The release sets both points to zero, which turns it back.
    angles.y = startPosition.x - endPosition.x > kLookLeft ? 180.0f : 0.0f;
    h->setLocalRotation(fromEulerDegrees(angles));
  }
  GameManager* gm = gameManager.get();
  if (gm && gm->GameOver) return;
  if (Object* bar = ForceShow.get()) bar->setLocalScale({length, 1, 1});
}

void PlayerController::onPointerDown(const PointerEvent& e) {
  GameManager* gm = gameManager.get();
  // A negative finger_ means that no finger is held. While one is, further fingers are ignored
  // here, and the drag and release handlers check for the same finger.
  if (finger_ >= 0 || (gm && gm->GameOver)) return;
  finger_ = e.finger;
  length = 0;
  // Both ends start at the same point, so the drag has no length until the finger moves.
  startPosition = endPosition = e.world;
  if (touchCircleBegin && touchCircleEnd) {
    show(touchCircleBegin);
    show(touchCircleEnd);
  }
  // Comes after the circles are shown, because prepareAim() does nothing while they are hidden.
  prepareAim();
}

void PlayerController::onPointerDrag(const PointerEvent& e) {
  if (e.finger != finger_) return;
  endPosition = e.world;
  if (bowBody && transformForArrow) bowBody->setRotation(transformForArrow->rotation());
  prepareAim();
}

void PlayerController::onPointerUp(const PointerEvent& e) {
  if (e.finger != finger_) return;
  // Freed even when the game is over; otherwise no later press would be accepted.
  finger_ = -1;
  GameManager* gm = gameManager.get();
  if (!(gm && gm->GameOver)) {
    // The order matters: the release point must be aimed before fire() reads the strength, and the
    // circles may be hidden only afterwards, since prepareAim() needs them visible.
    endPosition = e.world;
    prepareAim();
    fire();
    hide(touchCircleBegin);
    hide(touchCircleEnd);
  }
  startPosition = endPosition = Vec2(0);
}

void PlayerController::prepareAim() {
  if (!shown(touchCircleBegin) || !shown(touchCircleEnd)) return;
  if (touchesLineRenderer) {
    touchCircleBegin->setPosition({startPosition, 0});
    touchCircleEnd->setPosition({endPosition, 0});
    touchesLineRenderer->setPositionCount(2);
    touchesLineRenderer->setPosition(0, {startPosition, 0});
    touchesLineRenderer->setPosition(1, {endPosition, 0});
  }
  const Vec2 d = endPosition - startPosition;
  // atan2 gives -180 to 180 degrees, and the loops below bring that into 0 to 360: a drag of (3,
  // -3) gives -45 and becomes 315.
  float angle = std::atan2(d.y, d.x) * kRadToDeg;
  while (angle < 0) angle += 360;
  while (angle >= 360) angle -= 360;
  // Facing right, any angle is taken. Facing left, only 120 to 180 degrees count, turned by 180 to
  // suit the flipped body: 150 sets the arm to -30. Outside that range the arm and the strength
  // keep their last values.
  if (!mirrored()) {
    if (Object* arm = aimObject.get()) arm->setLocalRotationZ(angle);
    length = strength(glm::length(d));
  } else if (angle >= 120 && angle <= 180) {
    if (Object* arm = aimObject.get()) arm->setLocalRotationZ(angle - 180);
    length = strength(glm::length(d));
  }
  show(Aiming);
}

void PlayerController::fire() {
  // Weaker drags throw nothing and cost nothing, but the aim is still put away below.
  if (length >= kMinThrow) {
    GameManager* gm = gameManager.get();
    if (gm && gm->IsKnife && gm->KnifeOfLevel >= 1) {
      // The arrow takes the player's size from the y scale, because x is negative when the player
      // is flipped. Balloons and grenades have fixed sizes.
      launch(ArrowMold, object().localScale().y, kKnifeForce);
      GameManager::spend(gm->KnifeOfLevel);
    }
    if (gm && gm->IsBaloon && gm->BaloonOfLevel >= 1) {
      launch(BaloonMold, kBaloonScale, kBaloonForce);
      GameManager::spend(gm->BaloonOfLevel);
    }
    if (gm && gm->IsBomb && gm->BombOfLevel >= 1) {
      launch(Granade, kBombScale, kBombForce);
      GameManager::spend(gm->BombOfLevel);
    }
  }
  if (Object* arm = aimObject.get()) arm->setLocalRotation(Quat(1, 0, 0, 0));
  // Cleared only after the throws, since launch() multiplies the force by it.
  length = 0;
  hide(Aiming);
  SoundControl::play(scene(), &SoundControl::ShootSound);
}

void PlayerController::launch(const TemplateRef& what, float scale, float force) {
  Object* from = transformForArrow.get();
  if (!from) return warn(*this, "no transformForArrow to throw from");
  if (what.empty()) return warn(*this, "nothing to throw: the template is empty");
  Object* thrown = engine().instantiate(what.name, from->position(), from->rotation());
  if (!thrown) return warn(*this, "the template " + what.name + " did not load");
  thrown->setLocalScale(Vec3(scale));
  float theta = thrown->rotationZ();
  // The flip does not show in the angle, so the push is turned round here: an angle of 0 becomes
  // -180, whose direction is (-1, 0), to the left.
  if (mirrored()) theta -= 180;
  const float rad = theta / kRadToDeg;
  if (RigidBody2D* body = thrown->getComponent<RigidBody2D>())
    body->addForce(force * length * Vec2(std::cos(rad), std::sin(rad)));
  // Compares addresses, not names, so the caller must pass the Granade field itself; a copy of it
  // would not be entered in the manager's list of bombs.
  if (&what == &Granade)
    if (GameManager* gm = gameManager.get()) gm->bombs.emplace_back(thrown);
}

}  // namespace rd::rescue
