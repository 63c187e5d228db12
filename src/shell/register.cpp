/*
 * Adds the shell's behaviour types to a registry that the caller owns, each under a text name
 * equal to its class name. It keeps nothing itself and runs straight through, with no condition on
 * any type.
 */
#include "shell/register.h"

#include "platform/core/registry.h"
#include "shell/coin_counter.h"
#include "shell/cross_promo_loader.h"
#include "shell/easy_ads.h"
#include "shell/icon_show.h"
#include "shell/item_change.h"
#include "shell/item_container.h"
#include "shell/loading.h"
#include "shell/loading_screen.h"
#include "shell/locale_string.h"
#include "shell/localization_manager.h"
#include "shell/main_menu.h"
#include "shell/more_games_link.h"
#include "shell/new_main.h"
#include "shell/panel_switch.h"
#include "shell/pre_loader.h"
#include "shell/random_promo.h"
#include "shell/scene_link.h"
#include "shell/short_promo.h"
#include "shell/splash.h"
#include "shell/xml_filetessel.h"

namespace rd {

// A new shell behaviour needs its header included above, since add is instantiated with the type,
// and a line here. The name is a separate string that the compiler does not compare with the
// class, so renaming a class leaves it as it was.
void registerShellTypes(Registry& registry) {
  registry.add<CoinCounter>("CoinCounter");
  registry.add<CrossPromoLoader>("CrossPromoLoader");
  registry.add<EasyAds>("EasyAds");
  registry.add<IconShow>("IconShow");
  registry.add<ItemChange>("ItemChange");
  registry.add<ItemContainer>("ItemContainer");
  registry.add<Loading>("Loading");
  registry.add<LoadingScreen>("LoadingScreen");
  registry.add<LocaleString>("LocaleString");
  registry.add<LocalizationManager>("LocalizationManager");
  registry.add<MainMenu>("MainMenu");
  registry.add<MoreGamesLink>("MoreGamesLink");
  registry.add<NewMain>("NewMain");
  registry.add<PanelSwitch>("PanelSwitch");
  registry.add<PreLoader>("PreLoader");
  registry.add<RandomPromo>("RandomPromo");
  registry.add<SceneLink>("SceneLink");
  registry.add<ShortPromo>("ShortPromo");
  registry.add<Splash>("Splash");
  registry.add<XmlFiletessel>("XmlFiletessel");
}

}  // namespace rd
