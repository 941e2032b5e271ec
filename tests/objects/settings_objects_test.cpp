/*
 * Checks four settings classes: what a fresh object holds, whether copies carry the members over,
 * and how setters treat input that is too long or out of range. The copy tests fill an object with
 * values unlike its defaults and pass it to ExpectCopiesEveryMember, along with a callback that
 * compares two objects getter by getter. A callback sees only the members it names, so a new
 * member needs both a setter call and a comparison line. Most texts are cut to their width, while
 * the configuration file name is refused whole. Each test builds its own objects, so the order of
 * the tests does not matter.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "objects/model_class_checks.h"
#include "tarvexpipedb/pipe_cnf.h"
#include "tarvexpipedb/pipe_globals.h"
#include "tarvexpipedb/pipe_project.h"
#include "tarvexpipedb/pipe_view_settings.h"

namespace {

using model_class_checks::ExpectCopiesEveryMember;

// --- CPipeGlobals ---

TEST(PipeGlobals, Defaults) {
  CPipeGlobals g;
  EXPECT_EQ(g.GetType(), TarvexPipeDb::PipeGlobals);
  EXPECT_EQ(g.GetId(), 0);
  EXPECT_EQ(g.GetPipingCode(), 0);
  EXPECT_EQ(g.GetAmbientTemperature(), 0.0f);
  EXPECT_EQ(g.GetFFactor(), 0.0f);
  EXPECT_EQ(g.GetEFactor(), 0.0f);
  EXPECT_EQ(g.GetGlobalFloatA(), 0.0f);
  EXPECT_EQ(g.GetGlobalIntA(), 0);
  EXPECT_EQ(g.GetGlobalIntB(), 0);
  EXPECT_EQ(g.GetGlobalFloatB(), 0.0f);
  EXPECT_EQ(g.GetGlobalFloatC(), 0.0f);
  EXPECT_EQ(g.GetZUp(), 0);
  EXPECT_EQ(g.GetCoordAbsolute(), 0);
  EXPECT_EQ(g.GetAltStress(), 0);
  EXPECT_EQ(g.GetModalAnalysis(), 0);
  EXPECT_EQ(g.GetMarkerFlag(), 0);
  // Three members do not start at zero: this one at 1, the length below at 0.1f and the float
  // after it at 0.25f. Zeroing the whole object would therefore not give the right defaults.
  EXPECT_EQ(g.GetGlobalIntC(), 1);
  EXPECT_EQ(g.GetGlobalLengthA(), 0.1f);
  EXPECT_EQ(g.GetGlobalFloatD(), 0.25f);
  EXPECT_STREQ(g.GetGlobalText(), "");
  EXPECT_STREQ(g.GetCompanyName(), "");
  EXPECT_EQ(g.GetGlobalIntD(), 0);
  EXPECT_EQ(g.GetReportRowFormat(), 0);
}

TEST(PipeGlobals, CopiesEveryMember) {
  // The values set here differ from the defaults checked above, for instance GlobalIntC 7 against
  // 1. A copy that left such a member at its default would fail in the callback.
  CPipeGlobals g;
  g.SetId(999999);
  g.SetLabel("G");
  g.SetPipingCode(13);
  g.SetAmbientTemperature(70.0f);
  g.SetFFactor(1.0f);
  g.SetEFactor(1.33f);
  g.SetGlobalFloatA(33.0f);
  g.SetGlobalIntA(8);
  g.SetGlobalIntB(12);
  g.SetGlobalFloatB(3.0f);
  g.SetGlobalFloatC(5.0f);
  g.SetZUp(1);
  g.SetCoordAbsolute(1);
  g.SetAltStress(1);
  g.SetModalAnalysis(1);
  g.SetMarkerFlag(1);
  g.SetGlobalIntC(7);
  g.SetGlobalLengthA(2.54f);
  g.SetGlobalFloatD(0.5f);
  g.SetGlobalText("GT");
  g.SetVersionText("10.00");
  g.SetCompanyName("Acme");
  g.SetGlobalIntD(-4);
  g.SetReportRowFormat(2);
  ExpectCopiesEveryMember<CPipeGlobals>(g, [](const CPipeGlobals& c, const CPipeGlobals& s) {
    EXPECT_EQ(c.GetPipingCode(), s.GetPipingCode());
    EXPECT_EQ(c.GetAmbientTemperature(), s.GetAmbientTemperature());
    EXPECT_EQ(c.GetFFactor(), s.GetFFactor());
    EXPECT_EQ(c.GetEFactor(), s.GetEFactor());
    EXPECT_EQ(c.GetGlobalFloatA(), s.GetGlobalFloatA());
    EXPECT_EQ(c.GetGlobalIntA(), s.GetGlobalIntA());
    EXPECT_EQ(c.GetGlobalIntB(), s.GetGlobalIntB());
    EXPECT_EQ(c.GetGlobalFloatB(), s.GetGlobalFloatB());
    EXPECT_EQ(c.GetGlobalFloatC(), s.GetGlobalFloatC());
    EXPECT_EQ(c.GetZUp(), s.GetZUp());
    EXPECT_EQ(c.GetCoordAbsolute(), s.GetCoordAbsolute());
    EXPECT_EQ(c.GetAltStress(), s.GetAltStress());
    EXPECT_EQ(c.GetModalAnalysis(), s.GetModalAnalysis());
    EXPECT_EQ(c.GetMarkerFlag(), s.GetMarkerFlag());
    EXPECT_EQ(c.GetGlobalIntC(), s.GetGlobalIntC());
    EXPECT_EQ(c.GetGlobalLengthA(), s.GetGlobalLengthA());
    EXPECT_EQ(c.GetGlobalFloatD(), s.GetGlobalFloatD());
    // The text getters return character pointers, so the contents are compared with EXPECT_STREQ.
    // EXPECT_EQ on two pointers would compare addresses, which differ when each object has its own
    // buffer.
    EXPECT_STREQ(c.GetGlobalText(), s.GetGlobalText());
    EXPECT_STREQ(c.GetVersionText(), s.GetVersionText());
    EXPECT_STREQ(c.GetCompanyName(), s.GetCompanyName());
    EXPECT_EQ(c.GetGlobalIntD(), s.GetGlobalIntD());
    EXPECT_EQ(c.GetReportRowFormat(), s.GetReportRowFormat());
  });
}

TEST(PipeGlobals, TextsKeepSixtyThreeCharacters) {
  const std::string longText(80, 'x');
  const std::string kept(63, 'x');
  CPipeGlobals g;
  g.SetGlobalText(longText.c_str());
  g.SetVersionText(longText.c_str());
  g.SetCompanyName(longText.c_str());
  // The expected side is a std::string, so this compares characters and not pointers. Of the 80
  // characters given, 63 remain.
  EXPECT_EQ(g.GetGlobalText(), kept);
  EXPECT_EQ(g.GetVersionText(), kept);
  EXPECT_EQ(g.GetCompanyName(), kept);
}

// --- CPipeProject ---

TEST(PipeProject, DefaultsAreEmpty) {
  CPipeProject p;
  EXPECT_EQ(p.GetType(), TarvexPipeDb::PipeProject);
  EXPECT_STREQ(p.GetText1(), "");
  EXPECT_STREQ(p.GetText2(), "");
  EXPECT_STREQ(p.GetText3(), "");
  EXPECT_STREQ(p.GetCode1(), "");
  EXPECT_STREQ(p.GetCode2(), "");
  const char zeros[CPipeProject::kTextBlockSize] = {};
  // The whole block is compared, because a string comparison would stop at the first zero byte and
  // miss anything behind it.
  EXPECT_EQ(std::memcmp(p.GetTextBlock(), zeros, sizeof(zeros)), 0);
}

TEST(PipeProject, CopiesEveryMember) {
  CPipeProject p;
  p.SetId(999998);
  p.SetLabel("P");
  p.SetText1("first");
  p.SetText2("second");
  p.SetText3("third");
  p.SetTextBlockLine(0, "line one");
  p.SetTextBlockLine(2, "line three");
  p.SetCode1("C1");
  p.SetCode2("C2");
  ExpectCopiesEveryMember<CPipeProject>(p, [](const CPipeProject& c, const CPipeProject& s) {
    EXPECT_STREQ(c.GetText1(), s.GetText1());
    EXPECT_STREQ(c.GetText2(), s.GetText2());
    EXPECT_STREQ(c.GetText3(), s.GetText3());
    EXPECT_EQ(std::memcmp(c.GetTextBlock(), s.GetTextBlock(), CPipeProject::kTextBlockSize), 0);
    EXPECT_STREQ(c.GetCode1(), s.GetCode1());
    EXPECT_STREQ(c.GetCode2(), s.GetCode2());
  });
}

TEST(PipeProject, TextsAndCodesAreCutToTheirWidth) {
  // Fifty characters are longer than both widths: the three texts keep 40 and the two codes keep
  // 20.
  const std::string longText(50, 't');
  CPipeProject p;
  p.SetText1(longText.c_str());
  p.SetText2(longText.c_str());
  p.SetText3(longText.c_str());
  p.SetCode1(longText.c_str());
  p.SetCode2(longText.c_str());
  EXPECT_EQ(std::string(p.GetText1()), longText.substr(0, 40));
  EXPECT_EQ(std::string(p.GetText2()), longText.substr(0, 40));
  EXPECT_EQ(std::string(p.GetText3()), longText.substr(0, 40));
  EXPECT_EQ(std::string(p.GetCode1()), longText.substr(0, 20));
  EXPECT_EQ(std::string(p.GetCode2()), longText.substr(0, 20));
}

TEST(PipeProject, TextBlockLinesSitAtFortyCharacterSteps) {
  const std::string full(40, 'a');
  CPipeProject p;
  // Exactly forty characters fill the line, leaving no room for a terminator inside it. Reading
  // the line back must therefore stop at its width and not at a zero byte.
  p.SetTextBlockLine(0, full.c_str());
  p.SetTextBlockLine(1, "short");
  p.SetTextBlockLine(2, (std::string(45, 'c')).c_str());
  p.SetTextBlockLine(3, "ignored");
  p.SetTextBlockLine(-1, "ignored");
  EXPECT_EQ(p.GetTextBlockLine(0), full);
  EXPECT_EQ(p.GetTextBlockLine(1), "short");
  EXPECT_EQ(p.GetTextBlockLine(2), std::string(40, 'c'));
  EXPECT_EQ(p.GetTextBlockLine(3), "");
  // A full first line runs straight into the second.
  EXPECT_EQ(std::string(p.GetTextBlock()), full + "short");
  // The third line is full as well, so the terminator comes right after the 120 text characters,
  // at offset 120.
  EXPECT_EQ(p.GetTextBlock()[120], '\0');

  p.SetTextBlockLine(0, "x");  // rewriting one line clears its rest only
  // If the other 39 characters were not cleared, the old run of "a" would still follow the "x".
  EXPECT_EQ(p.GetTextBlockLine(0), "x");
  EXPECT_EQ(p.GetTextBlockLine(1), "short");

  // Writing the block as a whole has its own limit: 130 characters are cut to 120, which is three
  // lines of forty.
  p.SetTextBlock((std::string(130, 'z')).c_str());
  EXPECT_EQ(std::string(p.GetTextBlock()), std::string(120, 'z'));
}

// --- CPipeCNF ---

TEST(PipeCNF, Defaults) {
  CPipeCNF c;
  EXPECT_EQ(c.GetType(), TarvexPipeDb::PipeCNF);
  // Fifteen options share the default 0 and are checked in one loop. ReportText and LinesPerPage
  // start at 1 and 76, so they are checked apart.
  for (int value : {c.GetCnfReservedA(), c.GetBothEnd(), c.GetMavikPel(), c.GetSupportType(), c.GetExpGapInd(),
                    c.GetRunCreep(), c.GetPlatform(), c.GetIncludeLogo(), c.GetPElongation(), c.GetOptionPT(),
                    c.GetCnfReservedB(), c.GetBendSchedule(), c.GetSpectrumCombination(),
                    c.GetDirectionCombination(), c.GetModeCombination()}) {
    EXPECT_EQ(value, 0);
  }
  EXPECT_EQ(c.GetReportText(), 1);
  EXPECT_EQ(c.GetLinesPerPage(), 76);
  EXPECT_STREQ(c.GetCnfLine(0), "");
  EXPECT_STREQ(c.GetCnfLine(CPipeCNF::kMaxCnfLines - 1), "");
  EXPECT_STREQ(c.GetCnfFileName(), "");
}

TEST(PipeCNF, CopiesEveryMember) {
  CPipeCNF c;
  c.SetId(999989);
  c.SetLabel("CNF");
  // Counting up from 2 gives each option its own number, from 2 for CnfReservedA to 18 for
  // ModeCombination. None equals its default, and two options swapped in a copy would be noticed.
  int32_t next = 2;
  c.SetCnfReservedA(next++);
  c.SetBothEnd(next++);
  c.SetMavikPel(next++);
  c.SetSupportType(next++);
  c.SetExpGapInd(next++);
  c.SetRunCreep(next++);
  c.SetPlatform(next++);
  c.SetIncludeLogo(next++);
  c.SetPElongation(next++);
  c.SetOptionPT(next++);
  c.SetCnfReservedB(next++);
  c.SetBendSchedule(next++);
  c.SetReportText(next++);
  c.SetLinesPerPage(next++);
  c.SetCnfLine(0, "-ansi8");
  // The first and the last line are used, so a copy that stops short of the end of the store is
  // caught.
  c.SetCnfLine(CPipeCNF::kMaxCnfLines - 1, "-Z_up");
  c.SetCnfFileName("/etc/Ductora.cnf");
  c.SetSpectrumCombination(next++);
  c.SetDirectionCombination(next++);
  c.SetModeCombination(next++);
  ExpectCopiesEveryMember<CPipeCNF>(c, [](const CPipeCNF& a, const CPipeCNF& s) {
    EXPECT_EQ(a.GetCnfReservedA(), s.GetCnfReservedA());
    EXPECT_EQ(a.GetBothEnd(), s.GetBothEnd());
    EXPECT_EQ(a.GetMavikPel(), s.GetMavikPel());
    EXPECT_EQ(a.GetSupportType(), s.GetSupportType());
    EXPECT_EQ(a.GetExpGapInd(), s.GetExpGapInd());
    EXPECT_EQ(a.GetRunCreep(), s.GetRunCreep());
    EXPECT_EQ(a.GetPlatform(), s.GetPlatform());
    EXPECT_EQ(a.GetIncludeLogo(), s.GetIncludeLogo());
    EXPECT_EQ(a.GetPElongation(), s.GetPElongation());
    EXPECT_EQ(a.GetOptionPT(), s.GetOptionPT());
    EXPECT_EQ(a.GetCnfReservedB(), s.GetCnfReservedB());
    EXPECT_EQ(a.GetBendSchedule(), s.GetBendSchedule());
    EXPECT_EQ(a.GetReportText(), s.GetReportText());
    EXPECT_EQ(a.GetLinesPerPage(), s.GetLinesPerPage());
    EXPECT_STREQ(a.GetCnfLine(0), s.GetCnfLine(0));
    EXPECT_STREQ(a.GetCnfLine(CPipeCNF::kMaxCnfLines - 1), s.GetCnfLine(CPipeCNF::kMaxCnfLines - 1));
    EXPECT_STREQ(a.GetCnfFileName(), s.GetCnfFileName());
    EXPECT_EQ(a.GetSpectrumCombination(), s.GetSpectrumCombination());
    EXPECT_EQ(a.GetDirectionCombination(), s.GetDirectionCombination());
    EXPECT_EQ(a.GetModeCombination(), s.GetModeCombination());
  });
}

TEST(PipeCNF, LinesKeepOneHundredTwentySevenCharactersAndStayInTheStore) {
  CPipeCNF c;
  c.SetCnfLine(5, std::string(200, 'L').c_str());
  EXPECT_EQ(std::string(c.GetCnfLine(5)), std::string(127, 'L'));
  // kMaxCnfLines is one past the last valid index. Writes there and at -1 are dropped, and the
  // getter answers with an empty string for both.
  c.SetCnfLine(CPipeCNF::kMaxCnfLines, "beyond");
  c.SetCnfLine(-1, "before");
  EXPECT_STREQ(c.GetCnfLine(CPipeCNF::kMaxCnfLines), "");
  EXPECT_STREQ(c.GetCnfLine(-1), "");
}

TEST(PipeCNF, FileNameIsRefusedRatherThanCut) {
  struct Case {
    size_t length;
    bool accepted;
  } cases[] = {{0, true}, {259, true}, {260, false}, {400, false}};
  // Each case stores "/before" first, so a refused name can be seen to leave the old one in place.
  // A length of 259 is the longest accepted and 260 the shortest refused. An empty name is
  // accepted and replaces the old one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    CPipeCNF cnf;
    cnf.SetCnfFileName("/before");
    const std::string path(c.length, 'p');
    EXPECT_EQ(cnf.SetCnfFileName(path.c_str()), c.accepted);
    EXPECT_EQ(std::string(cnf.GetCnfFileName()), c.accepted ? path : "/before");
  }
}

// --- CPipeViewSettings ---

TEST(PipeViewSettings, ImagesStartZeroAndAreCopiedWhole) {
  CPipeViewSettings v;
  EXPECT_EQ(v.GetType(), TarvexPipeDb::PipeViewSettings);
  const uint8_t zeros[CPipeViewSettings::kImageSize] = {};
  EXPECT_EQ(std::memcmp(v.GetSettingsD(), zeros, sizeof(zeros)), 0);
  EXPECT_EQ(std::memcmp(v.GetSettingsE(), zeros, sizeof(zeros)), 0);
  EXPECT_EQ(std::memcmp(v.GetSettingsF(), zeros, sizeof(zeros)), 0);

  // The three patterns differ, for example 1, 254 and 3 at index 1, so images stored under the
  // wrong getter would show up. The largest product, 79 * 3 = 237, still fits in a byte.
  uint8_t d[80], e[80], f[80];
  for (int i = 0; i < 80; ++i) {
    d[i] = static_cast<uint8_t>(i);
    e[i] = static_cast<uint8_t>(255 - i);
    f[i] = static_cast<uint8_t>(i * 3);
  }
  // Without these lines d and f would both begin with 0, the value a fresh image already has
  // there.
  d[0] = 'd';
  e[0] = 'e';
  f[0] = 'f';
  v.SetId(999988);
  v.SetSettingsD(d);
  v.SetSettingsE(e);
  v.SetSettingsF(f);
  EXPECT_EQ(std::memcmp(v.GetSettingsD(), d, 80), 0);
  ExpectCopiesEveryMember<CPipeViewSettings>(v, [](const CPipeViewSettings& c, const CPipeViewSettings& s) {
    EXPECT_EQ(std::memcmp(c.GetSettingsD(), s.GetSettingsD(), 80), 0);
    EXPECT_EQ(std::memcmp(c.GetSettingsE(), s.GetSettingsE(), 80), 0);
    EXPECT_EQ(std::memcmp(c.GetSettingsF(), s.GetSettingsF(), 80), 0);
  });
}

}  // namespace
