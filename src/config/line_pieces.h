#pragma once
// Reading a text file as the product's programs do: line by line into a
// fixed buffer, so a line longer than the buffer arrives as several pieces.
#include <cstddef>
#include <functional>
#include <istream>
#include <string_view>

namespace tarvex {

// Calls `onPiece` for every piece of at most `width` characters of every
// line, in order, without the line end ("\n" or "\r\n"). An empty line gives
// one empty piece; a line of exactly `width` characters gives one piece.
void ReadLinePieces(std::istream& in, std::size_t width, const std::function<void(std::string_view)>& onPiece);

}  // namespace tarvex
