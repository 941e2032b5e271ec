#include <gtest/gtest.h>

#include "text/matching.h"
#include "support/case_names.h"

namespace {

struct MatchCase {
  const char* keyword;
  const char* text;
  bool match;
};

void PrintTo(const MatchCase& c, std::ostream* os) { *os << '"' << c.keyword << "\" \"" << c.text << '"'; }

class Abbreviations : public testing::TestWithParam<MatchCase> {};
TEST_P(Abbreviations, MatchFirstWordOnly) {
  EXPECT_EQ(tarvex::MatchAbbreviation(GetParam().keyword, GetParam().text), GetParam().match)
      << GetParam().keyword << " / " << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Abbreviations,
    testing::Values(MatchCase{"near", "n", true}, MatchCase{"near", "NE", true}, MatchCase{"near", "near", true},
                    MatchCase{"near", "  Near  ", true}, MatchCase{"  near", "nea", true},
                    MatchCase{"near", "nearby", false}, MatchCase{"near", "near x", false},
                    MatchCase{"near", "nr", false}, MatchCase{"near", "", false}, MatchCase{"near", "   ", false},
                    MatchCase{"near", "\tnear", false},
                    // Bytes above 127 are compared as they are, never case-folded.
                    MatchCase{"\xe4rger", "\xe4R", true}, MatchCase{"\xe4rger", "\xc4R", false}), tarvex::testing::ReadableCaseName());

class WordStarts : public testing::TestWithParam<MatchCase> {};
TEST_P(WordStarts, CompareTheKeywordsFirstWord) {
  EXPECT_EQ(tarvex::StartsWithWord(GetParam().text, GetParam().keyword), GetParam().match)
      << GetParam().keyword << " / " << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Cases, WordStarts,
                         testing::Values(MatchCase{"UNITS", "units=1", true}, MatchCase{"UNITS x", "Units", true},
                                         MatchCase{"UNITS", "UNITSX", true}, MatchCase{"UNITS", "UNIT", false},
                                         MatchCase{"UNITS", " UNITS", false}, MatchCase{"UNITS", "", false},
                                         MatchCase{"", "anything", true}), tarvex::testing::ReadableCaseName());

struct EqualCase {
  const char* left;
  const char* right;
  bool equal;
};

void PrintTo(const EqualCase& c, std::ostream* os) { *os << '"' << c.left << "\" \"" << c.right << '"'; }

class EqualIgnoringCase : public testing::TestWithParam<EqualCase> {};
TEST_P(EqualIgnoringCase, ComparesWholeTexts) {
  EXPECT_EQ(tarvex::EqualTextIgnoreCase(GetParam().left, GetParam().right), GetParam().equal)
      << GetParam().left << " / " << GetParam().right;
}

// 32 and 33 characters: the shorter one loses its trailing spaces, the
// longer one is compared as it is.
constexpr const char* k32 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
constexpr const char* k33Spaced = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345 ";

INSTANTIATE_TEST_SUITE_P(Cases, EqualIgnoringCase,
                         testing::Values(EqualCase{"Steel", "STEEL", true}, EqualCase{"Steel  ", "steel", true},
                                         EqualCase{"  Steel", "Steel", false}, EqualCase{"Steel", "Steel1", false},
                                         EqualCase{"", "   ", true}, EqualCase{"\xe9t\xe9", "\xe9T\xe9", true},
                                         EqualCase{"\xe9t\xe9", "\xc9T\xc9", false}, EqualCase{k32, k33Spaced, false},
                                         EqualCase{"abcdefghijklmnopqrstuvwxyz012345  ", k32, false},
                                         EqualCase{"abcdefghijklmnopqrstuvwxyz012345 ", k33Spaced, true}), tarvex::testing::ReadableCaseName());

TEST(NearMidFar, ReadsPositionWords) {
  struct {
    const char* text;
    int value;
  } cases[] = {{"near", 1}, {"N", 1}, {"mid", 2}, {"Mi", 2}, {"FAR", 3}, {"f", 3}, {"", 1}, {"   ", 1},
               {"middle", 0}, {"x", 0}, {"near far", 0}};
  for (const auto& c : cases) EXPECT_EQ(tarvex::ParseNearMidFar(c.text), c.value) << c.text;
}

}  // namespace
