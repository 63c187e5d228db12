/*
 * Follows each pointer from press to release and turns its samples into handler calls. process()
 * opens a Press on the down sample, follow() sends drags, the release and the click, and the Press
 * is dropped once the pointer is no longer held. A Press remembers objects, not handlers; the
 * handlers are looked up again for each event, so one disabled meanwhile gets nothing more.
 */
#include "platform/ui/event_system.h"

#include <glm/geometric.hpp>

#include "platform/core/object.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_layout.h"

namespace rd {

namespace {

using Takes = bool (PointerHandler::*)() const;

// The handlers of `o` that take part in `takes`; collected first, as a handler may change the object.
std::vector<PointerHandler*> handlersOn(const Object* o, Takes takes) {
  std::vector<PointerHandler*> out;
  if (!o || !o->activeInHierarchy()) return out;
  for (const auto& c : o->components()) {
    auto* h = dynamic_cast<PointerHandler*>(c.get());
    if (h && c->enabled() && !c->destroying() && (h->*takes)()) out.push_back(h);
  }
  return out;
}

Object* nearestHandler(Object* hit, Takes takes) {
  for (Object* o = hit; o; o = o->parent())
    if (!handlersOn(o, takes).empty()) return o;
  return nullptr;
}

template <class Fn>
void send(const Ref<Object>& target, Takes takes, Fn fn) {
  for (PointerHandler* h : handlersOn(target.get(), takes)) fn(*h);
}

bool anyDragsAtOnce(const Object* o) {
  for (PointerHandler* h : handlersOn(o, &PointerHandler::takesDrag))
    if (h->dragsAtOnce()) return true;
  return false;
}

}  // namespace

void EventSystem::process(const std::vector<PointerSample>& pointers, const UiLayout& layout) {
  // Rebuilt on each call, so a released pointer still reports its press in the frame of the
  // release and not after it.
  onUi_.clear();
  for (const PointerSample& s : pointers) {
    // A pointer that goes down and up within one frame passes through both begin() and follow()
    // here, so it still clicks.
    if (s.down) begin(s, layout);
    auto it = presses_.find(s.id);
    if (it == presses_.end()) continue;
    onUi_[s.id] = it->second.onUi;
    follow(s, it->second, layout);
    if (!s.held) presses_.erase(it);
  }
}

void EventSystem::begin(const PointerSample& s, const UiLayout& layout) {
  Object* hit = layout.topmostAt(s.position);
  Press p;
  p.onUi = hit != nullptr;
  p.pressPosition = p.last = s.position;
  p.press = nearestHandler(hit, &PointerHandler::takesPress);
  p.drag = nearestHandler(hit, &PointerHandler::takesDrag);
  // A drag that starts at once leaves `clickable` set, unlike one that starts by crossing the
  // threshold.
  p.dragging = anyDragsAtOnce(p.drag.get());
  presses_[s.id] = p;
  PointerData data{s.id, s.position, s.position, {0, 0}};
  send(p.press, &PointerHandler::takesPress, [&](PointerHandler& h) { h.pointerDown(data); });
}

void EventSystem::follow(const PointerSample& s, Press& p, const UiLayout& layout) {
  PointerData data{s.id, s.position, p.pressPosition, s.position - p.last};
  p.last = s.position;
  // Measured from the press position, so slow moves add up: three steps of 4 pixels in a line
  // reach 12 and start the drag on the third. That first drag call carries a delta of 4, not 12.
  if (!p.dragging && p.drag && glm::distance(s.position, p.pressPosition) >= kDragThreshold) {
    p.dragging = true;
    p.clickable = false;
  }
  if (p.dragging && (data.delta.x != 0 || data.delta.y != 0))
    send(p.drag, &PointerHandler::takesDrag, [&](PointerHandler& h) { h.drag(data); });
  // On release the order is endDrag, pointerUp, then pointerClick, so a button is no longer
  // pressed when its click runs.
  if (s.held) return;
  if (p.dragging) send(p.drag, &PointerHandler::takesDrag, [&](PointerHandler& h) { h.endDrag(data); });
  send(p.press, &PointerHandler::takesPress, [&](PointerHandler& h) { h.pointerUp(data); });
  if (!p.clickable || !p.press) return;
  // Compares the objects that take the press, not the widgets hit, so sliding from a button's
  // label to its image still clicks.
  if (nearestHandler(layout.topmostAt(s.position), &PointerHandler::takesPress) != p.press.get()) return;
  send(p.press, &PointerHandler::takesPress, [&](PointerHandler& h) { h.pointerClick(data); });
}

void EventSystem::scroll(Vec2 notches, Vec2 at, const UiLayout& layout) {
  if (notches.x == 0 && notches.y == 0) return;
  // Climbs from the widget hit and stops at the first active scroll view, so nested views do not
  // scroll together.
  for (Object* o = layout.topmostAt(at); o; o = o->parent())
    if (ScrollView* view = o->getComponent<ScrollView>(); view && view->isActiveAndEnabled()) {
      view->scrollBy(notches);
      return;
    }
}

// Forgets the presses without sending pointerUp or endDrag to their targets.
void EventSystem::clear() {
  presses_.clear();
  onUi_.clear();
}

}  // namespace rd
