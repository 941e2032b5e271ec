#pragma once
// Settings of the library's environment: a value is taken from the settings
// file that the environment variable "TARVEX_CFG" names, else from the
// environment itself.

namespace tarvex {

// The value of the setting `name` (compared ignoring case in the settings
// file), or null when neither the file nor the environment has it. The file
// is read on the first call in the process; a later line for the same name
// overrides an earlier one. The text stays valid until ResetConfigValues.
const char* GetConfigValue(const char* name);

// Forgets every value looked up, so the next call reads "TARVEX_CFG" and its
// file again. For tests, which change the environment between cases.
void ResetConfigValues();

}  // namespace tarvex
