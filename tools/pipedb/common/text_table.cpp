#include "common/text_table.h"

#include <algorithm>

namespace pipedb {

size_t Utf8Length(const std::string& text) {
  return static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void TextTable::AddRow(std::vector<std::string> cells) { lines_.push_back({std::move(cells), {}, false}); }

void TextTable::AddLine(std::vector<std::string> leading, std::string text) {
  lines_.push_back({std::move(leading), std::move(text), true});
}

std::string TextTable::Text() const {
  std::vector<size_t> widths(rightAligned_.size(), 0);
  for (const Line& line : lines_)
    for (size_t c = 0; c < line.cells.size() && c < widths.size(); ++c)
      widths[c] = std::max(widths[c], Utf8Length(line.cells[c]));
  std::string out;
  for (const Line& line : lines_) {
    std::string text;
    const size_t columns = line.isFree ? line.cells.size() : widths.size();
    for (size_t c = 0; c < columns && c < widths.size(); ++c) {
      const std::string cell = c < line.cells.size() ? line.cells[c] : "";
      const std::string padding(widths[c] - Utf8Length(cell), ' ');
      if (c > 0) text += "  ";
      text += rightAligned_[c] ? padding + cell : cell + padding;
    }
    if (line.isFree) text += (text.empty() ? "" : "  ") + line.free;
    text.erase(text.find_last_not_of(' ') + 1);
    out += text + '\n';
  }
  return out;
}

}  // namespace pipedb
