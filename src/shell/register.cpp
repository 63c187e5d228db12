#include "shell/register.h"

#include "platform/core/registry.h"
#include "shell/coin_counter.h"
#include "shell/easy_ads.h"
#include "shell/item_change.h"
#include "shell/loading.h"
#include "shell/locale_string.h"
#include "shell/localization_manager.h"
#include "shell/main_menu.h"
#include "shell/new_main.h"
#include "shell/panel_switch.h"
#include "shell/pre_loader.h"
#include "shell/scene_link.h"
#include "shell/splash.h"

namespace rd {

void registerShellTypes(Registry& registry) {
  registry.add<CoinCounter>("CoinCounter");
  registry.add<EasyAds>("EasyAds");
  registry.add<ItemChange>("ItemChange");
  registry.add<Loading>("Loading");
  registry.add<LocaleString>("LocaleString");
  registry.add<LocalizationManager>("LocalizationManager");
  registry.add<MainMenu>("MainMenu");
  registry.add<NewMain>("NewMain");
  registry.add<PanelSwitch>("PanelSwitch");
  registry.add<PreLoader>("PreLoader");
  registry.add<SceneLink>("SceneLink");
  registry.add<Splash>("Splash");
}

}  // namespace rd
