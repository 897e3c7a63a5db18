/*
 * Turns UTF-8 text into measured lines of single-script, single-face runs and paints them as white
 * glyphs whose alpha is the coverage. LayOut is the shared path: it decodes, splits at line feeds,
 * wraps by measuring candidate lines, then segments and measures each final line. MeasureText and
 * FitText need only the sizes, while RenderTextSurface goes on to put the runs in visual order and
 * merge their glyphs along one baseline. Runs stay in logical order until that last step.
 * Measuring and drawing must ask FontChain for the same fonts, or lines would not fill the surface
 * they were measured for.
 */
#include "platform/sdl/text_layout.h"

#include <algorithm>

namespace lc {
namespace {

constexpr int kMaxSurfaceSide = 4096;

bool IsStrong(Script s) { return s != Script::Common && s != Script::Inherited; }

// Marks that belong to the character before them (never split from it).
bool IsMark(char32_t c) {
    return ScriptOf(c) == Script::Inherited || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E) ||
           (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F) ||
           (c >= 0x0951 && c <= 0x0957) || c == 0x0962 || c == 0x0963;
}

bool IsCjkish(char32_t c) {
    const Script s = ScriptOf(c);
    return BreaksBetweenLetters(s) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Takes one line's characters in logical order through Add and starts a new run where the script
// changes or a number begins or ends. Neutrals are added to the last run provisionally and counted
// in tail; the next Start decides whether they stay there.
struct Segmenter {
    bool paragraphRtl;
    std::vector<TextRun> runs;
    std::u32string pending;  // neutrals before the first run
    size_t tail = 0;         // trailing neutrals of the last run

    // Right-to-left runs get 1 and numbers inside such text 2. Left-to-right text is 2 in a
    // right-to-left paragraph, nested inside it, and 0 otherwise. VisualOrder depends on odd
    // meaning right to left.
    int LevelOf(bool rtl, bool digits) const {
        if (digits) return 2;
        if (rtl) return 1;
        return paragraphRtl ? 2 : 0;
    }

    void Start(Script s, bool rtl, bool digits) {
        TextRun run;
        run.script = s;
        run.rtl = rtl;
        run.number = digits;
        run.level = LevelOf(rtl, digits);
        run.text = std::move(pending);
        pending.clear();
        // Only the counted tail moves, so the previous run keeps at least the character that began
        // it. pending fills only while there are no runs, so replacing run.text here loses
        // nothing.
        if (!runs.empty() && tail > 0 && NeutralsGoToNext(runs.back(), run)) {
            TextRun& prev = runs.back();
            run.text = prev.text.substr(prev.text.size() - tail);
            prev.text.resize(prev.text.size() - tail);
        }
        tail = 0;
        runs.push_back(std::move(run));
    }

    // Neutrals between two runs of different levels take the direction of
    // their neighbours when both read right to left (numbers count as such
    // there), otherwise the paragraph's.
    bool NeutralsGoToNext(const TextRun& prev, const TextRun& next) const {
        if (prev.level == next.level) return false;
        // Between a number and right-to-left text the neutrals go to the right-to-left side,
        // whichever comes first. In the case below, a space between Hebrew and Latin joins the
        // Latin run in a left-to-right paragraph and the Hebrew one in a right-to-left paragraph.
        if ((prev.rtl || prev.number) && (next.rtl || next.number)) return !prev.rtl;
        return next.level == (paragraphRtl ? 1 : 0);
    }

    void Add(char32_t c, bool& lastStrongRtl) {
        const Script s = ScriptOf(c);
        // Digits make a number run only after right-to-left text or at the front of a
        // right-to-left paragraph. After Latin letters they are added like neutrals, so "abc 12"
        // stays one run.
        const bool digitRunHere = IsDigit(c) && lastStrongRtl;
        if (!digitRunHere && !IsStrong(s)) {
            if (runs.empty()) pending.push_back(c);
            else {
                runs.back().text.push_back(c);
                ++tail;
            }
            return;
        }
        if (digitRunHere) {
            TextRun* cur = runs.empty() ? nullptr : &runs.back();
            if (cur && cur->number) {
                cur->text.push_back(c);
                // Clearing tail binds what lay between digits to the number: for "12.5" in Hebrew
                // text the dot is a tail of 1 until the 5 arrives, and the number stays one run.
                tail = 0;
            } else {
                Start(Script::Common, false, true);
                runs.back().text.push_back(c);
            }
            return;
        }
        const bool rtl = IsRightToLeft(s);
        lastStrongRtl = rtl;
        TextRun* cur = runs.empty() ? nullptr : &runs.back();
        // The same script resumes in the same run after neutrals, so two Hebrew words keep the
        // space between them and are shaped together.
        if (cur && cur->script == s && !cur->number) {
            cur->text.push_back(c);
            tail = 0;
            return;
        }
        Start(s, rtl, false);
        runs.back().text.push_back(c);
    }
};

// Splits a run whose characters no single face holds into runs of one face each.
void AssignFaces(FontChain& fonts, TextRun run, bool bold, std::vector<TextRun>& out) {
    run.face = fonts.FaceForAll(run.text, bold);
    if (run.face >= 0 || run.text.empty()) {
        out.push_back(std::move(run));
        return;
    }
    TextRun cur = run;
    cur.text.clear();
    cur.face = -2;  // not chosen yet
    for (char32_t c : run.text) {
        int face = cur.face;
        // Spaces, invisible characters and marks keep the current face and so never split a run.
        // At the front that face is still -2, and the first other character sets it without a
        // split.
        if (!IsSpace(c) && !IsInvisible(c) && !IsMark(c)) {
            face = fonts.FaceFor(c, bold);
            if (face < 0) face = cur.face >= 0 ? cur.face : fonts.FaceForAll(U"", bold);
        }
        if (face != cur.face && cur.face != -2 && !cur.text.empty()) {
            out.push_back(cur);
            cur.text.clear();
        }
        if (cur.face == -2 || face != cur.face) cur.face = face;
        cur.text.push_back(c);
    }
    if (cur.face < 0) cur.face = fonts.FaceForAll(U"", bold);
    if (!cur.text.empty()) out.push_back(std::move(cur));
}

struct LineMetrics {
    int width = 0, ascent = 0, descent = 0;
};

LineMetrics Measure(FontChain& fonts, const std::vector<TextRun>& runs, int px) {
    LineMetrics m;
    for (const TextRun& r : runs) {
        TTF_Font* f = fonts.Font(r.face, px, r.rtl, ScriptTag(r.script));
        if (!f) continue;
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, EncodeUtf8(r.text).c_str(), &w, &h) == 0) m.width += w;
        // Ascent and descent are taken separately because faces share a baseline: 30 and 8 beside
        // 26 and 10 need 40 pixels, more than either face alone. TTF_FontDescent is negative below
        // the baseline, hence the sign.
        m.ascent = std::max(m.ascent, TTF_FontAscent(f));
        m.descent = std::max(m.descent, -TTF_FontDescent(f));
    }
    return m;
}

