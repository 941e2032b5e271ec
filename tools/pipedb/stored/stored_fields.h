#pragma once
// The named fields of the ModelHeader and the RowIndexHeader as the tool
// shows them: one table per block, shared by the text and the JSON output.
#include <cstdint>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

namespace pipedb {

enum class FieldKind { Text, Word, Byte };

struct HeaderField {
  const char* name;
  int offset;
  FieldKind kind;
  int width;  // bytes of a text field
};

std::span<const HeaderField> ModelHeaderFields();
std::span<const HeaderField> RowIndexHeaderFields();

// The field's value in `block`: a number, or a text up to its first NUL.
nlohmann::json FieldJson(const uint8_t* block, const HeaderField& field);
// The same as the text output shows it (texts quoted).
std::string FieldDisplay(const uint8_t* block, const HeaderField& field);

}  // namespace pipedb
