// Contacts: the filter that decides who may touch, the bookkeeping of touching collider pairs
// during the step, and the delivery of begin / stay / end callbacks once the step is over.
#include <glm/geometric.hpp>

#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/world.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigid_body.h"

namespace rd {

using physics_detail::colliderOf;
using physics_detail::ContactEvent;
using physics_detail::fromB2;
using physics_detail::pairKey;
using physics_detail::TouchingPair;

bool Physics2D::Impl::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  ++timings.contactCallbacks;
  const Collider2D* a = colliderOf(fa);
  const Collider2D* b = colliderOf(fb);
  if (!a || !b) return false;
  if (!layersCollide(a->cachedLayer(), b->cachedLayer())) return false;
  if (a->collisionGroup() != 0 && a->collisionGroup() == b->collisionGroup()) return false;
  return ignoredPairs.empty() || ignoredPairs.count(pairKey(a->colliderId(), b->colliderId())) == 0;
}

namespace {

Vec2 bodyVelocity(const b2Body* body) { return fromB2(body->GetLinearVelocity()); }

// The hook that handles an event of `kind` on a trigger or a solid contact.
unsigned hookFor(ContactEvent::Kind kind, bool trigger) {
  switch (kind) {
    case ContactEvent::Kind::Begin: return trigger ? kHookTriggerEnter : kHookCollisionEnter;
    case ContactEvent::Kind::Stay: return trigger ? kHookTriggerStay : kHookCollisionStay;
    case ContactEvent::Kind::End: return trigger ? kHookTriggerExit : kHookCollisionExit;
  }
  return 0;
}

bool wanted(const Collider2D& a, const Collider2D& b, ContactEvent::Kind kind, bool trigger) {
  return ((a.contactHooks() | b.contactHooks()) & hookFor(kind, trigger)) != 0;
}

}  // namespace

void Physics2D::Impl::addPoints(ContactEvent& event, b2Contact* contact, bool flipped) const {
  const int count = contact->GetManifold()->pointCount;
  if (count == 0) return;
  b2WorldManifold wm;
  contact->GetWorldManifold(&wm);
  const Vec2 normal = fromB2(wm.normal) * (flipped ? -1.0f : 1.0f);
  for (int i = 0; i < count; ++i) event.points.push_back({fromB2(wm.points[i]), normal, wm.separations[i]});
}

Physics2D::Impl::PairIterator Physics2D::Impl::erasePair(PairIterator it) {
  if (it->second.listened) listenedPairs.erase(it->first);
  return pairs.erase(it);
}

void Physics2D::Impl::BeginContact(b2Contact* contact) {
  ++timings.contactCallbacks;
  Collider2D* a = colliderOf(contact->GetFixtureA());
  Collider2D* b = colliderOf(contact->GetFixtureB());
  if (!a || !b || a == b) return;
  const std::uint64_t key = pairKey(a->colliderId(), b->colliderId());
  TouchingPair& pair = pairs[key];
  if (pair.fixtureContacts++ > 0) {
    // Another fixture of a pair that already touches: its points join this step's event.
    if (pair.eventThisStep >= 0) addPoints(events[size_t(pair.eventThisStep)], contact, pair.a != a);
    return;
  }
  if (pair.suspended) {
    // The shapes were rebuilt and touch again: the contact simply goes on.
    pair.suspended = false;
    --suspendedPairs;
    return;
  }
  pair.a = a;
  pair.b = b;
  pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  if (wanted(*a, *b, ContactEvent::Kind::Stay, pair.trigger)) {
    pair.listened = true;
    listenedPairs.insert(key);
  }
  if (!wanted(*a, *b, ContactEvent::Kind::Begin, pair.trigger)) return;
  ContactEvent event;
  event.kind = ContactEvent::Kind::Begin;
  event.trigger = pair.trigger;
  event.a = a;
  event.b = b;
  // Begin comes from the collide phase, before the solver: these are the approach velocities.
  event.velocityA = bodyVelocity(contact->GetFixtureA()->GetBody());
  event.velocityB = bodyVelocity(contact->GetFixtureB()->GetBody());
  if (!pair.trigger) addPoints(event, contact, false);
  pair.eventThisStep = int(events.size());
  pairsWithEvents.push_back(key);
  events.push_back(std::move(event));
}

void Physics2D::Impl::EndContact(b2Contact* contact) {
  ++timings.contactCallbacks;
  Collider2D* a = colliderOf(contact->GetFixtureA());
  Collider2D* b = colliderOf(contact->GetFixtureB());
  if (!a || !b || a == b) return;
  const std::uint64_t key = pairKey(a->colliderId(), b->colliderId());
  auto it = pairs.find(key);
  if (it == pairs.end()) return;
  TouchingPair& pair = it->second;
  if (--pair.fixtureContacts > 0) return;
  if (!inStep) {
    // Shapes removed by code (a collider disabled, a body destroyed): nothing is reported.
    // Shapes being rebuilt wait for the next step to tell whether they still touch.
    if (quietRebuilds > 0 && !pair.suspended) {
      pair.suspended = true;
      ++suspendedPairs;
      return;
    }
    if (pair.suspended) --suspendedPairs;
    erasePair(it);
    return;
  }
  if (wanted(*a, *b, ContactEvent::Kind::End, pair.trigger)) {
    ContactEvent event;
    event.kind = ContactEvent::Kind::End;
    event.trigger = pair.trigger;
    event.a = pair.a;
    event.b = pair.b;
    event.velocityA = bodyVelocity(pair.a->b2body() ? pair.a->b2body() : contact->GetFixtureA()->GetBody());
    event.velocityB = bodyVelocity(pair.b->b2body() ? pair.b->b2body() : contact->GetFixtureB()->GetBody());
    events.push_back(std::move(event));
  }
  erasePair(it);
}

