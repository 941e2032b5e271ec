#include "pcf/pcf_warnings.h"

#include <algorithm>

namespace pipedb::pcf {
namespace {

// Lines named in one warning before "and N more".
constexpr size_t kListedLines = 5;

}  // namespace

std::string ListedLines(const std::vector<int>& lines) {
  std::string text;
  size_t shown = lines.size() <= kListedLines + 1 ? lines.size() : kListedLines;
  for (size_t i = 0; i < shown; ++i) {
    if (i > 0) text += i + 1 == shown && shown == lines.size() ? " and " : ", ";
    text += std::to_string(lines[i]);
  }
  if (shown < lines.size()) text += " and " + std::to_string(lines.size() - shown) + " more";
  return text;
}

std::string AtLines(const std::vector<int>& lines) {
  return (lines.size() == 1 ? "line " : "lines ") + ListedLines(lines);
}

void Warnings::At(std::vector<int> lines, std::string message) {
  warnings_.push_back({std::move(lines), std::move(message)});
}

void Warnings::NotKept(const std::string& what, int line, const std::string& why) {
  auto [at, isNew] = notKept_.try_emplace(what);
  if (isNew) at->second.message = why;
  at->second.lines.push_back(line);
}

DocumentJson Warnings::Json(const std::string& file) const {
  std::vector<const Warning*> all;
  for (const Warning& warning : warnings_) all.push_back(&warning);
  std::vector<Warning> gathered;
  gathered.reserve(notKept_.size());
  for (const auto& [what, warning] : notKept_) {
    std::vector<int> lines = warning.lines;
    std::sort(lines.begin(), lines.end());
    std::string where = lines.size() == 1 ? "" : " (lines " + ListedLines(lines) + ")";
    gathered.push_back({lines, what + where + " is not kept: " + warning.message});
  }
  for (const Warning& warning : gathered) all.push_back(&warning);
  auto first = [](const Warning* w) { return w->lines.empty() ? 0 : w->lines.front(); };
  std::stable_sort(all.begin(), all.end(), [&](const Warning* a, const Warning* b) { return first(a) < first(b); });

  DocumentJson json = DocumentJson::array();
  for (const Warning* warning : all) {
    std::string place = warning->lines.empty() ? file : file + ":" + std::to_string(warning->lines.front());
    json.push_back({{"kind", "pcf"}, {"lines", warning->lines}, {"message", place + ": " + warning->message}});
  }
  return json;
}

}  // namespace pipedb::pcf
