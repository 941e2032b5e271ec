#include "pcf/pcf_file.h"

#include <algorithm>
#include <cmath>

#include "common/output.h"
#include "pcf/pcf_numbers.h"

namespace pipedb::pcf {
namespace {

constexpr std::string_view kHeaderKeywords[] = {
    "ISOGEN-FILES",      "UNITS-BORE",          "UNITS-CO-ORDS",     "UNITS-WEIGHT",
    "UNITS-BOLT-DIA",    "UNITS-BOLT-LENGTH",   "UNITS-WEIGHT-LENGTH", "PIPELINE-REFERENCE",
};
constexpr std::string_view kMaterialsKeyword = "MATERIALS";
constexpr std::string_view kItemCodeKeyword = "ITEM-CODE";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsHeaderKeyword(std::string_view keyword) {
  return std::find(std::begin(kHeaderKeywords), std::end(kHeaderKeywords), keyword) != std::end(kHeaderKeywords);
}

struct Token {
  std::string_view text;
  int column = 0;
};

// The blank-separated tokens of `text` from byte `from` on.
std::vector<Token> Tokens(std::string_view text, size_t from) {
  std::vector<Token> tokens;
  size_t at = from;
  while (at < text.size()) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    size_t start = at;
    while (at < text.size() && !IsBlank(text[at])) ++at;
    if (at > start) tokens.push_back({text.substr(start, at - start), static_cast<int>(start) + 1});
  }
  return tokens;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A decimal number (an optional sign, digits, a point, an exponent), finite.
double Number(const Token& token, int line, const char* what) {
  std::optional<double> value = ParsedDecimal(token.text);
  if (!value)
    throw PcfError({line, token.column},
                   std::string("expected ") + what + ", a number; found " + Quoted(Latin1ToUtf8(token.text)));
  return *value;
}

// A line split into its keyword and the rest.
Line LineOf(std::string_view text, int number) {
  size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  size_t end = start;
  while (end < text.size() && !IsBlank(text[end])) ++end;
  size_t value = end;
  while (value < text.size() && IsBlank(text[value])) ++value;
  Line line;
  line.keyword = std::string(text.substr(start, end - start));
  line.value = std::string(Trimmed(text.substr(value)));
  line.at = {number, static_cast<int>(start) + 1};
  line.valueAt = {number, static_cast<int>(value) + 1};
  return line;
}

class Reader {
 public:
  PcfFile Read(std::string_view text) {
    // A byte-order mark that some Windows programs put first.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int number = 0;
    size_t at = 0;
    while (at < text.size()) {
      size_t end = text.find('\n', at);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(at, end - at);
      at = end + 1;
      ++number;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (line.size() > kMaxLineLength)
        throw PcfError({number, static_cast<int>(kMaxLineLength) + 1},
                       "the line is longer than " + std::to_string(kMaxLineLength) + " characters");
      for (size_t i = 0; i < line.size(); ++i) {
        auto byte = static_cast<unsigned char>(line[i]);
        if (IsControlCharacter(line[i]))
          throw PcfError({number, static_cast<int>(i) + 1},
                         "not a PCF: the file holds the control character " + Hex(&byte, 1) + "; a PCF is text");
      }
      if (Trimmed(line).empty()) continue;
      Take(line, number);
    }
    if (!started_) throw PcfError({1, 1}, "not a PCF: the file holds no header (it is empty)");
    return std::move(file_);
  }

 private:
  enum class Open { Header, Pipeline, Component, Materials, Material };

  void Take(std::string_view text, int number) {
    bool indented = IsBlank(text.front());
    Line line = LineOf(text, number);
    if (!started_) {
      if (indented || !IsHeaderKeyword(line.keyword))
        throw PcfError(line.at, "not a PCF: it starts with " + Quoted(Latin1ToUtf8(line.keyword)) +
                                    ", where a PCF starts with its header (ISOGEN-FILES, UNITS-BORE, "
                                    "UNITS-CO-ORDS or PIPELINE-REFERENCE)");
      started_ = true;
    }
    if (indented)
      Attribute(std::move(line), text);
    else
      Entry(std::move(line));
  }

  void Entry(Line line) {
    if (open_ == Open::Materials || open_ == Open::Material) {
      if (line.keyword == kItemCodeKeyword) {
        file_.materials.push_back({std::move(line), {}});
        open_ = Open::Material;
        return;
      }
    }
    if (line.keyword == "UNITS-BORE") return Unit(line, file_.boreUnitLine, file_.boreUnit);
    if (line.keyword == "UNITS-CO-ORDS") return Unit(line, file_.coordUnitLine, file_.coordUnit);
    if (line.keyword == "UNITS-WEIGHT") return Weight(line);
    if (line.keyword == "PIPELINE-REFERENCE") {
      if (file_.pipelineReference)
        throw PcfError(line.at, "a second PIPELINE-REFERENCE (the first is at line " +
                                    std::to_string(file_.pipelineReference->at.line) +
                                    "): the file must hold one pipeline");
      file_.pipelineReference = std::move(line);
      open_ = Open::Pipeline;
      return;
    }
    if (line.keyword == kMaterialsKeyword) {
      if (file_.materialsLine)
        throw PcfError(line.at, "a second MATERIALS section (the first is at line " +
                                    std::to_string(file_.materialsLine->at.line) + ")");
      file_.materialsLine = std::move(line);
      open_ = Open::Materials;
      return;
    }
    if (IsHeaderKeyword(line.keyword)) {
      file_.header.push_back(std::move(line));
      open_ = Open::Header;
      return;
    }
    file_.components.push_back({std::move(line), {}, {}, {}, {}, {}});
    open_ = Open::Component;
  }

