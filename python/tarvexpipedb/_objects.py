"""The objects of a model: rows, comments, definitions, materials, load
cases, bend centres, element data (items) and the settings objects.

An object is either a model's (it reads and writes that model's object) or
detached: made by its class (``Row(label="10", kind="From")``) and not yet
put into a model, or taken out of one (``m.rows.pop()``). A detached object
keeps its members itself; putting it into a model makes it that model's.

Members are named as model documents name them (doc/json-model.md) and
read and set as attributes; a value the member cannot take raises
:class:`MemberError` and sets nothing. What one object names of another is
an object here, not an id: a row's ``definition``, ``material``, ``load``,
``center`` and ``items``.
"""
import functools

from . import _native
from ._errors import ClosedModelError, MemberError

TYPE_NAMES = dict(_native.type_names() + _native.subtype_names())
TYPE_NUMBERS = {name: number for number, name in TYPE_NAMES.items()}
_ELEMENT_SUBTYPES = tuple(number for number, _ in _native.subtype_names())

PIPE_ROW, PIPE_COMMENT, PIPE_DEF, PIPE_MATERIAL, PIPE_LOAD, PIPE_CENTER, PIPE_EXTRA_DATA = 6, 7, 8, 9, 10, 11, 12


@functools.lru_cache(maxsize=None)
def default_entry(class_type):
    """The document entry of a new object of the class (element data: of the subtype)."""
    return _native.default_entry(class_type)


_MEMBER_NAMES = {}


def _text_of_number(value):
    """A coordinate given as a number, as the text a user would type for it."""
    if isinstance(value, bool):
        raise TypeError("a coordinate is a text or a number, not %r" % (value,))
    if isinstance(value, int):
        return str(value)
    if isinstance(value, float):
        return repr(value)
    return value


class ModelObject:
    """An object of a model, or a detached one that is not in a model yet."""

    #: The members that the class shows as attributes of its own (a row's
    #: ``coords`` and references) instead of as the document names them.
    _hidden = frozenset()
    __slots__ = ("_model", "_type", "_id", "_class_type", "_pending", "_refs", "__weakref__")

    def __init__(self, **members):
        self._start_detached(self._default_type(), self._default_type())
        self._set_detached_members(members)

    def _set_detached_members(self, members):
        """Sets the members of a new, detached object; its own attributes (a row's
        coords and references) one by one, the members as documents name them at
        once (checked together, as one object of a document is)."""
        plain = {}
        for name, value in members.items():
            as_members = self._as_document_members(name, value)
            if as_members is not None:
                plain.update(as_members)
            elif isinstance(getattr(type(self), name, None), property):
                setattr(self, name, value)
            elif name.startswith("_") or not self._is_member(name):
                raise AttributeError("%s has no member %r; its members are %s"
                                     % (type(self).__name__, name, ", ".join(self.members())))
            else:
                plain[name] = value
        self._write_detached(plain)

    def _as_document_members(self, name, value):
        """The members, as documents name them, of an attribute of the class's own
        that stands for some of them; None for any other attribute."""
        return None

    def _write_detached(self, members):
        if not members:
            return
        try:
            self._pending.update(_native.normalised_members(self._class_type, dict(self._pending, **members)))
        except MemberError as error:
            name = error.where.lstrip("/").split("/")[0] or "a member"
            raise MemberError("%s of %s: %s" % (name, self._describe(), error.message)) from None

    @classmethod
    def _default_type(cls):
        return cls._type_number

    def _start_detached(self, type_number, class_type, pending=None, refs=None):
        set_slot = object.__setattr__
        set_slot(self, "_model", None)
        set_slot(self, "_type", type_number)
        set_slot(self, "_id", None)
        set_slot(self, "_class_type", class_type)
        set_slot(self, "_pending", dict(pending or {}))
        set_slot(self, "_refs", dict(refs or {}))

    @classmethod
    def _of_model(cls, model, type_number, object_id, class_type):
        made = cls.__new__(cls)
        made._start_detached(type_number, class_type)
        made._become(model, object_id)
        return made

    def _become(self, model, object_id):
        object.__setattr__(self, "_model", model)
        object.__setattr__(self, "_id", object_id)
        self._pending.clear()
        self._refs.clear()

    # What the object is

    @property
    def model(self):
        """The model that holds the object; None while it is detached."""
        return self._model

    @property
    def id(self):
        """The object's id in its model (a row's or comment's is its position); None while detached."""
        return self._id

    @property
    def type_name(self):
        """The object type as documents name it ("PipeRow", "PipeDef", ...)."""
        return TYPE_NAMES[self._type]

    def _member_names(self):
        """The names of the class's members, as documents name them."""
        names = _MEMBER_NAMES.get(self._class_type)
        if names is None:
            if isinstance(self, Settings):
                # One of each per model: its members are those of the model's.
                entry = self._model._native_call("entry", self._type, self._id)
            else:
                entry = default_entry(self._class_type)
            names = _MEMBER_NAMES[self._class_type] = frozenset(entry["members"])
        return names

    def members(self):
        """The names of the members that read and set as attributes."""
        entry_order = default_entry(self._class_type)["members"] if not isinstance(self, Settings) else \
            self._model._native_call("entry", self._type, self._id)["members"]
        names = ["label"] + [n for n in entry_order if n not in self._hidden]
        return names + [n for n in type(self)._own_attributes() if n not in names]

    @classmethod
    def _own_attributes(cls):
        return [n for klass in cls.__mro__ for n, v in vars(klass).items()
                if isinstance(v, property) and not n.startswith("_") and n not in ("model", "id", "type_name")]

    def to_dict(self):
        """The members as a dict, named as the attributes are (references as objects)."""
        return {name: getattr(self, name) for name in self.members()}

    # Members by name

    def _is_member(self, name):
        return name == "label" or (name in self._member_names() and name not in self._hidden)

    def _read(self, name):
        if self._model is not None:
            return self._model._read_member(self, name)
        if name in self._pending:
            return self._pending[name]
        entry = default_entry(self._class_type)
        return entry["label"] if name == "label" else entry["members"][name]

    def _write(self, name, value):
        if self._model is not None:
            self._model._write_member(self, name, value)
            return
        self._write_detached({name: value})

    def __getattr__(self, name):
        if name.startswith("_") or not self._is_member(name):
            raise AttributeError("%s has no member %r" % (type(self).__name__, name))
        return self._read(name)

    def __setattr__(self, name, value):
        descriptor = getattr(type(self), name, None)
        if isinstance(descriptor, property):
            if descriptor.fset is None:
                raise AttributeError("%s.%s is read-only" % (type(self).__name__, name))
            descriptor.fset(self, value)
            return
        if name.startswith("_") or not self._is_member(name):
            raise AttributeError("%s has no member %r; its members are %s"
                                 % (type(self).__name__, name, ", ".join(self.members())))
        self._write(name, value)

    def __dir__(self):
        return sorted(set(super().__dir__()) | set(self.members()))

    def _describe(self):
        where = "detached" if self._model is None else "%d in %s" % (self._id, self._model._name())
        return "%s %s %r" % (type(self).__name__, where, self._read("label"))

    def __repr__(self):
        try:
            return "<%s>" % self._describe()
        except ClosedModelError:
            return "<%s of a closed model>" % type(self).__name__

    # Detaching: the members move into the object itself

    def _detach(self):
        entry = self._model._native_call("entry", self._type, self._id)
        refs = self._references_to_detach()
        members = {n: v for n, v in entry["members"].items() if n not in self._hidden or n in self._kept_hidden}
        members["label"] = entry["label"]
        self._start_detached(self._type, self._class_type, members, refs)

    _kept_hidden = frozenset()

    def _references_to_detach(self):
        return {}


