#pragma once
// A row's kind ("From", "To", "Comment") and the kind letter of its record
// (byte 4), both ways: the reader, the writer and the report of what a save
// cannot keep share them.
namespace tarvex {

// 'F' or 'f' "From"; 'T', 't', a space or NUL "To"; 'C' or 'c' "Comment";
// any other letter "From".
const char* KindOfLetter(char letter);
// "From" 'F', "Comment" 'C'; any other kind text keeps the space that the
// record starts with, "To".
char LetterOfKind(const char* kind);

}  // namespace tarvex
