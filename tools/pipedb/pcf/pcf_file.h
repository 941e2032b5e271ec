#pragma once
// A piping component file (PCF) as read: plain text, one keyword a line. A
// line that starts in column 1 opens a header entry or a component, the
// indented lines under it are its attributes. The reader keeps every line
// it does not interpret as an attribute with its line number, so that the
// importer can say what it does not take. doc/pcf.md describes the subset
// of the format that is read.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/failures.h"
#include "geometry/vector3.h"

namespace pipedb::pcf {

// A place in the file: 1-based line and column (bytes).
struct Place {
  int line = 0;
  int column = 0;
};

// The file cannot be read as a PCF: not a PCF, a component without its end
// points, a number that is no number. what() is "LINE:COLUMN: message".
class PcfError : public CommandFailure {
 public:
  PcfError(Place at, const std::string& message);
  Place at;
};

enum class LengthUnit { Millimetre, Inch };
enum class WeightUnit { Kilogram, Pound };

// A point attribute: END-POINT x y z bore [end preparation], BRANCH1-POINT
// and BRANCH2-POINT alike, CENTRE-POINT x y z, CO-ORDS x y z [bore].
struct Point {
  tarvex::Vec3 at;                  // in the file's coordinate unit
  std::optional<double> bore;       // in the file's bore unit
  std::string endPreparation;       // what follows the numbers, as written
  int line = 0;
};

// A line kept as written: its keyword and the rest of the line (leading
// and trailing blanks removed).
struct Line {
  std::string keyword;
  std::string value;
  Place at;              // of the keyword
  Place valueAt;         // of the value's first character
};

struct Component {
  Line opening;                   // the component's keyword line
  std::vector<Point> endPoints;
  std::optional<Point> centre;    // CENTRE-POINT
  std::vector<Point> branches;    // BRANCH1-POINT, BRANCH2-POINT in that order
  std::optional<Point> coords;    // CO-ORDS
  std::vector<Line> attributes;   // every other attribute line, in order
  int LineNumber() const { return opening.at.line; }
};

// An entry of the MATERIALS section: ITEM-CODE code with its attributes.
struct Material {
  Line itemCode;
  std::vector<Line> attributes;   // DESCRIPTION and any other
};

struct PcfFile {
  LengthUnit boreUnit = LengthUnit::Millimetre;
  LengthUnit coordUnit = LengthUnit::Millimetre;
  WeightUnit weightUnit = WeightUnit::Kilogram;
  std::optional<Line> boreUnitLine, coordUnitLine, weightUnitLine;
  std::optional<Line> pipelineReference;
  std::vector<Line> pipelineAttributes;  // the indented lines under PIPELINE-REFERENCE
  std::vector<Line> header;              // other header lines (ISOGEN-FILES, UNITS-BOLT-DIA, ...) with their attributes
  std::vector<Component> components;     // in file order
  std::vector<Material> materials;
  std::optional<Line> materialsLine;     // the MATERIALS keyword
};

// The longest line and the largest file read; past them reading stops with
// a PcfError that says so.
inline constexpr size_t kMaxLineLength = 4096;
inline constexpr size_t kMaxFileSize = 64u << 20;

// A character that no line of a PCF holds: a control character other than
// the tab, which is a blank.
bool IsControlCharacter(char c);

// The text read as a PCF (LF or CRLF lines); PcfError at the first fault.
// The file is read as the tool reads any file (common/whole_files.h), at
// most kMaxFileSize bytes.
PcfFile ParsePcf(std::string_view text);

}  // namespace pipedb::pcf
