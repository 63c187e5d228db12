/*
 * Owns a scene's objects and takes them through their life: created detached, attached to the
 * tree, woken, started, updated and removed. `objects_` holds the memory, while `roots_`, the hook
 * lists and the start queue hold plain pointers, so removal clears those before it frees anything.
 * Hooks can call back into the scene in the middle of a walk, which is why lists are copied and
 * state flags are set before a hook runs. destroy only marks and queues; flushDestroyed does the
 * removal. Updates reach only started components, so runStarts has to come before them.
 */
#include "platform/core/scene.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace rd {

namespace {
// Visits the parent before its children. The children are read after `fn` has run on the parent,
// so the walk follows changes `fn` made there.
template <class F>
void eachInTree(Object* o, const F& fn) {
  fn(o);
  std::vector<Object*> kids = o->children();  // hooks may reparent
  for (Object* c : kids) eachInTree(c, fn);
}
}  // namespace

Scene::Scene(Engine& engine) : engine_(&engine) {}

Scene::~Scene() {
  // Engine::shutdown ran the hooks; what is left is only memory.
  roots_.clear();
  objects_.clear();
}

void Scene::setIdentity(std::string name, int buildIndex) {
  name_ = std::move(name);
  buildIndex_ = buildIndex;
}

// The object belongs to the scene's memory but is in neither `roots_` nor a parent, so searches
// don't reach it and no hook runs until it is attached.
Object* Scene::createDetached(std::string name) {
  auto obj = std::make_unique<Object>(*this, std::move(name));
  Object* raw = obj.get();
  // The index the object is about to get; it must be read before the push_back, and eraseObject
  // relies on it.
  raw->slot_ = objects_.size();
  objects_.push_back(std::move(obj));
  return raw;
}

Object* Scene::createObject(std::string name, Object* parent) {
  Object* o = createDetached(std::move(name));
  attach(o, parent);
  return o;
}

// Expects a root that is not linked anywhere yet, as no old parent is unlinked here. The steps
// build on each other: wake reads the activity that refreshActive computes, and components are
// listed before any awake can run.
void Scene::attach(Object* root, Object* parent) {
  if (parent) {
    root->parent_ = parent;
    ++Object::parentChanges_;
    parent->children_.push_back(root);
  } else {
    roots_.push_back(root);
  }
  eachInTree(root, [&](Object* o) {
    o->attached_ = true;
    for (auto& c : o->components_) listComponent(c.get());
  });
  root->refreshActive(parent ? parent->activeInHierarchy_ : true);
  wake(root);
}

void Scene::attachAll(const std::vector<Object*>& roots) {
  // Every object is in place before the first awake, so awake can find the others.
  for (Object* root : roots) {
    roots_.push_back(root);
    eachInTree(root, [&](Object* o) {
      o->attached_ = true;
      for (auto& c : o->components_) listComponent(c.get());
    });
    // Belongs in the first loop: find skips inactive objects, so an early awake would otherwise
    // search by flags not yet computed for later roots.
    root->refreshActive(true);
  }
  for (Object* root : roots) wake(root);
}

// A type missing from the registry is listed for every hook. Disabled components are listed too,
// since runList filters at call time. Nothing checks for duplicates, so listing a component twice
// would double its updates.
void Scene::listComponent(Component* c) {
  const TypeInfo* info = Registry::global().find(*c);
  unsigned hooks = info ? info->hooks : kHookAll;
  if (hooks & kHookUpdate) updateList_.push_back(c);
  if (hooks & kHookFixed) fixedList_.push_back(c);
  if (hooks & kHookLate) lateList_.push_back(c);
}

// The two flags keep a component that is enabled, disabled and enabled again before its first
// start down to one entry.
void Scene::queueStart(Component* c) {
  if (c->started_ || c->startQueued_) return;
  c->startQueued_ = true;
  startQueue_.push_back(c);
}

void Scene::enableComponent(Component* c) {
  // Set before the hook so that nested changes see the true state. If onEnable disables its own
  // component through enabledChanged, onDisable follows at once; the start is still queued, but
  // runStarts then drops it.
  c->enableCalled_ = true;
  c->onEnable();
  queueStart(c);
}

void Scene::disableComponent(Component* c) {
  c->enableCalled_ = false;
  c->onDisable();
}

