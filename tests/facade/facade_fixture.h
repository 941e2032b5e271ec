#pragma once
// What the facade tests share: a fresh process state and temporary folder
// per test, the current directory put back afterwards, a prompt handler
// that answers as the test says, a progress callback that records what it
// is sent, and model files built record by record and written to disk.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/store_builder.h"
#include "../support/temp_folder.h"
#include "modeldb/model_database.h"
#include "store/model_file.h"
#include "store/model_state.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_globals.h"
#include "tarvexpipedb/pipe_project.h"
#include "tarvexpipedb/pipe_units.h"
#include "tarvexpipedb/prompt.h"
#include "tarvexpipedb/tarvex_pipe_db.h"

namespace tarvex::test {

namespace fs = std::filesystem;

struct Progress {
  int code;
  int position;
  bool operator==(const Progress&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Progress& p) {
  return out << "{" << p.code << ", " << p.position << "}";
}

inline std::vector<Progress>& SentProgress() {
  static std::vector<Progress> sent;
  return sent;
}

inline int32_t RecordProgress(int32_t code, int32_t position, int32_t reserved) {
  EXPECT_EQ(reserved, 0);
  SentProgress().push_back({code, position});
  return 0;
}

// How the unreadable-file prompt is answered, and what it was asked.
struct PromptAnswers {
  bool answer = false;
  int asked = 0;
  std::string caption;
  std::string message;
};

inline bool AnswerPrompt(const char* caption, const char* message, void* context) {
  auto* answers = static_cast<PromptAnswers*>(context);
  ++answers->asked;
  answers->caption = caption;
  answers->message = message;
  return answers->answer;
}

template <class T>
T* Held(CTarvexPipeDb& db, int32_t id, TarvexPipeDb::TarvexPipeTypes type) {
  CObjectInventory* inventory = db.GetAllPipeObjects();
  return inventory ? dynamic_cast<T*>(inventory->GetObjectById(id, type)) : nullptr;
}

inline CPipeGlobals* Globals(CTarvexPipeDb& db) {
  return Held<CPipeGlobals>(db, TarvexPipeDb::kGlobalsId, TarvexPipeDb::PipeGlobals);
}
inline CPipeProject* Project(CTarvexPipeDb& db) {
  return Held<CPipeProject>(db, TarvexPipeDb::kProjectId, TarvexPipeDb::PipeProject);
}
inline CPipeUnits* Units(CTarvexPipeDb& db) {
  return Held<CPipeUnits>(db, TarvexPipeDb::kUnitsId, TarvexPipeDb::PipeUnits);
}

inline uint8_t* ModelHeader() { return State().header.modelHeader.data(); }
inline int HeaderWord(int offset) { return ReadWord(ModelHeader() + offset); }
inline void SetHeaderWord(int offset, int value) { WriteWord(ModelHeader() + offset, static_cast<int16_t>(value)); }
inline std::string HeaderBytes(int offset, int size) {
  return std::string(reinterpret_cast<const char*>(ModelHeader() + offset), static_cast<size_t>(size));
}

// Fills record `index` with a pattern of its own (type byte `type`), so that
// any change to it shows; link words are set by the caller afterwards.
inline RecordView PutPatterned(int index, int type) {
  RecordView record = Put(index, type);
  for (int k = 1; k < kRecordSize; ++k) record.SetByte(k, static_cast<uint8_t>(index * 7 + k));
  return record;
}

// A point row record at `index` entered at row position `position`, with
// no element data.
inline RecordView PutPointRow(int index, int position) {
  RecordView row = PutPatterned(index, 1);
  row.SetWord(2, static_cast<int16_t>(position));
  row.SetByte(4, position == 1 ? 'F' : ' ');
  for (int slot : {58, 60, 62}) row.SetWord(slot, 0);
  SetRow(position, index);
  return row;
}

inline std::vector<uint8_t> RecordBytes(int index) {
  const uint8_t* record = GetRecord(index);
  return record ? std::vector<uint8_t>(record, record + kRecordSize) : std::vector<uint8_t>();
}

class FacadeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetState();
    SentProgress().clear();
    TarvexSetPromptHandler(&AnswerPrompt, &prompt_);
  }
  void TearDown() override {
    TarvexSetPromptHandler(nullptr, nullptr);
    if (State().modelDatabase >= 0) CloseModelDatabase();
    ResetState();
  }

  // Writes the header blocks and store built so far as the model file at
  // `path`, then starts from a fresh process state, as a host finds it.
  void WriteModel(const fs::path& path) {
    ASSERT_TRUE(WriteModelFile(path.string(), true, false)) << path;
    ResetState();
  }

  // A model file of `rows` point rows at records 1 .. rows.
  fs::path WriteModelWithRows(const std::string& name, int rows) {
    MakeStore(16);
    for (int position = 1; position <= rows; ++position) PutPointRow(position, position);
    RebuildFreeList();
    fs::path path = folder_ / name;
    WriteModel(path);
    return path;
  }

  // A folder inside the test's folder whose path is longer than the 259
  // characters that the original platform allowed a whole path.
  fs::path LongFolder() const {
    fs::path folder = folder_.Path();
    for (char c : {'x', 'y', 'z'}) folder /= std::string(120, c);
    fs::create_directories(folder);
    return folder;
  }

  testing::TempFolder folder_;
  testing::ScopedCurrentFolder restoreCurrentFolder_{fs::current_path()};
  PromptAnswers prompt_;
};

}  // namespace tarvex::test
