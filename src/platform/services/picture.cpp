/*
 * Reads picture headers by hand, so that format, size and PNG chunk layout are known before
 * SDL_image sees any data. decodePicture() runs these checks in order, decodes with the matching
 * loader and copies the pixels into a tightly packed RGBA buffer; a failed step returns the
 * placeholder with an error text. Encoding goes the other way, from the same buffer through an SDL
 * stream that writes into a string.
 */
#include "platform/services/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>

namespace rd {
namespace {

// The caller must have checked that at + bytes lies inside `b`, and `bytes` is at most 4. The
// bytes 00 00 01 00 give 256; the unsigned cast prevents sign extension.
std::uint32_t bigEndian(std::string_view b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

std::optional<PictureHeader> pngHeader(std::string_view b) {
  // Signature, then the IHDR chunk, which must come first: length 13, "IHDR", width, height.
  static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
  // 24 bytes cover the signature (8), chunk length (4), chunk type (4), width (4) and height (4),
  // so the reads below stay in range.
  if (b.size() < 24 || b.substr(0, 8) != std::string_view(kSignature, 8)) return {};
  if (bigEndian(b, 8, 4) != 13 || b.substr(12, 4) != "IHDR") return {};
  std::uint32_t w = bigEndian(b, 16, 4), h = bigEndian(b, 20, 4);
  // The upper limit keeps both values within int for the casts below.
  if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return {};
  return PictureHeader{PictureFormat::Png, static_cast<int>(w), static_cast<int>(h)};
}

bool isStartOfFrame(unsigned char marker) {
  // SOF0..SOF15, except DHT (C4), JPG (C8) and DAC (CC), which share the range.
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PictureHeader> jpegHeader(std::string_view b) {
  if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF ||
      static_cast<unsigned char>(b[1]) != 0xD8) {
    return {};
  }
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (static_cast<unsigned char>(b[at]) != 0xFF) return {};
    unsigned char marker = static_cast<unsigned char>(b[at + 1]);
    if (marker == 0xFF) {  // fill byte
      // Moves one byte only, because the second 0xFF may itself begin the real marker.
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // markers without a length
      at += 2;
      continue;
    }
    if (marker == 0xDA || marker == 0xD9) return {};  // scan data or end before any frame header
    std::uint32_t length = bigEndian(b, at + 2, 2);
    // The length counts its own two bytes, so a smaller value is invalid.
    if (length < 2) return {};
    if (isStartOfFrame(marker)) {
      // Length, precision, height, width.
      if (at + 9 > b.size() || length < 7) return {};
      // The height starts after marker (2), length (2) and precision (1), hence at + 5.
      std::uint32_t h = bigEndian(b, at + 5, 2), w = bigEndian(b, at + 7, 2);
      if (w == 0 || h == 0) return {};
      return PictureHeader{PictureFormat::Jpeg, static_cast<int>(w), static_cast<int>(h)};
    }
    // Skips the marker and its segment: at 2 with length 16 the next marker is at 20. A length
    // running past the end simply ends the loop.
    at += 2 + length;
  }
  return {};
}

Picture fromSurface(SDL_Surface* decoded) {
  Picture picture;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return picture;
  picture.width = rgba->w;
  picture.height = rgba->h;
  const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
  picture.rgba.resize(row * static_cast<std::size_t>(rgba->h));
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Copied row by row because the surface's pitch may be larger than width * 4, while Picture
    // has no padding.
    std::memcpy(picture.rgba.data() + row * y, static_cast<const std::uint8_t*>(rgba->pixels) +
                static_cast<std::size_t>(rgba->pitch) * y, row);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return picture;
}

// SDL_RWops that appends everything written to a std::string.
SDL_RWops* stringWriter(std::string& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  // The stream only borrows the string, so `out` must outlive it.
  rw->hidden.unknown.data1 = &out;
  rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
  // Output can only be appended, so seeking moves nothing and reports the current end.
  rw->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(ctx->hidden.unknown.data1)->append(static_cast<const char*>(data),
                                                                 size * count);
    // SDL expects the number of objects written, not the number of bytes.
    return count;
  };
  rw->close = [](SDL_RWops* ctx) -> int {
    SDL_FreeRW(ctx);
    return 0;
  };
  return rw;
}

}  // namespace