// Can be called repeatedly: `awoken_` and `enableCalled_` make it skip what is already done.
// Inactive objects are left alone, so their awake waits until activationChanged brings them here
// again. Each component gets awake and then onEnable before the next one's turn, and parents come
// before children.
void Scene::wake(Object* o) {
  if (!o->activeInHierarchy_ || o->destroying_) return;
  // Index loop: awake may add components to this object.
  for (size_t i = 0; i < o->components_.size(); ++i) {
    Component* c = o->components_[i].get();
    if (c->destroying_) continue;
    if (!c->awoken_) {
      // Set first because awake may add a component, which re-enters wake on this same object.
      c->awoken_ = true;
      c->awake();
    }
    if (!o->activeInHierarchy_) return;  // awake deactivated its own object
    // Tested after awake, which may have changed `enabled_`. A disabled component is awoken all
    // the same, just not enabled.
    if (c->enabled_ && !c->enableCalled_ && !c->destroying_) enableComponent(c);
    if (!o->activeInHierarchy_) return;
  }
  std::vector<Object*> kids = o->children_;
  for (Object* k : kids)
    if (k->parent_ == o) wake(k);
}

// Activity is refreshed for the whole tree before any hook runs. Objects now inactive are disabled
// and their scheduled work is stopped; active ones go through wake, where a component that awoke
// earlier gets only onEnable.
void Scene::activationChanged(Object* root) {
  root->refreshActive(root->parent_ ? root->parent_->activeInHierarchy_ : true);
  eachInTree(root, [&](Object* o) {
    if (o->activeInHierarchy_) return;
    for (auto& c : o->components_)
      if (c->enableCalled_) disableComponent(c.get());
    engine_->scheduler().stopOnObject(o);
  });
  wake(root);
}

// Meant for attached objects only: on a detached one, the later attach would list the component a
// second time.
void Scene::componentAdded(Component* c) {
  listComponent(c);
  wake(&c->object());
}

// Before attachment a change needs no action, because wake reads `enabled_` later.
void Scene::enabledChanged(Component* c) {
  Object* o = c->object_;
  if (!o->attached_ || c->destroying_) return;
  if (c->enabled_ && o->activeInHierarchy_ && c->awoken_ && !c->enableCalled_) enableComponent(c);
  else if (!c->enabled_ && c->enableCalled_) disableComponent(c);
}

// Marks the whole tree at once, so searches skip it while the objects stay in memory until
// flushDestroyed. A second call on a marked object does nothing. With a delay, nothing is marked
// here yet.
void Scene::destroy(Object* object, float delay) {
  if (!object || object->destroying_) return;
  if (delay > 0) return engine_->scheduler().destroyLater(object, delay);
  markDestroying(object);
  destroyQueue_.push_back(object);
}

void Scene::destroy(Component* component, float delay) {
  if (!component || component->destroying_) return;
  if (delay > 0) return engine_->scheduler().destroyLater(component, delay);
  component->destroying_ = true;
  componentDestroyQueue_.push_back(component);
}

void Scene::markDestroying(Object* o) {
  eachInTree(o, [](Object* x) { x->destroying_ = true; });
}

// Runs the hooks and frees the tree before returning, so no plain pointer into it may be used
// afterwards.
void Scene::destroyImmediate(Object* object) {
  if (object) removeNow(object);
}

// Marks from the topmost ancestor down, since unloadAll decides by root: keeping a child keeps its
// whole tree.
void Scene::dontDestroyOnLoad(Object* object) {
  eachInTree(object->root(), [](Object* x) { x->persistent_ = true; });
}

// Runs every onDisable in the tree, then every onDestroy, while all objects are still linked and
// in memory. Only then does it unlink the top object, clear the lists and free the memory.
void Scene::removeNow(Object* o) {
  std::vector<Object*> tree;
  eachInTree(o, [&](Object* x) { tree.push_back(x); });
  for (Object* x : tree) x->destroying_ = true;
  if (o->attached_) {
    for (Object* x : tree)
      for (auto& c : x->components_)
        if (c->enableCalled_) disableComponent(c.get());
    for (Object* x : tree)
      for (auto& c : x->components_)
        if (c->awoken_) {
          c->awoken_ = false;
          c->onDestroy();
        }
  }
  for (Object* x : tree) engine_->scheduler().stopOnObject(x);
  if (o->parent_) {
    auto& sib = o->parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
    o->parent_ = nullptr;
  } else {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end());
  }
  // Collected while the components still exist; the lists hold plain pointers and must be pruned
  // before eraseObject.
  std::unordered_set<Component*> gone;
  for (Object* x : tree)
    for (auto& c : x->components_) gone.insert(c.get());
  auto prune = [&](std::vector<Component*>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](Component* c) { return gone.count(c) > 0; }),
               list.end());
  };
  prune(updateList_);
  prune(fixedList_);
  prune(lateList_);
  prune(startQueue_);
  // Children first, so no object outlives its parent's memory.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) eraseObject(*it);
}

