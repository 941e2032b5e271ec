"""Edits through attributes and the rows list, saved and opened again."""
import warnings

import pytest

import tarvexpipedb as tp
from conftest import dump


def reopened(m, tmp_path, name="edited.dbs"):
    with warnings.catch_warnings():
        # An object no row names any more is not saved, and the save says so.
        warnings.simplefilter("ignore", tp.SaveLossWarning)
        m.save(tmp_path / name, replace=True)
    return tp.Model.open(tmp_path / name)


def labels(m):
    return [row.label if isinstance(row, tp.Row) else row.commentText for row in m.rows]


@pytest.mark.parametrize("edit, read, expected", [
    (lambda m: setattr(m.rows[1], "coords", ("0", "7", "0")), lambda m: m.rows[1].coords, ("0", "7", "0")),
    (lambda m: setattr(m.rows[1], "coords", (0, 7.5, -2)), lambda m: m.rows[1].coords, ("0", "7.5", "-2")),
    (lambda m: setattr(m.rows[0], "label", "START"), lambda m: m.rows[0].label, "START"),
    (lambda m: setattr(m.rows[2], "definition", m.definitions["4S4"]), lambda m: m.rows[2].definition.label, "4S4"),
    (lambda m: setattr(m.definitions["6S4"], "defValues", [6.625, 0.432]),
     lambda m: m.definitions["6S4"].defValues[:2], [6.625, 0.432]),
    (lambda m: setattr(m.loads[0], "temperatures", [250.0]), lambda m: m.loads[0].temperatures[0], 250.0),
    (lambda m: setattr(m.globals, "coordAbsolute", 1), lambda m: m.globals.coordAbsolute, 1),
    (lambda m: setattr(m.project, "text1", "Revised"), lambda m: m.project.text1, "Revised"),
    (lambda m: setattr(m.rows[1], "center", None), lambda m: m.rows[1].center, None),
    (lambda m: setattr(m.rows[0], "items", []), lambda m: m.rows[0].items, ()),
    (lambda m: setattr(m.rows[1], "items", [tp.Item("support", kind=1)]),
     lambda m: [(i.subtype, i.kind) for i in m.rows[1].items], [("PipeSupport", 1)]),
])
def test_an_edit_is_saved_and_reads_back(pump, tmp_path, edit, read, expected):
    with tp.Model.open(pump) as m:
        edit(m)
        assert read(m) == expected
        with reopened(m, tmp_path) as again:
            assert read(again) == expected


def test_rows_insert_and_delete_move_the_positions_after_them(pump, tmp_path):
    with tp.Model.open(pump) as m:
        before = labels(m)
        third = m.rows[2]
        m.rows.insert(1, tp.Row(label="15", kind="To", coords=("0", "3", "0"), definition=m.definitions[0]))
        assert labels(m) == before[:1] + ["15"] + before[1:]
        assert third.id == 4 and m.rows[3] is third
        del m.rows[0]
        assert third.id == 3
        m.rows.append({"label": "99", "kind": "To", "coords": ("1", "0", "0")})
        assert [row.id for row in m.rows] == list(range(1, len(before) + 2))
        with reopened(m, tmp_path) as again:
            assert labels(again) == labels(m)
            assert [row.id for row in again.rows] == [row.id for row in m.rows]


def test_a_deleted_row_keeps_its_members_and_its_items_go_with_it(pump):
    with tp.Model.open(pump) as m:
        items = len(m.items)
        first = m.rows.pop(0)
        assert first.model is None and first.label == "10" and first.coords == ("0", "0", "0")
        assert len(m.items) == items - 1
        m.rows.insert(0, first)
        assert m.rows[0] is first and first.model is m and len(m.items) == items
        assert [i.subtype for i in first.items] == ["PipeAnchor"]


def test_a_refused_value_sets_nothing(pump):
    with tp.Model.open(pump) as m:
        row = m.rows[1]
        for name, value in [("label", "x" * 16), ("kind", 3), ("analysisWord1", 1 << 40)]:
            before = getattr(row, name)
            with pytest.raises(tp.MemberError, match=name):
                setattr(row, name, value)
            assert getattr(row, name) == before
        with pytest.raises(tp.MemberError):
            row.coords = ("0", "123456789", "0")
        assert row.coords == ("0", "6", "0")
        definition = m.definitions[0]
        with pytest.raises(tp.MemberError):
            definition.defValues = [1.0] * 7
        with pytest.raises(AttributeError, match="no member"):
            row.diameter = 3
        with pytest.raises(AttributeError, match="read-only"):
            row.point = (0, 0, 0)


def test_an_object_that_rows_name_is_not_removed(pump):
    with tp.Model.open(pump) as m:
        with pytest.raises(tp.Error, match="named by the rows"):
            m.definitions.remove(m.definitions["6S4"])
        unused = m.definitions.add(label="8S", sizeText="8")
        assert unused.model is m
        m.definitions.remove(unused)
        assert unused.model is None and len(m.definitions) == 2


def test_rows_copied_between_models_bring_what_they_name(pump, tmp_path):
    with tp.Model.open(pump) as source, tp.Model.new() as target:
        for row in source.rows:
            target.rows.append(row)
        # Shared definitions stay shared, items are the row's own.
        assert len(target.definitions) == len(source.definitions)
        assert len(target.items) == len(source.items)
        assert target.rows[1].definition is target.rows[2].definition
        assert target.rows[1].definition is not source.rows[1].definition
        target.save(tmp_path / "copy.dbs")
    ours, theirs = dump(tmp_path / "copy.dbs"), dump(pump)
    kinds = lambda d: [(o["typeName"], o["label"], o.get("subTypeName")) for o in d["objects"]
                       if o["typeName"] in ("PipeRow", "PipeComment", "PipeDef", "PipeExtraData")]
    assert kinds(ours) == kinds(theirs)


def test_a_row_copied_within_a_model_gets_items_of_its_own(pump):
    with tp.Model.open(pump) as m:
        m.rows.append(m.rows[0])
        assert m.rows[-1].items[0] is not m.rows[0].items[0]
        assert m.rows[-1].items[0].subtype == "PipeAnchor"


def test_the_tenthousandth_row_is_refused_and_nothing_changes():
    with tp.Model.new() as m:
        m.rows.append(tp.Row(label="1", kind="From"))
        m.rows[0].label = "first"
        m._move_positions(1, 9998)
        assert m.rows[0].id == 9999
        with pytest.raises(tp.Error, match="at most 9999"):
            m.rows.append(tp.Row(label="x"))
        with pytest.raises(tp.Error, match="would not fit"):
            m.rows.insert(0, tp.Row(label="x"))
        assert len(m.rows) == 1 and m.rows[0].label == "first"


def test_a_save_over_another_programs_save_of_its_file_is_refused_unless_replace(pump):
    with tp.Model.open(pump) as first, tp.Model.open(pump) as second:
        first.project.text1 = "first"
        first.save()
        second.project.text1 = "second"
        with pytest.raises(tp.SaveError, match="saved by another program since it was opened"):
            second.save()
        with tp.Model.open(pump) as now:
            assert now.project.text1 == "first"
        second.save(replace=True)
        second.project.text1 = "second again"
        second.save()
    with tp.Model.open(pump) as now:
        assert now.project.text1 == "second again"
