#pragma once
// The singleton objects made from the ModelHeader and written back into it:
// CPipeGlobals (id 999999), CPipeProject (999998) and CPipeUnits (999997).
class CObjectInventory;

namespace tarvex {
struct SaveLossScan;
class SaveLossList;
}  // namespace tarvex

namespace tarvex {

// Opening, after the configuration was read: the three objects from the
// ModelHeader, with the two switches of the model database, which this
// opens for the current model; the company name from the configuration.
void ReadHeaderObjects(CObjectInventory& inventory);

// Saving, before any record is written: the globals and project objects
// into the ModelHeader, the model database opened for the current model and
// the two switches written into it, the unit systems synchronised. Objects
// that are not held write nothing.
void WriteHeaderObjects(CObjectInventory& inventory);

// A new model, after the configuration was applied: the three objects from
// the defaults of new models, the alternate-stress switch and the company
// name from the configuration.
void AddNewModelObjects(CObjectInventory& inventory);

// What a save cannot keep of the global settings and the unit systems
// (header_losses.cpp).
void FindHeaderLosses(const SaveLossScan& scan, SaveLossList& losses);

}  // namespace tarvex
