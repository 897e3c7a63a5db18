"""Turns the content modules into CSV tables with their exact column layouts."""

import characters
import promotions
import servers
import sounds
import stage_list
import texts_characters
import texts_embedded
import texts_languages
import texts_labels
import texts_popups
import texts_promotions
import texts_tutorial
from csvformat import Table, format_float
from texts_model import COLUMN_LANGUAGE, EMBEDDED_LANGUAGES, LANGUAGES, stored

# Text groups of GameText, in the order they are written.
TEXT_GROUPS = (texts_popups, texts_labels, texts_characters, texts_languages, texts_tutorial, texts_promotions)


def flag(value):
    return "1" if value else "0"


def character_table():
    table = Table(
        "csv/CharacterTable.csv",
        ["TID", "NameStrID", "Char_DefaultCharacter", "Char_MoveSpeed", "Char_AddOccupation",
         "Char_AddOccupationPercent", "Char_Model"],
        ["int", "string", "int", "float", "float", "int", "string"],
        ["character index", "name text id", "1 = owned from the first start", "dot speed in world units per second",
         "bonus coverage in percent points", "bonus chance in percent", "model resource path"])
    for tid, name_id, default, speed, coverage, chance, model in characters.character_rows():
        table.rows.append([str(tid), name_id, str(default), format_float(speed), format_float(coverage),
                           str(chance), model])
    return table


def shop_table():
    table = Table(
        "csv/ShopListTable.csv",
        ["TID", "Shop_Name", "Shop_LinkChracterID", "Shop_GroupNum", "Shop_Character_PriceType",
         "Shop_Character_PriceValue"],
        ["int", "string", "int", "int", "int", "int"],
        ["row id", "name in the buy dialog", "character TID", "shop tab 1-4",
         "1 owned, 2 coins, 3 videos, 4 social link", "coins or number of videos"])
    for tid, name, link, group, kind, value in characters.shop_rows():
        table.rows.append([str(tid), name, str(link), str(group), str(kind), str(value)])
    return table


def stage_table():
    table = Table(
        "csv/StageLevelTable.csv",
        ["TID", "Stage_ModeType", "Stage_Tutorial", "Stage_ChallengeLevelGroup", "Stage_LevelPath",
         "Stage_BounsCount", "Stage_StarPercent_1", "Stage_StarPercent_2", "Stage_StarPercent_3", "Stage_Icon"],
        ["int", "int", "int", "int", "string", "int", "int", "int", "int", "string"],
        ["row id", "1 normal, other challenge", "tutorial kind (0 none)", "challenge level",
         "stage map resource name", "bonus count", "percent for one star", "percent for two stars",
         "percent for three stars", "icon name"])
    for tid, mode, tutorial, level, name, bonus, stars, icon in stage_list.stage_rows():
        table.rows.append([str(tid), str(mode), str(tutorial), str(level), name, str(bonus),
                           *(str(s) for s in stars), icon])
    return table


def server_table():
    table = Table("csv/CountryServerConnectionTable.csv", ["TID", "ConnectSeverNum"], ["string", "int"],
                  ["country code", "server number"])
    table.rows = [[country, str(number)] for country, number in servers.COUNTRY_SERVERS]
    return table


def music_table():
    table = Table("csv/BGMSoundTable.csv", ["TID", "File", "SoundVolume"], ["string", "string", "float"],
                  ["music id", "audio resource", "volume 0-1"])
    table.rows = [[tid, sounds.audio_path(tid), format_float(volume)] for tid, volume in sounds.MUSIC]
    return table


def effect_table():
    table = Table(
        "csv/EffectSoundTable.csv", ["TID", "File", "Overlap", "SoundVolume", "OffBGM", "LoopCount"],
        ["string", "string", "bool", "float", "bool", "int"],
        ["effect id", "audio resource", "1 = may overlap itself", "volume 0-1", "1 = lowers the game music",
         "loops (-1 forever)"])
    table.rows = [[tid, sounds.audio_path(tid), flag(overlap), format_float(volume), flag(duck), str(loops)]
                  for tid, overlap, volume, duck, loops in sounds.EFFECTS]
    return table


def promotion_table():
    table = Table(
        "csv/CrossPromotionTable.csv",
        ["TID", "Name_String_TID", "Promotion_Icon", "Reward_StarCoin1", "Reward_StarCoin2", "Reward_StarCoin3",
         "AOS_GameURL", "IOS_GameURL", "Reward_Desc_TID"],
        ["int", "string", "string", "int", "int", "int", "string", "string", "string"],
        ["row id", "name text id", "icon path (picture: file name + .gif)", "coins for the first visit",
         "coins for the second", "coins for the third", "link on Android", "link on iOS", "description text id"])
    for tid, key, url in promotions.PROMOTIONS:
        table.rows.append([str(tid), promotions.name_text_id(key), promotions.icon_path(key),
                           *(str(c) for c in promotions.REWARDS), url, url, promotions.desc_text_id(key)])
    return table


def all_texts():
    return [entry for group in TEXT_GROUPS for entry in group.TEXTS]


def text_table(path, languages, entries):
    names = [name for name, _ in languages]
    table = Table(path, ["TID", *names], ["string"] * (len(names) + 1),
                  ["text id", *(COLUMN_LANGUAGE[name] for name in names)])
    table.rows = [[entry.tid, *(stored(entry.by_lang.get(key, "")) for _, key in languages)]
                  for entry in entries]
    return table


def game_text_table():
    return text_table("csv/GameText.csv", LANGUAGES, all_texts())


def embedded_text_table():
    return text_table("App/DataTable/EmbaddedGameText.csv", EMBEDDED_LANGUAGES, texts_embedded.TEXTS)


def build_tables():
    return [character_table(), shop_table(), stage_table(), server_table(), music_table(), effect_table(),
            promotion_table(), game_text_table(), embedded_text_table()]
