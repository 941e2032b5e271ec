#pragma once
// The kinds of PCF component and what each becomes in a model: the one
// table that the importer reads and the exporter writes by.
#include <string_view>

namespace pipedb::pcf {

enum class Kind {
  Pipe,         // straight pipe; supports and olets split it
  Bend,         // ELBOW, BEND: a bend row at the centre point
  Tee,          // TEE, CROSS: a tee item at the centre, branch runs
  Olet,         // a branch set on a pipe at its centre point
  Reducer,      // a reducer item and a section for each bore
  Valve,        // a valve item (and its weight) on its element
  Flange,       // a flange item (and its weight) on its element
  BlindFlange,  // a flange item closing a run (one END-POINT) or on its element
  Joint,        // GASKET, COUPLING: a short piece taken into the next element
  Cap,          // closes a run; its weight at the end
  Support,      // a support at its CO-ORDS
  Inline,       // INSTRUMENT: a straight element (and its weight) of a kind the model lacks
  NoPlace,      // BOLT, WELD: nothing in a model stands for them
  Unknown,      // any other keyword: an element when it has two END-POINTs, else skipped
};

struct KindInfo {
  std::string_view keyword;
  Kind kind;
};

// The kind of a component keyword (Unknown for one not in the table).
Kind KindOf(std::string_view keyword);
// The keyword that the exporter writes for a kind.
std::string_view KeywordOf(Kind kind);

// Whether the kind's WEIGHT becomes a weight item (or, for a reducer, the
// reducer's weight). The weight of pipe, bends and tees comes from their
// section, so theirs is not taken.
bool TakesWeight(Kind kind);
// Whether the kind's SKEY labels the item it becomes.
bool LabelsItemWithSkey(Kind kind);

}  // namespace pipedb::pcf
