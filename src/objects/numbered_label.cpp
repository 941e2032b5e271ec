#include "objects/numbered_label.h"

#include <charconv>
#include <string>

namespace tarvex {

void SetNumberedLabel(CPipeObject& object, const char* prefix, int32_t number) {
  std::string label = prefix;
  char digits[12];  // every 32-bit number with its sign
  auto [end, error] = std::to_chars(digits, digits + sizeof digits, number);
  (void)error;
  label.append(digits, end);
  object.SetLabel(label.c_str());
}

}  // namespace tarvex
