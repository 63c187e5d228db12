/*
 * Drives the level's panels, stock labels and weapon selection, and decides when a level is won or
 * lost. Each update copies the GameManager's counters into the labels and, when stock or enemies
 * run out, schedules Gameover or Active after a delay. Both check the state again when they run,
 * because it may have changed meanwhile and the same call can be requested on many frames. The
 * first result panel shown blocks the other, except that a reward video watched to the end swaps
 * lost for won.
 */
#include "rescue/in_game_ui.h"

#include <algorithm>

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/services/ads_service.h"
#include "platform/ui/ui_text.h"
#include "rescue/game_manager.h"
#include "rescue/level_data.h"
#include "shell/easy_ads.h"
#include "shell/keys.h"
#include "shell/localization_manager.h"

namespace rd::rescue {
namespace {

constexpr std::string_view kHubScene = "MainMenu";

bool shown(const Ref<Object>& o) { return o && o->activeSelf(); }
void write(const Ref<UiText>& label, const std::string& text) {
  if (UiText* l = label.get()) l->text = text;
}
void interstitial() {
  if (EasyAds* ads = EasyAds::instance.get()) ads->ShowInterstitial();
}

// "LEVEL" in the player's language when the scene has a language table.
std::string levelWord() {
  const LocalizationManager* words = LocalizationManager::instance.get();
  return words ? words->GetWord("rescue.level").value_or("LEVEL") : "LEVEL";
}

}  // namespace

void InGameUI::describe(TypeBuilder<InGameUI>& t) {
  t.field("LevelModeHUD", &InGameUI::LevelModeHUD)
      .field("GameOverUi", &InGameUI::GameOverUi)
      .field("GameWonUi", &InGameUI::GameWonUi)
      .field("PauseUi", &InGameUI::PauseUi)
      .field("LevelNO", &InGameUI::LevelNO)
      .field("ScoreText", &InGameUI::ScoreText)
      .field("Coins", &InGameUI::Coins)
      .field("KnifeCount", &InGameUI::KnifeCount)
      .field("BombCount", &InGameUI::BombCount)
      .field("BaloonCount", &InGameUI::BaloonCount)
      .field("selectedknife", &InGameUI::selectedknife)
      .field("selectedbomb", &InGameUI::selectedbomb)
      .field("selectedbaloon", &InGameUI::selectedbaloon)
      .field("gameManager", &InGameUI::gameManager)
      .field("x", &InGameUI::x)
      .method("ArrowButton", &InGameUI::ArrowButton)
      .method("BombButton", &InGameUI::BombButton)
      .method("BaloonButton", &InGameUI::BaloonButton)
      .method("PauseButton", &InGameUI::PauseButton)
      .method("Resume", &InGameUI::Resume)
      .method("Restart", &InGameUI::Restart)
      .method("HomeButton", &InGameUI::HomeButton)
      .method("NextLevel", &InGameUI::NextLevel)
      .method("PlayRewardVideo", &InGameUI::PlayRewardVideo)
      .method("Gameover", &InGameUI::Gameover)
      .method("Active", &InGameUI::Active);
}

void InGameUI::awake() {
  show(LevelModeHUD);
  hide(GameOverUi);
  hide(PauseUi);
  hide(GameWonUi);
  gameManager = scene().findObjectOfType<GameManager>();
}

void InGameUI::start() {
  // The first weapon in stock, in the order knife, bomb, balloon, starts out selected; with no
  // stock the selection is left as it was.
  if (GameManager* gm = gameManager.get()) {
    if (gm->KnifeOfLevel > 0) ArrowButton();
    else if (gm->BombOfLevel > 0) BombButton();
    else if (gm->BaloonOfLevel > 0) BaloonButton();
  }
  write(Coins, std::to_string(keys::kCoins.read()));
}

void InGameUI::update() {
  GameManager* gm = gameManager.get();
  if (!gm) return;
  write(KnifeCount, std::to_string(gm->KnifeOfLevel));
  write(BombCount, std::to_string(gm->BombOfLevel));
  write(BaloonCount, std::to_string(gm->BaloonOfLevel));

  // The level title fades out through x, its alpha. A frame of 0.02 seconds takes 1 to 0.98, and
  // since such steps never quite reach zero, anything under 0.1 is cut to 0. The clamp keeps a
  // frame longer than a second from making the alpha negative.
  if (x < 0.1f) x = 0;
  x += (0 - x) * std::clamp(engine().time().deltaTime, 0.0f, 1.0f);
  if (UiText* number = LevelNO.get()) {
    const MyScriptableObjectClass* table = gm->levelData.get();
    const int n = table ? table->levelNumber(scene().name()) : 0;
    // A missing table or a scene without a level number leaves the title blank.
    number->text = n > 0 ? levelWord() + " " + std::to_string(n) : "";
    number->color = {1, 1, 1, x};
  }
  write(ScoreText, std::to_string(gm->BadPeopleInScene));

  // Empty stock is not enough for a verdict: bombsLive must be false too. The delay leaves time
  // for the last throw to take effect.
  if (gm->KnifeOfLevel == 0 && gm->BaloonOfLevel == 0 && gm->BombOfLevel == 0 && !gm->bombsLive())
    invoke("Gameover", kGameoverDelay);
  // The GameOver test keeps a lost level from being scheduled as won when its last enemy dies
  // later.
  if (!gm->GameOver && gm->BadPeopleInScene <= 0 && !shown(GameWonUi) && !shown(GameOverUi))
    invoke("Active", kWinDelay);
}

void InGameUI::Active() {
  // A level that was lost stays lost: a late death shows no won panel over the lost one. In the
  // endless game a new puzzle may have brought enemies since the call was scheduled.
  if (shown(GameWonUi) || shown(GameOverUi)) return;
  if (GameManager* gm = gameManager.get(); gm && gm->BadPeopleInScene > 0) return;
  show(GameWonUi);
  if (GameManager* gm = gameManager.get()) gm->gamewin = true;
}

void InGameUI::Gameover() {
  GameManager* gm = gameManager.get();
  // Repeated calls end here once either result panel is up.
  if (!gm || shown(GameOverUi) || shown(GameWonUi)) return;
  // Stock came back since the call was scheduled (the endless game's next puzzle).
  if (gm->KnifeOfLevel > 0 || gm->BombOfLevel > 0 || gm->BaloonOfLevel > 0) return;
  // The last throw killed the last enemy; an innocent hit is lost whatever is left.
  if (gm->BadPeopleInScene <= 0 && !gm->GameOver) return Active();
  show(GameOverUi);
  gm->GameOver = true;
  interstitial();
}

// Sets the GameManager's flags and the highlights together, so the marked button matches the
// weapon in use. The three buttons each pass exactly one true.
void InGameUI::select(bool knife, bool bomb, bool baloon) {
  if (GameManager* gm = gameManager.get()) {
    gm->IsKnife = knife;
    gm->IsBomb = bomb;
    gm->IsBaloon = baloon;
  }
  setShown(selectedknife.get(), knife);
  setShown(selectedbomb.get(), bomb);
  setShown(selectedbaloon.get(), baloon);
}

void InGameUI::ArrowButton() { select(true, false, false); }
void InGameUI::BombButton() { select(false, true, false); }
void InGameUI::BaloonButton() { select(false, false, true); }

void InGameUI::PauseButton() {
  // The time scale belongs to the engine, not to this panel, so Resume, Restart, HomeButton and
  // NextLevel each set it back to 1.
  engine().time().timeScale = 0;
  hide(LevelModeHUD);
  show(PauseUi);
  interstitial();
}

void InGameUI::Resume() {
  engine().time().timeScale = 1;
  show(LevelModeHUD);
  hide(PauseUi);
}

void InGameUI::Restart() {
  engine().time().timeScale = 1;
  engine().loadScene(scene().name());
}

void InGameUI::HomeButton() {
  engine().time().timeScale = 1;
  engine().loadScene(kHubScene);
}

// Picks the scene after this one in the build list if the level table has an entry for it, and
// otherwise the hub.
std::string InGameUI::nextScene() const {
  const std::vector<std::string>& build = engine().buildScenes();
  const size_t next = static_cast<size_t>(scene().buildIndex() + 1);
  GameManager* gm = gameManager.get();
  const MyScriptableObjectClass* table = gm ? gm->levelData.get() : nullptr;
  // The bound is tested before the list is read: after the last of 10 scenes next is 10, which
  // leads to the hub.
  if (table && next < build.size() && table->entryFor(build[next])) return build[next];
  return std::string(kHubScene);
}

void InGameUI::NextLevel() {
  engine().time().timeScale = 1;
  engine().loadSceneAsync(nextScene());
}

void InGameUI::PlayRewardVideo() {
  if (!ads().rewardedVideoAvailable()) return;
  // The callback holds a Ref instead of a bare pointer because the scene may be gone by the time
  // the video ends; get is then checked for null.
  Ref<InGameUI> self(this);
  ads().showRewardedVideo([self](bool completed, std::string advertiser) {
    if (InGameUI* ui = self.get()) ui->OnCompleteRewardedAdToEarnCoins(completed, std::move(advertiser));
  });
}

void InGameUI::OnCompleteRewardedAdToEarnCoins(bool completed, std::string) {
  // The level is saved only by a video watched to the end, and only once.
  GameManager* gm = gameManager.get();
  if (!completed || shown(GameWonUi) || (gm && gm->gamewin)) return;
  // GameOver stays set after the swap, and the visible won panel is what makes later Gameover
  // calls return early.
  hide(GameOverUi);
  show(GameWonUi);
  if (gm) gm->gamewin = true;
}

}  // namespace rd::rescue
