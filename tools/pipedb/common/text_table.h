#pragma once
// Columns of text lined up for a terminal: each column as wide as its
// widest cell (counted in UTF-8 characters), numbers aligned on the right,
// and lines of free text (a comment) between the rows.
#include <string>
#include <vector>

namespace pipedb {

class TextTable {
 public:
  // Which columns hold numbers, aligned on the right.
  explicit TextTable(std::vector<bool> rightAligned) : rightAligned_(std::move(rightAligned)) {}
  // One cell per column; missing cells are empty.
  void AddRow(std::vector<std::string> cells);
  // A line that stands as it is, after the cells of its first `leading` columns.
  void AddLine(std::vector<std::string> leading, std::string text);
  // The table, every line ending in a newline and without trailing spaces.
  std::string Text() const;

 private:
  struct Line {
    std::vector<std::string> cells;
    std::string free;  // the free text, for a line of free text
    bool isFree = false;
  };
  std::vector<bool> rightAligned_;
  std::vector<Line> lines_;
};

// The number of UTF-8 characters of a text.
size_t Utf8Length(const std::string& text);

}  // namespace pipedb
