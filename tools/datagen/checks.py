"""Checks on the generated tables: format, keys, translations and game rules.

Each check returns a list of problems; an empty list means the tables are fit to ship.
"""

import re

import characters
import stage_list
import texts_embedded
from csvformat import LINE_END, TableError, encode_table, read_rows
from table_builders import all_texts
from texts_model import EMBEDDED_LANGUAGES, LANGUAGE_KEYS, NON_LATIN_KEYS

# Text ids that the game's code and layouts look up by name.
REQUIRED_TEXT_IDS = (
    "Game_ActingAdd", "Game_Retry", "Game_GoLobby", "Game_GoLobby_Challenge", "Game_NextStage", "Game_NoLobby",
    "Game_NoNextStage", "ui_please_vote", "UI_PopupText_ChallengeComplete", "Game_PopupText_NotPutIn",
    "Game_PopupText_NotCut", "Game_PopupText_NotJoin", "UI_PopupText_GameQuit",
    "Shop_ButtonUI_Text_CharacterBuyDone", "UI_PopupText_CoinLess", "UI_PopupText_Equip",
    "UI_PopupText_LanguageDesc", "UI_PopupText_LanguageSuccess", "UI_PopUpText_LoginFailReDo",
    "UI_PopUpText_RecommandLoginWarning", "UI_PopupText_SaveWarning", "UI_PopupText_SaveSuccess",
    "UI_PopupText_SaveFail", "UI_PopupText_LoadWarning", "UI_PopupText_LoadSuccess", "UI_PopupText_LoadDataEmpty",
    "UI_PopupText_LoadFail", "UI_PopupText_CharacterBuy", "UI_PopupText_ChallengeModeOpen",
    "UI_PopupText_ChallengeModeEnter", "UI_Occupy", "UI_OccupyPerCent",
)

# Effects the sound player looks up in EffectSoundTable.
EFFECT_IDS = {"Eff_Victory", "Eff_Lose", "Eff_Occupy", "Eff_Occupy_Percent", "Eff_StarGet", "Eff_ResultCoinGet",
              "Eff_Dot", "Eff_Cut", "Eff_Join"}
MUSIC_IDS = {"BGM_LobbyScene", "BGM_GameScene"}
VALID_TUTORIALS = {0, 1, 2, 3, 4, 6, 7}
MAX_BUTTON_CHARS = 20
PLACEHOLDER = re.compile(r"\{(\d+)\}")
CONVERTS = {
    "int": re.compile(r"^\s*[+-]?\d+\s*$"),
    "float": re.compile(r"^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$"),
    "bool": re.compile(r"^\s*\+?\d{1,3}\s*$"),
    "string": re.compile(r"^"),
}
TEXT_ID = re.compile(r"^[A-Za-z][A-Za-z0-9_]*$")


def check_format(table):
    """The game's reader must get back exactly the rows that were written."""
    try:
        encoded = encode_table(table)
    except TableError as error:
        return [str(error)]
    problems = []
    lines = encoded.split("\n")
    if lines[-1] != "":
        problems.append(f"{table.path}: the last line has no line end")
    for number, line in enumerate(lines[:-1]):
        if not line.endswith("\r") or "\r" in line[:-1]:
            problems.append(f"{table.path}: line {number} does not end with a single CR LF")
    if read_rows(encoded) != table.rows:
        problems.append(f"{table.path}: the rows do not read back as written")
    if not encoded.endswith(LINE_END):
        problems.append(f"{table.path}: the file does not end with CR LF")
    return problems


def check_types(table):
    """Each value must convert as its column's type does when the game loads it."""
    problems = []
    for row in table.rows:
        for column, (kind, value) in enumerate(zip(table.types, row)):
            pattern = CONVERTS.get(kind)
            if pattern is None:
                problems.append(f"{table.path}: column {column} has unknown type {kind}")
            elif not pattern.match(value) or (kind == "bool" and int(value) > 255):
                problems.append(f"{table.path}: row {row[0]} column {column} ({table.columns[column]}): "
                                f"{value!r} is not a {kind}")
    return problems


