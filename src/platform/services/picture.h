#pragma once
// Downloaded pictures: their size read from the PNG or JPEG header, decoding to RGBA, and the
// placeholder shown when a picture cannot be had.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rd {

// Pictures wider or taller than this are refused before decoding.
inline constexpr int kMaxPictureSide = 4096;

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom, R G B A
  bool placeholder = false;        // true when this stands in for a picture that failed
};

enum class PictureFormat { Png, Jpeg };
struct PictureHeader {
  PictureFormat format;
  int width;
  int height;
};

// The format and size given by the header, without decoding; nothing when it is neither a PNG
// nor a JPEG or the header is cut short.
std::optional<PictureHeader> readPictureHeader(std::string_view bytes);

// True when the bytes are a PNG whose chunks all lie inside them, up to and including IEND. The
// decoder is only handed such files: a chunk running past the end can make it spin for ever.
bool pngChunksInside(std::string_view bytes);

// Decodes a PNG or JPEG of at most kMaxPictureSide on each side. Anything else gives the
// placeholder and sets `error`.
Picture decodePicture(std::string_view bytes, std::string& error);

// A 64 x 64 grey square with a dark cross, flagged as placeholder.
Picture placeholderPicture();

// The picture as PNG file bytes; empty when it cannot be encoded.
std::string encodePng(const Picture& picture);

}  // namespace rd
