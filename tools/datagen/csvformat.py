"""The game's table text format: three header lines, then one record per line.

Every line ends with CR LF. The game's row grammar drops whatever is left in
the field buffer at the end of a line, so the CR of CR LF is what ends the
last column. A double quote only toggles quoting (there is no escape for a
literal one) and a CR ends a field even inside quotes, so values may hold
neither. A value with a comma is written in double quotes.
"""

from dataclasses import dataclass, field

HEADER_LINES = 3
LINE_END = "\r\n"


class TableError(ValueError):
    """A table that the game could not read back exactly as written."""


@dataclass
class Table:
    """One CSV resource: where it goes, its three header lines and its rows."""

    path: str                      # relative to the data folder
    columns: list                  # header line 0: column names
    types: list                    # header line 1: column types
    notes: list                    # header line 2: what each column means
    rows: list = field(default_factory=list)  # lists of str, one per record


def format_float(value):
    """Decimal text with '.' and at least one decimal: 2.0, 2.75."""
    text = f"{value:.2f}".rstrip("0")
    return text + "0" if text.endswith(".") else text


def encode_field(value):
    if not isinstance(value, str):
        raise TableError(f"field {value!r} is not text")
    for bad, name in (('"', "a double quote"), ("\r", "a CR"), ("\n", "an LF")):
        if bad in value:
            raise TableError(f"field {value!r} holds {name}, which the row grammar cannot carry")
    return f'"{value}"' if "," in value else value


def encode_line(fields):
    return ",".join(encode_field(f) for f in fields) + LINE_END


def encode_table(table):
    width = len(table.columns)
    lines = []
    for number, row in enumerate([table.columns, table.types, table.notes] + table.rows):
        if len(row) != width:
            raise TableError(f"{table.path}: line {number} has {len(row)} columns, expected {width}")
        try:
            lines.append(encode_line(row))
        except TableError as error:
            raise TableError(f"{table.path}: line {number}: {error}") from None
    return "".join(lines)


def split_row(line):
    """The game's row grammar, character for character."""
    fields, buffer, in_quotes = [], [], False
    for ch in line:
        if ch == '"':
            in_quotes = not in_quotes
        elif ch == "\r" or (ch == "," and not in_quotes):
            fields.append("".join(buffer))
            buffer, in_quotes = [], False
        else:
            buffer.append(ch)
    return fields  # the buffer left at the end of the line is dropped


def read_rows(text):
    """Records as the game's loader sees them: split at LF, skip headers and empty lines."""
    return [split_row(line) for number, line in enumerate(text.split("\n"))
            if number >= HEADER_LINES and line != ""]