class Row(ModelObject):
    """A row: a point of the pipe run and the element that ends at it.

    ``coords`` are the three coordinate texts as typed (at most 8 characters
    each; numbers are taken as their text), ``point`` the x, y, z a save
    resolves them to. ``definition``, ``material``, ``load`` and ``center``
    (a bend ends here when set) are objects of the model or None; ``items``
    are up to three items of element data.
    """

    _type_number = PIPE_ROW
    _references = {"definition": ("defId", PIPE_DEF), "material": ("materialId", PIPE_MATERIAL),
                   "load": ("loadId", PIPE_LOAD), "center": ("centerId", PIPE_CENTER)}
    _item_slots = ("extraDataId1", "extraDataId2", "extraDataId3")
    _coords = ("coord1", "coord2", "coord3")
    _hidden = frozenset(("value1", "value2", "value3") + _coords + _item_slots +
                        tuple(member for member, _ in _references.values()))
    _kept_hidden = frozenset(_coords)
    __slots__ = ()

    @property
    def coords(self):
        """The x, y and z texts as typed ("10", "5'6\\""), relative to the previous point
        unless the globals' ``coordAbsolute`` is set."""
        return tuple(self._read(n) for n in self._coords)

    @coords.setter
    def coords(self, texts):
        members = self._as_document_members("coords", texts)
        if self._model is not None:
            self._model._write_members(self, members)
        else:
            self._write_detached(members)

    def _as_document_members(self, name, value):
        if name != "coords":
            return None
        texts = tuple(value)
        if len(texts) != 3:
            raise MemberError("coords of %s: expected three texts, x, y and z" % self._describe())
        return dict(zip(self._coords, map(_text_of_number, texts)))

    @property
    def point(self):
        """The resolved x, y, z as the save computes it (read-only); None while detached."""
        return None if self._model is None else self._model._point_of(self._id)

    def _reference(self, name):
        if self._model is None:
            return self._refs.get(name)
        member, type_number = self._references[name]
        object_id = self._read(member)
        return self._model._handle(type_number, object_id) if object_id else None

    def _set_reference(self, name, target):
        member, type_number = self._references[name]
        expected = CLASSES[type_number]
        if target is not None and not isinstance(target, expected):
            raise TypeError("%s of a row is a %s or None, not %r" % (name, expected.__name__, target))
        if self._model is None:
            self._refs[name] = target
        else:
            self._model._write_member(self, member, 0 if target is None else self._model._bring(target).id)

    definition = property(lambda self: self._reference("definition"),
                          lambda self, value: self._set_reference("definition", value),
                          doc="The row's definition (its section), a Definition or None.")
    material = property(lambda self: self._reference("material"),
                        lambda self, value: self._set_reference("material", value),
                        doc="The row's material, a Material or None.")
    load = property(lambda self: self._reference("load"),
                    lambda self, value: self._set_reference("load", value),
                    doc="The row's load case, a Load or None.")
    center = property(lambda self: self._reference("center"),
                      lambda self, value: self._set_reference("center", value),
                      doc="The bend centre: set, the element ending at this row is a bend; None for a straight one.")

    @property
    def items(self):
        """The row's element data (up to three Items); assign a list of them."""
        if self._model is None:
            return tuple(self._refs.get("items", ()))
        ids = [self._read(slot) for slot in self._item_slots]
        return tuple(self._model._handle(PIPE_EXTRA_DATA, i) for i in ids if i)

    @items.setter
    def items(self, items):
        items = list(items)
        if len(items) > len(self._item_slots):
            raise MemberError("items of %s: a row holds at most three items" % self._describe())
        for item in items:
            if not isinstance(item, Item):
                raise TypeError("the items of a row are Item objects, not %r" % (item,))
        if self._model is None:
            self._refs["items"] = tuple(items)
            return
        ids = [self._model._bring(item).id for item in items]
        ids += [0] * (len(self._item_slots) - len(ids))
        self._model._write_members(self, dict(zip(self._item_slots, ids)))

    def _references_to_detach(self):
        refs = {name: self._reference(name) for name in self._references}
        refs["items"] = self.items
        return refs


