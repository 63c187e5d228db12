#pragma once
// A badge that counts the items of one kind the player can buy now: items not yet bought whose price
// the stored balance covers. It shows the count in its text, or hides when there is none. Entry i of
// `price` is the price of item i + 1 (its key is the prefix and i + 1). PushLevel counts levels,
// PushVehicle vehicles.
#include <string>
#include <vector>

#include "platform/core/registry.h"

namespace rd::crash {

class PurchaseBadge : public Behaviour {
public:
  Ref<Object> _push;       // the badge object, with a text label inside (scene)
  std::vector<int> price;  // coins for item 1, 2, ... (scene)
  int _avaliable = 0;      // items affordable and not bought
  int _Coins = 0;          // coins; the stored balance when present

  // Recounts and shows or hides the badge.
  void RefreshPurchase();

  void start() override;
  // Recounted every frame, so a purchase or a reward shows at once.
  void update() override { RefreshPurchase(); }

protected:
  explicit PurchaseBadge(const char* prefix) : prefix_(prefix) {}
  template <class T>
  static void describeBadge(TypeBuilder<T>& t);

private:
  const char* prefix_;
};

class PushLevel : public PurchaseBadge {
public:
  static void describe(TypeBuilder<PushLevel>& t) { describeBadge(t); }
  PushLevel() : PurchaseBadge("level") {}
};

class PushVehicle : public PurchaseBadge {
public:
  static void describe(TypeBuilder<PushVehicle>& t) { describeBadge(t); }
  PushVehicle() : PurchaseBadge("vehicle") {}
};

template <class T>
void PurchaseBadge::describeBadge(TypeBuilder<T>& t) {
  t.field("_push", &PurchaseBadge::_push)
      .field("price", &PurchaseBadge::price)
      .field("_avaliable", &PurchaseBadge::_avaliable)
      .field("_Coins", &PurchaseBadge::_Coins)
      .method("RefreshPurchase", &PurchaseBadge::RefreshPurchase);
}

}  // namespace rd::crash
