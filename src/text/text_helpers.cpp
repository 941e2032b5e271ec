#include "tarvexpipedb/text_helpers.h"

#include <locale.h>
#include <stdlib.h>

#include "text/blank_text.h"
#include "text/no_value.h"
#include "text/number_field.h"

namespace {

// The "C" locale, whatever the process has set: the decimal point is '.'.
locale_t CLocale() {
  static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c;
}

}  // namespace

bool IsEmptyString(const char* text) { return tarvex::IsBlankText(text); }

void FloatToString(float value, char* buffer, unsigned int size) {
  tarvex::FormatNumberField(value, buffer, size, false);
}

float StringToFloat(const char* text) {
  if (IsEmptyString(text)) return tarvex::NoValue();
  return static_cast<float>(strtod_l(text, nullptr, CLocale()));
}