void Physics2D::Impl::endSuspendedPairs() {
  if (suspendedPairs == 0) return;
  for (auto it = pairs.begin(); it != pairs.end();) {
    TouchingPair& pair = it->second;
    if (!pair.suspended) {
      ++it;
      continue;
    }
    // Rebuilt shapes that no longer touch: the contact ends now.
    if (wanted(*pair.a, *pair.b, ContactEvent::Kind::End, pair.trigger)) {
      ContactEvent event;
      event.kind = ContactEvent::Kind::End;
      event.trigger = pair.trigger;
      event.a = pair.a;
      event.b = pair.b;
      events.push_back(std::move(event));
    }
    it = erasePair(it);
  }
  suspendedPairs = 0;
}

void Physics2D::Impl::collectStays() {
  // Only pairs someone listened to when they began: in a crowded pile most contacts have no
  // listener, and walking them all would cost more than the rest of the layer.
  for (std::uint64_t key : listenedPairs) {
    auto it = pairs.find(key);
    if (it == pairs.end()) continue;
    TouchingPair& pair = it->second;
    if (pair.eventThisStep >= 0 || pair.suspended || !pair.a->b2body()) continue;
    ContactEvent event;
    event.kind = ContactEvent::Kind::Stay;
    event.trigger = pair.trigger;
    event.a = pair.a;
    event.b = pair.b;
    event.velocityA = bodyVelocity(pair.a->b2body());
    event.velocityB = pair.b->b2body() ? bodyVelocity(pair.b->b2body()) : Vec2(0.0f);
    // Walk the moving side's contacts: the ground may touch hundreds of things.
    b2Body* walk = pair.a->attachedRigidbody() || !pair.b->b2body() ? pair.a->b2body() : pair.b->b2body();
    for (b2ContactEdge* e = walk->GetContactList(); e && !pair.trigger; e = e->next) {
      b2Contact* c = e->contact;
      if (!c->IsTouching()) continue;
      const Collider2D* x = colliderOf(c->GetFixtureA());
      const Collider2D* y = colliderOf(c->GetFixtureB());
      if ((x == pair.a && y == pair.b) || (x == pair.b && y == pair.a)) addPoints(event, c, x != pair.a);
    }
    pair.eventThisStep = int(events.size());
    pairsWithEvents.push_back(key);
    events.push_back(std::move(event));
  }
}

namespace {

bool canReceive(const Collider2D& own) {
  return !own.destroying() && !own.object().destroying() && own.object().activeInHierarchy();
}

// The behaviours on the collider's object and on its body's object that handle `hook`, enabled or
// not. A copy: a callback may add or remove components.
template <class Fn>
void forEachReceiver(const Collider2D& own, unsigned hook, const Fn& fn) {
  if ((own.contactHooks() & hook) == 0) return;
  std::vector<Collider2D::Receiver> receivers = own.receivers();
  for (const Collider2D::Receiver& r : receivers) {
    Component* c = r.component.get();
    if (!(r.hooks & hook) || !c || c->destroying()) continue;
    Object& target = c->object();
    if (target.destroying() || !target.activeInHierarchy()) continue;
    fn(*c);
  }
}

void deliverSide(const ContactEvent& e, Collider2D& own, Collider2D& other, bool ownIsA) {
  const unsigned hook = hookFor(e.kind, e.trigger);
  if (!canReceive(own) || (own.contactHooks() & hook) == 0) return;
  if (e.trigger) {
    forEachReceiver(own, hook, [&](Component& c) {
      switch (e.kind) {
        case ContactEvent::Kind::Begin: c.onTriggerEnter(other); break;
        case ContactEvent::Kind::Stay: c.onTriggerStay(other); break;
        case ContactEvent::Kind::End: c.onTriggerExit(other); break;
      }
    });
    return;
  }
  Collision2D collision;
  collision.collider = &other;
  collision.object = &other.object();
  collision.rigidbody = other.attachedRigidbody();
  collision.ownCollider = &own;
  collision.ownRigidbody = own.attachedRigidbody();
  collision.relativeVelocity = ownIsA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
  collision.contacts = e.points;
  // Stored normals run from a to b; the receiver wants them pointing at itself.
  if (ownIsA)
    for (auto& p : collision.contacts) p.normal = -p.normal;
  forEachReceiver(own, hook, [&](Component& c) {
    switch (e.kind) {
      case ContactEvent::Kind::Begin: c.onCollisionEnter(collision); break;
      case ContactEvent::Kind::Stay: c.onCollisionStay(collision); break;
      case ContactEvent::Kind::End: c.onCollisionExit(collision); break;
    }
  });
}

}  // namespace

void Physics2D::Impl::deliverEvents() {
  for (std::uint64_t key : pairsWithEvents)
    if (auto it = pairs.find(key); it != pairs.end()) it->second.eventThisStep = -1;
  pairsWithEvents.clear();
  // Callbacks may change the world freely now; they cannot add events, since nothing is
  // reported outside the step. The list is moved out so that a nested step starts clean.
  std::vector<ContactEvent> batch = std::move(events);
  events.clear();
  for (const ContactEvent& e : batch) {
    Collider2D* a = e.a.get();
    Collider2D* b = e.b.get();
    if (!a || !b) continue;
    deliverSide(e, *a, *b, true);
    deliverSide(e, *b, *a, false);
  }
}

void Physics2D::Impl::SayGoodbye(b2Joint* joint) {
  if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) j->jointGone();
}

void Physics2D::Impl::SayGoodbye(b2Fixture* fixture) {
  if (Collider2D* c = colliderOf(fixture)) c->fixtureGone(fixture);
}

}  // namespace rd
