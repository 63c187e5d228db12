#pragma once
// A scene object: name, tag, layer, active flag, transform and components, in a hierarchy.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace rd {

class Component;
class Scene;

class Object;
// The sibling named `segment` ("Name", or "Name#3" for the third of that name).
Object* findInSiblings(const std::vector<Object*>& siblings, std::string_view segment);

class Object : public Handled {
public:
  Object(Scene& scene, std::string name);
  ~Object() override;

  Scene& scene() const { return *scene_; }

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool compareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void setLayer(int layer);  // 0..31

  // Activation. activeInHierarchy = own flag and every ancestor's.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // True once destroy() has been asked for; the object goes at the end of the frame.
  bool destroying() const { return destroying_; }
  bool persistent() const { return persistent_; }

  // --- transform (local parts stored, world parts computed) ---
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(const Vec3& p);
  void setLocalRotation(const Quat& q);
  void setLocalScale(const Vec3& s);
  // The other object's local position, rotation and scale exactly as they are (a rotation set again
  // would be normalised again and could move by a rounding step), for copies.
  void copyLocalPose(const Object& from);
  // Position and rotation in one change (the physics layer writes both every step).
  void setLocalPose(const Vec3& position, const Quat& rotation);

  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  void setPosition(const Vec3& p);
  void setRotation(const Quat& q);
  Mat4 localMatrix() const;
  Mat4 worldMatrix() const;
  Vec3 transformPoint(const Vec3& local) const;
  Vec3 inverseTransformPoint(const Vec3& world) const;

  // 2D views: rotation about the view axis in degrees, [0, 360).
  float rotationZ() const;
  void setRotationZ(float degrees);
  float localRotationZ() const;
  void setLocalRotationZ(float degrees);
  Vec2 position2D() const { Vec3 p = position(); return {p.x, p.y}; }
  // Unit vectors of the object's axes in world space.
  Vec3 right() const;
  Vec3 up() const;

  // --- hierarchy ---
  Object* parent() const { return parent_; }
  Object* root();
  // Keeps the world pose when keepWorld is true, otherwise keeps the local pose.
  void setParent(Object* parent, bool keepWorld = true);
  // Counts every change of any object's parent, so that layers keeping things in hierarchy order
  // (physics writes parents before children) know when to look again.
  static std::uint64_t parentChanges() { return parentChanges_; }
  const std::vector<Object*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Object* child(int index) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  // "A/B/C" below this object.
  Object* find(std::string_view path) const;
  Object* findChild(std::string_view name) const;
  bool isChildOf(const Object* ancestor) const;
  // "/Root/Child" with "#2", "#3" on repeated sibling names.
  std::string path() const;

  // --- components ---
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T, class... Args>
  T* addComponent(Args&&... args);
  Component* addComponent(std::unique_ptr<Component> c);
  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;

  // Fired by a Transform write; layers that mirror the transform (physics) listen.
  uint32_t transformVersion() const { return transformVersion_; }

private:
  friend class Scene;
  void refreshActive(bool parentActive);
  void touchTransform();
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const;

  // What physics reads and writes for every body each step comes first, in the object's first
  // two cache lines, so that fetching them ahead is cheap.
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  uint32_t transformVersion_ = 0;
  int layer_ = 0;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set when the scene attaches the object
  bool attached_ = false;           // lifecycle runs once the scene has attached it
  bool destroying_ = false;
  bool persistent_ = false;
  size_t slot_ = 0;  // index in the scene's object store
  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  static inline std::uint64_t parentChanges_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace rd

#include "platform/core/component.h"

namespace rd {

template <class T, class... Args>
T* Object::addComponent(Args&&... args) {
  return static_cast<T*>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Object::getComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Object::getComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying()) out.push_back(t);
  return out;
}

template <class T>
void Object::collectInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying()) out.push_back(t);
  for (Object* ch : children_) ch->collectInChildren(out, includeInactive);
}

template <class T>
T* Object::getComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  collectInChildren(out, includeInactive);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> Object::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  collectInChildren(out, includeInactive);
  return out;
}

template <class T>
T* Object::getComponentInParent() const {
  for (const Object* o = this; o; o = o->parent_)
    if (T* t = o->getComponent<T>()) return t;
  return nullptr;
}

}  // namespace rd
