/*
 * Checks the path from UTF-8 text to drawn pixels: decoding, splitting into runs that share a font
 * face and a direction, ordering those runs on screen, then measuring, fitting and drawing them.
 * The runs stay in reading order, and VisualOrder lists their indices from left to right. The
 * early tests look at runs and faces, the later ones at finished surfaces and sizes. Most
 * expectations on size are relative, such as one line against two, so they do not depend on exact
 * font metrics.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/sdl/text_layout.h"

namespace lc {
namespace {

struct Sample {
    const char* language;
    const char* text;
};

// One line of every language the game ships.
const Sample kSamples[] = {
    {"Korean", "스테이지를 클리어했습니다! 새 캐릭터 획득"},
    {"Japanese", "ステージクリア！新しいキャラクターを手に入れました。"},
    {"English", "Stage clear! You got a new character."},
    {"French", "Niveau terminé ! Vous avez reçu un nouveau personnage « Æther »."},
    {"Italian", "Livello completato! Hai ottenuto un nuovo personaggio."},
    {"German", "Level geschafft! Du hast eine neue Figur erhalten: Größe, Übung."},
    {"Spanish", "¡Nivel superado! ¿Has conseguido un nuevo personaje, señor?"},
    {"ChineseSimplified", "关卡完成！你获得了一个新角色。"},
    {"ChineseTraditional", "關卡完成！你獲得了一個新角色。"},
    {"Indonesian", "Tahap selesai! Kamu mendapatkan karakter baru."},
    {"Portuguese", "Fase concluída! Você ganhou um novo personagem, coração."},
    {"Russian", "Уровень пройден! Вы получили нового персонажа. Ёжик"},
    {"Thai", "ผ่านด่านแล้ว! คุณได้รับตัวละครใหม่ ๑๒๓"},
    {"Turkish", "Bölüm tamamlandı! Yeni bir karakter kazandın: İşçi ğüşöç."},
    {"Arabic", "اكتملت المرحلة! حصلت على شخصية جديدة ١٢٣"},
};

// Spaces and invisible characters draw nothing, so a face without a glyph for them is no fault.
bool NeedsGlyph(char32_t c) { return !IsSpace(c) && !IsInvisible(c); }

class TextShapingTest : public ::testing::Test {
protected:
    FontChain& fonts = FontChain::Shared();
};

TEST_F(TextShapingTest, EveryLanguageFindsAFaceForEveryGlyph) {
    ASSERT_TRUE(fonts.ok()) << fonts.error();
    // Regular and bold are tried separately, since a face found for one weight says nothing about
    // the other.
    for (bool bold : {false, true})
        for (const Sample& s : kSamples) {
            SCOPED_TRACE(std::string(s.language) + (bold ? " bold" : ""));
            const auto runs = SegmentRuns(fonts, DecodeUtf8(s.text), bold);
            ASSERT_FALSE(runs.empty());
            for (const TextRun& run : runs) {
                // A negative index means no face was found, and HasGlyph must not be asked about
                // it.
                ASSERT_GE(run.face, 0);
                for (char32_t c : run.text) {
                    if (!NeedsGlyph(c)) continue;
                    EXPECT_TRUE(fonts.HasGlyph(run.face, c))
                        << "U+" << std::hex << static_cast<uint32_t>(c) << " missing in " << fonts.FaceFamily(run.face);
                }
            }
        }
}

TEST_F(TextShapingTest, EveryCharacterOfTheGameTextTableHasAGlyph) {
    // The path is relative, so the test covers the table only when run from a folder that contains
    // data/csv; elsewhere it is skipped and does not fail.
    std::ifstream in("data/csv/GameText.csv", std::ios::binary);
    if (!in) GTEST_SKIP() << "no text table in the working folder";
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::set<char32_t> missing;
    const std::u32string decoded = DecodeUtf8(all);
    // The set reduces the text to its distinct characters, so each is looked up once however often
    // the table uses it.
    for (char32_t c : std::set<char32_t>(decoded.begin(), decoded.end()))
        if (NeedsGlyph(c) && fonts.FaceFor(c, false) < 0) missing.insert(c);
    EXPECT_TRUE(missing.empty()) << missing.size() << " characters have no glyph, the first U+" << std::hex
                                 << static_cast<uint32_t>(missing.empty() ? 0 : *missing.begin());
}

TEST_F(TextShapingTest, ScriptsGoToTheirOwnFaces) {
    // Reports the family of the first run only, so each text passed in should be of a single
    // script.
    auto familyOf = [&](const char* text) {
        const auto runs = SegmentRuns(fonts, DecodeUtf8(text), false);
        return runs.empty() ? std::string() : fonts.FaceFamily(runs.front().face);
    };
    EXPECT_EQ(familyOf("Hello"), "Noto Sans");
    // Thai, Arabic and CJK are matched by a part of the family name, which leaves the exact font
    // open.
    EXPECT_NE(familyOf("ภาษาไทย").find("Thai"), std::string::npos);
    EXPECT_NE(familyOf("مرحبا").find("Arabic"), std::string::npos);
    EXPECT_NE(familyOf("안녕").find("CJK"), std::string::npos);
}

TEST_F(TextShapingTest, ArabicRunsRightToLeftWithNumbersLeftToRight) {
    const std::u32string text = DecodeUtf8("المرحلة 12 مكتملة");
    EXPECT_TRUE(ParagraphIsRtl(text));
    const auto runs = SegmentRuns(fonts, text, false);
    // In reading order: the first word with its space, the number, then the last word with the
    // space before it.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[0].rtl);
    EXPECT_EQ(runs[1].text, U"12");
    EXPECT_FALSE(runs[1].rtl);
    EXPECT_TRUE(runs[2].rtl);
    // The space between the number and the last word reads with the Arabic.
    EXPECT_EQ(runs[2].text.front(), U' ');
    // Run 2, the last word, stands leftmost and run 0 rightmost, while the digits inside run 1
    // still read left to right.
    EXPECT_EQ(VisualOrder(runs), (std::vector<size_t>{2, 1, 0}));
}

TEST_F(TextShapingTest, ArabicInsideLatinTextIsReversedInPlace) {
    const auto runs = SegmentRuns(fonts, DecodeUtf8("Level مرحلة 3 done"), false);
    // In reading order the runs are 0 "Level ", 1 the Arabic word, 2 the number and 3 " done".
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_FALSE(ParagraphIsRtl(DecodeUtf8("Level مرحلة 3")));
    // Left to right on screen: "Level ", the number, the Arabic word, " done".
    EXPECT_EQ(VisualOrder(runs), (std::vector<size_t>{0, 2, 1, 3}));
}

TEST_F(TextShapingTest, WrappedTextStaysInsideItsWidth) {
    const char* texts[] = {
        "The dots run along the lines and claim every point they reach before the others do.",
        "ドットは線に沿って走り、他の色より先にたどり着いたすべての点を自分の色にします。",
        "จุดจะวิ่งไปตามเส้นและยึดทุกจุดที่ไปถึงก่อนสีอื่น",
        "تجري النقاط على طول الخطوط وتستحوذ على كل نقطة تصل إليها أولاً",
    };
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        // A wrap width of 0 keeps the text on one line; the request below wraps the same text at
        // 300 pixels.
        TextRequest one{t, 32, 0, TextAlign::Left, false};
        TextRequest wrapped{t, 32, 300, TextAlign::Center, false};
        SDL_Surface* line = RenderTextSurface(fonts, one);
        SDL_Surface* box = RenderTextSurface(fonts, wrapped);
        ASSERT_TRUE(line && box);
        // If the text fitted in 300 pixels anyway, the two checks after this one would prove
        // nothing about wrapping.
        EXPECT_GT(line->w, 300);
        EXPECT_LE(box->w, 300);
        // At least twice the height of the single line, so the text was really broken and not just
        // cut off or squeezed.
        EXPECT_GE(box->h, 2 * line->h);
        SDL_FreeSurface(line);
        SDL_FreeSurface(box);
    }
}

TEST_F(TextShapingTest, RenderedTextHasInkAndEmptyTextHasNone) {
    SDL_Surface* s = RenderTextSurface(fonts, TextRequest{"ok 확인", 40, 0, TextAlign::Left, true});
    ASSERT_NE(s, nullptr);
    int inked = 0;
    // SDL requires the lock before pixels are read directly on surfaces that need it.
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            inked += (reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x] >> 24) > 128;
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    EXPECT_GT(inked, 100);
    // Text without anything to draw yields a null surface, so callers have to check before using
    // the result.
    EXPECT_EQ(RenderTextSurface(fonts, TextRequest{"", 40, 0, TextAlign::Left, false}), nullptr);
    EXPECT_EQ(RenderTextSurface(fonts, TextRequest{"   \n", 40, 0, TextAlign::Left, false}), nullptr);
}

// A caption first shrinks (down to its limit) on its own lines, then wraps to
// the box, and reports a text that fits neither way.
TEST_F(TextShapingTest, FittingShrinksThenWrapsThenFails) {
    const std::string caption = "Replay to earn more stars!";
    // The caption's size at the authored 40 px; the boxes below are built from it, so the cases
    // hold whatever font is in use.
    const TextExtent natural = MeasureText(fonts, {caption, 40, 0, TextAlign::Left, false});
    ASSERT_GT(natural.width, 0);
    ASSERT_EQ(natural.lines, 1);
    const int lineH = natural.height;
    // Nine tenths of the width needs about 36 px, above the limit of 30, so shrinking is enough.
    // Six tenths needs about 24 px, below the limit of 36, so the caption must wrap or fail.
    const struct {
        const char* name;
        int minPx, boxW, boxH;
        bool wrap;
        bool fits, shrunk, wrapped;
    } cases[] = {
        {"roomy box: as authored", 30, natural.width + 10, lineH + 10, true, true, false, false},
        {"a little narrow: smaller, on one line", 30, natural.width * 9 / 10, lineH, true, true, true, false},
        {"too narrow to shrink into: wrapped", 36, natural.width * 6 / 10, lineH * 2 + 4, true, true, false, true},
        {"too narrow and too low: no fit", 36, natural.width * 6 / 10, lineH, true, false, false, false},
        {"not allowed to wrap: no fit", 36, natural.width * 6 / 10, lineH * 3, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TextFit fit = FitText(fonts, caption, false, 40, c.minPx, c.boxW, c.boxH, c.wrap);
        EXPECT_EQ(fit.fits, c.fits);
        if (!c.fits) {
            // A text that does not fit is reported at the smallest allowed size; the checks below
            // apply only to a fit.
            EXPECT_EQ(fit.px, c.minPx);
            continue;
        }
        EXPECT_EQ(fit.px < 40, c.shrunk);
        EXPECT_GE(fit.px, c.minPx);
        // A wrapWidth of 0 means that the caption stayed on its own line.
        EXPECT_EQ(fit.wrapWidth > 0, c.wrapped);
        // Measures again with the returned size and wrap width, so the answer is checked against
        // the box and not taken on trust.
        const TextExtent e = MeasureText(fonts, {caption, fit.px, fit.wrapWidth, TextAlign::Left, false});
        EXPECT_LE(e.width, c.boxW);
        EXPECT_LE(e.height, c.boxH);
        // The largest size that fits: one step larger would not.
        if (fit.px < 40 && !c.wrapped) {
            // One step is a twenty-fifth of the size but at least 1 px. For 36 px, 36 / 25 is 1,
            // so 37 px must already be too wide.
            const TextExtent bigger = MeasureText(fonts, {caption, fit.px + std::max(1, fit.px / 25), 0, TextAlign::Left, false});
            EXPECT_GT(bigger.width, c.boxW);
        }
    }
}

TEST(Utf8, InvalidBytesBecomeReplacementCharacters) {
    // The literal is split because "\xffb" would be read as one hex escape that swallows the b.
    EXPECT_EQ(DecodeUtf8("a\xff" "b"), U"a\uFFFDb");
    // Each invalid byte gives its own U+FFFD, so two bad bytes become two characters.
    EXPECT_EQ(DecodeUtf8("\xc0\xaf"), U"\uFFFD\uFFFD");  // an overlong '/'
    EXPECT_EQ(DecodeUtf8("\xe2\x82"), U"\uFFFD\uFFFD");  // cut short
    // The four characters take 1, 2, 3 and 4 bytes in UTF-8, so the round trip covers every
    // sequence length.
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("añ한😀")), "añ한😀");
}

}  // namespace
}  // namespace lc
