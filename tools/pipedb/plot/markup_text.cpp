#include "plot/markup_text.h"

#include <charconv>

#include "common/output.h"

namespace pipedb {

std::string MarkupEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      case '\t': case '\n': case '\r': out += c; break;
      default:
        // XML has no other control character, not even as a reference: a
        // picture holding one opens nowhere. Shown as the tool's messages show it.
        if (byte < 0x20)
          out += "\\x" + Hex(&byte, 1);
        else
          out += c;
    }
  }
  return out;
}

std::string MarkupNumber(double value) {
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, value + 0.0, std::chars_format::general, 8);
  return std::string(text, written.ptr);
}

}  // namespace pipedb