  void Unit(const Line& line, std::optional<Line>& given, LengthUnit& unit) {
    Given(line, given);
    if (line.value == "MM")
      unit = LengthUnit::Millimetre;
    else if (line.value == "INCH")
      unit = LengthUnit::Inch;
    else
      throw PcfError(line.valueAt, "expected MM or INCH; found " + Quoted(Latin1ToUtf8(line.value)));
  }

  void Weight(const Line& line) {
    Given(line, file_.weightUnitLine);
    if (line.value == "KGS")
      file_.weightUnit = WeightUnit::Kilogram;
    else if (line.value == "LBS")
      file_.weightUnit = WeightUnit::Pound;
    else
      throw PcfError(line.valueAt, "expected KGS or LBS; found " + Quoted(Latin1ToUtf8(line.value)));
  }

  void Given(const Line& line, std::optional<Line>& given) {
    if (given)
      throw PcfError(line.at, line.keyword + " is given twice (first at line " + std::to_string(given->at.line) + ")");
    given = line;
    open_ = Open::Header;
  }

  void Attribute(Line line, std::string_view text) {
    switch (open_) {
      case Open::Pipeline: file_.pipelineAttributes.push_back(std::move(line)); return;
      case Open::Material: file_.materials.back().attributes.push_back(std::move(line)); return;
      case Open::Header:
      case Open::Materials: file_.header.push_back(std::move(line)); return;
      case Open::Component: return ComponentAttribute(std::move(line), text);
    }
  }

  void ComponentAttribute(Line line, std::string_view text) {
    Component& component = file_.components.back();
    const std::string& keyword = line.keyword;
    if (keyword == "END-POINT") {
      if (component.endPoints.size() == 2)
        throw PcfError(line.at, component.opening.keyword + " at line " + std::to_string(component.LineNumber()) +
                                    " has more than two END-POINTs");
      component.endPoints.push_back(PointOf(line, text, true));
    } else if (keyword == "BRANCH1-POINT" || keyword == "BRANCH2-POINT") {
      size_t index = keyword == "BRANCH1-POINT" ? 0 : 1;
      if (component.branches.size() != index)
        throw PcfError(line.at, index == 0 ? "BRANCH1-POINT is given twice" : "BRANCH2-POINT without one BRANCH1-POINT before it");
      component.branches.push_back(PointOf(line, text, true));
    } else if (keyword == "CENTRE-POINT") {
      Once(line, component.centre);
      component.centre = PointOf(line, text, false);
    } else if (keyword == "CO-ORDS") {
      Once(line, component.coords);
      component.coords = PointOf(line, text, false);
    } else {
      component.attributes.push_back(std::move(line));
    }
  }

  static void Once(const Line& line, const std::optional<Point>& point) {
    if (point) throw PcfError(line.at, line.keyword + " is given twice (first at line " + std::to_string(point->line) + ")");
  }

  // x y z, then the bore (required where `withBore`, else optional), then
  // the end preparation as text.
  static Point PointOf(const Line& line, std::string_view text, bool withBore) {
    std::vector<Token> tokens = Tokens(text, line.valueAt.column - 1);
    static constexpr const char* kAxes[] = {"the x co-ordinate", "the y co-ordinate", "the z co-ordinate"};
    Point point;
    point.line = line.at.line;
    double* axes[] = {&point.at.x, &point.at.y, &point.at.z};
    for (int i = 0; i < 3; ++i) {
      if (static_cast<size_t>(i) >= tokens.size())
        throw PcfError({line.at.line, static_cast<int>(text.size()) + 1},
                       line.keyword + " needs x, y and z" + (withBore ? " and the bore" : ""));
      *axes[i] = Number(tokens[i], line.at.line, kAxes[i]);
    }
    size_t next = 3;
    if (tokens.size() > 3 && (withBore || !std::isalpha(static_cast<unsigned char>(tokens[3].text.front())))) {
      point.bore = Number(tokens[3], line.at.line, "the bore");
      next = 4;
    } else if (withBore) {
      throw PcfError({line.at.line, static_cast<int>(text.size()) + 1}, line.keyword + " needs the bore after x, y and z");
    }
    if (next < tokens.size()) {
      const Token& first = tokens[next];
      point.endPreparation = std::string(Trimmed(text.substr(first.column - 1)));
    }
    return point;
  }

  PcfFile file_;
  bool started_ = false;
  Open open_ = Open::Header;
};

}  // namespace

PcfError::PcfError(Place place, const std::string& message)
    : CommandFailure(std::to_string(place.line) + ":" + std::to_string(place.column) + ": " + message), at(place) {}

bool IsControlCharacter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && c != '\t') || byte == 0x7F;
}

PcfFile ParsePcf(std::string_view text) { return Reader().Read(text); }

}  // namespace pipedb::pcf