// Shaping and the choice of runs depend on neighbouring characters, so widths of pieces need not
// add up to the width of the line. Wrapping therefore measures the whole candidate line here each
// time.
int MeasureWidth(FontChain& fonts, std::u32string_view s, int px, bool bold) {
    return Measure(fonts, SegmentRuns(fonts, s, bold), px).width;
}

// Needs i + 1 < s.size(). There is no break before a space, so spaces end the token they follow:
// "foo  bar" gives "foo  " and "bar".
bool BreakAllowed(std::u32string_view s, size_t i) {  // between s[i] and s[i + 1]
    const char32_t a = s[i], b = s[i + 1];
    if (IsMark(b) || NoBreakBefore(b) || NoBreakAfter(a) || IsSpace(b)) return false;
    return IsSpace(a) || IsCjkish(a) || IsCjkish(b);
}

std::vector<std::u32string> Tokens(std::u32string_view s) {
    std::vector<std::u32string> out;
    size_t start = 0;
    for (size_t i = 0; i + 1 < s.size(); ++i)
        if (BreakAllowed(s, i)) {
            out.emplace_back(s.substr(start, i + 1 - start));
            start = i + 1;
        }
    if (start < s.size()) out.emplace_back(s.substr(start));
    return out;
}

std::u32string TrimEnd(std::u32string s) {
    while (!s.empty() && IsSpace(s.back())) s.pop_back();
    return s;
}

// A token too wide for a line of its own is cut between characters (never before a mark).
void SplitLong(FontChain& fonts, const std::u32string& token, int px, bool bold, int width, std::vector<std::u32string>& lines,
               std::u32string& line) {
    for (size_t i = 0; i < token.size();) {
        size_t j = i + 1;
        while (j < token.size() && IsMark(token[j])) ++j;
        const std::u32string cluster = token.substr(i, j - i);
        // An empty line takes a cluster whatever its width, so a width smaller than one character
        // still makes progress. The last piece stays in `line` for WrapParagraph to go on filling.
        if (!line.empty() && MeasureWidth(fonts, line + cluster, px, bold) > width) {
            lines.push_back(line);
            line.clear();
        }
        line += cluster;
        i = j;
    }
}

