#pragma once
// Included by the one source file of a fuzz target whose inputs allocate
// much. AddressSanitizer records the call stack of every allocation and free,
// only to show them beside a fault; under such a target that costs a fifth
// of its time, and a finding is run again to be looked into anyway. The
// stack of the faulty access itself is always shown whole. To see where the
// memory was allocated and freed, run the input again with
// ASAN_OPTIONS=malloc_context_size=30 (the environment wins over this).
extern "C" const char* __asan_default_options() { return "malloc_context_size=0"; }
