#pragma once
// Small behaviours the core tests put in scenes: they record what the engine calls on them.
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace rd::test {

// Every hook appends "<label>.<hook>" to one shared journal.
struct Journal {
  static std::vector<std::string>& lines();
  static void clear() { lines().clear(); }
};

class Recorder : public Behaviour {
public:
  std::string label = "r";
  Ref<Object> other;
  int count = 0;
  float speed = 1.5f;
  Vec3 offset{};
  Color tint{};
  std::vector<int> numbers;
  TemplateRef spawn;

  static void describe(TypeBuilder<Recorder>& t);
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void fixedUpdate() override { note("fixed"); }
  void lateUpdate() override { note("late"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void Ping() { note("Ping"); }
  void Add(int n) { count += n; note("Add" + std::to_string(n)); }

private:
  void note(const std::string& hook) { Journal::lines().push_back(label + "." + hook); }
};

// Registers the test types once and builds an engine over the core fixture folder.
void registerTestTypes();
std::string fixtureAssets();

}  // namespace rd::test
