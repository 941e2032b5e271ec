"""The type stubs name what the package exports, so that an editor's
completion and a type checker see the whole API."""
import ast
import inspect
import pathlib

import tarvexpipedb as tp

STUBS = ast.parse((pathlib.Path(tp.__file__).parent / "__init__.pyi").read_text())


def stub_names(body):
    return {node.name for node in body if isinstance(node, (ast.ClassDef, ast.FunctionDef))}


def test_every_exported_name_has_its_stub():
    assert set(tp.__all__) <= stub_names(STUBS.body)


def test_the_public_methods_of_the_model_and_rows_are_in_the_stubs():
    classes = {node.name: node for node in STUBS.body if isinstance(node, ast.ClassDef)}
    for cls in (tp.Model, tp.Row, tp.Item, tp.Rows, tp.Objects):
        public = {name for name, _ in inspect.getmembers(cls) if not name.startswith("_") and name in vars(cls)}
        declared = stub_names(classes[cls.__name__].body) | {
            target.target.id for target in classes[cls.__name__].body if isinstance(target, ast.AnnAssign)}
        assert public <= declared, (cls.__name__, public - declared)
