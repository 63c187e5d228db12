/*
 * Moves pixels between SDL surfaces, PNG files and the tightly packed RGBA buffer of Image.
 * Loading and saving both pass through a surface, and each row is copied on its own because a
 * surface's rows may be padded. Failures come back as an empty image, a null surface or false.
 */
#include "platform/render/image.h"

#include "platform/core/log.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace rd {

Image imageFromSurface(SDL_Surface* surface) {
  if (!surface) return {};
  // The rasteriser already draws RGBA32: its pixels are taken as they are, without a converted copy.
  SurfacePtr converted;
  // Surfaces that need locking are converted as well, since the pixels are read below without a
  // lock.
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_MUSTLOCK(surface)) {
    converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return {};
    surface = converted.get();
  }
  Image image;
  image.width = surface->w;
  image.height = surface->h;
  const auto* src = static_cast<const std::uint8_t*>(surface->pixels);
  const size_t row = static_cast<size_t>(surface->w) * 4;
  image.rgba.reserve(row * surface->h);
  for (int y = 0; y < surface->h; ++y) {
    // Steps by pitch, the surface's real row length in bytes, but copies only width * 4 of them.
    const std::uint8_t* from = src + static_cast<size_t>(y) * surface->pitch;
    image.rgba.insert(image.rgba.end(), from, from + row);
  }
  return image;
}

SurfacePtr surfaceFromImage(const Image& image) {
  if (image.empty()) return nullptr;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return nullptr;
  auto* dst = static_cast<std::uint8_t*>(surface->pixels);
  for (int y = 0; y < image.height; ++y)
    std::memcpy(dst + static_cast<size_t>(y) * surface->pitch, image.pixel(0, y), static_cast<size_t>(image.width) * 4);
  return surface;
}

SurfacePtr surfaceViewOf(const Image& image) {
  if (image.empty()) return nullptr;
  // SDL takes a non-const pointer, so the const is cast away; writing through the surface would
  // change the caller's image.
  auto* pixels = const_cast<std::uint8_t*>(image.rgba.data());
  return SurfacePtr(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
}

bool savePng(const Image& image, const std::string& path) {
  // A null here also covers a surface SDL could not create, not just an empty image.
  SurfacePtr surface = surfaceFromImage(image);
  if (!surface) {
    logLine("Cannot save an empty image to " + path);
    return false;
  }
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    logLine("Cannot save PNG " + path + ": " + SDL_GetError());
    return false;
  }
  return true;
}

Image loadImage(const std::string& path) {
  SurfacePtr surface(IMG_Load(path.c_str()));
  if (!surface) {
    logLine("Cannot read image " + path + ": " + IMG_GetError());
    return {};
  }
  return imageFromSurface(surface.get());
}

Image resized(const Image& image, int width, int height) {
  if (image.empty() || width <= 0 || height <= 0) return {};
  if (image.width == width && image.height == height) return image;
  Image out(width, height);
  // Filtering happens on premultiplied values, so transparent pixels do not bleed their colour in.
  auto sample = [&](int x, int y, int c) {
    // Neighbours beyond the border repeat the edge pixel, which lets the loops below ask for x0 =
    // -1 or x0 + 1 = width.
    const std::uint8_t* p = image.pixel(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
    return c == 3 ? p[3] / 255.0f : p[c] / 255.0f * (p[3] / 255.0f);
  };
  for (int y = 0; y < height; ++y) {
    // Maps pixel centres to pixel centres. Shrinking 4 rows to 2, row 0 gives 0.5 * 4 / 2 - 0.5 =
    // 0.5, an even mix of rows 0 and 1. Growing 2 rows to 4, row 0 gives -0.25.
    float sy = (y + 0.5f) * image.height / height - 0.5f;
    // Floor, not a plain cast, keeps the weight within 0..1 for negative positions: -0.25 gives y0
    // = -1 and fy = 0.75, where a cast would give 0 and -0.25.
    int y0 = static_cast<int>(std::floor(sy));
    float fy = sy - y0;
    for (int x = 0; x < width; ++x) {
      float sx = (x + 0.5f) * image.width / width - 0.5f;
      int x0 = static_cast<int>(std::floor(sx));
      float fx = sx - x0;
      float v[4];
      for (int c = 0; c < 4; ++c) {
        float top = sample(x0, y0, c) * (1 - fx) + sample(x0 + 1, y0, c) * fx;
        float bottom = sample(x0, y0 + 1, c) * (1 - fx) + sample(x0 + 1, y0 + 1, c) * fx;
        v[c] = top * (1 - fy) + bottom * fy;
      }
      std::uint8_t* p = out.pixel(x, y);
      float alpha = v[3];
      // Dividing by alpha returns the colour to straight alpha; a fully transparent result has no
      // colour to recover and becomes black.
      for (int c = 0; c < 3; ++c) p[c] = toByte(alpha > 0 ? v[c] / alpha : 0);
      p[3] = toByte(alpha);
    }
  }
  return out;
}

}  // namespace rd
