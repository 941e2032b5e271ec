#pragma once
// User tables and dynamic load settings made with the library, as a host
// makes them: two spectra, two time-history functions and every settings
// object, each with values of its own.
#include <array>

#include "tarvexpipedb/tarvexpipedb.h"

namespace pipedb::test {

inline void AddUserTablesAndSettings(CObjectInventory& objects) {
  using namespace TarvexPipeDb;
  auto create = [&](TarvexPipeTypes type, int32_t id) {
    return objects.CreateNewObject(type, id, static_cast<TarvexPipeTypes>(0));
  };
  for (int id = 1; id <= 2; ++id) {
    auto* spectrum = dynamic_cast<CPipeSpectrumUser*>(create(PipeSpectrumUser, id));
    spectrum->SetLabel(id == 1 ? "ELCENTRO" : "SITE");
    spectrum->SetSpectrumKind(id);
    for (int row = 0; row < 5 * id; ++row) {
      spectrum->SetFirstColumn(row, 0.1f * static_cast<float>(row + 1));
      spectrum->SetSecondColumn(row, static_cast<float>(id * 10 + row));
    }
    auto* history = dynamic_cast<CPipeHistoryUser*>(create(PipeHistoryUser, id));
    history->SetLabel(id == 1 ? "RAMP" : "STEP");
    for (int point = 0; point < 4 * id; ++point) {
      history->SetTime(point, 0.25f * static_cast<float>(point));
      history->SetValue(point, 0.123456791f * static_cast<float>(id + point));
    }
  }
  auto* harmonic = dynamic_cast<CPipeHarmonicUser*>(create(PipeHarmonicUser, kHarmonicUserId));
  harmonic->SetHarmonicInteger(7);
  harmonic->SetRealTable2({1, 2, 3, 4, 5, 6, 7, 8});
  dynamic_cast<CPipeSeismic*>(create(PipeSeismic, kSeismicId))->SetSeismicB({0.5f, 0, 0});
  auto* wind = dynamic_cast<CPipeWind*>(create(PipeWind, kWindId));
  wind->SetWindOption(2);
  std::array<float, CPipeWind::kProfileSize> heights{}, pressures{};
  for (size_t i = 0; i < 12; ++i) {
    heights[i] = static_cast<float>(i * 10);
    pressures[i] = 20.0f + static_cast<float>(i);
  }
  wind->SetProfileFirst(heights);
  wind->SetProfileSecond(pressures);
  auto* response = dynamic_cast<CPipeResponse*>(create(PipeResponse, kResponseId));
  response->SetResponseA({1, 0.5f, 0.25f});
  response->SetSpectrumRefs({-1, -2, 0});
  response->SetResponseValue(10.0f);
  auto* historyLoad = dynamic_cast<CPipeHistoryLoad*>(create(PipeHistoryLoad, kHistoryLoadId));
  historyLoad->SetHistoryInt1(3);
  historyLoad->SetHistoryFactors({1, 2, 0.5f});
  historyLoad->SetHistoryName(0, "RAMP");
  historyLoad->SetHistoryName(1, "STEP");
  auto* pitch = dynamic_cast<CPipePitch*>(create(PipePitch, kPitchId));
  pitch->SetPitchFirst({1, 2, 0, 0});
  pitch->SetPitchFlag2(false);
}

}  // namespace pipedb::test