bool pngChunksInside(std::string_view b) {
  if (!pngHeader(b)) return false;
  std::size_t at = 8;
  // The subtraction cannot wrap: the header check guarantees 24 bytes, and the length check below
  // keeps `at` within the data.
  while (b.size() - at >= 12) {  // length, type, data, CRC
    const std::uint64_t length = bigEndian(b, at, 4);
    // Compared with the space left, after 12 bytes for length, type and CRC. In a 33-byte file
    // holding just IHDR, 13 fits exactly; `at` becomes 33 and the result is false for lack of
    // IEND.
    if (length > 0x7fffffffu || length > b.size() - at - 12) return false;
    if (b.substr(at + 4, 4) == "IEND") return true;
    at += 12 + length;
  }
  return false;
}

std::optional<PictureHeader> readPictureHeader(std::string_view bytes) {
  if (auto png = pngHeader(bytes)) return png;
  return jpegHeader(bytes);
}

Picture decodePicture(std::string_view bytes, std::string& error) {
  auto header = readPictureHeader(bytes);
  if (!header) {
    error = "not a PNG or JPEG picture";
    return placeholderPicture();
  }
  // Tested before decoding because a small file can declare huge dimensions. At the limit the RGBA
  // data takes 4096 * 4096 * 4 bytes, or 64 MiB.
  if (header->width > kMaxPictureSide || header->height > kMaxPictureSide) {
    error = "picture is " + std::to_string(header->width) + "x" + std::to_string(header->height) +
            ", larger than " + std::to_string(kMaxPictureSide) + "x" + std::to_string(kMaxPictureSide);
    return placeholderPicture();
  }
  if (header->format == PictureFormat::Png && !pngChunksInside(bytes)) {
    error = "PNG chunks run past the end of the picture";
    return placeholderPicture();
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The decoder is chosen by the header we checked, not guessed again from the data.
  const char* type = header->format == PictureFormat::Png ? "PNG" : "JPG";
  // The argument 1 makes SDL_image close the stream, on failure as well, so it is not closed here.
  SDL_Surface* decoded = rw ? IMG_LoadTyped_RW(rw, 1, type) : nullptr;
  if (!decoded) {
    error = std::string("cannot decode picture: ") + IMG_GetError();
    return placeholderPicture();
  }
  Picture picture = fromSurface(decoded);
  SDL_FreeSurface(decoded);
  // An empty buffer is how fromSurface() reports a failed conversion.
  if (picture.rgba.empty()) {
    error = std::string("cannot convert picture: ") + SDL_GetError();
    return placeholderPicture();
  }
  return picture;
}

Picture placeholderPicture() {
  constexpr int kSide = 64;
  Picture p;
  p.width = p.height = kSide;
  p.placeholder = true;
  p.rgba.resize(kSide * kSide * 4);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Dark within 2 pixels of either diagonal: (10, 12) is dark, while (10, 13) is 3 away from
      // one and far from the other, so it is light.
      bool cross = std::abs(x - y) <= 2 || std::abs(x + y - (kSide - 1)) <= 2;
      std::uint8_t shade = cross ? 60 : 160;
      std::uint8_t* px = &p.rgba[(y * kSide + x) * 4];
      px[0] = px[1] = px[2] = shade;
      px[3] = 255;
    }
  }
  return p;
}

std::string encodePng(const Picture& picture) {
  std::string out;
  // The surface below reads the buffer directly, so its size must match the dimensions exactly: 2
  // x 2 needs 16 bytes.
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4) {
    return out;
  }
  // The surface borrows the pixels without copying, so `picture` must stay alive until it is
  // freed.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(picture.rgba.data()), picture.width, picture.height, 32,
      picture.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return out;
  SDL_RWops* rw = stringWriter(out);
  // A failed save may already have written part of a PNG, which is dropped so that callers get
  // either a whole file or nothing.
  if (!rw || IMG_SavePNG_RW(surface, rw, 1) != 0) out.clear();
  SDL_FreeSurface(surface);
  return out;
}

}  // namespace rd
