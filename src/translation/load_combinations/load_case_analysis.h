#pragma once
// Which load cases the model uses, as the load combinations need to know:
// the thermal and pressure cases of the rows' load cases (the case flags
// kept in State() and the counts of the ModelHeader), the displacement cases
// of their anchors, displacements and supports, and whether the model has
// time-history, harmonic and force loads.
#include "translation/load_combinations/load_case_columns.h"

namespace tarvex {

enum class CaseKind { kThermal, kPressure };

// Finds the thermal, pressure and displacement counts, the case flags and
// the time-history, harmonic and forces present flags from the records.
// A point's load case counts from its worksheet entry when the open model
// database has one for it (found as the load-case reader finds it, by its
// whole label), else from the record's texts.
void AnalyseLoadCases();

// The number of the q-th case in use (q from 1) of that kind, counting
// along case numbers 1 .. 12; -1 when fewer than q are in use.
int NthUsedCase(int q, CaseKind kind);
// The number of cases of that kind in use by any load case.
int UsedCaseCount(CaseKind kind);
// Whether pressure case n (1-based) is in use: thermal case n pairs with it.
bool IsPressureCaseUsed(int n);

// The case counts per group as the ModelHeader holds them (each kept to
// its group's range): base 1, pressure, thermal, displacement, seismic,
// wind, response spectrum, time history, harmonic, cut records, pitch,
// forces.
CaseCounts ModelCaseCounts();

}  // namespace tarvex
