/*
 * Reads and writes meshes as scene data, and checks on reading that the three lists agree with
 * each other so that drawing can index them.
 */
#include "platform/render/mesh.h"

namespace rd {

std::string Mesh::problem() const {
  if (triangles.size() % 3 != 0) return "the triangle list's length is not a multiple of 3";
  // Having no uv at all is valid; a partial list is not.
  if (!uv.empty() && uv.size() != vertices.size())
    return std::to_string(uv.size()) + " uv for " + std::to_string(vertices.size()) + " vertices";
  for (int i : triangles)
    if (i < 0 || i >= static_cast<int>(vertices.size()))
      return "triangle index " + std::to_string(i) + " outside the " + std::to_string(vertices.size()) + " vertices";
  return {};
}

void Codec<Mesh>::read(const Json& j, Mesh& v, LoadContext& ctx) {
  if (!j.is_object()) ctx.fail("expected a mesh {\"vertices\", \"uv\", \"triangles\"}");
  // Starts from an empty mesh, so a key missing from the data leaves its list empty instead of
  // keeping old values.
  v = {};
  std::string outer = ctx.fieldName;
  for (auto it = j.begin(); it != j.end(); ++it) {
    // Errors inside a list then name their place: field "mesh" with key "uv" is reported as
    // "mesh.uv".
    ctx.fieldName = outer + "." + it.key();
    if (it.key() == "vertices") Codec<std::vector<Vec2>>::read(it.value(), v.vertices, ctx);
    else if (it.key() == "uv") Codec<std::vector<Vec2>>::read(it.value(), v.uv, ctx);
    else if (it.key() == "triangles") Codec<std::vector<int>>::read(it.value(), v.triangles, ctx);
    else ctx.fail("unknown field");
  }
  ctx.fieldName = outer;
  // The check waits until every key is read, because triangles or uv may come before the vertices
  // they are compared with.
  if (std::string problem = v.problem(); !problem.empty()) ctx.fail(problem);
}

Json Codec<Mesh>::write(const Mesh& v, const WriteContext& w) {
  return {{"vertices", Codec<std::vector<Vec2>>::write(v.vertices, w)},
          {"uv", Codec<std::vector<Vec2>>::write(v.uv, w)},
          {"triangles", Codec<std::vector<int>>::write(v.triangles, w)}};
}

void MeshFilter::describe(TypeBuilder<MeshFilter>& t) { t.field("mesh", &MeshFilter::mesh); }

}  // namespace rd
