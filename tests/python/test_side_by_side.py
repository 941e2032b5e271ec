"""Any number of models at once: each keeps its own objects and files, and
a save of one never touches another."""
import tarvexpipedb as tp
from conftest import SOURCE, dump


def files_of(folder):
    return {path.name: path.read_bytes() for path in sorted(folder.iterdir())}


def test_two_models_open_at_once_are_saved_each_without_changing_the_other(make_model, tmp_path):
    pump = make_model(SOURCE / "examples" / "pump-discharge.json", "pump")
    steam = make_model(SOURCE / "examples" / "steam-line.json", "steam")
    pump_before, steam_before = dump(pump), dump(steam)
    a, b = tp.Model.open(pump), tp.Model.open(steam)
    originals = files_of(tmp_path)
    a.rows[0].label = "A"
    b.rows[0].label = "B"
    b.rows.append(tp.Row(label="END", kind="To", coords=("100", "0", "0")))
    # Opening and editing changed none of the files.
    assert files_of(tmp_path) == originals
    a.save()
    b.save()
    a.save(tmp_path / "pump-again.dbs")
    pump_after, steam_after = dump(pump), dump(steam)
    for before, after, label in [(pump_before, pump_after, "A"), (steam_before, steam_after, "B")]:
        rows_after = [o for o in after["objects"] if o["typeName"] == "PipeRow"]
        assert rows_after[0]["label"] == label
    assert len([o for o in steam_after["objects"] if o["typeName"] == "PipeRow"]) == \
        len([o for o in steam_before["objects"] if o["typeName"] == "PipeRow"]) + 1
    # Each model's objects are its own: the other's save left them alone.
    assert a.rows[0].label == "A" and b.rows[0].label == "B" and b.rows[-1].label == "END"
    with tp.Model.open(pump) as reopened:
        assert [(r.label, getattr(r, "coords", None)) for r in reopened.rows] == \
            [(r.label, getattr(r, "coords", None)) for r in a.rows]
    # Saved under a second name, the same objects give the same rows.
    rows = lambda d: [(o["label"], o["members"]["coord1"], o["members"]["kind"]) for o in d["objects"]
                      if o["typeName"] == "PipeRow"]
    assert rows(dump(tmp_path / "pump-again.dbs")) == rows(dump(pump))
    a.close()
    b.close()


def test_many_models_made_and_saved_in_turn_keep_their_own_units(tmp_path):
    models = {units: tp.Model.new(units=units) for units in ("english", "metric", "si")}
    for units, m in models.items():
        m.rows.append(tp.Row(label=units[:7], kind="From"))
    for units, m in reversed(list(models.items())):
        m.save(tmp_path / (units + ".dbs"))
    for number, units in enumerate(models, 1):
        with tp.Model.open(tmp_path / (units + ".dbs")) as again:
            assert again.units.inputUnits == number
            assert [row.label for row in again.rows] == [units[:7]]


def test_a_models_document_does_not_change_with_what_another_loads(make_model):
    pump = make_model(SOURCE / "examples" / "pump-discharge.json", "pump")
    steam = make_model(SOURCE / "examples" / "steam-line.json", "steam")
    with tp.Model.open(pump) as a:
        alone = a.to_document()
        with tp.Model.open(steam) as b, tp.Model.new() as c:
            b.plot_svg()
            c.rows.append(tp.Row(label="1", kind="From"))
            assert a.to_document() == alone == dump(pump)