void Scene::eraseObject(Object* o) {
  size_t slot = o->slot_;
  if (slot >= objects_.size() || objects_[slot].get() != o) return;
  // Fills the gap with the last object instead of shifting the rest. With slots 0 to 3, removing
  // slot 1 moves the object from 3 to 1, updates its `slot_` and pops the end, so the order of
  // `objects_` is not kept.
  if (slot != objects_.size() - 1) {
    std::swap(objects_[slot], objects_.back());
    objects_[slot]->slot_ = slot;
  }
  objects_.pop_back();
}

void Scene::flushDestroyed() {
  // onDestroy may destroy more; loop until nothing is left to do.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    // Working on a local copy lets hooks queue more without disturbing this loop; the outer loop
    // picks those up.
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& ref : comps) {
      Component* c = ref.get();
      if (!c) continue;
      Object& o = c->object();
      if (c->enableCalled_) disableComponent(c);
      if (c->awoken_) {
        c->awoken_ = false;
        c->onDestroy();
      }
      if (auto* b = dynamic_cast<Behaviour*>(c)) engine_->scheduler().stopOwnedBy(b);
      auto drop = [c](std::vector<Component*>& list) {
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
      };
      drop(updateList_);
      drop(fixedList_);
      drop(lateList_);
      drop(startQueue_);
      // Comes last because erasing the owning pointer frees the component, which the steps above
      // still use.
      auto& owned = o.components_;
      owned.erase(std::remove_if(owned.begin(), owned.end(), [c](auto& p) { return p.get() == c; }),
                  owned.end());
    }
    auto objs = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : objs)
      if (Object* o = ref.get()) removeNow(o);
  }
}

void Scene::unloadAll() {
  flushDestroyed();
  // Gathered first, because removeNow edits `roots_`.
  std::vector<Object*> doomed;
  for (Object* r : roots_)
    if (!r->persistent_) doomed.push_back(r);
  for (Object* r : doomed) removeNow(r);
}

void Scene::forEachObject(const std::function<void(Object&)>& fn, bool includeInactive) const {
  // Pushes in reverse so that popping gives list order: for A with children B and C the visits are
  // A, B, C. Skipping an inactive object skips its whole subtree. `fn` must not free the object it
  // is given, as its children are read afterwards.
  std::vector<Object*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (!includeInactive && !o->activeInHierarchy_) continue;
    fn(*o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
}

// With a slash, the first part is matched among the roots and the rest below that root:
// "/Hub/Door" finds the root "Hub", then "Door" under it. A plain name gives the first active
// match in tree order.
Object* Scene::find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) {
    std::string_view path = nameOrPath;
    if (path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    Object* root = findInSiblings(roots_, path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->find(path.substr(slash + 1));
  }
  Object* found = nullptr;
  forEachObject([&](Object& o) {
    if (!found && !o.destroying() && o.name() == nameOrPath) found = &o;
  }, false);
  return found;
}

Object* Scene::findWithTag(std::string_view tag) const {
  Object* found = nullptr;
  forEachObject([&](Object& o) {
    if (!found && !o.destroying() && o.tag() == tag) found = &o;
  }, false);
  return found;
}

std::vector<Object*> Scene::findObjectsWithTag(std::string_view tag) const {
  std::vector<Object*> out;
  forEachObject([&](Object& o) {
    if (!o.destroying() && o.tag() == tag) out.push_back(&o);
  }, false);
  return out;
}

// Components queued by a start wait for the next call. One that is disabled by now is dropped with
// its flag cleared, so enabling it later queues it again.
void Scene::runStarts() {
  auto queue = std::move(startQueue_);
  startQueue_.clear();
  for (Component* c : queue) {
    c->startQueued_ = false;
    if (c->started_ || c->destroying_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->start();
  }
}

namespace {
template <class F>
void runList(std::vector<Component*>& list, F hook) {
  // Snapshot the count: what this frame creates gets its first call next frame.
  size_t n = list.size();
  // With 5 entries and a hook that adds 2, only the first 5 run. The second bound covers hooks
  // that shorten the list, and an index survives the reallocation that would break an iterator.
  for (size_t i = 0; i < n && i < list.size(); ++i) {
    Component* c = list[i];
    if (c->started() && c->isActiveAndEnabled()) (c->*hook)();
  }
}
}  // namespace

void Scene::runFixedUpdate() { runList(fixedList_, &Component::fixedUpdate); }
void Scene::runUpdate() { runList(updateList_, &Component::update); }
void Scene::runLateUpdate() { runList(lateList_, &Component::lateUpdate); }

}  // namespace rd
