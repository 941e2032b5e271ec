#pragma once
// Cutting the trailing spaces of texts read from space-padded fields.

namespace tarvex {

// Cuts the text at the first space of its trailing run of spaces; returns the
// position of the (new) terminating NUL.
char* TrimTrailingSpaces(char* text);
// Replaces trailing spaces by NULs from the end backwards, never touching the
// first character, so a text of spaces keeps one space. Returns the last kept
// character (the text itself when it is empty).
char* TrimTrailingSpacesKeepFirst(char* text);

}  // namespace tarvex
