"""A model of the piping-model database: opened from a model file, made new
or made from a model document; read, edited, checked, drawn and saved.

The library keeps one model per process. A Model keeps its own data
instead (its objects, and a private copy of the files it was opened from
or last saved to), and the library's process-wide state is loaded from
that data for a save, a check or a picture and let go of after, under one
lock: any number of Models live side by side, and a save of one never
touches another.
"""
import errno
import os
import weakref

from . import _calls, _native
from ._errors import ClosedModelError, DocumentError, Error, FileError, MemberError, SaveError
from ._objects import (PIPE_CENTER, PIPE_COMMENT, PIPE_DEF, PIPE_EXTRA_DATA, PIPE_LOAD, PIPE_MATERIAL, PIPE_ROW,
                       TYPE_NUMBERS, Comment, Item, ModelObject, Row, class_of)
from ._sequences import Objects, Rows
from . import _transfer

UNIT_SYSTEMS = {"english": 1, "metric": 2, "si": 3}
VIEWS = ("iso", "top", "front", "side")
# The settings objects' types: a model holds each once, under the id the library reserves for it.
_SETTINGS = ("PipeGlobals", "PipeProject", "PipeUnits", "PipeCNF", "PipeViewSettings", "PipeLoadCombo", "PipeSeismic",
             "PipeWind", "PipeResponse", "PipeHistoryLoad", "PipeHarmonicUser", "PipePitch")


def _configuration(cnf):
    if cnf is None:
        return ""
    cnf = os.fspath(cnf)
    if not os.path.isfile(cnf):
        raise FileError(errno.ENOENT, "no such configuration file: " + cnf)
    return cnf


_SHIPPED_LIBRARY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pipe-library.lib")


def _pipe_library(lib):
    """The pipe library file a model uses: ``lib``, else the one shipped with the
    package (the setting "DUCTORA_LIB" still comes first, as the library's rule)."""
    if lib is None:
        return _SHIPPED_LIBRARY if os.path.isfile(_SHIPPED_LIBRARY) else ""
    lib = os.fspath(lib)
    if not os.path.isfile(lib):
        raise FileError(errno.ENOENT, "no such pipe library: " + lib)
    return lib


def _is_model_file_name(path):
    name = os.path.basename(path)
    return len(name) > 4 and name[-4:].lower() == ".dbs"


