#pragma once
// Everything a host program of the piping-model database includes.
#include "tarvexpipedb/export.h"
#include "tarvexpipedb/pipe_types.h"
#include "tarvexpipedb/pipe_object.h"
#include "tarvexpipedb/pipe_extra_data.h"
#include "tarvexpipedb/pipe_restraints.h"
#include "tarvexpipedb/pipe_fittings.h"
#include "tarvexpipedb/pipe_element_loads.h"
#include "tarvexpipedb/pipe_dynamic_settings.h"
