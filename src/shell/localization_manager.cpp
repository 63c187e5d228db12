/*
 * Builds a table of words per language from XML files and answers lookups from it. On awake it
 * publishes itself as the shared instance, sets the language, parses the files it can read and
 * hands them to load, which fills the table tag by tag. Lookups read only this table, so changing
 * the language later needs no new load.
 */
#include "shell/localization_manager.h"

#include "platform/core/assets.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/services/device.h"
#include "platform/services/log_text.h"
#include "shell/keys.h"

namespace rd {

Ref<LocalizationManager> LocalizationManager::instance;

void LocalizationManager::describe(TypeBuilder<LocalizationManager>& t) {
  t.field("tags", &LocalizationManager::tags)
      .field("languageFile", &LocalizationManager::languageFile)
      .field("moreFiles", &LocalizationManager::moreFiles)
      .property<std::string>(
          "Lang", [](const LocalizationManager& m) { return m.Lang(); },
          [](LocalizationManager& m, const std::string& tag) { m.setLang(tag); });
  t.method("SetLang", &LocalizationManager::SetLang);
}

void LocalizationManager::awake() {
  instance = this;
  // This runs on every awake, so the device's language replaces whatever tag was stored before.
  SetLang(deviceLanguage() == "ru" ? "RU" : "EN");

  std::vector<AssetPath> files;
  if (!languageFile.empty()) files.push_back(languageFile);
  files.insert(files.end(), moreFiles.begin(), moreFiles.end());
  std::vector<XmlDocument> docs;
  std::vector<std::string> names;
  for (const AssetPath& file : files) {
    // A file that cannot be read or parsed is skipped on its own; the remaining files still load.
    auto text = readFile(engine().assetsRoot() + "/" + file.path);
    if (!text) {
      warn(*this, "cannot read the language file '" + printableForLog(file.path) + "'; its words are missing");
      continue;
    }
    XmlDocument doc;
    if (!doc.parse(*text)) {
      warn(*this, "language file '" + printableForLog(file.path) + "' is " + doc.error() + "; its words are missing");
      continue;
    }
    // Both lists grow together, so names[i] labels docs[i] even after a skip: if the second of
    // three files fails, index 1 is the third file in both.
    docs.push_back(std::move(doc));
    names.push_back(file.path);
  }
  // Pointers are taken only once docs is complete, because a push_back could move its elements and
  // leave earlier pointers dangling.
  std::vector<const XmlDocument*> parsed;
  for (const XmlDocument& d : docs) parsed.push_back(&d);
  load(parsed, names);
}

// The outer loop runs over tags and the inner one over files, so a stop also drops the later tags.
// With the tags EN and RU, a repeated EN key in the second file leaves RU without a single word,
// although the first file may hold some.
void LocalizationManager::load(const std::vector<const XmlDocument*>& docs,
                               const std::vector<std::string>& names) {
  languages.clear();
  // This only logs; the caller has to return after it to end the loading.
  auto stop = [&](std::size_t file, const std::string& problem) {
    warn(*this, "language file '" + printableForLog(names[file]) + "': " + problem +
                    "; the words after it are not loaded");
  };
  // Roots are checked in a pass of their own so that a bad one is reported once per file, not once
  // per tag. The loop below skips the same files silently.
  for (std::size_t f = 0; f < docs.size(); ++f) {
    if (docs[f]->root().name() == "Data") continue;
    warn(*this, "language file '" + printableForLog(names[f]) + "' has the root '" +
                    printableForLog(docs[f]->root().name()) + "', not \"Data\"; its words are missing");
  }
  for (const std::string& tag : tags) {
    if (languages.count(tag)) {
      warn(*this, "the tag '" + printableForLog(tag) + "' is listed twice; the words after it are not loaded");
      return;
    }
    // This creates the language even when no entry follows, which is how the check above
    // recognises a repeated tag.
    auto& words = languages[tag];
    for (std::size_t f = 0; f < docs.size(); ++f) {
      XmlNode root = docs[f]->root();
      if (root.name() != "Data") continue;
      for (XmlNode entry : root.descendants()) {
        if (entry.name() != tag) continue;
        auto key = entry.attribute("Key");
        auto word = entry.attribute("Word");
        if (!key || !word) {
          stop(f, "a " + printableForLog(tag) + " entry has no " + (key ? "\"Word\"" : "\"Key\""));
          return;
        }
        // emplace leaves an existing key alone, so the first word stays when a key comes again.
        if (!words.emplace(*key, *word).second) {
          stop(f, "the key '" + printableForLog(*key) + "' is given twice in " + printableForLog(tag));
          return;
        }
      }
    }
  }
}

std::optional<std::string> LocalizationManager::GetWord(std::string_view key) const {
  return GetWord(lang, key);
}

std::optional<std::string> LocalizationManager::GetWord(std::string_view tag, std::string_view key) const {
  // The maps compare with std::less<>, so find takes the string_view without building a string.
  auto language = languages.find(tag);
  if (language == languages.end()) return std::nullopt;
  auto word = language->second.find(key);
  if (word == language->second.end()) return std::nullopt;
  return word->second;
}

std::string LocalizationManager::wordOr(std::string_view key, std::string_view fallback) {
  const LocalizationManager* table = instance.get();
  auto word = table ? table->GetWord(key) : std::nullopt;
  return word ? *word : std::string(fallback);
}

// The current language is what the store returns after the write, whereas setLang takes the tag
// directly.
void LocalizationManager::SetLang(std::string tag) {
  keys::kLanguage.write(tag);
  lang = keys::kLanguage.read();
}

void LocalizationManager::setLang(const std::string& tag) {
  keys::kLanguage.write(tag);
  lang = tag;
}

}  // namespace rd
