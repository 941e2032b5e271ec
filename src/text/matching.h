#pragma once
// Matching keywords and labels in 8-bit texts. Case-insensitive means ASCII
// letters only; bytes 128-255 compare as themselves.

namespace tarvex {

// True when the text's first word (leading spaces skipped) is a
// case-insensitive abbreviation of the keyword and only spaces follow it:
// "n", "NE" and "near" match "near"; "nearby" and "near x" do not.
bool MatchAbbreviation(const char* keyword, const char* text);
// True when the text begins with the keyword's first word (up to its first
// space), case-insensitively; what follows in the text is not looked at.
bool StartsWithWord(const char* text, const char* keyword);
// Whole-text case-insensitive equality; false when either is null.
bool EqualIgnoringCase(const char* left, const char* right);
// Case-insensitive equality; texts of fewer than 33 characters are compared
// without their trailing spaces, longer ones as they are.
bool EqualTextIgnoreCase(const char* left, const char* right);
// 1 for "near", 2 for "mid", 3 for "far" (as abbreviations, in that order),
// 1 for a blank text, 0 for anything else.
int ParseNearMidFar(const char* text);

}  // namespace tarvex
