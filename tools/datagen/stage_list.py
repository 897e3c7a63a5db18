"""The stage rows of StageLevelTable.

========================================================================
  The hand-made stages are listed here, one entry per stage, in play
  order. The generated stages follow them, in the order of the campaign
  file tools/stagegen/campaign.csv, with the star thresholds the solver's
  results gave them there (`stagegen --campaign` rewrites that file).
  Normal stages unlock one after the other in this order; every twenty
  form one page of the lobby. Challenge stages are drawn at random among
  the uncleared ones of the lowest level left, so `level` orders a run.
  The map name is the name of the compiled stage map resource.
  Star thresholds are percentages and must rise: (one, two, three stars).
========================================================================
"""

import csv
import pathlib

# Tutorial shown on a normal stage until it is cleared (0 = none).
# Values of the game's tutorial kinds; a stage with a tool tutorial must
# start with that tool, the camera tutorial needs a map worth zooming into.
NO_TUTORIAL = 0
TUTO_PUT_IN = 1
TUTO_PUT_OUT = 2
TUTO_CUT = 3
TUTO_JOIN = 4
TUTO_ADS = 6
TUTO_CAMERA = 7

# (map name, tutorial, star thresholds)
NORMAL_STAGES = [
    ("Stage_Normal_01", TUTO_PUT_IN, (40, 60, 80)),
    ("Stage_Normal_02", TUTO_PUT_OUT, (41, 61, 74)),
    ("Stage_Normal_03", TUTO_CUT, (55, 70, 81)),
    ("Stage_Normal_04", TUTO_JOIN, (40, 52, 59)),
    ("Stage_Normal_05", NO_TUTORIAL, (44, 58, 66)),
    ("Stage_Normal_06", TUTO_ADS, (36, 48, 56)),
    ("Stage_Normal_07", NO_TUTORIAL, (46, 66, 75)),
    ("Stage_Normal_08", TUTO_CAMERA, (47, 65, 70)),
    ("Stage_Normal_09", NO_TUTORIAL, (48, 64, 72)),
    ("Stage_Normal_10", NO_TUTORIAL, (55, 69, 84)),
    ("Stage_Normal_11", NO_TUTORIAL, (50, 70, 85)),
    ("Stage_Normal_12", NO_TUTORIAL, (51, 71, 79)),
]

# (map name, challenge level, star thresholds); levels start at 1.
CHALLENGE_STAGES = [
    ("Stage_Challenge_01", 1, (47, 59, 67)),
    ("Stage_Challenge_02", 1, (52, 65, 73)),
    ("Stage_Challenge_03", 2, (55, 70, 78)),
]

# ======================================================================

CAMPAIGN_FILE = pathlib.Path(__file__).resolve().parents[1] / "stagegen" / "campaign.csv"


def generated_stages(mode):
    """(map name, level, star thresholds) of the campaign's generated stages of a mode, in order."""
    with open(CAMPAIGN_FILE, newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f))
    return [(r["name"], int(r["level"]), (int(r["star1"]), int(r["star2"]), int(r["star3"])))
            for r in rows if r["mode"] == mode and r["family"] != "hand"]

# Row ids: normal stages count from 1, challenge stages from 1001, so that
# adding a normal stage never renumbers a challenge row.
FIRST_NORMAL_TID = 1
FIRST_CHALLENGE_TID = 1001
MODE_NORMAL = 1
MODE_CHALLENGE = 2


def icon_name(map_name):
    return "UI/StageIcon/" + map_name


def stage_rows():
    """Normal rows first, then challenge rows: (tid, mode, tutorial, level, map, bonus, stars, icon)."""
    rows = []
    normal = NORMAL_STAGES + [(name, NO_TUTORIAL, stars) for name, _, stars in generated_stages("normal")]
    challenge = CHALLENGE_STAGES + generated_stages("challenge")
    for offset, (name, tutorial, stars) in enumerate(normal):
        rows.append((FIRST_NORMAL_TID + offset, MODE_NORMAL, tutorial, 0, name, 0, stars, icon_name(name)))
    for offset, (name, level, stars) in enumerate(challenge):
        rows.append((FIRST_CHALLENGE_TID + offset, MODE_CHALLENGE, NO_TUTORIAL, level, name, 0, stars,
                     icon_name(name)))
    return rows