class Comment(ModelObject):
    """A comment line between rows; ``commentText`` holds at most 75 characters."""

    _type_number = PIPE_COMMENT
    __slots__ = ()

    def __init__(self, commentText=None, **members):
        if commentText is not None:
            members["commentText"] = commentText
        super().__init__(**members)


class Definition(ModelObject):
    """A pipe definition (a section): ``sizeText`` or ``nominalSize``, ``schedule``,
    ``defValues`` (outside diameter and wall first)."""

    _type_number = PIPE_DEF
    __slots__ = ()


class Material(ModelObject):
    """A material: ``density``, ``poissonRatio``, ``materialCode``, tables by temperature."""

    _type_number = PIPE_MATERIAL
    __slots__ = ()


class Load(ModelObject):
    """A load case: ``temperatures`` T1 to T7 and ``pressures`` P1 to P3."""

    _type_number = PIPE_LOAD
    __slots__ = ()


class Center(ModelObject):
    """A bend centre; its label is the bend radius ("Long", "Short" or a number)."""

    _type_number = PIPE_CENTER
    __slots__ = ()

    def __init__(self, label=None, **members):
        if label is not None:
            members["label"] = label
        super().__init__(**members)


def element_subtype(subtype):
    """The number of an element-data subtype given by number or name ("PipeSupport", "support")."""
    if isinstance(subtype, int) and not isinstance(subtype, bool):
        if subtype in _ELEMENT_SUBTYPES:
            return subtype
    elif isinstance(subtype, str):
        wanted = subtype.lower()
        for number in _ELEMENT_SUBTYPES:
            name = TYPE_NAMES[number]
            if wanted in (name.lower(), name[len("Pipe"):].lower()):
                return number
    raise ValueError("no such kind of element data: %r; the kinds are %s"
                     % (subtype, ", ".join(TYPE_NAMES[n] for n in _ELEMENT_SUBTYPES)))


class Item(ModelObject):
    """An item of element data on a row, of a subtype: ``Item("PipeSupport", kind=3)``,
    ``Item("anchor")``. ``subtype`` names it as documents do."""

    _type_number = PIPE_EXTRA_DATA
    __slots__ = ()

    def __init__(self, subtype, **members):
        number = element_subtype(subtype)
        self._start_detached(PIPE_EXTRA_DATA, number)
        self._set_detached_members(members)

    @property
    def subtype(self):
        """The kind of element data as documents name it ("PipeSupport", "PipeValve", ...)."""
        return TYPE_NAMES[self._class_type]

    @property
    def rows(self):
        """The rows of its model that name the item."""
        if self._model is None:
            return ()
        return tuple(self._model._handle(PIPE_ROW, p) for p in self._model._native_call("rows_naming", self._type, self._id))


class Settings(ModelObject):
    """A settings object of a model (globals, project, units, configuration, the
    load-combination table, the dynamic settings): there is one of each type."""

    __slots__ = ()

    def __init__(self, **members):
        raise TypeError("settings objects belong to their model: use m.globals, m.project, m.units or m.settings")


CLASSES = {PIPE_ROW: Row, PIPE_COMMENT: Comment, PIPE_DEF: Definition, PIPE_MATERIAL: Material,
           PIPE_LOAD: Load, PIPE_CENTER: Center, PIPE_EXTRA_DATA: Item}


def class_of(type_number):
    return CLASSES.get(type_number, Settings)
