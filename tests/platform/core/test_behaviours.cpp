/*
 * Gives the recording behaviour its shared journal and the field and method names it is registered
 * under.
 */
#include "test_behaviours.h"

namespace rd::test {

// The list lives as long as the process, so entries from one test remain for the next until
// clear() is called.
std::vector<std::string>& Journal::lines() {
  static std::vector<std::string> l;
  return l;
}

void Recorder::describe(TypeBuilder<Recorder>& t) {
  t.field("label", &Recorder::label)
      .field("other", &Recorder::other)
      .field("count", &Recorder::count)
      .field("speed", &Recorder::speed)
      .field("offset", &Recorder::offset)
      .field("tint", &Recorder::tint)
      .field("numbers", &Recorder::numbers)
      .field("spawn", &Recorder::spawn)
      .method("Ping", &Recorder::Ping)
      .method("Add", &Recorder::Add);
}

void registerTestTypes() { Registry::global().add<Recorder>("Recorder"); }

std::string fixtureAssets() { return std::string(RAGDOLL_TEST_DATA) + "/core"; }

}  // namespace rd::test
