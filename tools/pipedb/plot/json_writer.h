#pragma once
// JSON written straight into a text, as it goes: the 3-D page's scene is
// made of tens of thousands of small objects, which a document tree would
// build, copy and free one by one. The text is also safe inside an HTML
// script element: '<', '>' and '&' (JSON has them only in strings) are
// written as \u escapes, so that no text of the model ends the element.
#include <string>
#include <string_view>
#include <vector>

namespace pipedb {

class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}

  JsonWriter& BeginObject() { return Open('{'); }
  JsonWriter& EndObject() { return Close('}'); }
  JsonWriter& BeginArray() { return Open('['); }
  JsonWriter& EndArray() { return Close(']'); }
  // The name of the next member of the object being written.
  JsonWriter& Key(std::string_view name);
  // A UTF-8 text.
  JsonWriter& String(std::string_view text);
  // Seven significant digits, as many as a 32-bit float holds; a value
  // that is not finite (the no-value marker) as null.
  JsonWriter& Number(double value);
  JsonWriter& Integer(long long value);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();
  // [x, y, z]
  JsonWriter& Triple(double x, double y, double z);

 private:
  JsonWriter& Open(char bracket);
  JsonWriter& Close(char bracket);
  void BeforeValue();
  void Escaped(std::string_view text);

  std::string& out_;
  std::vector<bool> hasMembers_;  // one per open object or array
  bool afterKey_ = false;
};

}  // namespace pipedb
