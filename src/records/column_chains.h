#pragma once
// Tables of value pairs kept in two chains of continuation records that run
// in step, one chain per column: the user spectra, the spectra copied into
// the response cases and the wind profile. Pair i is field i mod 8 of the
// (i div 8)-th record of each chain; the chains link through bytes 2-3.
//
// A chain ends at a link of 0, at a record that is not a continuation record
// and at a record already met in this walk (a damaged file's cycle); the
// writers take a new record there instead of writing through it.
#include <cstdint>
#include <span>
#include <vector>

namespace tarvex {

struct ValuePair {
  float first = 0.0f;
  float second = 0.0f;
};

// The chains walked in step until either ends: each field pair whose two
// texts are both non-blank, read as numbers, at most `maxPairs` of them.
std::vector<ValuePair> ReadColumnChains(int firstHead, int secondHead, int maxPairs);

// Writes the pairs into the chains whose first records the two 16-bit words
// at `firstHead` and `secondHead` name (words in a record or in the
// ModelHeader). A head that names no continuation record gets a new chain
// of three linked records; a chain too short for the pairs gets more
// records; every field after the last pair, to the end of both chains, is
// left blank (nine zero bytes).
void WriteColumnChains(uint8_t* firstHead, uint8_t* secondHead, std::span<const ValuePair> pairs);

// Writes the pairs as the wind profile is written: with `fresh`, both chains
// are made anew (three linked records each) whatever the heads name; a chain
// too short gets more records; after the last pair the next links of both
// current records become 0, so the chains hold exactly what was written.
void WriteProfileChains(uint8_t* firstHead, uint8_t* secondHead, std::span<const ValuePair> pairs, bool fresh);

// Frees the chain from `head` while its records are continuation records,
// stopping at a record that is not one (or already free).
void FreeColumnChain(int head);

}  // namespace tarvex
