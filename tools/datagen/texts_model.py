"""Localized text entries and the language columns of GameText.

Texts are written here with real line breaks; the table stores each one
as a backslash followed by n, which the game turns back into a break.
Placeholders {0}, {1} are filled in by the game's text formatting.
"""

from dataclasses import dataclass

# (GameText column name, keyword used in the content modules), in column order 1-15.
LANGUAGES = (
    ("Kor", "kor"), ("Jpn", "jpn"), ("Eng", "eng"), ("Fra", "fra"), ("Ity", "ity"),
    ("Ger", "ger"), ("Spn", "spn"), ("Chn_Ga", "chn_ga"), ("Chn_Bu", "chn_bu"),
    ("Ind", "ind"), ("Por", "por"), ("Rus", "rus"), ("Thi", "thi"), ("Tur", "tur"),
    ("Ara", "ara"),
)
LANGUAGE_KEYS = tuple(key for _, key in LANGUAGES)

# What each column holds, for the header line that describes the columns.
COLUMN_LANGUAGE = {
    "Kor": "Korean", "Jpn": "Japanese", "Eng": "English", "Fra": "French", "Ity": "Italian", "Ger": "German",
    "Spn": "Spanish", "Chn_Ga": "Chinese (Simplified)", "Chn_Bu": "Chinese (Traditional)", "Ind": "Indonesian",
    "Por": "Portuguese", "Rus": "Russian", "Thi": "Thai", "Tur": "Turkish", "Ara": "Arabic",
}

# Languages not written in Latin script: a text there that equals the
# English one was left untranslated.
NON_LATIN_KEYS = ("kor", "jpn", "chn_ga", "chn_bu", "rus", "thi", "ara")

# The embedded table has Korean and English only.
EMBEDDED_LANGUAGES = (("Kor", "kor"), ("Eng", "eng"))


@dataclass(frozen=True)
class Text:
    tid: str
    use: str          # where the game shows it, for the text id list
    by_lang: dict     # language keyword -> text
    button: bool = False  # a button caption: must stay short


def text(tid, use, **by_lang):
    return Text(tid, use, by_lang)


def button(tid, use, **by_lang):
    return Text(tid, use, by_lang, button=True)


def stored(value):
    """The text as the table stores it: line breaks as backslash n."""
    return value.replace("\n", "\\n")
