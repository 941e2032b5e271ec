#include "lib/library_fields.h"

#include "library/library_layout.h"

namespace pipedb {
namespace {

using namespace tarvex;
constexpr int kValue = kValueWidth;

constexpr LibraryField kPipeSizeFields[] = {
    {"description", FieldForm::Text, pipe_size_record::kDescription, pipe_size_record::kDescriptionWidth},
    {"nominalSize", FieldForm::Text, pipe_size_record::kNominalSize, pipe_size_record::kNominalSizeWidth, true},
};
constexpr LibraryField kScheduleColumns[] = {
    {"name", FieldForm::Text, pipe_size_record::kScheduleNames, pipe_size_record::kScheduleNameWidth},
    {"value", FieldForm::Number, pipe_size_record::kScheduleValues, kValue},
};
constexpr LibraryTable kSchedules = {"schedules", pipe_size_record::kSchedules, kScheduleColumns};

constexpr LibraryField kMaterialFields[] = {
    {"description", FieldForm::Text, library_material_record::kDescription, library_material_record::kDescriptionWidth},
    {"orthotropic", FieldForm::Orthotropic, library_material_record::kIsotropy, 1},
    {"density", FieldForm::Number, library_material_record::kDensity, kValue},
    {"poisson", FieldForm::Number, library_material_record::kPoisson, kValue},
};

constexpr LibraryField kClassColumns[] = {
    {"name", FieldForm::Text, class_table_record::kClassNames, class_table_record::kClassNameWidth},
    {"w", FieldForm::Number, class_table_record::kColumnW, kValue},
    {"l", FieldForm::Number, class_table_record::kColumnL, kValue},
    {"i", FieldForm::Number, class_table_record::kColumnI, kValue},
};
constexpr LibraryTable kClasses = {"classes", class_table_record::kClasses, kClassColumns};

constexpr LibraryField kSpectrumFields[] = {
    {"typeNumber", FieldForm::Word, pairs_record::kTypeNumber, 2},
};
constexpr LibraryField kProfileFields[] = {
    {"description", FieldForm::Text, pairs_record::kDescription, pairs_record::kDescriptionWidth},
};
constexpr LibraryField kPairColumns[] = {
    {"h", FieldForm::Number, pairs_record::kColumnH, kValue},
    {"p", FieldForm::Number, pairs_record::kColumnP, kValue},
};
constexpr LibraryTable kPairs = {"rows", pairs_record::kRows, kPairColumns};

constexpr LibraryField kDescribedFields[] = {
    {"description", FieldForm::Text, described_record::kDescription, described_record::kDescriptionWidth},
};

constexpr LibraryField kStressFields[] = {
    {"description", FieldForm::Text, stress_table_record::kDescription, stress_table_record::kDescriptionWidth},
};
constexpr LibraryField kStressColumns[] = {
    {"temperature", FieldForm::Number, stress_table_record::kTemperature, kValue},
    {"stress", FieldForm::Number, stress_table_record::kStress, kValue},
    {"proof", FieldForm::Number, stress_table_record::kProofStress, kValue, true},
    {"creep", FieldForm::Number, stress_table_record::kCreepStress, kValue, true},
};
constexpr LibraryTable kStressRows = {"rows", stress_table_record::kRows, kStressColumns};

constexpr LibraryKind kKinds[] = {
    {"pipeSize", kPipeSizeRecord, kMetricPipeSizeRecord, kPipeSizeFields, &kSchedules},
    {"material", kMaterialRecord, 0, kMaterialFields, nullptr},
    {"classTable", kClassTableRecord, 0, {}, &kClasses},
    {"classTable2", kClassTable2Record, 0, {}, &kClasses},
    {"profile", kDescribedPairsRecord, 0, kProfileFields, &kPairs},
    {"spectrum", kTypedPairsRecord, 0, kSpectrumFields, &kPairs},
    {"described", kDescribedRecord, 0, kDescribedFields, nullptr},
    {"stressTable", kStressTableRecord, kCreepStressTableRecord, kStressFields, &kStressRows},
};

}  // namespace

std::span<const LibraryKind> LibraryKinds() { return kKinds; }

const LibraryKind* LibraryKindOf(int16_t recordKind) {
  for (const LibraryKind& kind : kKinds)
    if (kind.plainKind == recordKind || (kind.extendedKind != 0 && kind.extendedKind == recordKind)) return &kind;
  return nullptr;
}

const LibraryKind* LibraryKindNamed(std::string_view name) {
  for (const LibraryKind& kind : kKinds)
    if (name == kind.name) return &kind;
  return nullptr;
}

}  // namespace pipedb
