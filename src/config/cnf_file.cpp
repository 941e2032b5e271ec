#include "config/cnf_file.h"

#include <optional>
#include <sstream>
#include <string_view>

#include "config/cnf_options.h"
#include "config/line_pieces.h"
#include "config/text_file.h"

namespace tarvex {
namespace {

std::string_view SkipSpaces(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// The file names the company in exactly one of three casings.
bool IsCompanyNameLine(std::string_view line) {
  for (std::string_view marker : {"Company Name =", "COMPANY NAME =", "company name ="})
    if (line.find(marker) != std::string_view::npos) return true;
  return false;
}

std::string CompanyName(std::string_view line) {
  std::string_view name = SkipSpaces(line.substr(line.find('=') + 1));
  return std::string(name.substr(0, kCompanyNameWidth));
}

// The first word: up to the first space or ';'.
std::string_view OptionToken(std::string_view text) { return text.substr(0, text.find_first_of(" ;")); }

void ApplyLine(std::string_view line, ModelState& state, CnfFileLines& kept) {
  std::string_view text = SkipSpaces(line);
  if (!text.empty() && text.front() == ';') return;
  if (kept.lines.size() < kMaxCnfLines) kept.lines.emplace_back(line);
  if (IsCompanyNameLine(line))
    state.config.companyName = CompanyName(line);
  else
    ApplyCnfOption(OptionToken(text), state);
}

}  // namespace

CnfFileLines ReadCnfFile(const std::string& path, ModelState& state) {
  std::optional<std::string> text;
  if (!path.empty()) text = ReadTextFile(path, "the configuration file");
  std::istringstream in(text.value_or(""));
  return ReadCnfStream(in, state);
}

CnfFileLines ReadCnfStream(std::istream& in, ModelState& state) {
  state.config = ConfigState{};
  CnfFileLines kept;
  ReadLinePieces(in, kCnfLineWidth, [&](std::string_view line) { ApplyLine(line, state, kept); });
  return kept;
}

}  // namespace tarvex
