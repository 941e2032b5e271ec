"""tarvexpipedb: piping models (.dbs) from Python.

Open, make, edit, check, draw and save the models of the piping-model
database::

    import tarvexpipedb as tp

    with tp.Model.open("pump.dbs") as m:
        for row in m.rows:
            print(row.label, row.kind, row.coords, row.point)
        m.rows[3].coords = ("0", "10", "0")
        m.save()

doc/python.md is the guide; the members are named as in model documents
(doc/json-model.md).
"""
from ._errors import (ClosedModelError, DamagedModelError, DocumentError, Error, FileError, KeyedDatabaseError,
                      LibraryWarning, MemberError, ModelWarning, NotAModelError, SaveError, SaveLossWarning)
from ._model import Model, check
from ._objects import Center, Comment, Definition, Item, Load, Material, ModelObject, Row, Settings
from ._sequences import Objects, Rows

__all__ = [
    "Model", "Rows", "Objects", "ModelObject", "Row", "Comment", "Definition", "Material", "Load", "Center", "Item",
    "Settings", "check", "Error", "NotAModelError", "DamagedModelError", "KeyedDatabaseError", "DocumentError",
    "MemberError", "SaveError", "ClosedModelError", "FileError", "ModelWarning", "SaveLossWarning", "LibraryWarning",
]
