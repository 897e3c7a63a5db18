"""Cross-promotion rows (CrossPromotionTable): free puzzle games worth a visit.

The banner shows the picture named after the icon path's file name with
".gif" added; the links open in the player's browser.
"""

# Coins for the first, second and third visit of a day.
REWARDS = (10, 20, 30)

# (row id, key used for text ids and the icon, page address)
PROMOTIONS = [
    (1, "SgtPuzzles", "https://www.chiark.greenend.org.uk/~sgtatham/puzzles/"),
    (2, "Enigma", "https://www.nongnu.org/enigma/"),
    (3, "Neverball", "https://neverball.org/"),
]


def name_text_id(key):
    return "Promo_Name_" + key


def desc_text_id(key):
    return "Promo_Desc_" + key


def icon_path(key):
    return "UI/CrossPromotion/Promo_" + key
