#pragma once
// A table-driven check of copying and equality for model classes. Each case
// names the class and lists one step per member that moves the member from
// its default to a value of its own (never a no-value marker). The shared
// tests then show that IsSameAs looks at every member (leaving out any one
// step makes the objects differ) and that copying carries every member.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tarvexpipedb/pipe_extra_data.h"

struct MemberStep {
  std::string member;
  std::function<void(CPipeObject&)> apply;
};

struct MemberCase {
  std::string className;
  std::function<std::unique_ptr<CPipeObject>()> makeDefault;
  std::function<std::unique_ptr<CPipeObject>(const CPipeObject&)> copyConstruct;
  std::function<void(CPipeObject& target, const CPipeObject& source)> assign;
  std::vector<MemberStep> steps;  // base members first, as the class declares them
};

inline void PrintTo(const MemberCase& c, std::ostream* os) { *os << c.className; }

// The base members' steps; element data also compose their full label,
// which must come last because it depends on the other members.
std::vector<MemberStep> BaseSteps();

template <class T>
MemberCase CaseOf(std::string className, std::vector<std::pair<std::string, std::function<void(T&)>>> own) {
  MemberCase c;
  c.className = std::move(className);
  c.makeDefault = [] { return std::make_unique<T>(); };
  c.copyConstruct = [](const CPipeObject& source) { return std::make_unique<T>(dynamic_cast<const T&>(source)); };
  c.assign = [](CPipeObject& target, const CPipeObject& source) {
    dynamic_cast<T&>(target) = dynamic_cast<const T&>(source);
  };
  c.steps = BaseSteps();
  for (auto& step : own) {
    auto set = step.second;
    c.steps.push_back({step.first, [set](CPipeObject& o) { set(dynamic_cast<T&>(o)); }});
  }
  if constexpr (std::is_base_of_v<CPipeExtraData, T>) {
    c.steps.push_back({"fullLabel", [](CPipeObject& o) { dynamic_cast<T&>(o).GetFullLabel(); }});
  }
  return c;
}

// The object with every step applied except the one at `skipped` (none
// skipped when it is out of range).
std::unique_ptr<CPipeObject> Build(const MemberCase& c, size_t skipped = static_cast<size_t>(-1));

class MemberCopyCompare : public ::testing::TestWithParam<MemberCase> {
 protected:
  void SetUp() override;
};

std::string CaseName(const ::testing::TestParamInfo<MemberCase>& info);

// The same cases for element data: CopySubTypeData and the constructor from
// a pointer.
class SubTypeCopy : public MemberCopyCompare {};
