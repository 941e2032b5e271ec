#pragma once
// Numbers as the PCF tools write them: decimals in the "C" locale, shown in
// messages and written into the model's fixed-width texts.
#include <optional>
#include <string>
#include <string_view>

#include "pcf/pcf_file.h"

namespace pipedb::pcf {

// The value with at most `decimals` decimals, without trailing zeros ("12.5",
// "-3", "0").
std::string Decimal(double value, int decimals = 4);
// "12.5 mm", "0.04 in".
std::string ShownLength(double value, LengthUnit unit);

// A whole text read as a finite decimal number; nothing when it is none.
std::optional<double> ParsedDecimal(std::string_view text);

// The most precise decimal text of at most `width` characters (no exponent),
// or nothing when even the whole number does not fit.
std::optional<std::string> FittedDecimal(double value, int width);

}  // namespace pipedb::pcf
