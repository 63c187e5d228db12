#pragma once
// Small file helpers for the services: a bounded whole-file read and an atomic replace.
#include <cstddef>
#include <string>
#include <string_view>

namespace rd {

enum class ReadResult { Ok, Missing, Failed };

// Reads the whole file into `out`. A file larger than `maxBytes` fails without being read.
// On Failed, `error` says why.
ReadResult readWholeFile(const std::string& path, std::size_t maxBytes, std::string& out,
                         std::string& error);

// Replaces `path` with `bytes` so that a crash at any moment leaves either the old or the new
// contents: write "<path>.tmp" in the same folder, fsync it, rename it over `path`, fsync the folder.
// Returns false and sets `error` when any step fails; the old file is then untouched.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace rd
