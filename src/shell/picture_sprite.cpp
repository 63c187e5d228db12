/*
 * Copies a picture's pixels into an Image and makes a named sprite of it, leaving the picture
 * itself unchanged.
 */
#include "shell/picture_sprite.h"

namespace rd {

SpritePtr spriteOf(const Picture& picture, std::string name) {
  // The buffer must match the size exactly: 64 by 32 needs 64 * 32 * 4 = 8192 values. The sign
  // checks come first because a negative width would turn huge in the cast.
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.rgba.size() != static_cast<size_t>(picture.width) * picture.height * 4)
    return nullptr;
  Image image(picture.width, picture.height);
  image.rgba = picture.rgba;
  return Sprite::fromImage(std::move(image), std::move(name));
}

}  // namespace rd
