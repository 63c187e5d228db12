/*
 * Keeps one current vehicle by destroying the old copy before spawning the next. AddCar and
 * AddCarPose both bound the index with checked and leave the swap to place, which also stores the
 * index; awake spawns the stored choice only when curCar is not already set.
 */
#include "crash/vehicles/transport_manager.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "shell/keys.h"

namespace rd::crash {

void TransportManager::describe(TypeBuilder<TransportManager>& t) {
  t.field("transport", &TransportManager::transport)
      .field("curCar", &TransportManager::curCar)
      .field("curPlayer", &TransportManager::curPlayer)
      .method("AddCar", &TransportManager::AddCar);
}

void TransportManager::awake() {
  curPlayer = keys::kCurPlayer.readOr(curPlayer);
  if (!curCar.get()) AddCar(curPlayer);
}

int TransportManager::checked(int index) const {
  if (index >= 0 && index < static_cast<int>(transport.size())) return index;
  warn(*this, "vehicle " + std::to_string(index) + " is not among the " + std::to_string(transport.size()) +
                  " vehicles; placing vehicle 0");
  return 0;
}

Object* TransportManager::place(int index, Vec3 where) {
  // checked returns 0 even for an empty list, so this test is what keeps transport[0] from being
  // read.
  if (transport.empty()) {
    warn(*this, "no vehicle templates");
    return nullptr;
  }
  if (Object* old = curCar.get()) scene().destroy(old);
  curCar = spawn(*this, transport[index], where);
  keys::kCurPlayer.write(index);
  return curCar.get();
}

void TransportManager::AddCar(int index) {
  index = checked(index);
  // Written before the spawn, because a PlayerPose reads this key when it is enabled.
  keys::kCurPose.write(0);
  place(index, Vec3(0));
  curPlayer = index;
}

Object* TransportManager::AddCarPose(int index, Vec3 where) { return place(checked(index), where); }

}  // namespace rd::crash
