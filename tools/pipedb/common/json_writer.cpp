#include "common/json_writer.h"

#include <charconv>
#include <cmath>

namespace pipedb {

std::string ShortestText(float value) {
  char number[32];
  auto written = std::to_chars(number, number + sizeof number, value);
  return std::string(number, written.ptr);
}

void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (hasEntries_.empty()) return;
  if (hasEntries_.back()) text_ += ',';
  if (breakNext_)
    text_ += '\n';
  else if (hasEntries_.back())
    text_ += ' ';
  hasEntries_.back() = true;
  breakNext_ = false;
}

JsonWriter& JsonWriter::Open(char bracket) {
  BeforeValue();
  text_ += bracket;
  hasEntries_.push_back(false);
  return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
  hasEntries_.pop_back();
  if (breakNext_) text_ += '\n';
  breakNext_ = false;
  text_ += bracket;
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
  String(key);
  text_ += ": ";
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
  BeforeValue();
  static constexpr char kHex[] = "0123456789abcdef";
  text_ += '"';
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': text_ += "\\\""; break;
      case '\\': text_ += "\\\\"; break;
      case '\b': text_ += "\\b"; break;
      case '\f': text_ += "\\f"; break;
      case '\n': text_ += "\\n"; break;
      case '\r': text_ += "\\r"; break;
      case '\t': text_ += "\\t"; break;
      default:
        if (byte < 0x20) {
          text_ += "\\u00";
          text_ += kHex[byte >> 4];
          text_ += kHex[byte & 0xF];
        } else {
          text_ += c;
        }
    }
  }
  text_ += '"';
  return *this;
}

JsonWriter& JsonWriter::Float(std::optional<double> value) {
  if (!value || std::isnan(*value)) return Null();
  BeforeValue();
  const float single = static_cast<float>(*value);
  // JSON has no infinity; a text keeps it visible, as the documents have it.
  if (std::isinf(single)) {
    afterKey_ = true;  // the value's comma is written already
    return String(single < 0 ? "-inf" : "inf");
  }
  const std::string shown = ShortestText(single);
  text_ += shown;
  if (shown.find_first_of(".e") == std::string_view::npos) text_ += ".0";
  return *this;
}

JsonWriter& JsonWriter::Integer(long long value) {
  BeforeValue();
  text_ += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  BeforeValue();
  text_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeforeValue();
  text_ += "null";
  return *this;
}

JsonWriter& JsonWriter::NewLine() {
  if (hasEntries_.empty())
    text_ += '\n';
  else
    breakNext_ = true;
  return *this;
}

}  // namespace pipedb
