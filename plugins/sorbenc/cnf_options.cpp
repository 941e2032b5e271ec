// Stand-in for the product's configuration library, part two: the ten
// switches of the configuration file that the host edits through SetCnf.
// A switch is on while the file holds its option line ("-BothEnd"), off
// while it does not; every other line of the file is kept as it was.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bounded_read.h"
#include "sibling_libraries.h"
#include "units_text.h"

namespace {

struct Switch {
  const char* keyword;
  bool exact;  // else a token that begins with the keyword matches
};

// In the order of the record's words.
constexpr std::array<Switch, TARVEX_CNF_OPTION_WORDS> kSwitches = {{
    {"altstress", false},
    {"BothEnd", false},
    {"Mavik_Pel", false},
    {"PElongation", false},
    {"PThrust", false},
    {"SupportType", false},
    {"ExpGapInd", false},
    {"RunCreep", false},
    {"IncludeLogo", true},
    {"Platform", false},
}};

constexpr std::array<std::string_view, 3> kCompanyNameMarks = {"Company Name =", "COMPANY NAME =",
                                                               "company name ="};

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (AsciiLower(text[i]) != AsciiLower(prefix[i])) return false;
  return true;
}

// The switch that an option line sets, or -1 for any other line. Reads a
// line as the configuration reader does: leading blanks skipped, ';' starts
// a comment, a company-name line is no option, the token after '-' or '/'
// runs to the first blank or ';', keywords ignore case.
int SwitchOfLine(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  for (std::string_view mark : kCompanyNameMarks)
    if (line.find(mark) != std::string_view::npos) return -1;
  std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos || (line[start] != '-' && line[start] != '/')) return -1;
  std::string_view token = line.substr(start + 1);
  token = token.substr(0, token.find_first_of(" \t;"));
  for (std::size_t i = 0; i < kSwitches.size(); ++i) {
    std::string_view keyword = kSwitches[i].keyword;
    if (StartsWithIgnoringCase(token, keyword) && (!kSwitches[i].exact || token.size() == keyword.size()))
      return static_cast<int>(i);
  }
  return -1;
}

// The file's lines, each with its line end; nothing when it cannot be read
// (no regular file, or larger than a configuration file can be).
std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
  std::string content;
  tarvex::ReadProblem problem;
  if (!tarvex::ReadBoundedFile(path, sorbenc::kMaxTextFileSize, content, problem)) return std::nullopt;
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    end = end == std::string::npos ? content.size() : end + 1;
    lines.push_back(content.substr(start, end - start));
    start = end;
  }
  return lines;
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// Replaces the file at path by text: written to a temporary file beside it
// and renamed over it only when every byte is on disk. The file keeps its
// permissions; a new one gets the usual ones.
bool ReplaceFile(const std::string& path, const std::string& text) {
  std::string temporary = path + ".XXXXXX";
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  struct stat existing {};
  mode_t mode = 0644;
  if (::stat(path.c_str(), &existing) == 0) mode = existing.st_mode & 07777;
  bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = std::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

std::string LineEndOf(const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    if (line.ends_with('\n')) return line.ends_with("\r\n") ? "\r\n" : "\n";
  return "\n";
}

// Keeps the first line of each switch that is on, drops every line of a
// switch that is off, and adds "-<keyword>" for a switch that is on but had
// no line.
std::string WithSwitches(const std::vector<std::string>& lines, const int16_t* options) {
  std::array<bool, TARVEX_CNF_OPTION_WORDS> written{};
  std::string text;
  for (const std::string& line : lines) {
    int which = SwitchOfLine(line);
    if (which >= 0) {
      if (options[which] == 0 || written[which]) continue;
      written[which] = true;
    }
    text += line;
  }
  std::string lineEnd = LineEndOf(lines);
  for (std::size_t i = 0; i < kSwitches.size(); ++i) {
    if (options[i] == 0 || written[i]) continue;
    if (!text.empty() && text.back() != '\n') text += lineEnd;
    text += std::string("-") + kSwitches[i].keyword + lineEnd;
  }
  return text;
}

}  // namespace

extern "C" int32_t SetDuctoraCnf(const char* path, int32_t mode, int16_t* options, int32_t /*reserved*/) {
  if (path == nullptr || *path == '\0' || options == nullptr) return 0;
  std::optional<std::vector<std::string>> lines = ReadLines(path);
  if (mode != 0) {
    // A file that is not there yet is made with the switches that are on.
    if (!lines && ::access(path, F_OK) == 0) return 0;
    return ReplaceFile(path, WithSwitches(lines.value_or(std::vector<std::string>{}), options)) ? 1 : 0;
  }
  if (!lines) return 0;
  std::array<int16_t, TARVEX_CNF_OPTION_WORDS> found{};
  for (const std::string& line : *lines) {
    int which = SwitchOfLine(line);
    if (which >= 0) found[which] = 1;
  }
  for (std::size_t i = 0; i < found.size(); ++i) options[i] = found[i];
  return 1;
}
