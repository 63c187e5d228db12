/*
 * Pumps the web service before updating the ads at the start of a frame, and saves the settings at
 * shutdown.
 */
#include "app/services_module.h"

#include "platform/core/engine.h"
#include "platform/services/ads_service.h"
#include "platform/services/settings_store.h"
#include "platform/services/web.h"

namespace rd {

void ServicesModule::beginFrame(Engine& engine) {
  web().pump();
  ads().update(engine.time().unscaledDeltaTime);
}

void ServicesModule::shutdown(Engine&) { settings().save(); }

}  // namespace rd
