#pragma once
// The settings that the settings lookup has read: the "NAME=VALUE" lines of
// a settings file and the values taken from the environment, the newest
// first, so that a later line for a name overrides an earlier one.
#include <istream>
#include <list>
#include <string>
#include <string_view>

namespace tarvex {

class SettingsTable {
 public:
  // Adds every line of a settings file's text that holds an '=': the name is
  // the text before the first '=' as written, the value the rest. Lines are
  // read as the product reads them, in pieces of at most 299 characters,
  // each piece a line of its own; other lines are skipped.
  void ReadSettingsText(std::istream& in);

  // Adds one setting and answers its value's text, which stays valid as
  // long as the table.
  const char* Add(std::string name, std::string value);

  // The value added last under `name` (compared ignoring ASCII case), or null.
  const char* Find(std::string_view name) const;

 private:
  struct Setting {
    std::string name;
    std::string value;
  };
  // A list keeps the texts handed out in place while entries are added.
  std::list<Setting> entries_;
};

}  // namespace tarvex
