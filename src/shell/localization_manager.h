#pragma once
// The scene's table of words per language. Created with the scene, it picks the language from the
// device ("RU" on a Russian device, "EN" otherwise), keeps it under "SLanguageL", and reads the
// words of every tag of `tags` from the scene's language files: `languageFile`, then each of
// `moreFiles` in order, as if they were one file. Labels ask it through LocaleString.
//
// A language file is XML with the root "Data"; each entry, at any depth below it, is an element
// named after a tag with the attributes "Key" and "Word": <RU Key="hub.play" Word="Играть"/>.
// A tag listed twice, a key given twice in one language (across the files too) or an entry without
// "Key" or "Word" stops the loading there with one log line: the words read before it stay.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/registry.h"
#include "platform/services/xml.h"

namespace rd {

class LocalizationManager : public Behaviour {
public:
  static void describe(TypeBuilder<LocalizationManager>& t);

  // The manager created last; reads as missing once its object is gone.
  static Ref<LocalizationManager> instance;

  std::vector<std::string> tags{"EN", "RU"};  // language tags to load, in order
  AssetPath languageFile;                     // the scene's language file ("lang/shell.xml")
  std::vector<AssetPath> moreFiles;           // further files read after it ("lang/crash.xml")

  void awake() override;

  // The word of `key` in the current language, or in the language `tag`; nothing when the table
  // lacks the language or the key.
  std::optional<std::string> GetWord(std::string_view key) const;
  std::optional<std::string> GetWord(std::string_view tag, std::string_view key) const;
  // For labels that code writes: the word of `key` in the table of the scene (the last manager
  // created), or `fallback` when there is no table or no such word.
  static std::string wordOr(std::string_view key, std::string_view fallback);
  const std::string& GetLang() const { return lang; }
  // Stores `tag` under "SLanguageL", then reads the store back as the current language.
  void SetLang(std::string tag);
  // The property Lang: setting stores `tag` under "SLanguageL" and makes it current.
  const std::string& Lang() const { return lang; }
  void setLang(const std::string& tag);

  // Loads the table from XML text already parsed into documents, in file order; `names` label the
  // documents in log lines. Public for tests; awake calls it with the scene's files.
  void load(const std::vector<const XmlDocument*>& docs, const std::vector<std::string>& names);

private:
  std::string lang;  // current language tag
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> languages;
};

}  // namespace rd
