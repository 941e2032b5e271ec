#pragma once
// Text and JSON output shared by the commands. Model texts are 8-bit
// (Windows ANSI); they are shown as Latin-1 turned into UTF-8, so that every
// byte stays visible and the output is always valid UTF-8.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace pipedb {

std::string Latin1ToUtf8(std::string_view text);
// A text that a save takes from a file name (the model-name field): file
// names here are UTF-8, so valid UTF-8 is shown as it stands; any other
// text (a model from the original platform) as Latin-1.
std::string FileNameText(std::string_view text);
// A path as JSON must hold it, in UTF-8: its FileNameText.
std::string PathText(const std::filesystem::path& path);
// The (UTF-8) text in double quotes; control characters as \xNN.
std::string Quoted(std::string_view text);
// Bytes as two-digit lower-case hex numbers, separated by `separator`.
std::string Hex(const uint8_t* bytes, int count, std::string_view separator = " ");
// Bytes as characters: printable ASCII as itself, everything else as '.'.
std::string TextView(const uint8_t* bytes, int count);
// `text` followed by spaces up to `width` characters.
std::string Padded(std::string_view text, size_t width);
// "1 block", "3 blocks"; "1 entry", "3 entries" with the plural given.
std::string Counted(long long count, std::string_view noun);
std::string Counted(long long count, std::string_view singular, std::string_view plural);

// The value on standard output, indented by 2, and a line break.
void PrintJson(const nlohmann::json& value);
void PrintJson(const nlohmann::ordered_json& value);

}  // namespace pipedb
