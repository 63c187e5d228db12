#pragma once
// Puts the word of `Key` in the player's language on its label, once, on its first frame. When the
// scene has no language table or the table lacks the word, the label keeps the scene's text.
#include <string>

#include "platform/core/registry.h"

namespace rd {

class UiText;

class LocaleString : public Behaviour {
public:
  static void describe(TypeBuilder<LocaleString>& t);

  std::string Key;  // the key to look up
  bool On = false;  // true: the label is the text of the child named "Text"; false: the first text
                    // on this object or below it

  void start() override { RefreshString(); }
  void RefreshString();

private:
  UiText* label() const;
};

}  // namespace rd
