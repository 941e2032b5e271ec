#pragma once
// A model written as a PCF that the importer reads back to the same points,
// sections, bends and items: each element as a PIPE or the fitting its row
// holds (a VALVE, FLANGE, or a REDUCER from the row that holds the reducer),
// bends as ELBOWs from tangent point to tangent point around the row's
// point, tees as TEEs (or CROSSes) at the row with their branches, supports
// and anchors as SUPPORTs at their point, and a MATERIALS section. Lengths
// in millimetres for a metric or SI model, in inches for an English one,
// with the model's up axis as the PCF's up (z). What a PCF cannot hold is
// warned of.
#include <string>

#include "geometry/resolved_geometry.h"
#include "pcf/pcf_library.h"
#include "pcf/pcf_warnings.h"

class CObjectInventory;

namespace pipedb::pcf {

std::string ExportPcf(const CObjectInventory& inventory, const tarvex::ResolvedGeometry& geometry,
                      const PcfLibrary& library, Warnings& warnings);

}  // namespace pipedb::pcf
