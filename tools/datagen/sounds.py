"""Music and effect rows (BGMSoundTable, EffectSoundTable).

Audio resources are named after their sound id under "Sound/".
"""

# (id, volume)
MUSIC = [
    ("BGM_LobbyScene", 0.6),
    ("BGM_GameScene", 0.5),
]

# (id, may overlap a running copy, volume, lowers the game music, loops)
# Sounds that can fire several times in a burst (stars, bonus percents,
# result coins) overlap; the result sounds duck the game music.
EFFECTS = [
    ("Eff_Victory", False, 1.0, True, 0),
    ("Eff_Lose", False, 1.0, True, 0),
    ("Eff_Occupy", False, 0.9, False, 0),
    ("Eff_Occupy_Percent", True, 0.8, False, 0),
    ("Eff_StarGet", True, 0.9, False, 0),
    ("Eff_ResultCoinGet", True, 0.9, True, 0),
    ("Eff_Dot", False, 0.8, False, 0),
    ("Eff_Cut", False, 0.9, False, 0),
    ("Eff_Join", False, 0.9, False, 0),
]


def audio_path(sound_id):
    return "Sound/" + sound_id
