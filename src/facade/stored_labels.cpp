#include "facade/stored_labels.h"

#include "tarvexpipedb/pipe_object.h"
#include "text/ascii.h"

namespace tarvex {

std::string StoredLabels::Key(std::string_view stored) {
  while (!stored.empty() && stored.back() == ' ') stored.remove_suffix(1);
  std::string key(stored);
  for (char& c : key) c = AsciiUpper(c);
  return key;
}

std::string StoredLabels::FreeLabel(std::string_view label) {
  const std::string cut(label.substr(0, width_));
  if (!taken_.count(Key(cut))) return cut;
  // Stored labels are only ever added, so a numbered form found taken stays
  // taken: the search goes on where the last one for this cut stopped.
  for (int& number = nextNumber_.try_emplace(cut, 1).first->second;; ++number) {
    const std::string digits = std::to_string(number);
    if (digits.size() > width_) return cut;
    std::string candidate = cut.substr(0, width_ - digits.size()) + digits;
    if (!taken_.count(Key(candidate))) return candidate;
  }
}

std::string StoredLabels::For(const CPipeObject& object) {
  if (auto found = byObject_.find(&object); found != byObject_.end()) return assigned_[found->second].stored;
  const std::string_view label = object.GetLabel();
  std::string stored = FreeLabel(label);
  const bool madeUnique = stored != label.substr(0, width_);
  const bool shared = !taken_.insert(Key(stored)).second;
  byObject_.emplace(&object, assigned_.size());
  assigned_.push_back({&object, std::string(label), stored, madeUnique, shared});
  return stored;
}

}  // namespace tarvex
