#pragma once
// Texts and numbers written into the pictures' markup (SVG and HTML).
#include <string>
#include <string_view>

namespace pipedb {

// A text safe in element content and in a quoted attribute: & < > " '
// escaped, and the control characters that XML does not allow (all but tab,
// line feed and carriage return) shown as \xNN.
std::string MarkupEscaped(std::string_view text);

// At most 8 significant digits, never "-0".
std::string MarkupNumber(double value);

}  // namespace pipedb
