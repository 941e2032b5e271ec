#pragma once
// The switches that live in the model database: the alternate-stress report
// and the modal analysis of the globals object, and the alternate-stress
// switch of the configuration options (written only).
namespace tarvex {

inline constexpr char kAltStressKey[] = "Tubrix.Report.AltStress";
inline constexpr char kModalAnalysisKey[] = "Tubrix.Analysis.ModalAnalysis";
inline constexpr char kAltStress318Key[] = "Tubrix.Report.AltStress318";

// True when the open model database holds the number 1 under the key; false
// for any other value, an absent key, or while no database is open.
bool IsSwitchSet(const char* key);
// Stores the text "1" or "0" under the key; nothing while no database is open.
void WriteSwitch(const char* key, bool set);

}  // namespace tarvex
