"""A Model's document is pipedb's: opened models give what `pipedb dump
--json` gives of their file, and a model built from Python saves as the
same model converted from its document does."""
import json

import pytest

import tarvexpipedb as tp
from conftest import EXAMPLES, SOURCE, assert_same_objects, dump, pipedb


def built_pump_line():
    """A short line built through the API: two sections, a bend, an anchor, a valve and a spring."""
    m = tp.Model.new(units="english")
    m.project.text1 = "Built from Python"
    six = tp.Definition(label="6S", sizeText="6", schedule="40", defValues=[6.625, 0.28])
    four = tp.Definition(label="4S", sizeText="4", schedule="40", defValues=[4.5, 0.237])
    steel = tp.Material(label="CS", density=0.283, poissonRatio=0.3)
    hot = tp.Load(label="OPE", temperatures=[180.0], pressures=[150.0])
    common = dict(definition=six, material=steel, load=hot)
    m.rows.append(tp.Row(label="10", kind="From", coords=("0", "0", "0"), items=[tp.Item("PipeAnchor")], **common))
    m.rows.append(tp.Row(label="20", kind="To", coords=("0", "6", "0"), center=tp.Center("Long"), **common))
    m.rows.append(tp.Comment("the valve station"))
    m.rows.append(tp.Row(label="30", kind="To", coords=("8", "0", "0"),
                         items=[tp.Item("PipeValve", standard="Non-Standard")], **common))
    spring = tp.Item("PipeSupport", kind=3, supportValue1=1200.0)
    m.rows.append(tp.Row(label="40", kind="To", coords=(0, 0, -10.5), items=[spring],
                         definition=four, material=steel, load=hot))
    return m


def without_file(document):
    return {key: value for key, value in document.items() if key != "file"}


@pytest.mark.parametrize("example", EXAMPLES, ids=lambda path: path.stem)
def test_an_opened_example_gives_the_dump_of_its_file(example, make_model):
    model = make_model(example, example.stem)
    with tp.Model.open(model) as m:
        assert m.to_document() == dump(model)


def test_a_model_built_from_python_opens_as_pipedb_dumps_it(tmp_path):
    saved = tmp_path / "built.dbs"
    with built_pump_line() as m:
        m.save(saved)
    with tp.Model.open(saved) as m:
        assert m.to_document() == dump(saved)


def test_a_model_built_from_python_saves_as_its_document_converts(tmp_path):
    with built_pump_line() as m:
        document = m.to_document()
        assert "file" not in document
        m.save(tmp_path / "built.dbs")
    (tmp_path / "built.json").write_text(json.dumps(document))
    pipedb("convert", tmp_path / "built.json", tmp_path / "converted.dbs")
    assert_same_objects(dump(tmp_path / "built.dbs"), dump(tmp_path / "converted.dbs"))


def test_a_document_as_a_dict_a_file_and_a_round_trip_make_one_model(tmp_path):
    path = SOURCE / "examples" / "steam-line.json"
    from_file = tp.Model.from_document(path)
    from_dict = tp.Model.from_document(json.loads(path.read_text()))
    again = tp.Model.from_document(from_dict.to_document())
    assert from_file.to_document() == from_dict.to_document() == again.to_document()


def test_points_are_those_the_save_resolves(pump):
    saved = {o["id"]: (o["members"]["value1"], o["members"]["value2"], o["members"]["value3"])
             for o in dump(pump)["objects"] if o["typeName"] == "PipeRow"}
    with tp.Model.open(pump) as m:
        rows = [row for row in m.rows if isinstance(row, tp.Row)]
        assert {row.id: row.point for row in rows} == saved
        # Moving the first point moves every point after it (coordinates are relative).
        m.rows[0].coords = ("1", "0", "0")
        assert [row.point[0] - 1 for row in rows] == [saved[row.id][0] for row in rows]
