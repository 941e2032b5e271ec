#pragma once
// Values of model documents between the tool's JSON and Python: null and
// None, flags, integers, floats, texts, arrays as lists and objects as
// dicts, their keys in order. A float without a value may be given as NaN
// (the library's own marker) and reads as null; an infinity as the texts
// "inf" and "-inf", as documents write it.
#include <pybind11/pybind11.h>

#include "document/document_json.h"

namespace tarvexpy {

pybind11::object ToPython(const pipedb::DocumentJson& value);
// TypeError for a value that no document holds (a set, bytes, an object).
pipedb::DocumentJson FromPython(pybind11::handle value);

}  // namespace tarvexpy
