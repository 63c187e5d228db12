/*
 * Keeps the object tree and its transforms. Only local parts are stored; world values are computed
 * on request by walking up the parents, so nothing cached can go stale. Transform writes end in
 * touchTransform, whose version number tells watchers that a pose may have moved. An object
 * without a parent sits in the scene's root list once attached, and before that the scene hears
 * nothing of its activation, parent or components.
 */
#include "platform/core/object.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/scene.h"

namespace rd {

Object::Object(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

Object::~Object() = default;

void Object::setLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

void Object::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (!attached_) return;
  scene_->activationChanged(this);
}

// Each child keeps its own flag while a parent is off, so switching the parent on again brings
// back the same mix of active and inactive children.
void Object::refreshActive(bool parentActive) {
  activeInHierarchy_ = parentActive && activeSelf_;
  for (Object* c : children_) c->refreshActive(activeInHierarchy_);
}

// Descendants are counted too: their world pose moves with this object although their local parts
// stay the same.
void Object::touchTransform() {
  ++transformVersion_;
  for (Object* c : children_) c->touchTransform();
}

void Object::setLocalPosition(const Vec3& p) {
  localPosition_ = p;
  touchTransform();
}
void Object::setLocalRotation(const Quat& q) {
  localRotation_ = glm::normalize(q);
  touchTransform();
}
void Object::setLocalScale(const Vec3& s) {
  localScale_ = s;
  touchTransform();
}
void Object::setLocalPose(const Vec3& position, const Quat& rotation) {
  localPosition_ = position;
  localRotation_ = glm::normalize(rotation);
  touchTransform();
}
void Object::copyLocalPose(const Object& from) {
  localPosition_ = from.localPosition_;
  localRotation_ = from.localRotation_;
  localScale_ = from.localScale_;
  touchTransform();
}

Mat4 Object::localMatrix() const {
  // translate * rotate * scale written out: the rotation's columns scaled, the position last. The
  // same numbers as multiplying the three, without the products with the identity's zeros and ones.
  Mat4 m = glm::mat4_cast(localRotation_);
  m[0] *= localScale_.x;
  m[1] *= localScale_.y;
  m[2] *= localScale_.z;
  m[3] = glm::vec4(localPosition_, 1.0f);
  return m;
}

Mat4 Object::worldMatrix() const {
  Mat4 m = localMatrix();
  for (const Object* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Vec3 Object::position() const {
  if (!parent_) return localPosition_;
  return Vec3(parent_->worldMatrix() * glm::vec4(localPosition_, 1.0f));
}

Quat Object::rotation() const {
  Quat q = localRotation_;
  for (const Object* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
  return q;
}

// Multiplies scales axis by axis and ignores rotation, so it is approximate below a rotated
// object. Under a parent scaled (2,1,1), a child turned 90 degrees about z reports (2,1,1), though
// its own y axis is the stretched one.
Vec3 Object::lossyScale() const {
  Vec3 s = localScale_;
  for (const Object* p = parent_; p; p = p->parent_) s *= p->localScale_;
  return s;
}

void Object::setPosition(const Vec3& p) {
  if (!parent_) return setLocalPosition(p);
  // Undoes the parent's world matrix, which must be invertible: no ancestor may have a scale of 0
  // on an axis.
  setLocalPosition(Vec3(glm::inverse(parent_->worldMatrix()) * glm::vec4(p, 1.0f)));
}

void Object::setRotation(const Quat& q) {
  if (!parent_) return setLocalRotation(q);
  // World rotation is parent times local, so the parent's is taken off on the left: 120 degrees
  // about z under a parent at 90 stores 30.
  setLocalRotation(glm::inverse(parent_->rotation()) * q);
}

Vec3 Object::transformPoint(const Vec3& local) const {
  return Vec3(worldMatrix() * glm::vec4(local, 1.0f));
}

Vec3 Object::inverseTransformPoint(const Vec3& world) const {
  return Vec3(glm::inverse(worldMatrix()) * glm::vec4(world, 1.0f));
}

float Object::rotationZ() const { return eulerDegrees(rotation()).z; }
// Replaces the whole rotation, so a tilt about x or y is lost.
void Object::setRotationZ(float degrees) { setRotation(rd::rotationZ(degrees)); }
float Object::localRotationZ() const { return eulerDegrees(localRotation_).z; }
void Object::setLocalRotationZ(float degrees) { setLocalRotation(rd::rotationZ(degrees)); }

Vec3 Object::right() const { return rotation() * Vec3(1, 0, 0); }
Vec3 Object::up() const { return rotation() * Vec3(0, 1, 0); }

Object* Object::root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

void Object::setParent(Object* parent, bool keepWorld) {
  // Refusing itself and its own descendants keeps the tree free of loops, which the walks up the
  // parents would never leave.
  if (parent == parent_ || parent == this || (parent && parent->isChildOf(this))) return;
  // The world pose must be read before the links change, since it is computed through the old
  // parent.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  } else if (attached_) {
    scene_->roots_.erase(std::remove(scene_->roots_.begin(), scene_->roots_.end(), this), scene_->roots_.end());
  }
  parent_ = parent;
  ++parentChanges_;
  if (parent_) parent_->children_.push_back(this);
  else if (attached_) scene_->roots_.push_back(this);
  if (keepWorld) {
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
    // A world scale of 6 under a parent scale of 2 stores 3. Where the parent's scale is 0, the
    // world value is kept to avoid dividing by zero.
    localScale_ = Vec3(ps.x ? ws.x / ps.x : ws.x, ps.y ? ws.y / ps.y : ws.y, ps.z ? ws.z / ps.z : ws.z);
    setRotation(wr);
    setPosition(wp);
  }
  // With keepWorld false no setter has run, yet the world pose may have changed with the parent.
  touchTransform();
  if (attached_) scene_->activationChanged(this);
}

Object* Object::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index];
}

int Object::siblingIndex() const {
  const auto& sib = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find(sib.begin(), sib.end(), this);
  return it == sib.end() ? -1 : static_cast<int>(it - sib.begin());
}

void Object::setSiblingIndex(int index) {
  auto& sib = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find(sib.begin(), sib.end(), this);
  if (it == sib.end()) return;
  sib.erase(it);
  // Clamped after the removal: with three siblings two remain, so an index of 5 becomes 2, the
  // last place.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

Object* findInSiblings(const std::vector<Object*>& siblings, std::string_view segment) {
  for (Object* c : siblings)
    if (c->name() == segment && !c->destroying()) return c;
  // "Name#3": the third sibling of that name, as paths in dumps spell it.
  size_t hash = segment.rfind('#');
  if (hash == std::string_view::npos) return nullptr;
  std::string_view base = segment.substr(0, hash);
  int wanted = std::atoi(std::string(segment.substr(hash + 1)).c_str());
  // Siblings being destroyed are counted here as they are in path(), so the numbers agree.
  int seen = 0;
  for (Object* c : siblings)
    if (c->name() == base && ++seen == wanted) return c;
  return nullptr;
}

Object* Object::findChild(std::string_view name) const { return findInSiblings(children_, name); }

Object* Object::find(std::string_view path) const {
  const Object* o = this;
  while (!path.empty() && o) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    // Empty parts are skipped, so "/A//B" means "A/B", and an empty path gives this object itself.
    o = part.empty() ? o : o->findChild(part);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Object*>(o);
}

bool Object::isChildOf(const Object* ancestor) const {
  for (const Object* p = parent_; p; p = p->parent_)
    if (p == ancestor) return true;
  return false;
}

std::string Object::path() const {
  const auto& sib = parent_ ? parent_->children_ : scene_->roots_;
  int same = 0;
  for (const Object* s : sib) {
    if (s == this) break;
    if (s->name_ == name_) ++same;
  }
  std::string self = name_;
  // The first of a name stays bare and the third "Coin" becomes "Coin#3", the form findInSiblings
  // reads back.
  if (same) self.append("#").append(std::to_string(same + 1));
  return (parent_ ? parent_->path() : std::string()) + "/" + self;
}

Component* Object::addComponent(std::unique_ptr<Component> c) {
  // The owner is set before the scene is told, so the component can already reach its object. The
  // returned pointer stays owned by components_.
  c->object_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  if (attached_) scene_->componentAdded(raw);
  return raw;
}

}  // namespace rd