class Model:
    """A piping model: its rows, definitions, materials, load cases, bend centres,
    element data and settings, and the file it was opened from or saved to.

    Made by :meth:`open`, :meth:`new` or :meth:`from_document`; a context
    manager that closes it (and removes its private copy) at the end.
    """

    def __init__(self, native):
        if not isinstance(native, _native.Model):
            raise TypeError("a Model is made by Model.open, Model.new or Model.from_document")
        self._native = native
        self._live = weakref.WeakValueDictionary()
        self._position_cache = (None, [])
        self._point_cache = (None, {})

    # Making a model

    @classmethod
    def open(cls, path, *, cnf=None, open_anyway=False, lib=None):
        """The model in the model file at ``path`` (.dbs, or a .bak backup); the
        user's files stay as they are. ``cnf`` names a configuration file to read;
        ``open_anyway`` opens a file that cannot be read completely, or whose keyed
        database cannot be read, with what can be read (and warns of what is lost).
        ``lib`` names the pipe library file that its saves weigh reducers of library
        materials with (and that the library's queries read); by default the one
        shipped with the package.

        Raises FileError, NotAModelError, DamagedModelError, KeyedDatabaseError."""
        return cls(_calls.call(_native.Model.open, os.fspath(path), _configuration(cnf), bool(open_anyway),
                               _pipe_library(lib)))

    @classmethod
    def new(cls, units="english", *, cnf=None, lib=None):
        """A new, empty model whose numbers are in ``units``: "english", "metric" or
        "si"; ``cnf`` and ``lib`` as for :meth:`open`."""
        system = UNIT_SYSTEMS.get(str(units).lower())
        if system is None:
            raise ValueError("no such unit system: %r (english, metric or si)" % (units,))
        return cls(_calls.call(_native.Model.new, system, _configuration(cnf), _pipe_library(lib)))

    @classmethod
    def from_document(cls, document, *, cnf=None, lib=None):
        """A new model made from a model document (doc/json-model.md): a dict as
        :meth:`to_document` gives it, or the path of a .json file; ``cnf`` and ``lib``
        as for :meth:`open`. Raises DocumentError naming the JSON pointer of the
        first fault, or of a value that the model file cannot hold."""
        if isinstance(document, dict):
            return cls(_calls.call(_native.Model.from_document, document, _configuration(cnf), _pipe_library(lib)))
        if not isinstance(document, (str, os.PathLike)):
            raise TypeError("a model document is a dict or the path of a .json file, not %r" % (document,))
        path = os.fspath(document)
        try:
            with open(path, "rb") as file:
                data = file.read()
        except OSError as error:
            raise FileError(error.errno, "cannot read %s: %s" % (path, error.strerror)) from None
        try:
            text = data.decode("utf-8")
        except UnicodeDecodeError as error:
            raise DocumentError("%s: not valid UTF-8 (byte %d)" % (path, error.start)) from None
        try:
            return cls(_calls.call(_native.Model.from_document_text, text, _configuration(cnf), _pipe_library(lib)))
        except DocumentError as error:
            raise DocumentError(path + ": " + error.message, error.pointer) from None

    # The model as a whole

    @property
    def path(self):
        """The model file it was opened from or last saved to (absolute); None before its first save."""
        return self._alive().path or None

    @property
    def pipe_library(self):
        """The pipe library file the model uses (None for none); the setting
        "DUCTORA_LIB" comes first when it names one that can be opened."""
        return self._alive().pipe_library or None

    @property
    def closed(self):
        return self._native is None

    def close(self):
        """Lets go of the model's objects and its private copy; the files stay as they are."""
        if self._native is not None:
            _calls.call(self._native.close)
            self._native = None

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()

    def _name(self):
        if self._native is None:
            return "a closed model"
        return os.path.basename(self.path) if self.path else "a model without a file"

    def __repr__(self):
        if self._native is None:
            return "<tarvexpipedb.Model, closed>"
        return "<tarvexpipedb.Model %s: %d rows and comments>" % (self.path or "(no file)", len(self.rows))

    def _alive(self):
        if self._native is None:
            raise ClosedModelError("the model is closed")
        return self._native

    def _native_call(self, name, *arguments):
        return _calls.call(getattr(self._alive(), name), *arguments)

    def to_document(self):
        """The model document as a dict: what ``pipedb dump --json`` writes of the
        model's file (with its "file" while it has one)."""
        return self._native_call("document")

    def save(self, path=None, *, replace=False):
        """Saves the model at ``path`` (ending in ".dbs"), by default the file it was
        opened from or last saved to. An existing other model is replaced only when
        ``replace`` is set (the new save's keyed data takes the place of its). The
        model's own file, when another program saved it since the model was opened
        from it or last saved to it, is saved over only when ``replace`` is set
        too. What the save does not keep is warned of (SaveLossWarning). Raises
        SaveError when the save is refused, FileError with the system's reason when
        the file cannot be written; both files are then as they were."""
        if path is None:
            path = self.path
            if path is None:
                raise ValueError("the model has no file yet: name one, save(path)")
        path = os.fspath(path)
        if not _is_model_file_name(path):
            raise ValueError("the model file name must end in \".dbs\": " + path)
        self._native_call("save", path, bool(replace))

    def check(self):
        """The structural problems that ``pipedb check`` finds in the model's file (the
        one it was opened from or last saved to, as it is on disk), or, for a model
        without a file, in the file its save would write: a list of
        {"record": index or None, "message": text}, empty when the file is sound."""
        return self._native_call("check")

    def save_losses(self):
        """What the next save cannot keep as the model holds it, as the library
        reports it (its FindSaveLosses), without saving: a list of {"kind":
        "dropped", "cut", "merged", "replaced", "zeroed" or "refused" (the save
        refuses the whole model), "typeName", "id",
        "member" (as documents name it; "" for the whole object), "message"}. A save
        warns of each (SaveLossWarning)."""
        return self._native_call("save_losses")

    def table(self):
        """The rows table of ``pipedb rows --json`` of the model as its save would
        resolve it: one dict per row and comment, in row order ("position", "label",
        "kind", "coords", "point", "length", "definition", "outsideDiameter", "wall",
        "material", "load", "items", "comment"; doc/pipedb.md), lengths in the
        model's input units; ready for ``pandas.DataFrame(m.table())``."""
        return self._native_call("table")

    def lint(self):
        """The engineering findings of ``pipedb lint --json`` of the model as its save
        would write it: a list of {"severity": "error" or "warning", "code",
        "position" (None for an object no row names), "label", "message"}."""
        return self._native_call("lint")

    def plot_svg(self, view="iso", labels=False):
        """The picture of ``pipedb plot`` of the model as its save would resolve it,
        as the text of an SVG document: ``view`` "iso", "top", "front" or "side",
        with the rows' labels when ``labels`` is set."""
        if view not in VIEWS:
            raise ValueError("no such view: %r (%s)" % (view, ", ".join(VIEWS)))
        return self._native_call("plot_svg", view, bool(labels))

    def _repr_svg_(self):
        """The picture a notebook shows of the model."""
        return None if self._native is None else self.plot_svg()

    # The objects

    @property
    def rows(self):
        """The rows and comments in position order (:class:`Rows`, a list)."""
        return Rows(self)

    @property
    def definitions(self):
        return Objects(self, PIPE_DEF)

    @property
    def materials(self):
        return Objects(self, PIPE_MATERIAL)

    @property
    def loads(self):
        """The load cases."""
        return Objects(self, PIPE_LOAD)

    @property
    def centers(self):
        """The bend centres."""
        return Objects(self, PIPE_CENTER)

    @property
    def items(self):
        """The element data (supports, anchors, fittings, loads on rows)."""
        return Objects(self, PIPE_EXTRA_DATA)

    @property
    def globals(self):
        return self._setting("PipeGlobals")

    @property
    def project(self):
        return self._setting("PipeProject")

    @property
    def units(self):
        """The unit systems: ``inputUnits``, ``outputUnits`` (1 English, 2 metric, 3 SI, 4 custom)."""
        return self._setting("PipeUnits")

    @property
    def settings(self):
        """The settings objects the model holds, by type name ("PipeGlobals", "PipeWind", ...)."""
        return self._settings_of(_SETTINGS)

    # What the objects and sequences call

    def _ids(self, type_number):
        return self._native_call("ids", type_number)

    def _settings_of(self, names):
        """The settings objects of those type names that the model holds, by name."""
        held = {}
        for name in names:
            ids = self._ids(TYPE_NUMBERS[name])
            if ids:
                held[name] = self._handle(TYPE_NUMBERS[name], ids[0])
        return held

    def _setting(self, name):
        """The model's settings object of that type name; KeyError when it holds none."""
        return self._settings_of((name,))[name]

    def _positions(self):
        version, positions = self._position_cache
        if version != self._version():
            positions = [tuple(key) for key in self._native_call("positions")]
            self._position_cache = (self._version(), positions)
        return positions

    def _version(self):
        return self._alive().version

    def _handle(self, type_number, object_id):
        key = (type_number, object_id)
        found = self._live.get(key)
        if found is None:
            class_type = type_number
            if type_number == PIPE_EXTRA_DATA:
                class_type = self._native_call("entry", type_number, object_id)["subType"]
            found = class_of(type_number)._of_model(self, type_number, object_id, class_type)
            self._live[key] = found
        return found

    def _read_member(self, handle, name):
        return self._native_call("member", handle._type, handle._id, name)

    def _write_member(self, handle, name, value):
        self._write_members(handle, {name: value})

    def _write_members(self, handle, members):
        done = {}
        try:
            for name, value in members.items():
                before = self._native_call("member", handle._type, handle._id, name)
                self._native_call("set_member", handle._type, handle._id, name, value)
                done[name] = before
        except MemberError as error:
            for name, before in done.items():
                self._native_call("set_member", handle._type, handle._id, name, before)
            raise MemberError("%s of %s: %s" % (name, handle._describe(), error.message)) from None

    def _point_of(self, position):
        version, points = self._point_cache
        if version != self._version():
            points = self._native_call("points")
            self._point_cache = (self._version(), points)
        return points.get(position)

    # Putting objects in and taking them out

    def _bring(self, value):
        """The model's own object for ``value``: itself when it is the model's, a
        detached one made the model's, another model's copied (with what it names)."""
        return _transfer.bring(self, value)

    def _insert_at(self, position, value):
        _transfer.insert_row(self, position, value)

    def _replace_at(self, position, value):
        _transfer.replace_row(self, position, value)

    def _remove_row(self, row):
        _transfer.remove_row(self, row)

    def _remove_object(self, value):
        _transfer.remove_object(self, value)

    def _move_positions(self, start, by):
        """Shifts the rows and comments from ``start`` on, and their live objects."""
        self._native_call("shift_positions", start, by)
        moved = [(key, handle) for key, handle in list(self._live.items())
                 if key[0] in (PIPE_ROW, PIPE_COMMENT) and key[1] >= start]
        for key, _ in moved:
            del self._live[key]
        for (type_number, position), handle in moved:
            object.__setattr__(handle, "_id", position + by)
            self._live[(type_number, position + by)] = handle

    def _forget(self, handle):
        self._live.pop((handle._type, handle._id), None)





def check(path):
    """The structural problems that ``pipedb check`` finds in a model file on
    disk, without changing it: a list of {"record": index or None, "message"}."""
    return _calls.call(_native.check_file, os.fspath(path))
