"""The exceptions and warnings of tarvexpipedb.

Every failure of the package is a :class:`Error`; the subclasses say what
went wrong, and those about bad input are also :class:`ValueError`, those
the operating system gave the reason for also :class:`OSError`.
"""


class Error(Exception):
    """A failure of tarvexpipedb: a model that cannot be opened, made or saved."""


class NotAModelError(Error):
    """The file is not a model file (.dbs) of any generation."""


class DamagedModelError(Error):
    """The model file cannot be read completely; ``open_anyway=True`` opens what can be read."""


class KeyedDatabaseError(Error):
    """The model's keyed database (its .tdb beside it) cannot be read or belongs to
    another save of the model; ``open_anyway=True`` opens the model all the same."""


class DocumentError(Error, ValueError):
    """A model document with a fault; :attr:`pointer` is the JSON pointer of its
    place ("" for the document as a whole) and :attr:`message` what was expected."""

    def __init__(self, message, pointer=""):
        super().__init__(pointer + ": " + message if pointer else message)
        self.message = message
        self.pointer = pointer


class MemberError(Error, ValueError):
    """A value that a member of a model object cannot take (a text longer than its
    field, a number out of range, a value of another kind); nothing was set."""

    def __init__(self, message, where=""):
        super().__init__(message + (" (at " + where + ")" if where else ""))
        self.message = message
        self.where = where


class SaveError(Error):
    """A save that was refused, for the reason given (an existing other model at the
    path, a keyed database that cannot take the save); both files are as they were."""


class ClosedModelError(Error, ValueError):
    """The model was closed (or its object was removed from it)."""


class FileError(Error, OSError):
    """A file that cannot be read or written, with the system's reason (:attr:`errno`)."""


class ModelWarning(UserWarning):
    """The base of the package's warnings."""


class SaveLossWarning(ModelWarning):
    """Something that a save does not keep as it is (a label it cuts, an object no
    row names, a table row it drops), or that the open of a damaged file lost."""


class LibraryWarning(ModelWarning):
    """What the library said on standard error during a call (a sibling library
    that is missing, say): the package shows it as a warning instead."""
