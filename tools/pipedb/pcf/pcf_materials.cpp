#include "pcf/pcf_materials.h"

#include <algorithm>
#include <cctype>

#include "text/ascii.h"

namespace pipedb::pcf {
namespace {

struct Designation {
  std::string_view text;  // upper case
  std::string_view material;
};

constexpr Designation kDesignations[] = {
    {"CARBON STEEL", "CS"}, {"CS", "CS"},    {"A53", "CS"},       {"A106", "CS"},     {"A105", "CS"},
    {"API 5L", "CS"},       {"API5L", "CS"}, {"WPB", "CS"},       {"WCB", "CS"},      {"304", "304"},
    {"316", "316"},         {"6061", "AL"},  {"ALUMINIUM", "AL"}, {"ALUMINUM", "AL"}, {"C12200", "CU"},
    {"COPPER", "CU"},
};

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return tarvex::IsAsciiDigit(c); }
bool SameClass(char a, char b) { return (IsLetter(a) && IsLetter(b)) || (IsDigit(a) && IsDigit(b)); }

// Whether `text` holds the designation at `at` as a word of its own: not
// run on from a letter or digit of its own kind before it or after it (so
// A106 stands in "A106-B" and "A106B", 304 in "TP304L", but not in "3040"
// or in the number 304.8).
bool StandsAt(std::string_view text, size_t at, std::string_view designation) {
  if (at > 0 && SameClass(text[at - 1], designation.front())) return false;
  size_t end = at + designation.size();
  if (end < text.size() && SameClass(text[end], designation.back())) return false;
  if (IsDigit(designation.back()) && end + 1 < text.size() && text[end] == '.' && IsDigit(text[end + 1])) return false;
  return true;
}

}  // namespace

std::vector<MaterialFound> MaterialsInDescription(std::string_view description) {
  std::string upper(description);
  std::transform(upper.begin(), upper.end(), upper.begin(), tarvex::AsciiUpper);
  std::vector<std::pair<size_t, MaterialFound>> found;
  for (const Designation& designation : kDesignations) {
    for (size_t at = upper.find(designation.text); at != std::string::npos;
         at = upper.find(designation.text, at + 1)) {
      if (!StandsAt(upper, at, designation.text)) continue;
      found.push_back({at, {std::string(designation.material), std::string(description.substr(at, designation.text.size()))}});
      break;
    }
  }
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<MaterialFound> materials;
  for (auto& entry : found) {
    MaterialFound& material = entry.second;
    bool named = std::any_of(materials.begin(), materials.end(),
                             [&](const MaterialFound& m) { return m.material == material.material; });
    if (!named) materials.push_back(std::move(material));
  }
  return materials;
}

}  // namespace pipedb::pcf
