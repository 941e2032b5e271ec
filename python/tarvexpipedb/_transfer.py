"""Putting objects into a model and taking them out.

A detached object becomes the model's own; another model's object is
copied, with what it names: a definition, material, load case or bend
centre that the model holds already alike (same label and members) is
shared, anything else is copied too, and items are always copied, as they
belong to their row. Nothing is left half done: when a step fails, what
the steps before it put in is taken out again.
"""
from ._errors import Error
from ._objects import (PIPE_CENTER, PIPE_COMMENT, PIPE_DEF, PIPE_EXTRA_DATA, PIPE_LOAD, PIPE_MATERIAL, PIPE_ROW,
                       ModelObject, Row, Settings)

MAX_POSITION = 9999
_SHARED = (PIPE_DEF, PIPE_MATERIAL, PIPE_LOAD, PIPE_CENTER)


class _Transfer:
    """One transfer into a model: what it made, to be taken out if it fails."""

    def __init__(self, model):
        self.model = model
        self.made = []

    def undo(self):
        for handle in reversed(self.made):
            if handle.model is self.model:
                _take_out(self.model, handle)

    def bring(self, value, position=None):
        if not isinstance(value, ModelObject) or isinstance(value, Settings):
            raise TypeError("only rows, comments, definitions, materials, load cases, centres and items "
                            "are put into a model, not %r" % (value,))
        positioned = value._type in (PIPE_ROW, PIPE_COMMENT)
        if positioned and position is None:
            raise TypeError("a row or comment is put into a model through its rows")
        if value.model is self.model and not positioned:
            return value
        if value.model is None:
            return self._attach(value, position)
        return self._copy(value, position)

    def _new_id(self, type_number, position):
        if type_number in (PIPE_ROW, PIPE_COMMENT):
            return position
        if type_number == PIPE_EXTRA_DATA:
            return 1  # the model numbers items itself
        ids = self.model._ids(type_number)
        return max(ids) + 1 if ids else 1

    def _create(self, entry):
        return self.model._native_call("create", entry)

    def _row_references(self, members, reference, items, copying):
        """Sets a row's reference members from the objects it names; the items of
        a row that is copied are copied too, as they belong to it."""
        for name, (member, _) in Row._references.items():
            target = reference(name)
            members[member] = self.bring(target).id if target is not None else 0
        ids = [(self._copy(item, None) if copying and item.model is not None else self.bring(item)).id
               for item in items]
        for slot, object_id in zip(Row._item_slots, ids + [0] * (len(Row._item_slots) - len(ids))):
            members[slot] = object_id

    def _attach(self, value, position):
        members = dict(value._pending)
        entry = {"type": value._type, "id": self._new_id(value._type, position)}
        if value._type == PIPE_EXTRA_DATA:
            entry["subType"] = value._class_type
        if "label" in members:
            entry["label"] = members.pop("label")
        if isinstance(value, Row):
            self._row_references(members, value._refs.get, value._refs.get("items", ()), copying=False)
        entry["members"] = members
        object_id = self._create(entry)
        value._become(self.model, object_id)
        self.model._live[(value._type, object_id)] = value
        self.made.append(value)
        return value

    def _copy(self, value, position):
        source = value.model._native_call("entry", value._type, value._id)
        entry = {"type": source["type"], "id": self._new_id(value._type, position), "label": source["label"],
                 "members": dict(source["members"])}
        if "subType" in source:
            entry["subType"] = source["subType"]
        if value._type in _SHARED:
            for held in self.model._ids(value._type):
                alike = self.model._native_call("entry", value._type, held)
                if alike["label"] == source["label"] and alike["members"] == source["members"]:
                    return self.model._handle(value._type, held)
        if isinstance(value, Row):
            self._row_references(entry["members"], value._reference, value.items, copying=True)
        object_id = self._create(entry)
        copied = self.model._handle(value._type, object_id)
        self.made.append(copied)
        return copied


def _take_out(model, handle):
    """Removes the object from the model; its handle keeps its members, detached."""
    type_number, object_id = handle._type, handle._id
    handle._detach()
    model._live.pop((type_number, object_id), None)
    model._native_call("remove", type_number, object_id)


def _as_row(value):
    if isinstance(value, dict):
        return Row(**value)
    if not isinstance(value, ModelObject) or value._type not in (PIPE_ROW, PIPE_COMMENT):
        raise TypeError("the rows of a model are Row and Comment objects (or a dict of a row's members), not %r"
                        % (value,))
    return value


def bring(model, value):
    transfer = _Transfer(model)
    try:
        return transfer.bring(value)
    except BaseException:
        transfer.undo()
        raise


def _put_at(model, position, value):
    transfer = _Transfer(model)
    try:
        return transfer.bring(value, position)
    except BaseException:
        transfer.undo()
        raise


def insert_row(model, position, value):
    """Puts the row at the position (moving those from there on up by one), or after the last when None."""
    value = _as_row(value)
    if position is None:
        positions = model._positions()
        position = positions[-1][1] + 1 if positions else 1
        if position > MAX_POSITION:
            raise Error("a model holds at most %d rows and comments" % MAX_POSITION)
        return _put_at(model, position, value)
    model._move_positions(position, 1)
    try:
        return _put_at(model, position, value)
    except BaseException:
        model._move_positions(position + 1, -1)
        raise


def remove_row(model, row, close_gap=True):
    """Takes the row out (with the items that no other row names), moving those after it down by one."""
    position = row.id
    items = row.items if isinstance(row, Row) else ()
    _take_out(model, row)
    for item in items:
        if not model._native_call("rows_naming", item._type, item._id):
            _take_out(model, item)
    if close_gap:
        model._move_positions(position + 1, -1)


def replace_row(model, position, value):
    value = _as_row(value)
    old = model._handle(*next(key for key in model._positions() if key[1] == position))
    if value is old:
        return
    remove_row(model, old, close_gap=False)
    try:
        _put_at(model, position, value)
    except BaseException:
        _put_at(model, position, old)
        raise


def remove_object(model, value):
    naming = model._native_call("rows_naming", value._type, value._id)
    if naming:
        raise Error("%s is named by the rows at %s: give them another first"
                    % (value._describe(), ", ".join(map(str, naming))))
    _take_out(model, value)
