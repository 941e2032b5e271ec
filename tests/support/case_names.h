#pragma once
// Names of parameterised cases that read as the case and stay the same
// from one build to the next: the case as its PrintTo shows it, letters and
// digits kept and every other run of characters one '_', and the case's
// index last, so that cases that differ only in punctuation stay apart.
//   "5' 6\" 1/2" at index 0  ->  "5_6_1_2_0"
#include <gtest/gtest.h>

#include <string>

namespace tarvex::testing {

inline std::string CaseName(const std::string& shown, size_t index) {
  std::string name;
  for (unsigned char c : shown) {
    bool kept = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (kept)
      name += static_cast<char>(c);
    else if (!name.empty() && name.back() != '_')
      name += '_';
  }
  if (!name.empty() && name.back() != '_') name += '_';
  return name + std::to_string(index);
}

// The name generator for INSTANTIATE_TEST_SUITE_P; the case type needs a
// PrintTo (without one gtest prints the bytes, pointers among them).
struct ReadableCaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return CaseName(::testing::PrintToString(info.param), info.index);
  }
};

}  // namespace tarvex::testing
