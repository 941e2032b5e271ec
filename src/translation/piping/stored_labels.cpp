#include "translation/piping/stored_labels.h"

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
  // The numbered forms by their count of digits, which replace the end of
  // the cut label: "SC1" to "SC9", then "S10" to "S99", and so on. Stored
  // labels are only ever added, so a form found taken stays taken: the
  // search of one start and count of digits goes on where the last one
  // stopped, whichever label it was for.
  long long first = 1;
  for (size_t digits = 1; digits <= width_; ++digits, first *= 10) {
    const std::string start = cut.substr(0, width_ - digits);
    long long& number = nextNumber_.try_emplace(std::to_string(digits) + ':' + start, first).first->second;
    for (; number < first * 10; ++number) {
      std::string candidate = start + std::to_string(number);
      if (!taken_.count(Key(candidate))) return candidate;
    }
  }
  return cut;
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
