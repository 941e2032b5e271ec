#include "store/header_defaults.h"

#include <cstring>

#include "store/byte_order.h"

namespace tarvex {
namespace {

void PutText(uint8_t* block, int offset, const char* text) {
  std::memcpy(block + offset, text, std::strlen(text));
}

void PutSpaces(uint8_t* block, int offset, int count) { std::memset(block + offset, ' ', static_cast<size_t>(count)); }

void PutFloatBytes(uint8_t* block, int offset, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
  block[offset] = b0;
  block[offset + 1] = b1;
  block[offset + 2] = b2;
  block[offset + 3] = b3;
}

void FillModelHeader(uint8_t* h) {
  namespace mh = model_header;
  std::memset(h, 0, kModelHeaderSize);
  PutText(h, mh::kVersionText, "10.00");
  PutSpaces(h, mh::kModelName, 8);
  for (int offset : {mh::kProjectText1, mh::kProjectText2, mh::kProjectText3, mh::kProjectText4,
                     mh::kProjectText5, mh::kProjectText6})
    PutSpaces(h, offset, 39);
  PutSpaces(h, mh::kProjectCode1, 19);
  PutSpaces(h, mh::kProjectCode2, 19);
  h[307] = ' ';
  WriteWord(h + mh::kPipingCode, 3);
  WriteWord(h + mh::kInputUnits, 1);
  WriteWord(h + mh::kOutputUnits, 1);
  WriteWord(h + 318, 1);
  WriteWord(h + 320, 1);
  WriteWord(h + mh::kMarkerFlag, 80);
  PutText(h, mh::kAmbientTemperature, "70      ");
  PutText(h, mh::kFFactor, "1.0     ");
  PutText(h, mh::kEFactor, "1.33    ");
  PutText(h, 353, "0.4     ");
  PutText(h, 362, "1.0     ");
  PutText(h, 371, "1.0     ");
  PutSpaces(h, 380, 8);
  h[389] = ' ';
  PutText(h, mh::kGlobalIntC, "1     ");
  PutText(h, mh::kGlobalLengthA, ".100    ");
  PutText(h, mh::kGlobalFloatD, ".250    ");
  PutSpaces(h, 417, 8);
  PutText(h, mh::kGlobalIntA, "8       ");
  PutText(h, mh::kGlobalFloatA, "33      ");
  PutText(h, mh::kGlobalIntB, "12      ");
  PutText(h, mh::kGlobalFloatC, "5       ");
  PutText(h, 462, "3       ");
  PutText(h, mh::kGlobalFloatB, "3       ");
  PutText(h, 484, "1.0     ");
  PutSpaces(h, 493, 11);
  PutSpaces(h, 505, 11);
  for (int offset : {mh::kLastOpenedDate, mh::kLastStampTime, mh::kLastChangeDate, mh::kLastChangeTime,
                     mh::kEditingDays, mh::kEditingTime})
    PutSpaces(h, offset, 11);
  h[589] = ' ';
  h[mh::kAnalysisByte850] = 1;
  h[mh::kAnalysisByte851] = 3;
  PutText(h, mh::kAnalysisText852, "10   ");
  PutSpaces(h, mh::kGlobalText, 9);
  h[mh::kAnalysisByte936] = 2;
  h[mh::kElementUpgradeDone] = 1;
  // The seven words 938 .. 950 default to 0, 0, 0, 0, 1, 1, 1.
  WriteWord(h + 946, 1);
  WriteWord(h + 948, 1);
  WriteWord(h + 950, 1);
}

void FillRowIndexHeader(uint8_t* r) {
  std::memset(r, 0, kRowIndexHeaderSize);
  WriteWord(r + 2, 1);
  WriteWord(r + 4, 1);
  WriteWord(r + row_index_header::kCurrentRow, 1);
  WriteWord(r + 8, 1);
  WriteWord(r + 12, 12);
}

}  // namespace

void FillAuxiliaryDefaults(uint8_t* a) {
  std::memset(a, 0, kAuxiliaryBlockSize);
  a[4] = 1;
  WriteWord(a + 6, 9999);
  a[8] = 1;
  WriteFloat(a + 20, 9.0f);
  WriteFloat(a + 24, 6.0f);
  WriteFloat(a + 36, 9.0f);
  WriteFloat(a + 40, 6.0f);
  // The view vectors, as the stored bytes give them (about 0.70711, -0.70711,
  // -0.40825, 0.8165, -0.40825 and 0.57735 three times).
  PutFloatBytes(a, 88, 0x29, 0x05, 0x35, 0x3F);
  PutFloatBytes(a, 96, 0x29, 0x05, 0x35, 0xBF);
  PutFloatBytes(a, 100, 0x25, 0x06, 0xD1, 0xBE);
  PutFloatBytes(a, 104, 0x25, 0x06, 0x51, 0x3F);
  PutFloatBytes(a, 108, 0x25, 0x06, 0xD1, 0xBE);
  for (int offset : {112, 116, 120}) PutFloatBytes(a, offset, 0x36, 0xCD, 0x13, 0x3F);
  // 35 entries of 6 bytes: 0, code, 1, "10", 0.
  static constexpr uint8_t kCodes[35] = {3,  14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14,
                                         14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 2,  15,
                                         3,  7,  4,  4,  4,  3,  14, 14, 3,  3,  3};
  for (int k = 0; k < 35; ++k) {
    uint8_t* e = a + 124 + 6 * k;
    e[1] = kCodes[k];
    e[2] = 1;
    e[3] = '1';
    e[4] = '0';
  }
  WriteFloat(a + 334, 1.0f);
  PutSpaces(a, 338, 8);
  PutSpaces(a, 347, 8);
  PutSpaces(a, 356, 8);
  WriteFloat(a + auxiliary_block::kFloat414, 100.0f);
}

void FillHeaderDefaults(HeaderBlocks& blocks) {
  FillModelHeader(blocks.modelHeader.data());
  FillRowIndexHeader(blocks.rowIndexHeader.data());
  blocks.rowIndexTable.fill(0);
  FillAuxiliaryDefaults(blocks.auxiliaryBlock.data());
}

}  // namespace tarvex
