#pragma once
// Everything a host program of the piping-model database includes.
#include "tarvexpipedb/export.h"
#include "tarvexpipedb/pipe_types.h"
#include "tarvexpipedb/pipe_object.h"
#include "tarvexpipedb/text_helpers.h"
