#pragma once
// The texts that the setters of the model classes cut to fit their members,
// remembered beside the objects (the classes keep the layout of their
// members): what a setter was given when it kept less, so that the report of
// what a save cannot keep (FindSaveLosses) names the text as the caller gave
// it. Setting a text that fits forgets the cut; a copy of an object takes its
// cuts along and its destruction forgets them.
//
// A member is named as the model document names it ("coord1", "label"); an
// entry of an array member by its index after a slash ("spectrumNames/1").
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CPipeObject;

namespace tarvex {

// Remembers `given` for the member when it is longer than `capacity`
// characters; otherwise forgets what the member remembered.
void NoteTextCut(const CPipeObject& owner, std::string_view member, const char* given, std::size_t capacity);
struct TextCut {
  std::string member;
  std::string given;     // the whole text the setter was given
  std::size_t capacity;  // the characters it kept
};

// Every cut the object remembers, in the order the setters made them.
std::vector<TextCut> CutsOf(const CPipeObject& owner);
// The text the member's setter was given and cut; nothing when it cut none.
std::optional<std::string> CutTextOf(const CPipeObject& owner, std::string_view member);
// `to` remembers what `from` does, and nothing else.
void CopyTextCuts(const CPipeObject& from, const CPipeObject& to);
void ForgetTextCuts(const CPipeObject& owner);

// A member name with an entry's index: "spectrumNames/1".
std::string EntryName(const char* member, int index);
// A member of a numbered group: "coord1".
std::string NumberedName(const char* member, int number);

}  // namespace tarvex
