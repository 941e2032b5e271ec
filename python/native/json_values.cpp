#include "json_values.h"

#include <cmath>
#include <string>

namespace tarvexpy {

namespace py = pybind11;
using pipedb::DocumentJson;

py::object ToPython(const DocumentJson& value) {
  switch (value.type()) {
    case DocumentJson::value_t::null: return py::none();
    case DocumentJson::value_t::boolean: return py::bool_(value.get<bool>());
    case DocumentJson::value_t::number_integer: return py::int_(value.get<int64_t>());
    case DocumentJson::value_t::number_unsigned: return py::int_(value.get<uint64_t>());
    case DocumentJson::value_t::number_float: return py::float_(value.get<double>());
    case DocumentJson::value_t::string: return py::str(value.get_ref<const std::string&>());
    case DocumentJson::value_t::array: {
      py::list list(value.size());
      for (size_t i = 0; i < value.size(); ++i) list[i] = ToPython(value[i]);
      return list;
    }
    case DocumentJson::value_t::object: {
      py::dict dict;
      for (const auto& [key, member] : value.items()) dict[py::str(key)] = ToPython(member);
      return dict;
    }
    default: return py::none();
  }
}

namespace {

DocumentJson FromFloat(double number) {
  if (std::isnan(number)) return nullptr;
  if (std::isinf(number)) return number < 0 ? "-inf" : "inf";
  return number;
}

DocumentJson FromInteger(py::handle value) {
  int overflow = 0;
  long long number = PyLong_AsLongLongAndOverflow(value.ptr(), &overflow);
  if (overflow == 0) {
    if (number == -1 && PyErr_Occurred()) throw py::error_already_set();
    return number;
  }
  if (overflow > 0) {
    unsigned long long large = PyLong_AsUnsignedLongLong(value.ptr());
    if (!PyErr_Occurred()) return large;
    PyErr_Clear();
  }
  // Beyond every integer a member holds: the member's reader refuses it.
  return PyLong_AsDouble(value.ptr());
}

}  // namespace

DocumentJson FromPython(py::handle value) {
  if (value.is_none()) return nullptr;
  if (PyBool_Check(value.ptr())) return value.cast<bool>();
  if (PyLong_Check(value.ptr())) return FromInteger(value);
  if (PyFloat_Check(value.ptr())) return FromFloat(PyFloat_AsDouble(value.ptr()));
  if (PyUnicode_Check(value.ptr())) return value.cast<std::string>();
  if (PyDict_Check(value.ptr())) {
    DocumentJson object = DocumentJson::object();
    for (auto [key, member] : py::reinterpret_borrow<py::dict>(value)) {
      if (!PyUnicode_Check(key.ptr())) throw py::type_error("the keys of a document's objects are texts");
      object[key.cast<std::string>()] = FromPython(member);
    }
    return object;
  }
  if (PyList_Check(value.ptr()) || PyTuple_Check(value.ptr())) {
    DocumentJson array = DocumentJson::array();
    for (py::handle element : value) array.push_back(FromPython(element));
    return array;
  }
  // Numbers of other kinds (numpy's among them) by what they stand for.
  if (PyIndex_Check(value.ptr())) {
    py::object integer = py::reinterpret_steal<py::object>(PyNumber_Index(value.ptr()));
    if (!integer) throw py::error_already_set();
    return FromInteger(integer);
  }
  if (py::hasattr(value, "__float__")) {
    py::object number = py::reinterpret_steal<py::object>(PyNumber_Float(value.ptr()));
    if (!number) throw py::error_already_set();
    return FromFloat(PyFloat_AsDouble(number.ptr()));
  }
  throw py::type_error("a model document holds no value of type " +
                       py::str(py::type::of(value).attr("__name__")).cast<std::string>());
}

}  // namespace tarvexpy
