#pragma once
// The game's preference folder: where the settings, analytics and promotion files live.
#include <string>

namespace rd {

// The folder, ending in '/'. By default SDL's per-user folder for "studio"/"ragdoll";
// when SDL cannot give one, the working folder (logged once).
const std::string& prefFolder();

// Points every service that has not been given its own path at another folder (tests, headless runs).
// A missing trailing '/' is added.
void setPrefFolder(std::string folder);

}  // namespace rd
