#pragma once
// The save that a model file on disk holds: its save number is the
// ModelHeader's saved change count (word 590), which every save raises, so
// a save can tell whether another program saved the file since the model
// in hand was opened, and the keyed database keeps each save's data under
// its number.
#include <cstdint>
#include <filesystem>
#include <optional>

namespace tarvex {

struct SaveOnDisk {
  bool exists = false;            // something is there
  std::optional<int16_t> number;  // nothing when it is no model file, or cannot be read
  bool operator==(const SaveOnDisk&) const = default;
};

// Reads the model file's header alone (regular files only, never waiting).
SaveOnDisk ReadSaveOnDisk(const std::filesystem::path& modelFile);

// True when save number `later` comes after `earlier`: the numbers are
// 16-bit and go round, so "after" is within half the circle.
constexpr bool IsSaveAfter(int16_t later, int16_t earlier) {
  return static_cast<int16_t>(static_cast<uint16_t>(later) - static_cast<uint16_t>(earlier)) > 0;
}

}  // namespace tarvex
