#pragma once
// Marks what a host program may use: the library is built with hidden
// visibility, so only declarations carrying TARVEX_API are exported.
#define TARVEX_API __attribute__((visibility("default")))
