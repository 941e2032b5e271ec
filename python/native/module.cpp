// tarvexpipedb._native: the library and the tool's code as the Python layer
// calls them. Every call that reaches the library runs as a LibraryCall
// (one at a time, the current folder kept, standard error taken as
// warnings); the Python layer issues the warnings and turns the failures
// into the package's exceptions (tarvexpipedb/_errors.py).
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <memory>
#include <span>
#include <string>

#include "common/failures.h"
#include "common/type_names.h"
#include "document/member_values.h"
#include "document/model_document.h"
#include "json_values.h"
#include "library_call.h"
#include "model_failure.h"
#include "model_objects.h"
#include "native_model.h"
#include "saved_view.h"

namespace py = pybind11;
using tarvexpy::NativeModel;

namespace {

pipedb::OpenOptions Options(const std::string& cnf, bool openAnyway, const std::string& lib) {
  pipedb::OpenOptions options;
  options.cnf = cnf;
  options.openAnyway = openAnyway;
  options.lib = lib;
  return options;
}

// The package's exception class of that name, made with `arguments`.
[[noreturn]] void Raise(const char* name, py::tuple arguments) {
  py::object type = py::module_::import("tarvexpipedb._errors").attr(name);
  py::object error = type(*arguments);
  PyErr_SetObject(type.ptr(), error.ptr());
  throw py::error_already_set();
}

void TranslateFailures(std::exception_ptr failure) {
  try {
    if (failure) std::rethrow_exception(failure);
  } catch (const tarvexpy::ModelFailure& e) {
    static constexpr const char* kClasses[] = {"NotAModelError", "DamagedModelError", "KeyedDatabaseError",
                                               "SaveError",      "ClosedModelError",  "Error"};
    PyErr_Clear();
    Raise(kClasses[static_cast<int>(e.Kind())], py::make_tuple(e.what()));
  } catch (const pipedb::DocumentError& e) {
    Raise("DocumentError", py::make_tuple(e.Message(), e.Pointer()));
  } catch (const pipedb::ValueError& e) {
    Raise("MemberError", py::make_tuple(e.what(), e.Where()));
  } catch (const pipedb::SystemFailure& e) {
    Raise("FileError", py::make_tuple(e.Error(), e.what()));
  } catch (const pipedb::CommandFailure& e) {
    Raise("Error", py::make_tuple(e.what()));
  }
}

py::object Json(const pipedb::DocumentJson& value) { return tarvexpy::ToPython(value); }

py::list Names(std::span<const pipedb::TypeName> family) {
  py::list names;
  for (const pipedb::TypeName& known : family) names.append(py::make_tuple(static_cast<int>(known.type), known.name));
  return names;
}

}  // namespace

PYBIND11_MODULE(_native, module) {
  module.doc() = "The library and pipedb's code under the tarvexpipedb package (not for direct use).";
  py::register_exception_translator(&TranslateFailures);

  module.def("type_names", [] { return Names(pipedb::ObjectTypeNames()); }, "[(number, name)] of the object types");
  module.def("subtype_names", [] { return Names(pipedb::ElementSubtypeNames()); },
             "[(number, name)] of the element-data subtypes");
  module.def("take_warnings", [] {
    py::list taken;
    for (const tarvexpy::PendingWarning& warning : tarvexpy::TakeWarnings())
      taken.append(py::make_tuple(warning.kind == tarvexpy::WarningKind::Library ? "library" : "save", warning.message));
    return taken;
  });
  module.def("default_entry", [](int type) { return Json(tarvexpy::DefaultEntry(type)); });
  module.def("normalised_members", [](int type, py::handle members) {
    return Json(tarvexpy::NormalisedMembers(type, tarvexpy::FromPython(members)));
  });
  module.def("is_shown_only", &tarvexpy::IsShownOnly);
  module.def("parse_document", [](const std::string& text) { return Json(pipedb::ParseDocument(text)); });
  module.def("check_file", [](const std::string& path) { return Json(tarvexpy::FileProblems(path)); });

  py::class_<NativeModel>(module, "Model")
      .def_static("open",
                  [](const std::string& path, const std::string& cnf, bool openAnyway, const std::string& lib) {
                    return NativeModel::Open(path, Options(cnf, openAnyway, lib));
                  })
      .def_static("new",
                  [](int units, const std::string& cnf, const std::string& lib) {
                    return NativeModel::New(units, Options(cnf, false, lib));
                  })
      .def_static("from_document",
                  [](py::handle document, const std::string& cnf, const std::string& lib) {
                    return NativeModel::FromDocument(tarvexpy::FromPython(document), Options(cnf, false, lib));
                  })
      .def_static("from_document_text",
                  [](const std::string& text, const std::string& cnf, const std::string& lib) {
                    return NativeModel::FromDocument(pipedb::ParseDocument(text), Options(cnf, false, lib));
                  })
      .def_property_readonly("pipe_library", [](const NativeModel& model) { return model.Options().lib; })
      .def("save", &NativeModel::Save)
      .def("close",
           [](NativeModel& model) {
             tarvexpy::LibraryCall call;
             model.Close();
           })
      .def_property_readonly("path", [](const NativeModel& model) { return model.Path().string(); })
      .def_property_readonly("version", &NativeModel::Version)
      .def("document",
           [](NativeModel& model) {
             tarvexpy::LibraryCall call;
             model.LoadOwnState();
             return Json(pipedb::ModelDocument(model.Objects(), model.Path().string()));
           })
      .def("positions", &tarvexpy::Positions)
      .def("ids", &tarvexpy::IdsOfType)
      .def("entry", [](NativeModel& model, int type, int id) { return Json(tarvexpy::ObjectEntryOf(model, type, id)); })
      .def("member",
           [](NativeModel& model, int type, int id, const std::string& name) -> py::object {
             try {
               return Json(tarvexpy::MemberOf(model, type, id, name));
             } catch (const std::out_of_range&) {
               throw py::attribute_error(name);
             }
           })
      .def("set_member",
           [](NativeModel& model, int type, int id, const std::string& name, py::handle value) {
             tarvexpy::SetMember(model, type, id, name, tarvexpy::FromPython(value));
           })
      .def("create", [](NativeModel& model, py::handle entry) { return tarvexpy::CreateObject(model, tarvexpy::FromPython(entry)); })
      .def("remove", &tarvexpy::RemoveObject)
      .def("rows_naming", &tarvexpy::RowsNaming)
      .def("shift_positions", &tarvexpy::ShiftPositions)
      .def("points",
           [](NativeModel& model) {
             py::dict points;
             for (const tarvexpy::PositionPoint& at : tarvexpy::SavedPoints(model))
               points[py::int_(at.position)] =
                   at.point ? py::object(py::make_tuple(at.point->x, at.point->y, at.point->z)) : py::object(py::none());
             return points;
           })
      .def("save_losses", [](NativeModel& model) { return Json(pipedb::DocumentJson(model.SaveLosses())); })
      .def("plot_svg", &tarvexpy::SavedPicture)
      .def("table", [](NativeModel& model) { return Json(tarvexpy::SavedRowsTable(model)); })
      .def("lint", [](NativeModel& model) { return Json(tarvexpy::SavedFindings(model)); })
      .def("check", [](NativeModel& model) { return Json(tarvexpy::FileProblems(model)); });
}