std::vector<std::u32string> WrapParagraph(FontChain& fonts, std::u32string_view para, int px, bool bold, int width) {
    std::vector<std::u32string> lines;
    if (width <= 0) return {std::u32string(para)};
    std::u32string line;
    for (const std::u32string& token : Tokens(para)) {
        // Trimmed for the test only: trailing spaces may hang over the width, but stay in `line`
        // in case another token follows.
        if (MeasureWidth(fonts, TrimEnd(line + token), px, bold) <= width) {
            line += token;
            continue;
        }
        if (!line.empty()) lines.push_back(TrimEnd(line));
        line.clear();
        if (MeasureWidth(fonts, TrimEnd(token), px, bold) <= width) line = token;
        else SplitLong(fonts, token, px, bold, width, lines, line);
    }
    // Pushed even when empty, so a blank paragraph still yields a line to which LayOut gives a
    // height.
    lines.push_back(TrimEnd(line));
    return lines;
}

std::vector<std::u32string> Paragraphs(const std::u32string& text) {
    // Starts with one paragraph, and each line feed opens another: "a\r\nb" gives two, and "a\n"
    // gives "a" and an empty one.
    std::vector<std::u32string> out(1);
    for (char32_t c : text) {
        if (c == '\n') out.emplace_back();
        else if (c == '\t') out.back().push_back(' ');
        else if (c != '\r') out.back().push_back(c);
    }
    return out;
}

// Glyphs are white, so merging keeps the larger coverage and never darkens edges.
void MergeWhite(SDL_Surface* src, SDL_Surface* dst, int x0, int y0) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return;
    SDL_LockSurface(s);
    SDL_LockSurface(dst);
    for (int y = 0; y < s->h; ++y) {
        // Glyphs may start left of or above the surface, or run past a capped side; those pixels
        // are skipped.
        const int dy = y0 + y;
        if (dy < 0 || dy >= dst->h) continue;
        const auto* sp = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        auto* dp = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + dy * dst->pitch);
        for (int x = 0; x < s->w; ++x) {
            const int dx = x0 + x;
            if (dx < 0 || dx >= dst->w) continue;
            const Uint32 a = std::max(sp[x] >> 24, dp[dx] >> 24);
            dp[dx] = (a << 24) | 0x00FFFFFFu;
        }
    }
    SDL_UnlockSurface(dst);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
}

struct LaidLine {
    std::vector<TextRun> runs;
    LineMetrics metrics;
};

}  // namespace

bool ParagraphIsRtl(std::u32string_view text) {
    for (char32_t c : text) {
        const Script s = ScriptOf(c);
        if (IsStrong(s)) return IsRightToLeft(s);
    }
    return false;
}

std::vector<TextRun> SegmentRuns(FontChain& fonts, std::u32string_view line, bool bold) {
    Segmenter seg{ParagraphIsRtl(line), {}, {}, 0};
    bool lastStrongRtl = seg.paragraphRtl;
    for (char32_t c : line) seg.Add(c, lastStrongRtl);
    // With neither a strong character nor a number run, the whole line is still pending and
    // becomes one left-to-right run. An empty line gives no runs, which LayOut checks for.
    if (seg.runs.empty() && !seg.pending.empty()) {
        TextRun run;
        run.text = std::move(seg.pending);
        seg.runs.push_back(std::move(run));
    }
    std::vector<TextRun> out;
    for (TextRun& r : seg.runs) AssignFaces(fonts, std::move(r), bold, out);
    return out;
}

// Reorders indices only; the runs and their text stay as they are. Levels 1, 2, 2 start as 0, 1,
// 2; level 2 makes that 0, 2, 1, and level 1 makes it 1, 2, 0. The first run ends up rightmost,
// and the two inner ones read left to right.
std::vector<size_t> VisualOrder(const std::vector<TextRun>& runs) {
    std::vector<size_t> order(runs.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    int maxLevel = 0, minOdd = 99;
    for (const TextRun& r : runs) {
        maxLevel = std::max(maxLevel, r.level);
        if (r.level % 2 == 1) minOdd = std::min(minOdd, r.level);
    }
    if (minOdd == 99) minOdd = maxLevel > 0 ? 1 : 99;
    // From the highest level down to the lowest odd one, every stretch of runs
    // at that level or above is reversed.
    for (int level = maxLevel; level >= minOdd && level > 0; --level)
        for (size_t i = 0; i < order.size();) {
            if (runs[order[i]].level < level) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < order.size() && runs[order[j]].level >= level) ++j;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i), order.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    return order;
}

