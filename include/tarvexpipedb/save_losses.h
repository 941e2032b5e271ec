#pragma once
// What the next save cannot keep of the model in hand, as
// CTarvexPipeDb::FindSaveLosses reports it: each entry names an object, one
// of its members and, in words, what the save does with it. A host calls it
// before SaveFile and tells its user; a save still stores what the format
// can hold, unless an entry says that it refuses the model.
#include <cstdint>
#include <string>

#include "tarvexpipedb/pipe_types.h"

namespace TarvexPipeDb {

// What the save does with a value it cannot keep as it is.
enum TarvexPipeLossKinds : int32_t {
  LossDropped = 1,   // not stored: the whole object, or the member's value (a reference, a text the
                     // format has no field for), which reads back as nothing or as its default
  LossCut = 2,       // a text stored in part: as many characters as its field holds
  LossMerged = 3,    // stored so that the next open makes one object of it and another
  LossReplaced = 4,  // a value its field cannot hold (a kind outside its list, a number text that is
                     // no number, an integer beyond its field), stored as another value
  LossZeroed = 5,    // a value the save computes, or a reference, that ends up as 0
  LossRefused = 6,   // the save refuses the whole model: SaveFile answers false (errno EFBIG) and
                     // writes nothing, as a model file cannot hold it (a row beyond position 9,999)
};

struct SaveLoss {
  TarvexPipeTypes type;  // the object's type: PipeExtraData (12) for every kind of element data
  int32_t id;
  // The member as a model document names it ("coord1", "schedule"), with an
  // array entry's index after a slash ("spectrumNames/1"); "label" for the
  // label; empty for the whole object.
  std::string member;
  TarvexPipeLossKinds kind;
  // What the save does, naming the object, as the model's 8-bit texts are
  // written (Latin-1): row 12 "PUMPNOZZLE2": its label is saved as "PUMPNOZ", ...
  std::string message;
};

}  // namespace TarvexPipeDb
