#pragma once
// The steps that each object family contributes to the translations between
// records and objects. The facade (object_translation.cpp) runs them in the
// order below, sends the progress codes and opens and closes the model
// database around them; each family implements its steps in its *_steps.cpp
// beside this header and keeps what must last across steps in the context.
//
// A family whose translation is not written yet leaves its steps empty: its
// records then stay in the store untouched, so a save keeps them as they
// were (the pre-save sweep keeps every record that the header or a row
// reaches).
#include <vector>

#include "tarvexpipedb/pipe_types.h"
#include "tarvexpipedb/save_losses.h"
#include "translation/translation_context.h"

class CPipeObject;

namespace tarvex {
struct SaveLossScan;
class SaveLossList;
}  // namespace tarvex

namespace tarvex {

// --- Opening: records to objects, in this order ---
// (the header objects first, header_translation.h; the model database is open)

// Rows (row_steps.cpp): the row or comment at one RowIndexTable position and
// everything it names (definition, material, load case, bend centre,
// element data), added to context.inventory. Runs for positions 1 .. row
// count in order, each right after its RowLoaded progress code.
void ReadRowPosition(OpenContext& context, int position);
// (the view settings follow, from the records of types d, e and f)
// Dynamic settings (dynamic_settings_steps.cpp): the harmonic settings, the
// one settings object read before the user tables.
void ReadHarmonicStep(OpenContext& context);
// User tables (user_table_steps.cpp): the user spectra and time-history
// functions. The facade closes the model database right after.
void ReadUserTables(OpenContext& context);
// Dynamic settings: the other five settings objects (wind always).
void ReadDynamicSettings(OpenContext& context);
// (RowsCompleted is sent here)
// Load combinations (load_combination_steps.cpp): when the ModelHeader names
// a load-combination record, its object, set up without a rebuild.
void ReadLoadCombinations(OpenContext& context);
// (LoadCompleted ends the open)

// --- Saving: objects to records, in this order ---
// (the header objects first, header_translation.h, which opens the model
// database)

// Rows: the old row records with the element data hung from them and the
// type lists that the row writers fill anew are released.
void ReleaseOldRowRecords(SaveContext& context);
// Rows: one object of the inventory's general set, in (type, id) order.
// A row or comment is written at its position; the answer is that position,
// 0 for an object that is not written here. The facade makes the position
// the current row and raises context.highestPositionWritten to it.
int WriteRowPosition(SaveContext& context, CPipeObject& object);
// Rows: the whole labels of the definitions, materials and load cases that
// the rows name go to the model database, under the labels their records
// hold (piping/stored_label_plan.cpp).
void KeepWholeLabels(SaveContext& context);
// Point geometry (point_geometry_steps.cpp): the coordinates of every point
// and the geometry of every bend, resolved from the rows just written.
void ResolvePointsAndBends(SaveContext& context);
// Rows: the positions above context.highestPositionWritten are freed and the
// row count becomes it. The facade then closes the model database and
// recounts the type lists.
void FreeRowPositionsAbove(SaveContext& context);
// (the settings objects follow through WriteUserTables and
// WriteDynamicSettings, for the types 34, 35, 38, 32, 30, 36, 31, 37)
// Load combinations: when the model has rows but no combination object, the
// object is made and the table rebuilt.
void WriteLoadCombinations(SaveContext& context);
// Point geometry: the final check of the rows; run only when the model has
// at least one row.
void CheckRowsForSave(SaveContext& context);
// (the view settings records are written last, then the change count rises)

// --- What a save cannot keep (save_loss_steps.cpp) ---

// Everything the next save would drop, cut, zero, merge or not store of
// the inventory's objects, from the finders of each family, in (type, id)
// order; nothing is saved or changed (CTarvexPipeDb::FindSaveLosses).
std::vector<TarvexPipeDb::SaveLoss> FindSaveLosses(const CObjectInventory& inventory);
// The geometry's part (reducer_weight_losses.cpp): reducers whose weight
// the save computes as 0 or does not compute.
void FindReducerWeightLosses(const SaveLossScan& scan, SaveLossList& losses);
// The geometry's part too (repeated_label_losses.cpp): rows given the label
// of an earlier row whose point their own coordinates do not give, which a
// save moves to that point.
void FindRepeatedLabelLosses(const SaveLossScan& scan, SaveLossList& losses);

// --- Steps that callers also reach through the facade's own methods ---

// User tables: writes the objects of type PipeSpectrumUser or PipeHistoryUser.
void WriteUserTables(CObjectInventory& inventory, TarvexPipeDb::TarvexPipeTypes type);
// Dynamic settings: writes the settings object of type PipeHarmonicUser,
// PipeSeismic, PipeWind, PipeResponse, PipeHistoryLoad or PipePitch.
void WriteDynamicSettings(CObjectInventory& inventory, TarvexPipeDb::TarvexPipeTypes type);
// Load combinations: SetupLoadCombos.
void SetUpLoadCombinations(CObjectInventory& inventory, bool rebuild);
// Rows: UpdateAnalysisData's work at one position, right after its RowUpdated
// progress code: the analysis values of the freshly read row record (and of
// the supports it links) copied into the row and element objects in hand.
void UpdateAnalysisValuesAt(CObjectInventory& inventory, int position);

}  // namespace tarvex
