/* The entry points of the two sibling libraries that the piping-model
 * database loads at run time: libquandel.so (program version) and
 * libsorbenc.so (custom units, configuration hand-over). Both the library
 * and the stand-ins built here include this header, so the two sides cannot
 * drift apart. Every number that crosses it has a fixed width. */
#ifndef TARVEX_SIBLING_LIBRARIES_H
#define TARVEX_SIBLING_LIBRARIES_H

#include <stdint.h>

#include "tarvexpipedb/units_record.h"

#ifdef __cplusplus
extern "C" {
#endif

#define TARVEX_VERSION_TEXT_SIZE 64
#define TARVEX_CNF_OPTION_WORDS 10

/* The ten switches that SetDuctoraCnf hands over, as indexes into its
 * record of ten 16-bit words (1 on, 0 off). */
enum TarvexCnfOptionWord {
  TARVEX_CNF_ALTSTRESS = 0,
  TARVEX_CNF_BOTHEND = 1,
  TARVEX_CNF_MAVIK_PEL = 2,
  TARVEX_CNF_PELONGATION = 3,
  TARVEX_CNF_PTHRUST = 4,
  TARVEX_CNF_SUPPORTTYPE = 5,
  TARVEX_CNF_EXPGAPIND = 6,
  TARVEX_CNF_RUNCREEP = 7,
  TARVEX_CNF_INCLUDELOGO = 8,
  TARVEX_CNF_PLATFORM = 9
};

/* libquandel.so. Writes the program's version text into versionText and a
 * second text into otherText, at most 63 characters and a NUL in each of the
 * two 64-byte buffers. Answers non-zero on success. */
typedef int32_t (*GetPipeVersionInfoExFn)(const char* programName, char* versionText, char* otherText);
int32_t GetPipeVersionInfoEx(const char* programName, char* versionText, char* otherText);

/* libsorbenc.so. Fills the 25 entries of the custom unit system for the model
 * at modelPathWithoutExtension; leaves the record as it was when the model
 * has no custom units. Answers non-zero when it filled the record. */
typedef int32_t (*OrbistoCustomUnitsFn)(struct UNITS* units, const char* modelPathWithoutExtension);
int32_t OrbistoCustomUnits(struct UNITS* units, const char* modelPathWithoutExtension);

/* libsorbenc.so. Mode non-zero writes the ten switches of options into the
 * configuration file at path; mode 0 reads them from it into options.
 * Answers non-zero on success. */
typedef int32_t (*SetDuctoraCnfFn)(const char* path, int32_t mode, int16_t* options, int32_t reserved);
int32_t SetDuctoraCnf(const char* path, int32_t mode, int16_t* options, int32_t reserved);

#ifdef __cplusplus
}
#endif

#endif
