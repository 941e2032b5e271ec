#pragma once
// The work of CTarvexPipeDb::LoadCNF, which only forwards here.
class CObjectInventory;

namespace tarvex {

// Reads the configuration file `cnfFileName` into the process-wide option
// values and the defaults of new models, replaces the inventory's CPipeCNF
// object (id 999989) by one made from the file, and gives the company name
// to the CPipeGlobals object (id 999999) when the inventory holds one.
// Nothing happens without an inventory.
void LoadCnf(CObjectInventory* inventory, const char* cnfFileName);

}  // namespace tarvex
