#pragma once
// A triangle mesh in an object's local space, and the component that holds it (terrain pieces,
// sky and parallax strips). Scene data: {"vertices": [[x, y], ...], "uv": [[u, v], ...],
// "triangles": [i, j, k, ...]}; uv runs 0..1 over the texture once, v up.
#include "platform/core/registry.h"

#include <string>
#include <vector>

namespace rd {

struct Mesh {
  std::vector<Vec2> vertices;  // local space, world units
  std::vector<Vec2> uv;        // one per vertex, or none
  std::vector<int> triangles;  // three vertex indices per triangle

  // Empty when the mesh can be drawn, else what is wrong with it.
  std::string problem() const;
};

template <>
struct Codec<Mesh> {
  // Fails the load on a mesh that problem() rejects.
  static void read(const Json& j, Mesh& v, LoadContext& ctx);
  static Json write(const Mesh& v, const WriteContext& w);
};

class MeshFilter : public Component {
public:
  static void describe(TypeBuilder<MeshFilter>& t);
  Mesh mesh;
};

}  // namespace rd
