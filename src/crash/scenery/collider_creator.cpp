/*
 * Builds a polygon collider from the object's mesh when the scene starts. outline keeps the
 * triangle edges that belong to one triangle only, links them from vertex to vertex and returns
 * the closed loops; start hands these to a new collider and gives it the terrain's friction and
 * bounciness, if there is a terrain. Problems are reported as text next to the loops found so far,
 * so a faulty mesh can still yield part of the ground.
 */
#include "crash/scenery/collider_creator.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "crash/scenery/terrain2d.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/polygon_collider.h"
#include "platform/render/mesh.h"

namespace rd::crash {

void ColliderCreator::describe(TypeBuilder<ColliderCreator>&) {}

std::vector<geometry::Path> ColliderCreator::outline(const Mesh& mesh, std::string* problem) {
  auto fail = [problem](std::string why) {
    // Keeps the first problem only, and accepts a null pointer from callers that do not want the
    // reason.
    if (problem && problem->empty()) *problem = std::move(why);
  };
  const int n = static_cast<int>(mesh.vertices.size());
  // Edges used once, in the order they were first stored; an edge met twice is inside the mesh.
  std::vector<std::pair<int, int>> edges;
  std::unordered_map<long long, size_t> slot;  // key smaller:larger -> index in edges
  std::vector<bool> removed;
  // One or two leftover indices at the end of the list are ignored.
  for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    int tri[3] = {mesh.triangles[i], mesh.triangles[i + 1], mesh.triangles[i + 2]};
    for (int e = 0; e < 3; ++e) {
      int a = tri[e], b = tri[(e + 1) % 3];
      if (a < 0 || b < 0 || a >= n || b >= n) {
        fail("triangle " + std::to_string(i / 3) + " names a vertex outside the mesh");
        return {};
      }
      // Both directions of an edge give the same key: with 10 vertices, 3-7 and 7-3 both give 37.
      // Since each index is below n, different edges cannot share a key.
      long long key = static_cast<long long>(std::min(a, b)) * n + std::max(a, b);
      if (auto it = slot.find(key); it != slot.end()) {
        // Marked instead of erased, because slot holds positions in edges that must stay valid.
        // Triangles 0,1,2 and 0,2,3 share edge 0-2; what remains is 0-1, 1-2, 2-3 and 3-0.
        removed[it->second] = true;
        slot.erase(it);
      } else {
        slot[key] = edges.size();
        edges.emplace_back(a, b);
        removed.push_back(false);
      }
    }
  }
  std::unordered_map<int, int> next;
  for (size_t i = 0; i < edges.size(); ++i)
    if (!removed[i]) next.try_emplace(edges[i].first, edges[i].second);

  std::vector<geometry::Path> loops;
  int highest = 0, start = 0;
  while (next.count(start)) {
    geometry::Path points;
    int v = start;
    // A closed loop visits each vertex once, so more steps than vertices means it never closes.
    for (int steps = 0;; ++steps) {
      if (steps > n) {
        fail("the outline from vertex " + std::to_string(start) + " never closes");
        return loops;
      }
      points.push_back(mesh.vertices[v]);
      highest = std::max(highest, v);
      auto it = next.find(v);
      if (it == next.end()) {
        fail("the outline from vertex " + std::to_string(start) + " breaks off at vertex " + std::to_string(v));
        return loops;
      }
      v = it->second;
      if (v == start) break;
    }
    loops.push_back(std::move(points));
    // Relies on each loop's vertices being numbered after those of the loop before: after a loop
    // over 0 to 3 the next must contain vertex 4. The search ends at the first such vertex without
    // an outline edge.
    start = highest + 1;
  }
  if (loops.empty()) fail("vertex 0 is not on an outline");
  return loops;
}

void ColliderCreator::start() {
  auto* filter = object().getComponent<MeshFilter>();
  if (!filter) {
    warn(*this, "no mesh to outline");
    return;
  }
  std::string problem;
  std::vector<geometry::Path> loops = outline(filter->mesh, &problem);
  // A problem is only logged; the collider is still added with the loops that were completed,
  // which may be none.
  if (!problem.empty()) warn(*this, "ground mesh: " + problem);
  auto* collider = object().addComponent<PolygonCollider2D>();
  collider->setPaths(std::move(loops));
  if (Terrain2D* terrain = scene().findObjectOfType<Terrain2D>()) {
    collider->setFriction(terrain->_mat.friction);
    collider->setBounciness(terrain->_mat.bounciness);
  }
}

}  // namespace rd::crash
