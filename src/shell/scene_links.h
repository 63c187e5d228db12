#pragma once
// The scenes the menus load. Build index 1 is the scene after the entry scene (the hub); every
// other scene is loaded by name.
namespace rd {

inline constexpr int kHubBuildIndex = 1;

inline constexpr const char* kMainScene = "Main";               // the start menu
inline constexpr const char* kGameScene = "Game";               // the ragdoll sandbox
inline constexpr const char* kLoadingMainScene = "LoadingMain"; // into the sandbox with a map
inline constexpr const char* kLoadingScene = "Loading";         // relay to the scene under "LevelLoad"
inline constexpr const char* kStickMainScene = "StickMain";     // stickman crash menu
inline constexpr const char* kFlyModScene = "FlyMod";           // runner, portrait
inline constexpr const char* kCrushModScene = "Crush Mod";      // the other runner, portrait

}  // namespace rd
