/*
 * Dresses a ragdoll's renderers from a skin table by index. ChangeSkin uses the carrier's enemy
 * skins and ChangeNormal the table of the scene's NormalCharactor; both check the index through
 * entry and hand the skin and parts to dress. A missing source or a bad index is logged and leaves
 * the ragdoll dressed as it was.
 */
#include "sandbox/ragdoll/reggdol_freeto_play.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/render/sprite_renderer.h"
#include "sandbox/ragdoll/normal_charactor.h"
#include "shell/item_change.h"

namespace rd {

namespace {
// Entry i of `table`, or null with one log line naming the table.
const Skin* entry(const std::vector<Skin>& table, int i, const char* tableName) {
  // With 3 skins, 0 to 2 pass, while -1 and 3 are logged and give null; the sign is tested before
  // the cast to size_t, which would turn -1 into a huge index.
  if (i >= 0 && i < static_cast<int>(table.size())) return &table[static_cast<size_t>(i)];
  logLine(std::string("ReggdolFreetoPlay: no skin ") + std::to_string(i) + " in " + tableName + " (" +
          std::to_string(table.size()) + " skins)");
  return nullptr;
}
}  // namespace

void ReggdolFreetoPlay::describe(TypeBuilder<ReggdolFreetoPlay>& t) {
  t.field("Head", &ReggdolFreetoPlay::Head)
      .field("Chest", &ReggdolFreetoPlay::Chest)
      .field("Stomch", &ReggdolFreetoPlay::Stomch)
      .field("Hips", &ReggdolFreetoPlay::Hips)
      .field("Leg", &ReggdolFreetoPlay::Leg)
      .field("Foot", &ReggdolFreetoPlay::Foot)
      .field("Hand", &ReggdolFreetoPlay::Hand)
      .field("Elbow", &ReggdolFreetoPlay::Elbow)
      .field("Hand1", &ReggdolFreetoPlay::Hand1)
      .field("Elbow1", &ReggdolFreetoPlay::Elbow1)
      .field("Leg1", &ReggdolFreetoPlay::Leg1)
      .field("Foot1", &ReggdolFreetoPlay::Foot1)
      .field("EnemySkins", &ReggdolFreetoPlay::EnemySkins)
      .field("IsRandom", &ReggdolFreetoPlay::IsRandom)
      .method("ChangeSkin", &ReggdolFreetoPlay::ChangeSkin)
      .method("ChangeNormal", &ReggdolFreetoPlay::ChangeNormal);
}

void ReggdolFreetoPlay::start() {
  if (!IsRandom) return;
  // The number of skins to draw from is known only once this call has copied the table, so the
  // draw must follow it; skin 0 is put on in passing.
  ChangeSkin(0);  // takes the carrier's table
  if (EnemySkins.empty()) return;
  ChangeSkin(Random::range(0, static_cast<int>(EnemySkins.size())));
}

void ReggdolFreetoPlay::ChangeSkin(int i) {
  logLine("ChangeSkin = " + std::to_string(i));
  ItemChange* carrier = ItemChange::Instance.get();
  if (!carrier) {
    logLine("ReggdolFreetoPlay: no ItemChange carrier to take enemy skins from");
    return;
  }
  // The copy comes before the index check, so EnemySkins is refreshed even when i is out of range.
  EnemySkins = carrier->EnemySkins;
  if (const Skin* skin = entry(EnemySkins, i, "the carrier's EnemySkins")) dress(*skin, parts());
}

void ReggdolFreetoPlay::ChangeNormal(int i) {
  auto* holder = scene().findObjectOfType<NormalCharactor>();
  if (!holder) {
    logLine("ReggdolFreetoPlay: no NormalCharactor in the scene to take normal skins from");
    return;
  }
  if (const Skin* skin = entry(holder->NormalRegdool, i, "NormalRegdool")) dress(*skin, parts());
}

SkinParts ReggdolFreetoPlay::parts() const {
  // Designated initializers must follow the order in which SkinParts declares its members, so a
  // new part goes in at its declared place.
  return {.Head = Head, .Chest = Chest, .Stomch = Stomch, .Hips = Hips, .Leg = Leg, .Leg1 = Leg1, .Foot = Foot,
          .Foot1 = Foot1, .Hand = Hand, .Hand1 = Hand1, .Elbow = Elbow, .Elbow1 = Elbow1};
}

}  // namespace rd
