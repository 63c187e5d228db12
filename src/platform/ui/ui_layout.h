#pragma once
// Lays out the shown canvases of a scene: every widget's rectangle on screen, what clips it, its
// tint, whether it catches the pointer. The nodes come in drawing order (canvases of lower sorting
// order first, parents before children), so the topmost widget under a point is the last one hit.
#include <glm/vec2.hpp>

#include <optional>
#include <vector>

#include "platform/ui/ui_node.h"
#include "platform/ui/ui_parts.h"

namespace rd {

class Engine;
class Object;

class UiLayout {
public:
  // Lays out every shown canvas of the engine's scene on a screen of `screen` pixels.
  void build(const Engine& engine, glm::ivec2 screen);
  void clear() { nodes_.clear(); }

  const std::vector<UiNode>& nodes() const { return nodes_; }
  // The widget components of a laid-out object.
  const UiParts& parts(const Object& o) { return parts_.of(o); }
  // The node of a shown object; null when it is not on a shown canvas.
  const UiNode* find(const Object* object) const;
  // The widgets that catch the pointer at `pixel`, topmost first.
  std::vector<Object*> targetsAt(Vec2 pixel) const;
  Object* topmostAt(Vec2 pixel) const;

private:
  void pass(const Engine& engine, glm::ivec2 screen);
  void visit(Object& o, const UiBox& parent, Vec2 parentScale, const std::optional<Rect>& clip, const Color& tint,
             const UiBox* cell);
  // Moves scroll contents that left a gap in their viewport; true when any moved.
  bool closeScrollGaps();
  Rect toScreen(const UiBox& box) const;
  static bool hits(const UiNode& node, Vec2 pixel);

  std::vector<UiNode> nodes_;
  UiPartsCache parts_;
  float screenHeight_ = 0;
};

}  // namespace rd
