#pragma once
// JSON written straight into a text, without building a document first: for
// output of thousands of entries, where a document of them costs many times
// their writing. Numbers and texts come out as the tool's JSON documents
// write them (nlohmann::json's dump): floats as their shortest decimal with
// a ".0" for whole ones, texts escaped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pipedb {

// The shortest decimal that reads back as the float ("6.625", "1e+10").
std::string ShortestText(float value);

class JsonWriter {
 public:
  JsonWriter& BeginObject() { return Open('{'); }
  JsonWriter& EndObject() { return Close('}'); }
  JsonWriter& BeginArray() { return Open('['); }
  JsonWriter& EndArray() { return Close(']'); }
  // The key of the next value in an object.
  JsonWriter& Key(std::string_view key);
  // A text already in UTF-8.
  JsonWriter& String(std::string_view text);
  // A 32-bit float as its shortest decimal; null for none (or a NaN).
  JsonWriter& Float(std::optional<double> value);
  JsonWriter& Integer(long long value);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();
  // A line break before the next entry or the closing bracket (one entry a
  // line), after the comma; at the end of the text, a line break.
  JsonWriter& NewLine();

  std::string& Text() { return text_; }

 private:
  JsonWriter& Open(char bracket);
  JsonWriter& Close(char bracket);
  // The comma before a value that follows another in its array or object.
  void BeforeValue();

  std::string text_;
  std::vector<bool> hasEntries_;  // of each container open
  bool afterKey_ = false;
  bool breakNext_ = false;
};

}  // namespace pipedb
