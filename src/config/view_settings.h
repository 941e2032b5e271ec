#pragma once
// The view settings: three records of the types 'd', 'e' and 'f' that the
// library carries without reading them, between the record store and the
// CPipeViewSettings object (id 999988), and merges from the model file on
// disk when another program has saved new ones there.
#include <istream>
#include <string>

class CObjectInventory;

namespace tarvex {

// For every view-settings record of the store, in index order, its 80 bytes
// become the image of its type in the view-settings object, which is made
// when the inventory has none; a later record of a type overwrites the
// image of an earlier one. A store without such records makes no object.
void LoadViewSettings(CObjectInventory& inventory);

// Copies every view-settings record of the model file at `modelPath` (".dbs"
// appended unless it is the extension) over the store's record of the same
// index, growing the store to the file's block count first. Only files of
// the version-1 layout are merged; a file that cannot be opened, is of
// another layout or whose header blocks are damaged changes nothing, and a
// record block that cannot be read gives nothing.
void MergeViewSettingsFromFile(const std::string& modelPath);

// The merge of MergeViewSettingsFromFile from the bytes of a model file.
void MergeViewSettingsFromStream(std::istream& in);

// When the inventory holds the view-settings object: every record of the
// three types takes the image of its type, and an image whose type has no
// record gets a new one (none when the store is full). A record keeps its
// type whatever the first byte of its image holds, and an image that was
// never filled (all zero, as a new object's are) writes nothing: the
// records of its type stay as they are.
void WriteViewSettings(CObjectInventory& inventory);

}  // namespace tarvex