namespace {

// Breaks and measures every line of `text`; false when it shows nothing.
bool LayOut(FontChain& fonts, const TextRequest& req, std::vector<LaidLine>& lines, int& width, int& height) {
    lines.clear();
    width = height = 0;
    if (!fonts.ok() || req.px <= 0 || req.text.empty()) return false;
    const std::u32string text = DecodeUtf8(req.text);
    if (std::none_of(text.begin(), text.end(), [](char32_t c) { return !IsSpace(c) && !IsInvisible(c); })) return false;
    for (const std::u32string& para : Paragraphs(text))
        for (const std::u32string& l : WrapParagraph(fonts, para, req.px, req.bold, req.wrapWidth)) {
            LaidLine laid{SegmentRuns(fonts, l, req.bold), {}};
            laid.metrics = Measure(fonts, laid.runs, req.px);
            if (laid.runs.empty()) {  // an empty line keeps the height of the first face
                TTF_Font* f = fonts.Font(fonts.FaceForAll(U"", req.bold), req.px, false, "Latn");
                if (f) laid.metrics = {0, TTF_FontAscent(f), -TTF_FontDescent(f)};
            }
            width = std::max(width, laid.metrics.width);
            height += laid.metrics.ascent + laid.metrics.descent;
            lines.push_back(std::move(laid));
        }
    return width > 0 && height > 0;
}

}  // namespace

TextExtent MeasureText(FontChain& fonts, const TextRequest& req) {
    std::vector<LaidLine> lines;
    TextExtent e;
    if (LayOut(fonts, req, lines, e.width, e.height)) e.lines = static_cast<int>(lines.size());
    else e.width = e.height = 0;
    return e;
}

TextFit FitText(FontChain& fonts, const std::string& text, bool bold, int px, int minPx, int boxWidth, int boxHeight,
                bool wrap) {
    // At least 1, so that the 0 which ends the loops below is under it, and never above a positive
    // px.
    minPx = std::clamp(minPx, 1, std::max(px, 1));
    const auto fitsAt = [&](int size, int wrapWidth) {
        const TextExtent e = MeasureText(fonts, TextRequest{text, size, wrapWidth, TextAlign::Left, bold});
        return e.width <= boxWidth && e.height <= boxHeight;
    };
    // Sizes step down by about 4 % so that a long search stays short.
    const auto next = [](int size) { return size - std::max(1, size / 25); };
    // minPx itself is tried before the loop ends: from 50 down to 45 the sizes are 50, 48, 47, 46,
    // 45, then 0 stops it.
    for (int size = px; size >= minPx; size = size == minPx ? 0 : std::max(minPx, next(size)))
        if (fitsAt(size, 0)) return {size, 0, true};
    if (wrap && boxWidth > 0)
        for (int size = px; size >= minPx; size = size == minPx ? 0 : std::max(minPx, next(size)))
            if (fitsAt(size, boxWidth)) return {size, boxWidth, true};
    // At least 1 when wrapping, since a wrapWidth of 0 would mean no wrapping.
    return {minPx, wrap ? std::max(boxWidth, 1) : 0, false};
}

SDL_Surface* RenderTextSurface(FontChain& fonts, const TextRequest& req) {
    std::vector<LaidLine> lines;
    int width = 0, height = 0;
    if (!LayOut(fonts, req, lines, width, height)) return nullptr;
    width = std::min(width, kMaxSurfaceSide);
    height = std::min(height, kMaxSurfaceSide);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // Transparent but white, so that smoothing at glyph edges does not mix in a dark colour.
    SDL_FillRect(out, nullptr, 0x00FFFFFFu);
    int y = 0;
    for (const LaidLine& line : lines) {
        // Negative when the width was capped: a centred line of 4296 pixels on 4096 has slack
        // -200, starts at -100 and loses 100 pixels on each side.
        const int slack = width - line.metrics.width;
        int x = req.align == TextAlign::Left ? 0 : req.align == TextAlign::Center ? slack / 2 : slack;
        const int baseline = y + line.metrics.ascent;
        for (size_t i : VisualOrder(line.runs)) {
            const TextRun& r = line.runs[i];
            TTF_Font* f = fonts.Font(r.face, req.px, r.rtl, ScriptTag(r.script));
            // Measure skips such a run too, so it takes no room in either place.
            if (!f) continue;
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, EncodeUtf8(r.text).c_str(), SDL_Color{255, 255, 255, 255});
            if (!glyphs) continue;
            // Each glyph surface is lowered by the difference in ascent: with a line ascent of 30,
            // a face with ascent 24 starts 6 pixels below the line's top.
            MergeWhite(glyphs, out, x, baseline - TTF_FontAscent(f));
            x += glyphs->w;
            SDL_FreeSurface(glyphs);
        }
        y += line.metrics.ascent + line.metrics.descent;
    }
    // The caller owns the surface and frees it.
    return out;
}

}  // namespace lc