def check_keys(table):
    keys = [row[0] for row in table.rows]
    duplicates = sorted({k for k in keys if keys.count(k) > 1})
    problems = [f"{table.path}: TID {k} appears more than once" for k in duplicates]
    problems += [f"{table.path}: a row has an empty TID" for k in keys if k == ""]
    return problems


def check_text(entry, language_keys):
    problems = []
    where = f"text {entry.tid}"
    if not TEXT_ID.match(entry.tid):
        problems.append(f"{where}: id is not a plain identifier")
    if set(entry.by_lang) != set(language_keys):
        problems.append(f"{where}: languages {sorted(entry.by_lang)} instead of {sorted(language_keys)}")
        return problems
    english = entry.by_lang["eng"]
    holders = set(PLACEHOLDER.findall(english))
    for key in language_keys:
        value = entry.by_lang[key]
        if value.strip() == "":
            problems.append(f"{where}: {key} is empty")
        if value != value.strip():
            problems.append(f"{where}: {key} has leading or trailing blanks")
        if set(PLACEHOLDER.findall(value)) != holders:
            problems.append(f"{where}: {key} has other placeholders than English")
        if PLACEHOLDER.sub("", value).count("{") or PLACEHOLDER.sub("", value).count("}"):
            problems.append(f"{where}: {key} has a brace outside a placeholder")
        if "\\" in value:
            problems.append(f"{where}: {key} has a backslash; write line breaks as real breaks")
        if key in NON_LATIN_KEYS and value == english:
            problems.append(f"{where}: {key} is the English text, not a translation")
        if entry.button and len(value) > MAX_BUTTON_CHARS:
            problems.append(f"{where}: {key} caption {value!r} is longer than {MAX_BUTTON_CHARS} characters")
    return problems


def check_texts(game_text, embedded):
    problems = []
    for entry in all_texts():
        problems += check_text(entry, LANGUAGE_KEYS)
    for entry in texts_embedded.TEXTS:
        problems += check_text(entry, [key for _, key in EMBEDDED_LANGUAGES])
    ids = {row[0] for row in game_text.rows}
    problems += [f"GameText: required id {tid} is missing" for tid in REQUIRED_TEXT_IDS if tid not in ids]
    if not embedded.rows:
        problems.append("EmbaddedGameText: no rows")
    return problems


def check_references(tables, game_text):
    """Every text id a data row names must exist in GameText."""
    ids = {row[0] for row in game_text.rows}
    named = [(tables["csv/CharacterTable.csv"], 1)] + [(tables["csv/CrossPromotionTable.csv"], c) for c in (1, 8)]
    return [f"{table.path}: row {row[0]} names missing text {row[column]}"
            for table, column in named for row in table.rows if row[column] not in ids]


def check_characters(table):
    problems = []
    rows = {int(r[0]): r for r in table.rows}
    if sorted(rows) != list(range(1, 41)):
        problems.append("CharacterTable: TIDs must be 1 to 40")
        return problems
    if rows[1][2] != "1":
        problems.append("CharacterTable: character 1 (equipped on a new install) must be owned by default")
    for family in range(4):
        members = range(family * 9 + 1, family * 9 + 10)
        if not any(rows[t][2] == "1" for t in members):
            problems.append(f"CharacterTable: family {family + 1} has no character owned by default")
    for tid, row in rows.items():
        speed, coverage, chance = float(row[3]), float(row[4]), int(row[5])
        if not 2.0 <= speed <= 3.5 or not 0 <= coverage <= 5 or not 0 <= chance <= 100:
            problems.append(f"CharacterTable: character {tid} has stats out of range")
    return problems


