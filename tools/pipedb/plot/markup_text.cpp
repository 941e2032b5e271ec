#include "plot/markup_text.h"

#include <charconv>

namespace pipedb {

std::string MarkupEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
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
