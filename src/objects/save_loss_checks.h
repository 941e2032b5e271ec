#pragma once
// The checks that the finders of a save's losses share, each adding the
// entry of a value that its field does not keep as it is: an integer whose
// field keeps its low bits or its first digits, and a value of no value
// that its field reads back as 0.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "objects/save_loss_list.h"
#include "objects/text_cuts.h"
#include "text/no_value.h"

namespace tarvex {

// An integer that its field keeps the low bits of, as the type T holds them.
template <class T>
void Narrowed(const CPipeObject& object, const std::string& member, int32_t value, SaveLossList& losses) {
  if (static_cast<T>(value) == value) return;
  losses.Add(object, member, TarvexPipeDb::LossReplaced,
             "its " + member + " " + std::to_string(value) + " does not fit its field: it reads back as " +
                 std::to_string(static_cast<T>(value)));
}

// An integer written as its decimal text into a field of `width`
// characters, which keeps the text's first ones.
inline void IntegerTextCut(const CPipeObject& object, const std::string& member, int32_t value, size_t width,
                           SaveLossList& losses) {
  const std::string text = std::to_string(value);
  if (text.size() <= width) return;
  losses.Add(object, member, TarvexPipeDb::LossReplaced,
             "its " + member + " " + text + " is longer than its field of " + std::to_string(width) +
                 " characters: it reads back as " + text.substr(0, width));
}

// A field that reads a blank as 0, where a value of no value is written blank.
inline void ZeroedIfNoValue(const CPipeObject& object, const std::string& member, float value, SaveLossList& losses) {
  if (IsNoValue(value)) losses.Add(object, member, TarvexPipeDb::LossZeroed, "its " + member + " of no value reads back as 0");
}

template <size_t N>
void ZeroedIfNoValue(const CPipeObject& object, const char* member, const std::array<float, N>& values,
                     SaveLossList& losses) {
  for (size_t i = 0; i < N; ++i) ZeroedIfNoValue(object, EntryName(member, static_cast<int>(i)), values[i], losses);
}

}  // namespace tarvex
