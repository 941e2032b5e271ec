#pragma once
// Checks shared by the tests of the model classes.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tarvexpipedb/pipe_object.h"

namespace model_class_checks {

// One change to an object and whether IsSameAs still holds after it.
template <typename T>
struct SameAsCase {
  std::string name;
  std::function<void(T&)> change;
  bool stillSame;
};

// The base members take part in every comparison.
template <typename T>
std::vector<SameAsCase<T>> BaseCases() {
  return {
      {"another id", [](T& o) { o.SetId(o.GetId() + 1); }, false},
      {"another label", [](T& o) { o.SetLabel("OTHER"); }, false},
      {"label differing in case only", [](T& o) { o.SetLabel("lbl"); }, false},
  };
}

// Applies each case to a copy of `reference` and compares in both directions.
// `reference` must be the same as itself and carry the label "LBL".
template <typename T>
void ExpectSameAsCases(const T& reference, std::vector<SameAsCase<T>> cases) {
  ASSERT_STREQ(reference.GetLabel(), "LBL");
  ASSERT_TRUE(reference.IsSameAs(reference));
  for (auto& base : BaseCases<T>()) cases.insert(cases.begin(), base);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    T changed(reference);
    c.change(changed);
    EXPECT_EQ(changed.IsSameAs(reference), c.stillSame);
    EXPECT_EQ(reference.IsSameAs(changed), c.stillSame);
  }
}

inline void ExpectSameBase(const CPipeObject& copy, const CPipeObject& source) {
  EXPECT_EQ(copy.GetId(), source.GetId());
  EXPECT_STREQ(copy.GetLabel(), source.GetLabel());
  EXPECT_EQ(copy.GetType(), source.GetType());
}

// Copy construction and assignment over a default object must both carry
// every member; `expectSameMembers(copy, source)` checks the class's own.
template <typename T>
void ExpectCopiesEveryMember(const T& source, const std::function<void(const T&, const T&)>& expectSameMembers) {
  {
    SCOPED_TRACE("copy constructor");
    T constructed(source);
    ExpectSameBase(constructed, source);
    expectSameMembers(constructed, source);
  }
  {
    SCOPED_TRACE("assignment");
    T assigned;
    assigned = source;
    ExpectSameBase(assigned, source);
    expectSameMembers(assigned, source);
  }
}

// Float members compared bit for bit, so that no-value markers and -0.0 are
// told apart from other values.
inline void ExpectSameFloat(float copy, float source) {
  EXPECT_EQ(std::bit_cast<uint32_t>(copy), std::bit_cast<uint32_t>(source));
}

}  // namespace model_class_checks
