#pragma once
// Reading the configuration file: its lines are kept for the host, the
// company name is taken, and every option line is applied.
#include <istream>
#include <string>
#include <vector>

#include "store/model_state.h"
#include "tarvexpipedb/pipe_cnf.h"

namespace tarvex {

// Longer lines arrive in pieces; lines beyond the store are applied, not kept.
inline constexpr std::size_t kCnfLineWidth = CPipeCNF::kCnfLineSize - 1;
inline constexpr std::size_t kMaxCnfLines = CPipeCNF::kMaxCnfLines;
inline constexpr std::size_t kCompanyNameWidth = 65;

// The lines of the file as read: every piece that is not a comment, in order,
// without its line end.
struct CnfFileLines {
  std::vector<std::string> lines;
};

// Resets the option values and the company name of `state`, then reads the
// file at `path` (nothing when the path is empty or the file cannot be
// opened) and applies each of its lines.
CnfFileLines ReadCnfFile(const std::string& path, ModelState& state);
// The same for a file already open.
CnfFileLines ReadCnfStream(std::istream& in, ModelState& state);

}  // namespace tarvex
