#pragma once
// A local stand-in for an ad mediation service: banners, interstitials and rewarded videos shown as
// overlays that the game draws itself. No network. What is "loaded" comes from a mode (the --ads
// flag, or a developer setting at run time). Everything runs on the main thread: the frame loop calls
// update() with real time, the input layer hands pointer presses to handlePointer(), and completion
// callbacks run from closeOverlay().
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rd {

enum class AdsMode { All, None, Interstitial, Rewarded };

// "all", "none", "interstitial", "rewarded"; anything else gives nothing.
std::optional<AdsMode> parseAdsMode(std::string_view text);

enum class BannerPosition { Top, Bottom };
enum class BannerSize { Standard, Smart, Adaptive };
enum class AdsOverlayKind { None, Interstitial, Rewarded };

// A rectangle in screen pixels, origin at the top left.
struct AdsRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  bool operator==(const AdsRect&) const = default;
};

// What the drawer needs of the overlay that is up.
struct AdsOverlay {
  AdsOverlayKind kind = AdsOverlayKind::None;
  float secondsLeft = 0.0f;  // rewarded: seconds of the video still to watch; 0 once watched
};

class AdsService {
public:
  using ClosedCallback = std::function<void()>;
  using RewardCallback = std::function<void(bool completed)>;
  using RewardNetworkCallback = std::function<void(bool completed, std::string network)>;

  // The name given to the second form of the rewarded callback.
  static constexpr std::string_view kNetworkName = "Simulated";
  static constexpr float kDefaultRewardedSeconds = 5.0f;

  void initialize();
  bool initialized() const { return initialized_; }

  void setMode(AdsMode mode) { mode_ = mode; }
  AdsMode mode() const { return mode_; }
  // Real seconds a rewarded video lasts before it counts as watched.
  void setRewardedSeconds(float seconds) { rewardedSeconds_ = seconds; }

  // Banners are served in every mode except None.
  void showBanner(BannerPosition position = BannerPosition::Bottom, BannerSize size = BannerSize::Smart);
  void hideBanner();
  bool bannerOnScreen() const { return bannerOnScreen_; }
  // Where the banner is (or would be) on a screen of the given size.
  AdsRect bannerRect(int screenW, int screenH) const;

  // Nothing is available while an overlay is up. A show without an available ad does nothing
  // and its callback never runs.
  bool interstitialAvailable() const;
  void showInterstitial(ClosedCallback onClosed = {});
  bool rewardedVideoAvailable() const;
  void showRewardedVideo(RewardCallback onDone);
  void showRewardedVideo(RewardNetworkCallback onDone);

  // True while an interstitial or a rewarded video covers the game; the game ignores its input then.
  bool blockingInput() const { return overlay_.kind != AdsOverlayKind::None; }
  AdsOverlay overlay() const { return overlay_; }
  static AdsRect closeButtonRect(int screenW, int screenH);

  // Runs the rewarded countdown on real (unscaled) seconds.
  void update(float realDt);
  // The close button: ends the overlay, then runs its callback once; a rewarded video counts as
  // completed only when its countdown had finished. Does nothing when no overlay is up.
  void closeOverlay();
  // A press at (x, y): closes the overlay when it hits the close button. Returns true when the
  // overlay took the press (always while one is up), so the game must not see it.
  bool handlePointer(int x, int y, int screenW, int screenH);

private:
  void showRewarded(RewardNetworkCallback onDone);

  AdsMode mode_ = AdsMode::All;
  bool initialized_ = false;
  bool bannerOnScreen_ = false;
  BannerPosition bannerPosition_ = BannerPosition::Bottom;
  BannerSize bannerSize_ = BannerSize::Smart;
  float rewardedSeconds_ = kDefaultRewardedSeconds;
  AdsOverlay overlay_;
  ClosedCallback onInterstitialClosed_;
  RewardNetworkCallback onRewardedDone_;
};

// The process's one ads service.
AdsService& ads();

}  // namespace rd
