"""Language names for the language page.

Each entry of the language page shows its name in its own language, so
the diagonal of this table (the language's own column) is what the page
shows; the other columns name the language in every other language.
"""

from texts_model import LANGUAGE_KEYS, Text

TITLE = "Language names"

# Game language names, in language column order (Korean first, Arabic last).
LANGUAGE_IDS = (
    "Korean", "Japanese", "English", "French", "Italian", "German", "Spanish",
    "ChineseSimplified", "ChineseTraditional", "Indonesian", "Portuguese", "Russian",
    "Thai", "Turkish", "Arabic",
)

# For each display language: the names of the fifteen languages in column order.
NAMES_IN = {
    "kor": ("한국어", "일본어", "영어", "프랑스어", "이탈리아어", "독일어", "스페인어", "중국어(간체)",
            "중국어(번체)", "인도네시아어", "포르투갈어", "러시아어", "태국어", "튀르키예어", "아랍어"),
    "jpn": ("韓国語", "日本語", "英語", "フランス語", "イタリア語", "ドイツ語", "スペイン語", "中国語(簡体字)",
            "中国語(繁体字)", "インドネシア語", "ポルトガル語", "ロシア語", "タイ語", "トルコ語", "アラビア語"),
    "eng": ("Korean", "Japanese", "English", "French", "Italian", "German", "Spanish", "Chinese (Simplified)",
            "Chinese (Traditional)", "Indonesian", "Portuguese", "Russian", "Thai", "Turkish", "Arabic"),
    "fra": ("Coréen", "Japonais", "Anglais", "Français", "Italien", "Allemand", "Espagnol", "Chinois simplifié",
            "Chinois traditionnel", "Indonésien", "Portugais", "Russe", "Thaï", "Turc", "Arabe"),
    "ity": ("Coreano", "Giapponese", "Inglese", "Francese", "Italiano", "Tedesco", "Spagnolo",
            "Cinese semplificato", "Cinese tradizionale", "Indonesiano", "Portoghese", "Russo", "Thailandese",
            "Turco", "Arabo"),
    "ger": ("Koreanisch", "Japanisch", "Englisch", "Französisch", "Italienisch", "Deutsch", "Spanisch",
            "Chinesisch (vereinfacht)", "Chinesisch (traditionell)", "Indonesisch", "Portugiesisch", "Russisch",
            "Thailändisch", "Türkisch", "Arabisch"),
    "spn": ("Coreano", "Japonés", "Inglés", "Francés", "Italiano", "Alemán", "Español", "Chino simplificado",
            "Chino tradicional", "Indonesio", "Portugués", "Ruso", "Tailandés", "Turco", "Árabe"),
    "chn_ga": ("韩语", "日语", "英语", "法语", "意大利语", "德语", "西班牙语", "简体中文", "繁体中文",
               "印度尼西亚语", "葡萄牙语", "俄语", "泰语", "土耳其语", "阿拉伯语"),
    "chn_bu": ("韓語", "日語", "英語", "法語", "義大利語", "德語", "西班牙語", "簡體中文", "繁體中文",
               "印尼語", "葡萄牙語", "俄語", "泰語", "土耳其語", "阿拉伯語"),
    "ind": ("Bahasa Korea", "Bahasa Jepang", "Bahasa Inggris", "Bahasa Prancis", "Bahasa Italia",
            "Bahasa Jerman", "Bahasa Spanyol", "Tionghoa Sederhana", "Tionghoa Tradisional",
            "Bahasa Indonesia", "Bahasa Portugis", "Bahasa Rusia", "Bahasa Thai", "Bahasa Turki", "Bahasa Arab"),
    "por": ("Coreano", "Japonês", "Inglês", "Francês", "Italiano", "Alemão", "Espanhol", "Chinês simplificado",
            "Chinês tradicional", "Indonésio", "Português", "Russo", "Tailandês", "Turco", "Árabe"),
    "rus": ("Корейский", "Японский", "Английский", "Французский", "Итальянский", "Немецкий", "Испанский",
            "Китайский (упрощённый)", "Китайский (традиционный)", "Индонезийский", "Португальский",
            "Русский", "Тайский", "Турецкий", "Арабский"),
    "thi": ("ภาษาเกาหลี", "ภาษาญี่ปุ่น", "ภาษาอังกฤษ", "ภาษาฝรั่งเศส", "ภาษาอิตาลี", "ภาษาเยอรมัน",
            "ภาษาสเปน", "ภาษาจีนตัวย่อ", "ภาษาจีนตัวเต็ม", "ภาษาอินโดนีเซีย", "ภาษาโปรตุเกส", "ภาษารัสเซีย",
            "ภาษาไทย", "ภาษาตุรกี", "ภาษาอาหรับ"),
    "tur": ("Korece", "Japonca", "İngilizce", "Fransızca", "İtalyanca", "Almanca", "İspanyolca",
            "Basitleştirilmiş Çince", "Geleneksel Çince", "Endonezce", "Portekizce", "Rusça", "Tayca",
            "Türkçe", "Arapça"),
    "ara": ("الكورية", "اليابانية", "الإنجليزية", "الفرنسية", "الإيطالية", "الألمانية", "الإسبانية",
            "الصينية المبسطة", "الصينية التقليدية", "الإندونيسية", "البرتغالية", "الروسية", "التايلاندية",
            "التركية", "العربية"),
}


def text_id(language_id):
    return "UI_Language_" + language_id


def _language_texts():
    texts = []
    for index, language_id in enumerate(LANGUAGE_IDS):
        by_lang = {key: NAMES_IN[key][index] for key in LANGUAGE_KEYS}
        use = f"language page entry for {NAMES_IN['eng'][index]} (shown as {by_lang[LANGUAGE_KEYS[index]]})"
        texts.append(Text(text_id(language_id), use, by_lang))
    return texts


TEXTS = _language_texts()
