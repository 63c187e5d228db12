#include "platform/render/mesh_renderer.h"

#include "platform/core/object.h"
#include "platform/render/mesh.h"
#include "platform/render/ortho_view.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_codec.h"

namespace rd {

void MeshRenderer::describe(TypeBuilder<MeshRenderer>& t) {
  t.field("texture", &MeshRenderer::texture);
  t.field("color", &MeshRenderer::color);
  t.field("textureOffset", &MeshRenderer::textureOffset);
  t.field("textureScale", &MeshRenderer::textureScale);
  t.field("sortingOrder", &MeshRenderer::sortingOrder);
}

void MeshRenderer::draw(const DrawContext& context) {
  if (isInvisible(color)) return;
  const MeshFilter* filter = object().getComponent<MeshFilter>();
  if (!filter) return;
  const Mesh& mesh = filter->mesh;
  Affine2 toScreen = context.worldToScreen * projectOnView(object().worldMatrix());
  bool textured = texture && mesh.uv.size() == mesh.vertices.size();
  triangles_.clear();
  for (int index : mesh.triangles) {
    // Meshes built in code are not checked on load; a bad index drops the drawing, not the game.
    if (index < 0 || index >= static_cast<int>(mesh.vertices.size())) return;
    Vertex v{toScreen.apply(mesh.vertices[static_cast<size_t>(index)]), color, {0, 0}};
    if (textured) {
      Vec2 uv = mesh.uv[static_cast<size_t>(index)] * textureScale + textureOffset;
      v.uv = {uv.x, 1 - uv.y};  // mesh uv has v up, textures have v down
    }
    triangles_.push_back(v);
  }
  if (textured) context.renderer.drawSpriteTriangles(*texture, triangles_);
  else context.renderer.drawTriangles(triangles_);
}

}  // namespace rd
