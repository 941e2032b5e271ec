// The materials that MATERIALS descriptions name: designations of one
// material family, as words of their own (not inside other numbers), in
// the order they stand.
#include <gtest/gtest.h>

#include "pcf/pcf_materials.h"

namespace pipedb::pcf {
namespace {

struct DescriptionCase {
  const char* description;
  std::vector<std::string> materials;  // in order
};

const DescriptionCase kCases[] = {
    {"PIPE SMLS BE ASME B36.10 ASTM A106-B", {"CS"}},
    {"pipe smls astm a106 gr.b", {"CS"}},
    {"ELBOW 90 LR BW ASTM A234 WPB", {"CS"}},
    {"GATE VALVE RF CL150 A216 WCB", {"CS"}},
    {"FLANGE WN RF CL150 ASTM A105N", {"CS"}},
    {"PIPE API 5L GR.B PSL2", {"CS"}},
    {"PIPE WELDED ASTM A312 TP304L", {"304"}},
    {"TEE ASTM A403 WP316L-S", {"316"}},
    {"GASKET SPW 316/GRAPHITE FOR A105 FLANGES", {"316", "CS"}},
    {"TUBE ALUMINIUM 6061-T6", {"AL"}},
    {"COPPER TUBE ASTM B88 C12200", {"CU"}},
    {"PIPE CS SCH 40", {"CS"}},
    // Not a designation of its own: inside other numbers or words, a length.
    {"PIPE 3040 LONG", {}},
    {"SPOOL 304.8 MM", {}},
    {"ASTM A1060 PIPE", {}},
    {"CSA APPROVED HOSE", {}},
    {"", {}},
};

TEST(PcfMaterials, DescriptionsNameTheirMaterials) {
  for (const DescriptionCase& c : kCases) {
    std::vector<std::string> found;
    for (const MaterialFound& material : MaterialsInDescription(c.description)) found.push_back(material.material);
    EXPECT_EQ(found, c.materials) << c.description;
  }
}

}  // namespace
}  // namespace pipedb::pcf
