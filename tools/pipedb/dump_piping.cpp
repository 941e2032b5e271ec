// The members of the piping geometry: rows, comments, definitions,
// materials and bend centres.
#include "dump_members.h"
#include "dump_values.h"
#include "tarvexpipedb/pipe_center.h"
#include "tarvexpipedb/pipe_comment.h"
#include "tarvexpipedb/pipe_def.h"
#include "tarvexpipedb/pipe_material.h"
#include "tarvexpipedb/pipe_row.h"

namespace pipedb {
namespace {

using namespace TarvexPipeDb;
using Row = CPipeRow;
using Def = CPipeDef;
using Material = CPipeMaterial;

constexpr Member<Row> kRowMembers[] = {
    {"value1", [](const Row& r) { return FloatValue(r.GetValue1()); }},
    {"value2", [](const Row& r) { return FloatValue(r.GetValue2()); }},
    {"value3", [](const Row& r) { return FloatValue(r.GetValue3()); }},
    {"coord1", [](const Row& r) { return TextValue(r.GetCoord1(), Row::kCoordSize); }},
    {"coord2", [](const Row& r) { return TextValue(r.GetCoord2(), Row::kCoordSize); }},
    {"coord3", [](const Row& r) { return TextValue(r.GetCoord3(), Row::kCoordSize); }},
    {"defId", [](const Row& r) { return DumpJson(r.GetDefId()); }},
    {"materialId", [](const Row& r) { return DumpJson(r.GetMaterialId()); }},
    {"loadId", [](const Row& r) { return DumpJson(r.GetLoadId()); }},
    {"centerId", [](const Row& r) { return DumpJson(r.GetCenterId()); }},
    {"extraDataId1", [](const Row& r) { return DumpJson(r.GetExtraDataId1()); }},
    {"extraDataId2", [](const Row& r) { return DumpJson(r.GetExtraDataId2()); }},
    {"extraDataId3", [](const Row& r) { return DumpJson(r.GetExtraDataId3()); }},
    {"analysisWord1", [](const Row& r) { return DumpJson(r.GetAnalysisWord1()); }},
    {"analysisWord2", [](const Row& r) { return DumpJson(r.GetAnalysisWord2()); }},
    {"coordPlain1", [](const Row& r) { return DumpJson(r.IsCoordPlain1()); }},
    {"coordPlain2", [](const Row& r) { return DumpJson(r.IsCoordPlain2()); }},
    {"coordPlain3", [](const Row& r) { return DumpJson(r.IsCoordPlain3()); }},
    {"newDef", [](const Row& r) { return DumpJson(r.IsNewDef()); }},
    {"newMaterial", [](const Row& r) { return DumpJson(r.IsNewMaterial()); }},
    {"newLoad", [](const Row& r) { return DumpJson(r.IsNewLoad()); }},
    {"repeatedLabel", [](const Row& r) { return DumpJson(r.IsRepeatedLabel()); }},
    {"kind", [](const Row& r) { return TextValue(r.GetKind(), Row::kKindSize); }},
};

constexpr Member<CPipeComment> kCommentMembers[] = {
    {"commentText",
     [](const CPipeComment& c) { return TextValue(c.GetCommentText(), CPipeComment::kCommentTextSize); }},
    {"kindText", [](const CPipeComment& c) { return TextValue(c.GetKindText(), CPipeComment::kKindTextSize); }},
};

constexpr Member<Def> kDefMembers[] = {
    {"nominalSize", [](const Def& d) { return FloatValue(d.GetNominalSize()); }},
    {"defValues",
     [](const Def& d) { return FloatsBy(Def::kDefValueCount, [&](int i) { return d.GetDefValue(i); }); }},
    {"companionValue", [](const Def& d) { return FloatValue(d.GetCompanionValue()); }},
    {"extraValue", [](const Def& d) { return FloatValue(d.GetExtraValue()); }},
    {"isNamedSize", [](const Def& d) { return DumpJson(d.IsNamedSize()); }},
    {"sizeText", [](const Def& d) { return TextValue(d.GetSizeText(), Def::kTextSize); }},
    {"schedule", [](const Def& d) { return TextValue(d.GetSchedule(), Def::kTextSize); }},
    {"extraText", [](const Def& d) { return TextValue(d.GetExtraText(), Def::kTextSize); }},
};

DumpJson MaterialTables(const Material& m) {
  DumpJson rows = DumpJson::array();
  for (int row = 0; row < Material::kTableRows; ++row)
    rows.push_back(FloatsBy(Material::kTableSize, [&](int i) { return m.GetTable(row, i); }));
  return rows;
}

constexpr Member<Material> kMaterialMembers[] = {
    {"density", [](const Material& m) { return FloatValue(m.GetDensity()); }},
    {"poissonRatio", [](const Material& m) { return FloatValue(m.GetPoissonRatio()); }},
    {"materialCode", [](const Material& m) { return TextValue(m.GetMaterialCode(), Material::kTextSize); }},
    {"noUpperTables", [](const Material& m) { return DumpJson(m.GetNoUpperTables()); }},
    {"tableA",
     [](const Material& m) { return FloatsBy(Material::kTableSize, [&](int i) { return m.GetTableA(i); }); }},
    {"tableB",
     [](const Material& m) { return FloatsBy(Material::kTableSize, [&](int i) { return m.GetTableB(i); }); }},
    {"materialName", [](const Material& m) { return TextValue(m.GetMaterialName(), Material::kTextSize); }},
    {"codeValue", [](const Material& m) { return FloatValue(m.GetCodeValue()); }},
    {"materialType", [](const Material& m) { return TextValue(m.GetMaterialType(), Material::kTextSize); }},
    {"value156", [](const Material& m) { return FloatValue(m.GetValue156()); }},
    {"tables", MaterialTables},
    {"binaryValue", [](const Material& m) { return FloatValue(m.GetBinaryValue()); }},
    {"codeIsText", [](const Material& m) { return DumpJson(m.IsCodeText()); }},
};

constexpr Member<CPipeCenter> kCenterMembers[] = {
    {"centerValues",
     [](const CPipeCenter& c) {
       return FloatsBy(CPipeCenter::kCenterValueCount, [&](int i) { return c.GetCenterValue(i); });
     }},
};

constexpr DumpedClass kClasses[] = {
    Dumped<Row, kRowMembers>(PipeRow),
    Dumped<CPipeComment, kCommentMembers>(PipeComment),
    Dumped<Def, kDefMembers>(PipeDef),
    Dumped<Material, kMaterialMembers>(PipeMaterial),
    Dumped<CPipeCenter, kCenterMembers>(PipeCenter),
};

}  // namespace

std::span<const DumpedClass> PipingClasses() { return kClasses; }

}  // namespace pipedb
