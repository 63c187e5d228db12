#include "platform/render/sprite.h"

#include "platform/core/log.h"

#include <SDL_image.h>
#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string_view>

namespace rd {
namespace {

// Larger documents are refused before the rasteriser allocates their natural size, and no sprite
// is rasterised larger.
constexpr int kMaxNaturalSide = 8192;

std::uint64_t nextSpriteId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

// Rasterises an SVG document so that its width is `width` pixels (the height follows its aspect).
SurfacePtr rasterizeSvg(const std::string& svg, int width) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return nullptr;
  SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, width, 0));
  SDL_RWclose(rw);
  return surface;
}

// Checks what SDL_image cannot report without leaking: that the text is an SVG document with a size.
// Returns an empty string when it is, else the reason it is not.
std::string svgProblem(const std::string& svg) {
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(svg.data(), svg.size());
  if (!parsed) return std::string("not XML (") + parsed.description() + ")";
  pugi::xml_node root = doc.document_element();
  if (std::string_view(root.name()) != "svg") return "not an SVG document";
  float box[4] = {0, 0, 0, 0};
  std::istringstream viewBox(root.attribute("viewBox").value());
  for (float& v : box) {
    viewBox >> v;
    if (viewBox.peek() == ',') viewBox.ignore();
  }
  // The width and height attributes win over the view box, as they do for the rasteriser.
  double width = std::strtod(root.attribute("width").value(), nullptr);
  double height = std::strtod(root.attribute("height").value(), nullptr);
  if (!(width > 0 && height > 0)) {
    width = box[2];
    height = box[3];
  }
  if (!(width > 0 && height > 0)) return "the SVG has no size (viewBox or width and height)";
  if (width > kMaxNaturalSide || height > kMaxNaturalSide) return "the SVG is larger than 8192 pixels";
  return "";
}

bool hasSvgExtension(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".svg";
}

Image checker(int size, int cells) {
  Image image(size, size);
  int cell = std::max(1, size / cells);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      bool magenta = ((x / cell) + (y / cell)) % 2 == 0;
      std::uint8_t* p = image.pixel(x, y);
      p[0] = magenta ? 255 : 0;
      p[1] = 0;
      p[2] = magenta ? 255 : 0;
      p[3] = 255;
    }
  return image;
}

constexpr int kPlaceholderPixels = 64;
constexpr int kPlaceholderCells = 8;

}  // namespace

Sprite::Sprite(std::string name, std::string svg, Image bitmap, glm::ivec2 pixelSize, const SpriteOptions& options,
               bool placeholder)
    : name_(std::move(name)),
      id_(nextSpriteId()),
      svg_(std::move(svg)),
      bitmap_(std::move(bitmap)),
      pixelSize_(pixelSize),
      pixelsPerUnit_(options.pixelsPerUnit > 0 ? options.pixelsPerUnit : 100.0f),
      pivot_(options.pivot),
      placeholder_(placeholder) {}

SpritePtr Sprite::placeholder(std::string name, const SpriteOptions& options) {
  // One world unit square whatever the requested scale, so it is seen at a sensible size.
  SpriteOptions unit = options;
  unit.pixelsPerUnit = kPlaceholderPixels;
  return std::make_shared<Sprite>(std::move(name), std::string(), checker(kPlaceholderPixels, kPlaceholderCells),
                                  glm::ivec2(kPlaceholderPixels), unit, true);
}

SpritePtr Sprite::fromSvg(std::string svgText, std::string name, const SpriteOptions& options) {
  if (std::string problem = svgProblem(svgText); !problem.empty()) {
    logLine("Cannot read sprite " + name + ": " + problem);
    return placeholder(std::move(name), options);
  }
  SurfacePtr natural = rasterizeSvg(svgText, 0);
  if (!natural) {
    logLine("Cannot read sprite " + name + ": " + IMG_GetError());
    return placeholder(std::move(name), options);
  }
  glm::ivec2 size{natural->w, natural->h};
  return std::make_shared<Sprite>(std::move(name), std::move(svgText), Image(), size, options, false);
}

SpritePtr Sprite::fromImage(Image image, std::string name, const SpriteOptions& options) {
  if (image.empty()) {
    logLine("Cannot use an empty image as sprite " + name);
    return placeholder(std::move(name), options);
  }
  glm::ivec2 size{image.width, image.height};
  return std::make_shared<Sprite>(std::move(name), std::string(), std::move(image), size, options, false);
}

SpritePtr Sprite::load(const std::string& file, const SpriteOptions& options, std::string name) {
  if (name.empty()) name = file;
  RWopsPtr rw(SDL_RWFromFile(file.c_str(), "rb"));
  if (!rw) {
    logLine("Sprite file not found: " + file);
    return placeholder(std::move(name), options);
  }
  size_t size = 0;
  void* data = SDL_LoadFile_RW(rw.get(), &size, 0);
  if (!data) {
    logLine("Cannot read sprite " + file + ": " + SDL_GetError());
    return placeholder(std::move(name), options);
  }
  std::string bytes(static_cast<const char*>(data), size);
  SDL_free(data);
  if (hasSvgExtension(file)) return fromSvg(std::move(bytes), std::move(name), options);
  SDL_RWops* mem = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SurfacePtr surface(mem ? IMG_Load_RW(mem, 1) : nullptr);
  Image image = imageFromSurface(surface.get());
  if (image.empty()) {
    logLine("Cannot read sprite " + file + ": " + IMG_GetError());
    return placeholder(std::move(name), options);
  }
  return fromImage(std::move(image), std::move(name), options);
}

Image Sprite::rasterize(int width, int height) const {
  if (width <= 0 || height <= 0) return {};
  if (width > kMaxNaturalSide || height > kMaxNaturalSide) {
    logLine("Cannot rasterise sprite " + name_ + " at " + std::to_string(width) + "x" + std::to_string(height) +
            ": larger than 8192 pixels");
    return {};
  }
  if (!isVector()) return resized(bitmap_, width, height);
  // Rasterise wide enough for both sides, then stretch only if the aspect differs.
  float scale = std::max(static_cast<float>(width) / pixelSize_.x, static_cast<float>(height) / pixelSize_.y);
  Image image = imageFromSurface(rasterizeSvg(svg_, static_cast<int>(std::ceil(pixelSize_.x * scale))).get());
  return resized(image, width, height);
}

Image Sprite::rasterizeAtScale(float scale) const {
  int width = std::max(1, static_cast<int>(std::ceil(pixelSize_.x * scale - 1e-3f)));
  int height = std::max(1, static_cast<int>(std::ceil(pixelSize_.y * scale - 1e-3f)));
  if (!isVector()) return resized(bitmap_, width, height);
  return imageFromSurface(rasterizeSvg(svg_, width).get());
}

}  // namespace rd
