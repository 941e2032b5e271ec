#pragma once
#include <cstdint>

namespace TarvexPipeDb {

// The type of every model object, as stored in CPipeObject::type. Values
// 13 to 28 and 40 occur only as the subtype of element data (type 12).
enum TarvexPipeTypes : int32_t {
  PipeGlobals = 1,
  PipeProject = 2,
  PipeUnits = 3,
  PipeCNF = 4,
  PipeViewSettings = 5,
  PipeRow = 6,
  PipeComment = 7,
  PipeDef = 8,
  PipeMaterial = 9,
  PipeLoad = 10,
  PipeCenter = 11,
  PipeExtraData = 12,
  PipeReducer = 13,
  PipeAnchor = 14,
  PipeDispl = 15,
  PipeSupport = 16,
  PipeTee = 17,
  PipeMass = 18,
  PipeWeight = 19,
  PipeForce = 20,
  PipeSpectrum = 21,
  PipeHarmonic = 22,
  PipeHistory = 23,
  PipeFlange = 24,
  PipeBellows = 25,
  PipeCut = 26,
  PipeValve = 27,
  PipeSIF = 28,
  PipeLoadCombo = 29,
  PipeSpectrumUser = 30,
  PipeHistoryUser = 31,
  PipeHarmonicUser = 32,
  PipeSeismic = 34,
  PipeWind = 35,
  PipeResponse = 36,
  PipeHistoryLoad = 37,
  PipePitch = 38,
  PipeBallandSlipJoint = 40,
};

// The subtype argument of CObjectInventory::CreateNewObject for every type
// but element data (type 12): no subtype.
inline constexpr TarvexPipeTypes NoSubType = static_cast<TarvexPipeTypes>(0);

// Reserved ids of the singleton and model-wide objects.
inline constexpr int32_t kViewSettingsId = 999988;
inline constexpr int32_t kCnfId = 999989;
inline constexpr int32_t kPitchId = 999990;
inline constexpr int32_t kHarmonicUserId = 999991;
inline constexpr int32_t kHistoryLoadId = 999992;
inline constexpr int32_t kResponseId = 999993;
inline constexpr int32_t kWindId = 999994;
inline constexpr int32_t kSeismicId = 999995;
inline constexpr int32_t kLoadComboId = 999996;
inline constexpr int32_t kUnitsId = 999997;
inline constexpr int32_t kProjectId = 999998;
inline constexpr int32_t kGlobalsId = 999999;

}  // namespace TarvexPipeDb
