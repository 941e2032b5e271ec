#include "commands/command_names.h"

#include <algorithm>

namespace pipedb {

int NameDistance(std::string_view a, std::string_view b) {
  // Optimal string alignment distance over three rows of the table.
  const size_t n = b.size();
  std::vector<int> twoBack(n + 1), previous(n + 1), current(n + 1);
  for (size_t j = 0; j <= n; ++j) previous[j] = static_cast<int>(j);
  for (size_t i = 1; i <= a.size(); ++i) {
    current[0] = static_cast<int>(i);
    for (size_t j = 1; j <= n; ++j) {
      int cost = a[i - 1] == b[j - 1] ? 0 : 1;
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        current[j] = std::min(current[j], twoBack[j - 2] + 1);
    }
    twoBack.swap(previous);
    previous.swap(current);
  }
  return previous[n];
}

std::optional<std::string> NearestName(std::string_view given, const std::vector<std::string>& known) {
  std::optional<std::string> nearest;
  int best = 0;
  for (const std::string& name : known) {
    int distance = NameDistance(given, name);
    if (!nearest || distance < best) {
      nearest = name;
      best = distance;
    }
  }
  // Two edits, and fewer than half of the name's letters: "infoo", "dupm"
  // and "recods" are slips; "xyz" for "new" is not.
  if (!nearest || best > 2 || 2 * best >= static_cast<int>(std::max(given.size(), nearest->size()))) return std::nullopt;
  return nearest;
}

}  // namespace pipedb
