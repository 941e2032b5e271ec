// The members of the piping geometry: rows, comments, definitions,
// materials and bend centres.
#include "document/member_kinds.h"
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
    Value<&Row::GetValue1, &Row::SetValue1>("value1"),
    Value<&Row::GetValue2, &Row::SetValue2>("value2"),
    Value<&Row::GetValue3, &Row::SetValue3>("value3"),
    Text<&Row::GetCoord1, &Row::SetCoord1, Row::kCoordSize>("coord1"),
    Text<&Row::GetCoord2, &Row::SetCoord2, Row::kCoordSize>("coord2"),
    Text<&Row::GetCoord3, &Row::SetCoord3, Row::kCoordSize>("coord3"),
    Value<&Row::GetDefId, &Row::SetDefId>("defId"),
    Value<&Row::GetMaterialId, &Row::SetMaterialId>("materialId"),
    Value<&Row::GetLoadId, &Row::SetLoadId>("loadId"),
    Value<&Row::GetCenterId, &Row::SetCenterId>("centerId"),
    Value<&Row::GetExtraDataId1, &Row::SetExtraDataId1>("extraDataId1"),
    Value<&Row::GetExtraDataId2, &Row::SetExtraDataId2>("extraDataId2"),
    Value<&Row::GetExtraDataId3, &Row::SetExtraDataId3>("extraDataId3"),
    Value<&Row::GetAnalysisWord1, &Row::SetAnalysisWord1>("analysisWord1"),
    Value<&Row::GetAnalysisWord2, &Row::SetAnalysisWord2>("analysisWord2"),
    Value<&Row::IsCoordPlain1, &Row::SetCoordPlain1>("coordPlain1"),
    Value<&Row::IsCoordPlain2, &Row::SetCoordPlain2>("coordPlain2"),
    Value<&Row::IsCoordPlain3, &Row::SetCoordPlain3>("coordPlain3"),
    Value<&Row::IsNewDef, &Row::SetNewDef>("newDef"),
    Value<&Row::IsNewMaterial, &Row::SetNewMaterial>("newMaterial"),
    Value<&Row::IsNewLoad, &Row::SetNewLoad>("newLoad"),
    Value<&Row::IsRepeatedLabel, &Row::SetRepeatedLabel>("repeatedLabel"),
    Text<&Row::GetKind, &Row::SetKind, Row::kKindSize>("kind"),
};

using Comment = CPipeComment;
constexpr Member<Comment> kCommentMembers[] = {
    Text<&Comment::GetCommentText, &Comment::SetCommentText, Comment::kCommentTextSize>("commentText"),
    Text<&Comment::GetKindText, &Comment::SetKindText, Comment::kKindTextSize>("kindText"),
};

constexpr Member<Def> kDefMembers[] = {
    Value<&Def::GetNominalSize, &Def::SetNominalSize>("nominalSize"),
    Indexed<&Def::GetDefValue, &Def::SetDefValue, Def::kDefValueCount>("defValues"),
    Value<&Def::GetCompanionValue, &Def::SetCompanionValue>("companionValue"),
    Value<&Def::GetExtraValue, &Def::SetExtraValue>("extraValue"),
    Value<&Def::IsNamedSize, &Def::SetIsNamedSize>("isNamedSize"),
    Text<&Def::GetSizeText, &Def::SetSizeText, Def::kTextSize>("sizeText"),
    Text<&Def::GetSchedule, &Def::SetSchedule, Def::kTextSize>("schedule"),
    Text<&Def::GetExtraText, &Def::SetExtraText, Def::kTextSize>("extraText"),
};

// Seven rows of eight values, as an array of rows.
constexpr Member<Material> kMaterialTables = {
    "tables",
    [](const Material& m) {
      DocumentJson rows = DocumentJson::array();
      for (int row = 0; row < Material::kTableRows; ++row)
        rows.push_back(FloatsBy(Material::kTableSize, [&](int i) { return m.GetTable(row, i); }));
      return rows;
    },
    [](Material& m, const DocumentJson& value) {
      ReadElements(value, Material::kTableRows, [&](int row, const DocumentJson& values) {
        ReadElements(values, Material::kTableSize,
                     [&](int i, const DocumentJson& entry) { m.SetTable(row, i, ReadFloat(entry)); });
      });
    },
};

constexpr Member<Material> kMaterialMembers[] = {
    Value<&Material::GetDensity, &Material::SetDensity>("density"),
    Value<&Material::GetPoissonRatio, &Material::SetPoissonRatio>("poissonRatio"),
    Text<&Material::GetMaterialCode, &Material::SetMaterialCode, Material::kTextSize>("materialCode"),
    Value<&Material::GetNoUpperTables, &Material::SetNoUpperTables>("noUpperTables"),
    Indexed<&Material::GetTableA, &Material::SetTableA, Material::kTableSize>("tableA"),
    Indexed<&Material::GetTableB, &Material::SetTableB, Material::kTableSize>("tableB"),
    Text<&Material::GetMaterialName, &Material::SetMaterialName, Material::kTextSize>("materialName"),
    Value<&Material::GetCodeValue, &Material::SetCodeValue>("codeValue"),
    Text<&Material::GetMaterialType, &Material::SetMaterialType, Material::kTextSize>("materialType"),
    Value<&Material::GetValue156, &Material::SetValue156>("value156"),
    kMaterialTables,
    Value<&Material::GetBinaryValue, &Material::SetBinaryValue>("binaryValue"),
    Value<&Material::IsCodeText, &Material::SetCodeIsText>("codeIsText"),
};

using Center = CPipeCenter;
constexpr Member<Center> kCentreMembers[] = {
    Indexed<&Center::GetCenterValue, &Center::SetCenterValue, Center::kCenterValueCount>("centerValues"),
};

constexpr ClassMembers kClasses[] = {
    WithMembers<Row, kRowMembers>(PipeRow),
    WithMembers<Comment, kCommentMembers>(PipeComment),
    WithMembers<Def, kDefMembers>(PipeDef),
    WithMembers<Material, kMaterialMembers>(PipeMaterial),
    WithMembers<Center, kCentreMembers>(PipeCenter),
};

}  // namespace

std::span<const ClassMembers> PipingClasses() { return kClasses; }

}  // namespace pipedb
