/* UNITS: one unit system as a plain record, shared by the library, its
 * hosts and the sibling library that fills the custom system. Plain C so
 * that every side can include it. */
#ifndef TARVEX_UNITS_RECORD_H
#define TARVEX_UNITS_RECORD_H

#ifdef __cplusplus
extern "C" {
#endif

#define TARVEX_UNIT_ENTRIES 25
#define TARVEX_UNIT_LABEL_SIZE 13 /* 12 characters and a NUL */

/* One entry: label points at a 13-byte buffer owned by the unit tables. A
 * value in this system's unit is the value in the English base unit times
 * factor (temperatures: differences only, no offset). */
struct UnitEntry {
  char* label;
  float factor;
};
/* The 25 entries in the order of the unit table (entry 0 length in feet,
 * 1 length in inches, ..., 24 volume). */
struct UNITS {
  struct UnitEntry entries[TARVEX_UNIT_ENTRIES];
};

#ifdef __cplusplus
}
#endif

#endif
