/*
 * Answers the start menu's three buttons: Play loads the sandbox scene by name, and the other two
 * open links, the channel's being read from the store at each press.
 */
#include "shell/new_main.h"

#include "platform/core/engine.h"
#include "platform/services/links.h"
#include "shell/keys.h"
#include "shell/scene_links.h"

namespace rd {

void NewMain::describe(TypeBuilder<NewMain>& t) {
  t.method("Play", &NewMain::Play).method("Rate", &NewMain::Rate).method("More", &NewMain::More);
}

void NewMain::Play() { engine().loadScene(kGameScene); }

void NewMain::Rate() { openLink(storeLinkForApp()); }

void NewMain::More() { openLink(keys::kChannelLink.read()); }

}  // namespace rd
