#include "tarvexpipedb/pipe_project.h"

#include <cstring>

#include "objects/checked_index.h"
#include "objects/fixed_text.h"

CPipeProject::CPipeProject() : text1_{}, text2_{}, text3_{}, textBlock_{}, code1_{}, code2_{} {
  SetType(TarvexPipeDb::PipeProject);
}

CPipeProject::CPipeProject(const CPipeProject& other) = default;
CPipeProject& CPipeProject::operator=(const CPipeProject& other) = default;
CPipeProject::~CPipeProject() = default;

bool CPipeProject::IsSameAs(const CPipeObject&) const { return false; }

void CPipeProject::SetText1(const char* text) { tarvex::SetMemberText(*this, "text1", text1_, text); }
void CPipeProject::SetText2(const char* text) { tarvex::SetMemberText(*this, "text2", text2_, text); }
void CPipeProject::SetText3(const char* text) { tarvex::SetMemberText(*this, "text3", text3_, text); }
void CPipeProject::SetCode1(const char* text) { tarvex::SetMemberText(*this, "code1", code1_, text); }
void CPipeProject::SetCode2(const char* text) { tarvex::SetMemberText(*this, "code2", code2_, text); }

void CPipeProject::SetTextBlock(const char* text) {
  tarvex::NoteTextCut(*this, "textBlock", text, kTextBlockLines * kTextBlockLineWidth);
  tarvex::CopyBoundedText(textBlock_, kTextBlockSize, text, kTextBlockLines * kTextBlockLineWidth);
}

std::string CPipeProject::GetTextBlockLine(int line) const {
  if (!tarvex::InRange<kTextBlockLines>(line)) return {};
  const char* start = textBlock_ + line * kTextBlockLineWidth;
  return std::string(start, strnlen(start, kTextBlockLineWidth));
}

void CPipeProject::SetTextBlockLine(int line, const char* text) {
  if (!tarvex::InRange<kTextBlockLines>(line)) return;
  tarvex::NoteTextCut(*this, tarvex::EntryName("textBlock", line), text, kTextBlockLineWidth);
  tarvex::CopyBoundedText(textBlock_ + line * kTextBlockLineWidth, kTextBlockLineWidth, text,
                          kTextBlockLineWidth);
}
