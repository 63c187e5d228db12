#pragma once
// Fetches the cross-promotion file (JSON naming one other game of ours), stores the game's name,
// store link, one of its pictures and its icon through the promo service, and raises the carrier's
// NewGameIconLoad so the hub's icon button shows. It reports once, through `onDone` (with an empty
// error when all went well), then removes its object. The file's text is stored and shown, never run.
#include <functional>
#include <string>

#include "platform/core/registry.h"
#include "platform/services/web.h"

namespace rd {

class CrossPromoLoader : public Behaviour {
public:
  using Callback = std::function<void(const std::string& error)>;

  Callback onDone;    // set by code; without it the outcome goes to the log
  std::string error;  // why the last load failed; empty when it did not

  void start() override;
  void onDestroy() override;
  Routine Load(std::string url);

private:
  void finish();
  WebHandle file_, picture_, icon_;
};

}  // namespace rd
