/*
 * Hands the crash mode's scope a list of hazard, prop and goal classes, each paired with the
 * string it is added under. The strings match the class names, and one call of the function adds
 * them all.
 */
#include "crash/hazards/register_hazards.h"

#include "crash/goals/score_goals.h"
#include "crash/hazards/arrow_anim.h"
#include "crash/hazards/flammable.h"
#include "crash/hazards/furniture.h"
#include "crash/hazards/ignore_2d.h"
#include "crash/hazards/items_tnt.h"
#include "crash/hazards/jernova.h"
#include "crash/hazards/lopasti.h"
#include "crash/hazards/pedal.h"
#include "crash/hazards/press.h"
#include "crash/hazards/rampa.h"
#include "crash/hazards/rope.h"
#include "crash/hazards/trigger_add_enemy.h"

namespace rd::crash {

void registerCrashHazardTypes(Registry::ModeScope& m) {
  m.add<ItemsTnt>("ItemsTnt");
  m.add<Jernova>("Jernova");
  m.add<Press>("Press");
  m.add<Rampa>("Rampa");
  m.add<Lopasti>("Lopasti");
  m.add<Pedal>("Pedal");
  m.add<Flammable>("Flammable");
  m.add<Furniture>("Furniture");
  m.add<Rope>("Rope");
  m.add<Ignore2D>("Ignore2D");
  m.add<TriggerAddEnemy>("TriggerAddEnemy");
  m.add<ArrowAnim>("ArrowAnim");
  // Declared under crash/goals rather than crash/hazards, yet added with this group.
  m.add<ScoreGoals>("ScoreGoals");
}

}  // namespace rd::crash
