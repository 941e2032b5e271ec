#pragma once
#include <string>

#include "tarvexpipedb/export.h"
#include "tarvexpipedb/pipe_object.h"

// The project description (type 2, id 999998): texts of the model header.
class TARVEX_API CPipeProject : public CPipeObject {
 public:
  static constexpr int kTextSize = 41;  // 40 characters and a NUL
  static constexpr int kCodeSize = 21;  // 20 characters and a NUL
  static constexpr int kTextBlockLines = 3;
  static constexpr int kTextBlockLineWidth = 40;
  static constexpr int kTextBlockSize = 123;  // three lines at 0, 40 and 80

  CPipeProject();
  CPipeProject(const CPipeProject& other);
  CPipeProject& operator=(const CPipeProject& other);
  ~CPipeProject() override;

  // Never the same as anything, itself included.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeObject::IsSameAs;

  // Setters keep at most 40 (texts) or 20 (codes) characters.
  const char* GetText1() const { return text1_; }
  void SetText1(const char* text);
  const char* GetText2() const { return text2_; }
  void SetText2(const char* text);
  const char* GetText3() const { return text3_; }
  void SetText3(const char* text);

  // The whole block: the three lines run together, each line unterminated
  // when it holds 40 characters. The setter keeps at most 120 characters.
  const char* GetTextBlock() const { return textBlock_; }
  void SetTextBlock(const char* text);
  // One line of the block (0 to 2): at most 40 characters, NUL-padded
  // within its 40 bytes. Another line number reads as empty and writes
  // nothing.
  std::string GetTextBlockLine(int line) const;
  void SetTextBlockLine(int line, const char* text);

  const char* GetCode1() const { return code1_; }
  void SetCode1(const char* text);
  const char* GetCode2() const { return code2_; }
  void SetCode2(const char* text);

 private:
  char text1_[kTextSize];
  char text2_[kTextSize];
  char text3_[kTextSize];
  char textBlock_[kTextBlockSize];
  char code1_[kCodeSize];
  char code2_[kCodeSize];
};
