#include "text/matching.h"

#include <cstring>

#include "text/ascii.h"
#include "text/blank_text.h"

namespace tarvex {
namespace {

// Texts shorter than this lose their trailing spaces before comparing.
constexpr size_t kTrimmedCompareLimit = 33;

size_t LengthWithoutTrailingSpaces(const char* text, size_t length) {
  while (length > 0 && IsSpace(text[length - 1])) --length;
  return length;
}

}  // namespace

bool MatchAbbreviation(const char* keyword, const char* text) {
  if (keyword == nullptr || text == nullptr) return false;
  keyword = SkipSpaces(keyword);
  text = SkipSpaces(text);
  if (*text == '\0') return false;
  for (; *text != '\0' && !IsSpace(*text); ++text, ++keyword) {
    // The keyword's NUL differs from every character, so it stops the walk.
    if (*keyword == '\0' || AsciiUpper(*text) != AsciiUpper(*keyword)) return false;
  }
  return IsBlankText(text);
}

bool StartsWithWord(const char* text, const char* keyword) {
  if (text == nullptr || keyword == nullptr) return false;
  for (; *keyword != '\0' && !IsSpace(*keyword); ++text, ++keyword) {
    if (AsciiUpper(*text) != AsciiUpper(*keyword)) return false;
  }
  return true;
}

bool EqualIgnoringCase(const char* left, const char* right) {
  if (left == nullptr || right == nullptr) return false;
  return EqualIgnoringAsciiCase(left, right);
}

bool EqualTextIgnoreCase(const char* left, const char* right) {
  if (left == nullptr || right == nullptr) return left == right;
  size_t leftLength = std::strlen(left);
  size_t rightLength = std::strlen(right);
  if (leftLength < kTrimmedCompareLimit && rightLength < kTrimmedCompareLimit) {
    leftLength = LengthWithoutTrailingSpaces(left, leftLength);
    rightLength = LengthWithoutTrailingSpaces(right, rightLength);
  }
  return EqualIgnoringAsciiCase(std::string_view(left, leftLength), std::string_view(right, rightLength));
}

int ParseNearMidFar(const char* text) {
  if (IsBlankText(text)) return 1;
  if (MatchAbbreviation("near", text)) return 1;
  if (MatchAbbreviation("mid", text)) return 2;
  if (MatchAbbreviation("far", text)) return 3;
  return 0;
}

}  // namespace tarvex
