/*
 * Looks up a key in the scene's LocalizationManager and writes the word on a label. The label, the
 * table and the word are checked in that order, and the first one missing ends the refresh with a
 * warning, before any text is changed.
 */
#include "shell/locale_string.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/services/log_text.h"
#include "platform/ui/ui_text.h"
#include "shell/localization_manager.h"

namespace rd {

void LocaleString::describe(TypeBuilder<LocaleString>& t) {
  t.field("Key", &LocaleString::Key).field("On", &LocaleString::On);
  t.method("RefreshString", &LocaleString::RefreshString);
}

// With On set, the text component must sit on the child "Text" itself; nothing below that child is
// searched.
UiText* LocaleString::label() const {
  if (!On) return object().getComponentInChildren<UiText>();
  Object* text = object().findChild("Text");
  return text ? text->getComponent<UiText>() : nullptr;
}

// A language change in the manager does not call this, so a label keeps its old word until
// RefreshString runs again.
void LocaleString::RefreshString() {
  UiText* text = label();
  if (!text) {
    warn(*this, On ? "no label on the child \"Text\"" : "no label on the object or below it");
    return;
  }
  LocalizationManager* table = LocalizationManager::instance.get();
  if (!table) {
    warn(*this, "no language table in the scene; the label keeps its text");
    return;
  }
  auto word = table->GetWord(Key);
  if (!word) {
    warn(*this, "no word for the key '" + printableForLog(Key) + "' in " + table->GetLang() +
                    "; the label keeps its text");
    return;
  }
  text->text = *word;
}

}  // namespace rd
