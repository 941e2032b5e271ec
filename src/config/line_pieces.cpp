/*
 * Splits a stream into lines and hands each on in pieces of limited width.
 */
#include "config/line_pieces.h"

#include <string>

namespace tarvex {

void ReadLinePieces(std::istream& in, std::size_t width, const std::function<void(std::string_view)>& onPiece) {
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string_view rest = line;
    // Testing at the end lets an empty line still give its one piece.
    do {
      std::string_view piece = rest.substr(0, width);
      rest.remove_prefix(piece.size());
      onPiece(piece);
    } while (!rest.empty());
  }
}

}  // namespace tarvex
