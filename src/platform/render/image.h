#pragma once
// An RGBA pixel buffer in memory: sprite pixels for the outline tracer, screen captures, test images.
#include "platform/render/color.h"
#include "platform/render/sdl_handles.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rd {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel, straight alpha

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}

  bool empty() const { return width <= 0 || height <= 0; }
  std::uint8_t* pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  const std::uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  Color color(int x, int y) const {
    const std::uint8_t* p = pixel(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  }
};

// Copies any SDL surface into RGBA; an empty image when the surface is null or cannot be converted.
Image imageFromSurface(SDL_Surface* surface);

// A surface that shares nothing with the image (SDL_PIXELFORMAT_RGBA32).
SurfacePtr surfaceFromImage(const Image& image);
// A surface over the image's own pixels (SDL_PIXELFORMAT_RGBA32), to hand them to SDL without a
// copy; only for reading, and only while the image lives unchanged.
SurfacePtr surfaceViewOf(const Image& image);

// Writes a PNG; logs and returns false on failure.
bool savePng(const Image& image, const std::string& path);

// Reads a PNG (or any format SDL_image knows); logs and returns an empty image on failure.
Image loadImage(const std::string& path);

// Resamples to exactly width x height with bilinear filtering.
Image resized(const Image& image, int width, int height);

}  // namespace rd
