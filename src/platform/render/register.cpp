/*
 * Adds the rendering components to the registry it is given, each under a text name, then makes
 * two set-up calls for sprite features.
 */
#include "platform/render/register.h"

#include "platform/render/animator.h"
#include "platform/render/bar_renderer.h"
#include "platform/render/camera.h"
#include "platform/render/camera_fitter.h"
#include "platform/render/fragment_sprite.h"
#include "platform/render/full_screen_image.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_pixels.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/render/vignette.h"

namespace rd {

// A further component needs its header included above and a line here. The name is written apart
// from the type, so renaming a class leaves its registered name unchanged.
void registerRenderTypes(Registry& registry) {
  registry.add<Camera>("Camera");
  registry.add<CameraFitter>("CameraFitter");
  registry.add<SpriteRenderer>("SpriteRenderer");
  registry.add<LineRenderer>("LineRenderer");
  registry.add<BarRenderer>("BarRenderer");
  registry.add<TextMesh>("TextMesh");
  registry.add<MeshFilter>("MeshFilter");
  registry.add<MeshRenderer>("MeshRenderer");
  registry.add<ParticleSystem>("ParticleSystem");
  registry.add<Animator>("Animator");
  registry.add<Vignette>("Vignette");
  registry.add<FullScreenImage>("FullScreenImage");
  // Neither this call nor the next receives the registry, so their effect is not passed through
  // it.
  installFragmentSprites();
  // Outline colliders trace what the object's sprite renderer shows.
  useSpriteRendererPixels();
}

}  // namespace rd
