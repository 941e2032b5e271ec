"""Every failure is an exception of the package, each case of its class;
what the library says becomes a warning, and nothing reaches standard error."""
import errno
import os
import subprocess
import sys
import textwrap

import pytest

import tarvexpipedb as tp
from conftest import BUILD_BIN, SOURCE


@pytest.fixture
def files(pump, tmp_path):
    """A model and the hostile files beside it, by name."""
    made = {"model": pump, "folder": tmp_path, "missing": tmp_path / "missing.dbs"}
    made["text"] = tmp_path / "notes.dbs"
    made["text"].write_text("not a model, only notes\n")
    made["truncated"] = tmp_path / "cut.dbs"
    made["truncated"].write_bytes(pump.read_bytes()[:3000])
    made["bad_keyed"] = tmp_path / "keyed.dbs"
    made["bad_keyed"].write_bytes(pump.read_bytes())
    (tmp_path / "keyed.tdb").write_text("not a database")
    return made


@pytest.mark.parametrize("name, error, also", [
    ("missing", tp.FileError, OSError),
    ("folder", tp.FileError, OSError),
    ("text", tp.NotAModelError, None),
    ("truncated", tp.DamagedModelError, None),
    ("bad_keyed", tp.KeyedDatabaseError, None),
])
def test_a_file_that_cannot_be_opened_raises_its_class(files, name, error, also):
    with pytest.raises(error) as raised:
        tp.Model.open(files[name])
    assert isinstance(raised.value, tp.Error)
    if also:
        assert isinstance(raised.value, also)
    if name == "missing":
        assert raised.value.errno == errno.ENOENT
    if name == "folder":
        assert raised.value.errno == errno.EISDIR


@pytest.mark.parametrize("name, lost", [("truncated", "record blocks"), ("bad_keyed", "keyed model database")])
def test_open_anyway_opens_with_what_can_be_read_and_warns(files, name, lost):
    with pytest.warns(tp.ModelWarning, match=lost):
        with tp.Model.open(files[name], open_anyway=True) as m:
            assert len(m.rows) > 0


@pytest.mark.parametrize("document, pointer", [
    ({"objects": []}, ""),
    ({"formatVersion": 1, "objects": [{"typeName": "PipeRow", "id": 1, "members": {"kind": 5}}]},
     "/objects/0/members/kind"),
    ({"formatVersion": 1, "objects": [{"typeName": "PipeRow", "id": 1, "members": {"defId": 7}}]},
     "/objects/0/members/defId"),
    ({"formatVersion": 1, "objects": [{"typeName": "PipeDef", "id": 1}, {"typeName": "PipeDef", "id": 1}]},
     "/objects/1/id"),
])
def test_a_bad_document_names_its_pointer(document, pointer):
    with pytest.raises(tp.DocumentError) as raised:
        tp.Model.from_document(document)
    assert raised.value.pointer == pointer and isinstance(raised.value, ValueError)


def test_a_document_file_that_is_no_json_names_the_file(tmp_path):
    (tmp_path / "bad.json").write_text('{"formatVersion": 1, "objects": [')
    with pytest.raises(tp.DocumentError, match="bad.json: not valid JSON"):
        tp.Model.from_document(tmp_path / "bad.json")
    with pytest.raises(tp.FileError):
        tp.Model.from_document(tmp_path / "none.json")


def test_a_member_that_cannot_take_the_value_raises_member_error(pump):
    with tp.Model.open(pump) as m, pytest.raises(tp.MemberError) as raised:
        m.rows[0].label = "a label far too long"
    assert isinstance(raised.value, ValueError)


@pytest.mark.parametrize("target, error, number", [
    ("model", tp.SaveError, None),
    ("folder/none/x.dbs", tp.FileError, errno.ENOENT),
    ("/proc/tarvexpipedb-test.dbs", tp.FileError, None),
])
def test_a_save_that_cannot_be_done_raises_and_changes_nothing(files, target, error, number):
    target = files["model"] if target == "model" else files["folder"] / target if target.startswith("folder") \
        else target
    before = files["model"].read_bytes()
    with tp.Model.new() as m, pytest.raises(error) as raised:
        m.save(target)
    if number is not None:
        assert raised.value.errno == number
    if isinstance(raised.value, tp.FileError):
        assert raised.value.errno is not None
    assert files["model"].read_bytes() == before


