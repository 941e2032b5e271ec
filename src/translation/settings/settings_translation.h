#pragma once
// The translation of the user tables and the dynamic load settings, one
// source per object family; the steps of family_steps.h and
// UpdateLoadObjects call these.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "records/column_chains.h"
#include "records/continuation_record.h"
#include "records/record_fields.h"
#include "records/user_table_record.h"
#include "store/byte_order.h"
#include "store/model_state.h"
#include "store/record.h"
#include "store/record_store.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_user_tables.h"

class CPipeSpectrumUser;

namespace tarvex {
struct SaveLossScan;
class SaveLossList;
}  // namespace tarvex

namespace tarvex {

// The ModelHeader bytes at `offset`: the words the settings live in.
inline uint8_t* HeaderAt(int offset) { return State().header.modelHeader.data() + offset; }

// The settings record (a continuation record) that the ModelHeader word at
// `offset` names; null when it names none.
inline uint8_t* SettingsRecord(int offset) { return RecordOfType(ReadWord(HeaderAt(offset)), continuation_record::kType); }
// The same record for a save to write: when the word names none, a new
// zeroed one whose index goes into the word; null (the word 0) when the
// store can give none.
inline uint8_t* SettingsRecordToWrite(int offset) { return RecordAtWord(HeaderAt(offset), continuation_record::kType); }

// The settings object of `type` under its reserved id; null when the
// inventory holds none (or one of another class).
template <class T>
const T* SettingsObject(const CObjectInventory& inventory, int32_t id, TarvexPipeDb::TarvexPipeTypes type) {
  return dynamic_cast<const T*>(inventory.GetObjectById(id, type));
}

// Hands a settings object read from the records to the inventory.
template <class T>
void AddSettingsObject(CObjectInventory& inventory, std::unique_ptr<T> object, int32_t id) {
  object->SetId(id);
  if (inventory.AddObject(object.get())) object.release();
}

// The records of the seismic, wind and response cases (case_settings.cpp):
// case m's three values in the record that ModelHeader word words[m] names.
struct CaseValues {
  std::array<float, 3> a{};
  std::array<float, 3> b{};
  std::array<float, 3> c{};
};
// Writes each case into its record (a new one when the word names none);
// answers the case count: m + 1 for the last case m with a value for which
// counts(value) holds.
int WriteCaseRecords(const int (&words)[3], const CaseValues& cases, bool (*counts)(float));
// Reads the cases whose records exist, each field with read(record, offset);
// the others keep the values in `cases`.
void ReadCaseRecords(const int (&words)[3], CaseValues& cases, float (*read)(RecordView, int));

// User spectra (user_spectra.cpp): the list from header word 930.
void ReadUserSpectra(CObjectInventory& inventory);
void WriteUserSpectra(const CObjectInventory& inventory);
// The rows a spectrum stores: 0 .. GetRowCount() - 1.
std::vector<ValuePair> StoredSpectrumRows(const CPipeSpectrumUser& spectrum);

// User time-history functions (user_histories.cpp): the list from header
// word 896, and the functions' points in the model database.
void ReadUserHistories(CObjectInventory& inventory);
void WriteUserHistories(const CObjectInventory& inventory);
// The groups of three points that a save stores: 0 .. the highest group
// holding a time that is not 0.0 (a group of zero times before it too, so
// that the later points keep their place); -1 when there is none, and the
// function is then not stored.
inline int LastStoredHistoryGroup(const CPipeHistoryUser& function) {
  for (int point = CPipeHistoryUser::kMaxPoints - 1; point >= 0; --point)
    if (function.GetTime(point) != 0.0f) return point / user_history_record::kPointsPerRecord;
  return -1;
}

// The six settings objects, each read when its records exist and written
// when the inventory holds it.
void ReadHarmonicSettings(CObjectInventory& inventory);  // harmonic_settings.cpp
void WriteHarmonicSettings(const CObjectInventory& inventory);
void ReadSeismicSettings(CObjectInventory& inventory);   // case_settings.cpp
void WriteSeismicSettings(const CObjectInventory& inventory);
void ReadWindSettings(CObjectInventory& inventory);      // case_settings.cpp
void WriteWindSettings(const CObjectInventory& inventory);
void ReadResponseSettings(CObjectInventory& inventory);  // response_settings.cpp
void WriteResponseSettings(const CObjectInventory& inventory);
void ReadHistoryLoadSettings(CObjectInventory& inventory);  // history_load_settings.cpp
void WriteHistoryLoadSettings(const CObjectInventory& inventory);
void ReadPitchSettings(CObjectInventory& inventory);     // pitch_settings.cpp
void WritePitchSettings(const CObjectInventory& inventory);

// What a save cannot keep of the user spectra and time-history functions
// (user_table_losses.cpp).
void FindUserTableLosses(const SaveLossScan& scan, SaveLossList& losses);
// The same of the dynamic load settings (settings_losses.cpp): settings
// objects under another id than their reserved one, labels, integers and
// values their fields do not hold, the wind profile beyond what it keeps.
void FindSettingsLosses(const SaveLossScan& scan, SaveLossList& losses);

}  // namespace tarvex
