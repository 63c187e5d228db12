#pragma once
// Picture bytes for the tests: real PNGs made by our own encoder and bare headers that claim a size.
#include <string>

#include "platform/services/picture.h"

namespace rd::test {

// A width x height picture whose pixel (x, y) is (x*40, y*40, 7, 255).
inline Picture gradientPicture(int width, int height) {
  Picture p;
  p.width = width;
  p.height = height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      p.rgba.insert(p.rgba.end(), {static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 40), 7, 255});
    }
  }
  return p;
}

inline std::string bigEndian32(unsigned v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
          static_cast<char>(v)};
}

// The signature and IHDR chunk of a PNG claiming the size, then junk.
inline std::string pngHeaderClaiming(unsigned width, unsigned height) {
  return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian32(13) + "IHDR" + bigEndian32(width) +
         bigEndian32(height) + std::string("\x08\x06\x00\x00\x00", 5) + "junk after the header";
}

// SOI, an APP0 segment, a DHT segment, then a baseline frame header claiming the size.
inline std::string jpegHeaderClaiming(unsigned width, unsigned height) {
  std::string b = "\xFF\xD8";
  b += std::string("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
  b += std::string("\xFF\xC4\x00\x04\x00\x00", 6);
  b += std::string("\xFF\xFF", 2);  // a fill byte before the next marker
  b += std::string("\xC0\x00\x11\x08", 4);
  b += {static_cast<char>(height >> 8), static_cast<char>(height), static_cast<char>(width >> 8),
        static_cast<char>(width)};
  b += std::string(12, '\x01');
  return b;
}

}  // namespace rd::test