def check_shop(table):
    problems = []
    if [int(r[0]) for r in table.rows] != list(characters.PLAYER_CHARACTERS):
        problems.append("ShopListTable: one row per player character 1-36 in order")
    for row in table.rows:
        tid, group, kind, value = int(row[2]), int(row[3]), int(row[4]), int(row[5])
        if group != characters.family_of(tid):
            problems.append(f"ShopListTable: character {tid} is in tab {group}, not its family's tab")
        if kind == characters.COIN and not 30 <= value <= 600:
            problems.append(f"ShopListTable: character {tid} costs {value} coins, outside 30-600")
        if kind == characters.ADS and not 3 <= value <= 30:
            problems.append(f"ShopListTable: character {tid} needs {value} videos, outside 3-30")
        if kind not in (characters.DONE, characters.COIN, characters.ADS, characters.FACEBOOK):
            problems.append(f"ShopListTable: character {tid} has unknown buy type {kind}")
    for group in range(1, 5):
        social = [r for r in table.rows if int(r[3]) == group and int(r[4]) == characters.FACEBOOK]
        if len(social) > 1:
            problems.append(f"ShopListTable: tab {group} has more than one social-link character")
    ranked = sorted(characters.PLAYER_CHARACTERS, key=lambda t: characters.coin_value(characters.offer_of(t)))
    stats = [characters.stats_for(characters.offer_of(t)) for t in ranked]
    if any(a[i] > b[i] for a, b in zip(stats, stats[1:]) for i in range(3)):
        problems.append("CharacterTable: a dearer character has lower stats than a cheaper one")
    return problems


def check_stages(table):
    problems = []
    normal = [int(r[1]) == stage_list.MODE_NORMAL for r in table.rows]
    if normal != sorted(normal, reverse=True):
        problems.append("StageLevelTable: normal rows must come before challenge rows")
    if not any(normal) or all(normal):
        problems.append("StageLevelTable: needs at least one normal and one challenge stage")
    names = [r[4] for r in table.rows]
    problems += [f"StageLevelTable: map {n} is used twice" for n in sorted(set(n for n in names if names.count(n) > 1))]
    for row in table.rows:
        stars = [int(v) for v in row[6:9]]
        if not (0 < stars[0] < stars[1] < stars[2] <= 100):
            problems.append(f"StageLevelTable: row {row[0]} star thresholds {stars} do not rise within 1-100")
        if int(row[1]) == stage_list.MODE_NORMAL and int(row[2]) not in VALID_TUTORIALS:
            problems.append(f"StageLevelTable: row {row[0]} has tutorial {row[2]}, which no stage can run")
        if int(row[1]) != stage_list.MODE_NORMAL and int(row[3]) < 1:
            problems.append(f"StageLevelTable: challenge row {row[0]} needs a level of 1 or more")
    return problems


def check_sounds(music, effects):
    problems = []
    if {r[0] for r in music.rows} != MUSIC_IDS:
        problems.append(f"BGMSoundTable: ids must be {sorted(MUSIC_IDS)}")
    if {r[0] for r in effects.rows} != EFFECT_IDS:
        problems.append(f"EffectSoundTable: ids must be {sorted(EFFECT_IDS)}")
    for row in music.rows + effects.rows:
        volume_column = 2 if len(row) == 3 else 3
        if not 0 < float(row[volume_column]) <= 1:
            problems.append(f"sound {row[0]}: volume outside 0-1")
    return problems


def check_promotions(table):
    problems = []
    for row in table.rows:
        for url in row[6:8]:
            if not url.startswith("https://"):
                problems.append(f"CrossPromotionTable: row {row[0]} link {url} is not https")
    return problems


def check_all(table_list):
    tables = {t.path: t for t in table_list}
    problems = []
    for table in table_list:
        problems += check_format(table) + check_types(table) + check_keys(table)
    if problems:
        return problems  # the checks below read the rows and need them well formed
    game_text = tables["csv/GameText.csv"]
    problems += check_texts(game_text, tables["App/DataTable/EmbaddedGameText.csv"])
    problems += check_references(tables, game_text)
    problems += check_characters(tables["csv/CharacterTable.csv"])
    problems += check_shop(tables["csv/ShopListTable.csv"])
    problems += check_stages(tables["csv/StageLevelTable.csv"])
    problems += check_sounds(tables["csv/BGMSoundTable.csv"], tables["csv/EffectSoundTable.csv"])
    problems += check_promotions(tables["csv/CrossPromotionTable.csv"])
    return problems

