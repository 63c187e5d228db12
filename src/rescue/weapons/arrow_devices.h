#pragma once
// The arrow devices of a level; each reacts to an arrow entering its trigger.
//   ArrowShoot: takes the arrow and fires a fresh one along its own rotation, then goes.
//   Extraarrows: a pickup that fires an arrow from where it stands when an arrow reaches it.
//   TurnOnPortal: a switch that an arrow turns on: it shows its portal and goes.
//   InPortal / OutPortal: a pair; an arrow entering one comes out of the other while that one is
//   shown, else out of the portal it entered.
#include "platform/core/registry.h"

namespace rd {
class Collider2D;
}

namespace rd::rescue {

class GameManager;

class ArrowShoot : public Behaviour {
public:
  static void describe(TypeBuilder<ArrowShoot>& t);
  TemplateRef Arrowmold;
  Ref<GameManager> gameManager;
  void start() override;
  void onTriggerEnter(Collider2D& other) override;
};

class Extraarrows : public Behaviour {
public:
  static void describe(TypeBuilder<Extraarrows>& t);
  TemplateRef ArrowMold;
  void onTriggerEnter(Collider2D& other) override;
};

class TurnOnPortal : public Behaviour {
public:
  static void describe(TypeBuilder<TurnOnPortal>& t);
  Ref<Object> portalobj;
  void onTriggerEnter(Collider2D& other) override;
};

class InPortal : public Behaviour {
public:
  static void describe(TypeBuilder<InPortal>& t);
  TemplateRef Arrowmold;
  Ref<Object> NewPos;        // where the arrow comes out
  Ref<Object> OutPortalObj;  // the paired portal
  // Fires from this portal's exit with this portal's rotation.
  void Thisshoot();
  void AShootArrow();
  void onTriggerEnter(Collider2D& other) override;
};

class OutPortal : public Behaviour {
public:
  static void describe(TypeBuilder<OutPortal>& t);
  TemplateRef ArrowMold;
  Ref<Object> NewPos;
  Ref<Object> InPortalObj;
  void ShootArrow();
  void thisshoot();
  void onTriggerEnter(Collider2D& other) override;
};

}  // namespace rd::rescue