def test_a_save_replaces_another_model_only_when_asked(files):
    with tp.Model.new() as m:
        m.rows.append(tp.Row(label="NEW", kind="From"))
        m.save(files["model"], replace=True)
    with tp.Model.open(files["model"]) as again:
        assert [row.label for row in again.rows] == ["NEW"]


def test_a_closed_model_raises(pump):
    m = tp.Model.open(pump)
    row = m.rows[0]
    m.close()
    for use in (lambda: m.rows[0], lambda: m.to_document(), lambda: row.label, lambda: m.save()):
        with pytest.raises(tp.ClosedModelError):
            use()


def test_what_a_save_does_not_keep_is_a_save_loss_warning(tmp_path):
    with tp.Model.new() as m:
        m.rows.append(tp.Row(label="10", kind="From", definition=tp.Definition(label="SCH40A")))
        m.rows.append(tp.Row(label="20", kind="To", definition=tp.Definition(label="SCH40B")))
        with pytest.warns(tp.SaveLossWarning, match="SCH40B.*: its label is saved as \"SC1\", made unique") as caught:
            m.save(tmp_path / "losses.dbs")
    # The warning points at the caller's line, not into the package.
    assert all(w.filename == __file__ for w in caught)


def test_the_library_writes_nothing_to_standard_error_its_messages_are_warnings(pump, tmp_path):
    script = textwrap.dedent("""
        import warnings, tarvexpipedb as tp
        warnings.simplefilter("always")
        with warnings.catch_warnings(record=True) as caught:
            m = tp.Model.new()
            m.rows.append(tp.Row(label="1", kind="From"))
            m.save(%r)
            tp.Model.open(%r).plot_svg()
        print("\\n".join("%%s: %%s" %% (w.category.__name__, w.message) for w in caught))
    """ % (str(tmp_path / "quiet.dbs"), str(pump)))
    environment = dict(os.environ, PYTHONPATH=str(BUILD_BIN.parent / "python"),
                       TARVEX_VERSION_LIBRARY=str(tmp_path / "no-such-library.so"))
    done = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True, env=environment)
    assert done.returncode == 0, done.stderr
    assert done.stderr == ""
    assert "LibraryWarning: tarvexpipedb: libquandel.so is missing" in done.stdout


@pytest.mark.parametrize("use, error", [
    (lambda m: tp.Model.new(units="imperial"), ValueError),
    (lambda m: tp.Model.open(m.path, cnf="/no/such/Ductora.cnf"), tp.FileError),
    (lambda m: tp.Model.from_document(42), TypeError),
    (lambda m: m.save("pump.txt"), ValueError),
    (lambda m: tp.Model.new().save(), ValueError),
    (lambda m: m.plot_svg(view="perspective"), ValueError),
    (lambda m: m.rows.append(42), TypeError),
    (lambda m: m.rows.__setitem__(slice(0, 2), []), TypeError),
    (lambda m: setattr(m.rows[0], "definition", m.materials[0]), TypeError),
    (lambda m: setattr(m.rows[0], "items", [tp.Item("anchor")] * 4), tp.MemberError),
    (lambda m: setattr(m.rows[0], "coords", ("0", "0")), tp.MemberError),
    (lambda m: tp.Item("no such kind"), ValueError),
    (lambda m: m.definitions.append(tp.Material()), TypeError),
    (lambda m: m.rows[99], IndexError),
    (lambda m: m.definitions["NOPE"], KeyError),
])
def test_bad_arguments_raise_what_python_users_expect(pump, use, error):
    with tp.Model.open(pump) as m:
        before = m.to_document()
        with pytest.raises(error):
            use(m)
        assert m.to_document() == before
