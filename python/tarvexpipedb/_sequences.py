"""The collections of a model's objects: its rows (rows and comments by
position, a list that shifts the positions as rows are inserted and
deleted) and its definitions, materials, load cases, bend centres and
items (each in id order)."""
from collections.abc import MutableSequence, Sequence

from ._objects import PIPE_COMMENT, ModelObject, class_of


class Rows(MutableSequence):
    """The rows and comments of a model in position order, as a list.

    ``rows[i]`` is a :class:`Row` or a :class:`Comment`; ``append``,
    ``insert``, assignment and ``del`` move the positions after them, as a
    list moves its indexes. A row put in from another model is copied, with
    what it names; a detached row becomes the model's own. A row given as a
    dict is made from its members: ``rows.append({"label": "10", "kind": "From"})``.
    """

    def __init__(self, model):
        self._model = model

    def __len__(self):
        return len(self._model._positions())

    def _index(self, index):
        count = len(self)
        if not isinstance(index, int):
            raise TypeError("rows are indexed by integers or slices, not %r" % (index,))
        if index < 0:
            index += count
        if not 0 <= index < count:
            raise IndexError("row index out of range")
        return index

    def __getitem__(self, index):
        positions = self._model._positions()
        if isinstance(index, slice):
            return [self._model._handle(*key) for key in positions[index]]
        return self._model._handle(*positions[self._index(index)])

    def __setitem__(self, index, value):
        if isinstance(index, slice):
            raise TypeError("rows take one row at a time: assign rows[i], or delete and insert")
        index = self._index(index)
        old = self[index]
        self._model._replace_at(old.id, value)

    def __delitem__(self, index):
        if isinstance(index, slice):
            for i in sorted(range(*index.indices(len(self))), reverse=True):
                del self[i]
            return
        self._model._remove_row(self[self._index(index)])

    def insert(self, index, value):
        positions = self._model._positions()
        count = len(positions)
        if index < 0:
            index = max(0, index + count)
        index = min(index, count)
        self._model._insert_at(positions[index][1] if index < count else None, value)

    def append(self, value):
        """Puts the row (or comment) after the last one; answers the model's row."""
        self._model._insert_at(None, value)
        return self[-1]

    def comments(self):
        """The comments alone."""
        return [self._model._handle(*key) for key in self._model._positions() if key[0] == PIPE_COMMENT]

    def __repr__(self):
        return "<%d rows and comments of %s>" % (len(self), self._model._name())


class Objects(Sequence):
    """The objects of one type of a model (definitions, materials, load cases,
    bend centres, items), in id order; ``objects["6S4"]`` is the first of that
    label (ASCII case ignored). ``append`` puts a detached object in (or a
    copy of another model's); ``remove`` and ``del`` take one out, unless a
    row names it."""

    def __init__(self, model, type_number):
        self._model = model
        self._type = type_number

    def _ids(self):
        return self._model._ids(self._type)

    def __len__(self):
        return len(self._ids())

    def __getitem__(self, index):
        if isinstance(index, str):
            for found in self:
                if found.label.lower() == index.lower():
                    return found
            raise KeyError(index)
        ids = self._ids()
        if isinstance(index, slice):
            return [self._model._handle(self._type, i) for i in ids[index]]
        return self._model._handle(self._type, ids[index])

    def append(self, value):
        """Puts the object into the model; answers the model's object (a copy when
        it was another model's)."""
        expected = class_of(self._type)
        if not isinstance(value, expected):
            raise TypeError("%s takes %s objects, not %r" % (self, expected.__name__, value))
        return self._model._bring(value)

    def add(self, *arguments, **members):
        """Makes a new object of the model from its members (an Item from its
        subtype first) and answers it."""
        return self.append(class_of(self._type)(*arguments, **members))

    def remove(self, value):
        if not isinstance(value, ModelObject) or value.model is not self._model or value._type != self._type:
            raise ValueError("%r is not one of %s" % (value, self))
        self._model._remove_object(value)

    def __delitem__(self, index):
        self.remove(self[index])

    def __repr__(self):
        return "<%d %s of %s>" % (len(self), class_of(self._type).__name__, self._model._name())


