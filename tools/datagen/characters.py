"""Characters and their shop offers (CharacterTable, ShopListTable).

Characters 1-36 are the player's, nine per colour family and shop tab:
1-9 yellow, 10-18 orange, 19-27 sky blue, 28-36 green. 37-40 are the
opponents red, magenta, cyan and purple. The first member of each family
is owned from the first start; character 1 is equipped on a new install.
"""

import math

# How a shop row is obtained (the game's item buy types).
DONE = 1       # owned from the start, not for sale
COIN = 2       # price in coins
ADS = 3        # number of fully watched rewarded videos
FACEBOOK = 4   # one visit of the game's social page

# English names; the text table holds every language (ids Char_Name_NN).
NAMES = {
    1: "Sunny", 2: "Lemon", 3: "Honey", 4: "Banana", 5: "Canary",
    6: "Star", 7: "Corn", 8: "Chick", 9: "Sunflower",
    10: "Tangerine", 11: "Pumpkin", 12: "Carrot", 13: "Fox", 14: "Apricot",
    15: "Flame", 16: "Maple", 17: "Tiger", 18: "Sunset",
    19: "Sky", 20: "Cloud", 21: "Raindrop", 22: "Wave", 23: "Bubble",
    24: "Ice", 25: "Dolphin", 26: "Whale", 27: "Breeze",
    28: "Leaf", 29: "Mint", 30: "Clover", 31: "Frog", 32: "Sprout",
    33: "Lime", 34: "Turtle", 35: "Kiwi", 36: "Forest",
    37: "Ruby", 38: "Orchid", 39: "Sapphire", 40: "Plum",
}

PLAYER_CHARACTERS = range(1, 37)
OPPONENTS = range(37, 41)
FAMILY_SIZE = 9

# The nine offers of each shop tab, in tab order. A stage pays at most
# three coins, so prices climb slowly from a few stages' worth (30) to a
# long-term goal (600). One social-link character per tab.
SHOP_OFFERS = {
    1: [(DONE, 0), (COIN, 30), (ADS, 3), (COIN, 60), (COIN, 100), (ADS, 10), (COIN, 160), (FACEBOOK, 0), (COIN, 250)],
    2: [(DONE, 0), (COIN, 50), (ADS, 5), (COIN, 90), (COIN, 140), (ADS, 15), (COIN, 220), (FACEBOOK, 0), (COIN, 350)],
    3: [(DONE, 0), (COIN, 80), (ADS, 8), (COIN, 130), (COIN, 200), (ADS, 20), (COIN, 300), (FACEBOOK, 0), (COIN, 450)],
    4: [(DONE, 0), (COIN, 120), (ADS, 12), (COIN, 180), (COIN, 260), (ADS, 30), (COIN, 380), (FACEBOOK, 0), (COIN, 600)],
}

# Stats grow with what a character costs. Videos and the social link are
# weighed in coins so that every way of earning gives comparable value.
COINS_PER_VIDEO = 20
COINS_FOR_SOCIAL_LINK = 100
TOP_PRICE = 600
BASE_SPEED = 2.5        # starting characters and opponents run at the same speed
SPEED_GAIN = 1.0        # the dearest character reaches 3.5 units per second
TOP_BONUS_COVERAGE = 5.0
OPPONENT_SPEED = 2.5


def family_of(tid):
    return (tid - 1) // FAMILY_SIZE + 1


def offer_of(tid):
    return SHOP_OFFERS[family_of(tid)][(tid - 1) % FAMILY_SIZE]


def coin_value(offer):
    kind, value = offer
    return {DONE: 0, COIN: value, ADS: value * COINS_PER_VIDEO, FACEBOOK: COINS_FOR_SOCIAL_LINK}[kind]


def stats_for(offer):
    """(speed, bonus coverage in percent points, bonus chance in percent)."""
    worth = math.sqrt(min(coin_value(offer), TOP_PRICE) / TOP_PRICE)
    speed = round((BASE_SPEED + SPEED_GAIN * worth) * 20) / 20
    return speed, round(TOP_BONUS_COVERAGE * worth, 1), 5 * round(20 * worth)


def name_text_id(tid):
    return f"Char_Name_{tid:02d}"


def model_path(tid):
    return f"Character/Model/Char_{tid:02d}"


def character_rows():
    """(tid, name id, owned by default, speed, coverage, chance, model)."""
    rows = []
    for tid in PLAYER_CHARACTERS:
        offer = offer_of(tid)
        speed, coverage, chance = stats_for(offer)
        rows.append((tid, name_text_id(tid), 1 if offer[0] == DONE else 0, speed, coverage, chance, model_path(tid)))
    for tid in OPPONENTS:
        rows.append((tid, name_text_id(tid), 0, OPPONENT_SPEED, 0.0, 0, model_path(tid)))
    return rows


def shop_rows():
    """(tid, shown name, character, tab, buy type, value); one per player character."""
    return [(tid, NAMES[tid], tid, family_of(tid), *offer_of(tid)) for tid in PLAYER_CHARACTERS]
