#pragma once
// The vehicle placer of the run: puts the chosen vehicle with its rider at the start, and replaces
// it ("Turn", the pose buttons) with a fresh copy.
#include <vector>

#include "platform/core/registry.h"

namespace rd::crash {

class TransportManager : public Behaviour {
public:
  static void describe(TypeBuilder<TransportManager>& t);

  std::vector<TemplateRef> transport;  // in the order "curPlayer" indexes and the shop unlocks
  Ref<Object> curCar;
  int curPlayer = 0;

  // Places vehicle `index` at the origin with its rider in pose 0.
  void AddCar(int index);
  // Places vehicle `index` at `where`, the rider keeping the stored pose; returns the new copy.
  Object* AddCarPose(int index, Vec3 where = Vec3(0));

  void awake() override;

private:
  // `index` when it names a vehicle; 0, with one log line, when it does not.
  int checked(int index) const;
  Object* place(int index, Vec3 where);
};

}  // namespace rd::crash
