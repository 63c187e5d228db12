#include "platform/render/sprite.h"

#include "platform/core/log.h"
#include "platform/render/raster_disk_cache.h"
#include "platform/render/sprite_rasters.h"
#include "platform/services/picture.h"

#include <SDL_image.h>
#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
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

// A length of the root element in pixels, as the rasteriser reads it (96 dots an inch; a bare
// number is pixels; a percentage of nothing is 0, so the view box decides).
double svgLength(const char* text) {
  char* end = nullptr;
  const double v = std::strtod(text, &end);
  if (end == text) return 0;
  const std::string_view unit(end);
  constexpr double kDpi = 96, kFontSize = 12;
  if (unit.empty() || unit == "px") return v;
  if (unit == "in") return v * kDpi;
  if (unit == "cm") return v * kDpi / 2.54;
  if (unit == "mm") return v * kDpi / 25.4;
  if (unit == "pt") return v * kDpi / 72;
  if (unit == "pc") return v * kDpi / 6;
  if (unit == "em") return v * kFontSize;
  if (unit == "ex") return v * kFontSize * 0.52;
  return 0;
}

// Checks what SDL_image cannot report without leaking: that the text is an SVG document whose
// natural size, worked out as the rasteriser will, is within bounds. Returns an empty string when
// it is, else the reason it is not.
std::string svgProblem(const std::string& svg) {
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(svg.data(), svg.size());
  if (!parsed) return std::string("not XML (") + parsed.description() + ")";
  pugi::xml_node root = doc.document_element();
  if (std::string_view(root.name()) != "svg") return "not an SVG document";
  double box[4] = {0, 0, 0, 0};
  std::istringstream viewBox(root.attribute("viewBox").value());
  for (double& v : box) {
    viewBox >> v;
    if (viewBox.peek() == ',') viewBox.ignore();
  }
  // Each side on its own: its attribute when it has one, else the view box's; a view box missing
  // a side takes it from the attribute.
  double width = svgLength(root.attribute("width").value());
  double height = svgLength(root.attribute("height").value());
  const double boxWidth = box[2] > 0 ? box[2] : width, boxHeight = box[3] > 0 ? box[3] : height;
  if (!(width > 0)) width = boxWidth;
  if (!(height > 0)) height = boxHeight;
  if (!(width > 0 && height > 0)) return "the SVG has no size (viewBox or width and height)";
  if (!std::isfinite(width) || !std::isfinite(height) || width > kMaxNaturalSide || height > kMaxNaturalSide)
    return "the SVG is larger than 8192 pixels";
  return "";
}

// The document at `width` pixels wide (0: its natural size), from the disk cache when it kept it.
Image rasterizeSvgKept(const std::string& svg, std::uint64_t hash, int width) {
  const RasterDiskCache& cache = RasterDiskCache::global();
  if (auto kept = cache.read(hash, width)) return std::move(*kept);
  Image image = imageFromSurface(rasterizeSvg(svg, width).get());
  cache.write(hash, width, image);
  return image;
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

Sprite::Sprite(std::string name, std::string svg, std::uint64_t svgHash, Image bitmap, glm::ivec2 pixelSize,
               const SpriteOptions& options, bool placeholder)
    : name_(std::move(name)),
      id_(nextSpriteId()),
      svg_(std::move(svg)),
      svgHash_(svgHash),
      bitmap_(std::move(bitmap)),
      pixelSize_(pixelSize),
      pixelsPerUnit_(options.pixelsPerUnit > 0 ? options.pixelsPerUnit : 100.0f),
      pivot_(options.pivot),
      placeholder_(placeholder) {}

SpritePtr Sprite::placeholder(std::string name, const SpriteOptions& options) {
  // One world unit square whatever the requested scale, so it is seen at a sensible size.
  SpriteOptions unit = options;
  unit.pixelsPerUnit = kPlaceholderPixels;
  return std::make_shared<Sprite>(std::move(name), std::string(), 0, checker(kPlaceholderPixels, kPlaceholderCells),
                                  glm::ivec2(kPlaceholderPixels), unit, true);
}

SpritePtr Sprite::fromSvg(std::string svgText, std::string name, const SpriteOptions& options) {
  // A document drawn in an earlier run was checked then; its natural raster gives its size.
  const std::uint64_t hash = RasterDiskCache::hash(svgText);
  std::optional<Image> natural = RasterDiskCache::global().read(hash, 0);
  glm::ivec2 size = natural ? glm::ivec2{natural->width, natural->height} : glm::ivec2{};
  if (!natural) {
    if (std::string problem = svgProblem(svgText); !problem.empty()) {
      logLine("Cannot read sprite " + name + ": " + problem);
      return placeholder(std::move(name), options);
    }
    SurfacePtr surface = rasterizeSvg(svgText, 0);
    if (!surface) {
      logLine("Cannot read sprite " + name + ": " + IMG_GetError());
      return placeholder(std::move(name), options);
    }
    size = {surface->w, surface->h};
    natural = imageFromSurface(surface.get());
    RasterDiskCache::global().write(hash, 0, *natural);
  }
  auto sprite = std::make_shared<Sprite>(std::move(name), std::move(svgText), hash, Image(), size, options, false);
  // The natural size is the raster of size bucket 0: kept, it need not be drawn again.
  SpriteRasters::global().put(*sprite, 0, std::move(*natural));
  return sprite;
}

SpritePtr Sprite::fromImage(Image image, std::string name, const SpriteOptions& options) {
  if (image.empty()) {
    logLine("Cannot use an empty image as sprite " + name);
    return placeholder(std::move(name), options);
  }
  glm::ivec2 size{image.width, image.height};
  return std::make_shared<Sprite>(std::move(name), std::string(), 0, std::move(image), size, options, false);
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
  if (auto header = readPictureHeader(bytes);
      header && header->format == PictureFormat::Png && !pngChunksInside(bytes)) {
    logLine("Cannot read sprite " + file + ": PNG chunks run past the end of the file");
    return placeholder(std::move(name), options);
  }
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
  Image image = rasterizeSvgKept(svg_, svgHash_, static_cast<int>(std::ceil(pixelSize_.x * scale)));
  return resized(image, width, height);
}

Image Sprite::rasterizeAtScale(float scale) const {
  int width = std::max(1, static_cast<int>(std::ceil(pixelSize_.x * scale - 1e-3f)));
  int height = std::max(1, static_cast<int>(std::ceil(pixelSize_.y * scale - 1e-3f)));
  if (!isVector()) return resized(bitmap_, width, height);
  return rasterizeSvgKept(svg_, svgHash_, width);
}

}  // namespace rd
