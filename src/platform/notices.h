#pragma once
// What the library tells the person running the program besides its
// answers: a file it was to read and could not (a FIFO, a device, a file
// larger than its format can hold), said on standard error, once per text,
// as "tarvexpipedb: <text>".
#include <string>

namespace tarvex {

void TellOnce(const std::string& text);

}  // namespace tarvex
