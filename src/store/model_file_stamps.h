#pragma once
// What opening and saving write into the ModelHeader besides the content:
// the model-name field, the dates and times, the change counts.
#include <cstdint>
#include <string>

namespace tarvex {

// The model-name field (offset 10) takes the first 8 characters of the
// base name, padded with NULs when it is shorter.
void SetModelNameField(uint8_t* modelHeader, const std::string& baseName);

// On open: the last-opened date, the last-stamp time and the model name;
// the process's last time stamp takes the time too.
void StampOpenedModel(uint8_t* modelHeader, const std::string& baseName);

// On save: with `updateName`, the model name and, when the change count is
// above the saved one, the last-change date and time and the saved change
// count; then the editing time. The process's last time stamp takes the
// time.
void StampSavedModel(uint8_t* modelHeader, const std::string& baseName, bool updateName);

}  // namespace tarvex
