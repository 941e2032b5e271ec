#include "modeldb/whole_labels.h"

#include "modeldb/numbered_entries.h"
#include "text/ascii.h"

namespace tarvex {
namespace {

// A stored label is the whole label cut to the field, or the start of that
// with a number in place of its end.
bool CanStandFor(std::string_view stored, std::string_view whole) {
  while (!stored.empty() && IsAsciiDigit(stored.back())) stored.remove_suffix(1);
  return whole.substr(0, stored.size()) == stored;
}

}  // namespace

std::optional<std::string> FindWholeLabel(NumberedFamily family, std::string_view stored) {
  const std::optional<EntrySearch> search = SearchNumberedEntry(family, stored);
  if (!search || !search->matched) return std::nullopt;
  std::optional<std::string> whole = ReadEntryText(WholeLabelKey(family, search->number));
  if (!whole || !CanStandFor(stored, *whole)) return std::nullopt;
  return whole;
}

void KeepWholeLabel(NumberedFamily family, std::string_view stored, std::string_view whole) {
  if (stored == whole) {
    const std::optional<EntrySearch> search = SearchNumberedEntry(family, stored);
    if (search && search->matched) WriteEntryText(WholeLabelKey(family, search->number), whole);
    return;
  }
  if (const int number = WriteNumberedEntryName(family, stored)) WriteEntryText(WholeLabelKey(family, number), whole);
}

}  // namespace tarvex
