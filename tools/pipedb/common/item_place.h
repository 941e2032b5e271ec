#pragma once
// Where on its element an item stands, as its location word says: "Near",
// "Mid" or "Far", or an abbreviation of one, as the save reads the word
// (tarvex::ParseNearMidFar); the pictures and the PCF writer read it so.
#include "tarvexpipedb/pipe_extra_data.h"

namespace pipedb {

enum class ItemPlace { Near, Mid, Far };

// The place of an item of a kind that has a location; Near for a kind that
// has none, for a blank word, and for a word that names no place.
ItemPlace PlaceOfItem(const CPipeExtraData& item);

}  // namespace pipedb
