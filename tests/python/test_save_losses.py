"""What a save cannot keep: m.save_losses() is the library's report, a save
warns of each entry, and a value the model file cannot hold is refused when
it is given (an attribute, a new object, a document), not changed later."""
import warnings

import pytest

import tarvexpipedb as tp


def model_with(make):
    m = tp.Model.new()
    m.rows.append(tp.Row(label="10", kind="From", definition=tp.Definition(label="6S", defValues=[6.625, 0.28])))
    make(m)
    return m


@pytest.mark.parametrize("make, entry", [
    (lambda m: setattr(m.rows[0], "label", "PUMPNOZZLE1"), ("PipeRow", 1, "label", "cut")),
    (lambda m: m.definitions.add(label="UNUSED"), ("PipeDef", 2, "", "dropped")),
    (lambda m: m.rows.append(tp.Row(label="20", definition=tp.Definition(label="SCH40X"))),
     ("PipeDef", 2, "label", "cut")),
])
def test_each_loss_is_reported_and_warned_by_the_save(tmp_path, make, entry):
    m = model_with(make)
    losses = m.save_losses()
    assert entry in [(loss["typeName"], loss["id"], loss["member"], loss["kind"]) for loss in losses]
    with pytest.warns(tp.SaveLossWarning) as caught:
        m.save(tmp_path / "losses.dbs")
    assert {loss["message"] for loss in losses} <= {str(w.message) for w in caught}


def test_a_model_without_losses_reports_none_and_saves_without_a_warning(tmp_path):
    m = model_with(lambda m: None)
    assert m.save_losses() == []
    with warnings.catch_warnings():
        warnings.simplefilter("error", tp.SaveLossWarning)
        m.save(tmp_path / "sound.dbs")


@pytest.mark.parametrize("target, name, value", [
    (lambda m: m.rows[1], "kind", "Bogus"),
    (lambda m: m.rows[1], "coords", ("abc", "0", "0")),
    (lambda m: m.items[2], "kind", 99),
    (lambda m: m.items[2], "location", "Middle"),
    (lambda m: m.definitions[0], "schedule", "40S-XXS"),
    (lambda m: m.units, "inputUnits", 9),
])
def test_a_value_the_file_cannot_hold_is_refused_when_given(pump, target, name, value):
    with tp.Model.open(pump) as m:
        before = m.to_document()
        with pytest.raises(tp.MemberError, match="the model file cannot hold it"):
            setattr(target(m), name, value)
        assert m.to_document() == before and m.save_losses() == []


@pytest.mark.parametrize("make", [
    lambda: tp.Row(label="10", kind="Bogus"),
    lambda: tp.Item("PipeSupport", kind=99),
    lambda: tp.Definition(label="6S", schedule="40S-XXS"),
])
def test_a_detached_object_refuses_it_too(make):
    with pytest.raises(tp.MemberError, match="the model file cannot hold it"):
        make()


def test_a_document_asking_for_it_is_refused_at_its_pointer():
    document = {"formatVersion": 1, "objects": [
        {"typeName": "PipeRow", "id": 1, "label": "10", "members": {"kind": "From"}},
        {"typeName": "PipeRow", "id": 2, "label": "20", "members": {"kind": "Bogus"}}]}
    with pytest.raises(tp.DocumentError) as raised:
        tp.Model.from_document(document)
    assert raised.value.pointer == "/objects/1/members/kind"
