// The settings file that "TARVEX_CFG" names is written by people: any text
// must read without fault, and every value found must be a piece of a line
// of the text, no longer than the pieces the lines are read in.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "config/settings_table.h"

namespace {

constexpr std::size_t kPieceWidth = 299;

void CheckValue(const char* value, const std::string& text) {
  if (value == nullptr) return;
  const std::size_t length = std::strlen(value);
  if (length >= kPieceWidth || text.find(std::string(value, length)) == std::string::npos) std::abort();
}

// The text's first line, without its line end.
std::string FirstLine(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream in(text);
  tarvex::SettingsTable table;
  table.ReadSettingsText(in);
  CheckValue(table.Find("TARVEXDEF"), text);
  CheckValue(table.Find("DUCTORA_LIB"), text);
  // A first line that is one whole piece holding an '=' is a setting.
  const std::string line = FirstLine(text);
  const std::size_t equals = line.find('=');
  if (equals != std::string::npos && line.size() <= kPieceWidth) {
    const char* value = table.Find(std::string_view(line).substr(0, equals));
    if (value == nullptr) std::abort();
    CheckValue(value, text);
  }
  return 0;
}
