/*
 * Keeps an ordered list of font faces found through fontconfig and picks the one to draw a run or
 * a character with. A lookup walks the faces of the wanted weight as Order() ranks them; if none
 * fits and the other families are still pending, it loads them and walks again. FaceFor then goes
 * one step further and asks fontconfig for a face by character. A face is named by its position in
 * faces_, and new ones join at the end, so a number handed out earlier keeps its meaning. Fonts
 * are opened only when a glyph test or a drawing first needs them.
 */
#include "platform/sdl/font_chain.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>

#include "platform/log.h"

namespace lc {
namespace {

constexpr const char* kFamilies[] = {
    "Noto Sans",          "Noto Sans CJK KR",     "Noto Sans CJK JP", "Noto Sans CJK SC",
    "Noto Sans CJK TC",   "Noto Sans Arabic",     "Noto Sans Thai",   "Noto Sans Devanagari",
    "Noto Sans Hebrew",   "Noto Sans Symbols",    "Noto Sans Symbols2",
};
// Counts the by-character fallbacks of both weights together.
constexpr size_t kMaxFallbackFaces = 16;

bool SameFamily(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

struct Match {
    std::string family, file;
    int index = 0, weight = 0;
};

// fontconfig always answers with something; `family` (when given) must be what came back.
bool FontMatch(FcPattern* pattern, const char* family, Match& out) {
    // Both substitutions have to run before FcFontMatch, which expects a pattern with the
    // configuration's rules and the defaults filled in.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* m = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!m) return false;
    FcChar8* file = nullptr;
    bool ok = FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch && file;
    bool familyOk = family == nullptr;
    FcChar8* fam = nullptr;
    // A font can list several family names, such as translated ones, so a match on any of them
    // counts.
    for (int i = 0; ok && FcPatternGetString(m, FC_FAMILY, i, &fam) == FcResultMatch; ++i) {
        if (i == 0) out.family = reinterpret_cast<const char*>(fam);
        if (family && SameFamily(reinterpret_cast<const char*>(fam), family)) {
            familyOk = true;
            // Stores the spelling that was asked for, because Order() compares it exactly with
            // cjkPreferred_.
            out.family = family;
        }
    }
    if (ok) {
        // `file` points into `m`, so it is copied before `m` is destroyed.
        out.file = reinterpret_cast<const char*>(file);
        if (FcPatternGetInteger(m, FC_INDEX, 0, &out.index) != FcResultMatch) out.index = 0;
        if (FcPatternGetInteger(m, FC_WEIGHT, 0, &out.weight) != FcResultMatch) out.weight = FC_WEIGHT_REGULAR;
    }
    FcPatternDestroy(m);
    return ok && familyOk;
}

FcPattern* WeightPattern(bool bold) {
    FcPattern* p = FcPatternCreate();
    FcPatternAddInteger(p, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(p, FC_SCALABLE, FcTrue);
    return p;
}

}  // namespace

FontChain& FontChain::Shared() {
    static FontChain* chain = new FontChain();  // fonts stay open until the process ends
    return *chain;
}

FontChain::FontChain() { Load(); }

FontChain::~FontChain() {
    for (Face& f : faces_)
        if (f.font) TTF_CloseFont(f.font);
}

void FontChain::Load() {
    // SDL_ttf may already be running, in which case it is not started a second time.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error_ = std::string("SDL_ttf could not start: ") + TTF_GetError();
        Debug::LogError(error_);
        return;
    }
    if (!FcInit()) {
        error_ = "fontconfig could not start";
        Debug::LogError(error_);
        return;
    }
    // Most text needs Noto Sans alone: the other scripts' faces are looked up
    // the first time a text has a character it lacks. They join behind it in
    // the order of kFamilies, so every text takes the face it always took.
    const bool first = AddFamily(kFamilies[0], false);
    // AddFamily stands left of && so that the bold face is tried even when the regular one failed.
    // Waiting is allowed only if both were found; otherwise LoadRest runs now and can fall back to
    // sans-serif.
    restPending_ = AddFamily(kFamilies[0], true) && first;
    if (!restPending_) LoadRest();
}

void FontChain::LoadRest() {
    // Cleared first: the loops in FaceForAll and FaceFor repeat only while this is set, so they
    // make at most two rounds.
    restPending_ = false;
    for (bool bold : {false, true}) {
        // Counts the Noto Sans face that Load may already have added for this weight. Below,
        // AddFamily stands left of || so that a success does not stop the remaining families from
        // being added.
        bool any = std::any_of(faces_.begin(), faces_.end(), [bold](const Face& f) { return f.bold == bold; });
        for (const char* family : kFamilies)
            if (family != kFamilies[0]) any = AddFamily(family, bold) || any;
        // Without Noto, whatever the system's sans-serif is still draws Latin text.
        if (!any) AddFamily("sans-serif", bold);
    }
    if (faces_.empty()) {
        error_ = "no fonts found through fontconfig (the fonts-noto-core package provides them)";
        Debug::LogError(error_);
    }
}

// False means either that fontconfig answered with another family or that the same face is already
// in the chain. The generic "sans-serif" skips the name check, as the answer carries a real
// family's name.
bool FontChain::AddFamily(const std::string& family, bool bold) {
    FcPattern* p = WeightPattern(bold);
    FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    Match m;
    const bool generic = family == "sans-serif";
    if (!FontMatch(p, generic ? nullptr : family.c_str(), m)) return false;
    Face face;
    face.family = m.family;
    face.file = m.file;
    face.index = m.index;
    face.bold = bold;
    // A bold request answered with a regular font (weight 80, under bold's 200) gets its strokes
    // thickened by SDL_ttf in Font().
    face.syntheticBold = bold && m.weight < FC_WEIGHT_BOLD;
    face.cjk = family.rfind("Noto Sans CJK", 0) == 0;
    return AddFace(std::move(face));
}

bool FontChain::AddFace(Face face) {
    // The index is part of the identity because one collection file can hold several faces. So is
    // the weight: a file may serve both chains, but synthetic bold is set on the open font, so
    // each needs its own.
    for (const Face& f : faces_)
        if (f.file == face.file && f.index == face.index && f.bold == face.bold) return false;
    faces_.push_back(std::move(face));
    return true;
}

bool FontChain::HasGlyph(int face, char32_t c) {
    // Size 0 and no script open the face if necessary but leave its current size, direction and
    // script alone.
    TTF_Font* f = Font(face, 0, false, nullptr);
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)) != 0;
}

// Each face has a single TTF_Font, owned by the chain and adjusted in place. A pointer from an
// earlier call is the same object, so it takes on the size and script of the latest call.
TTF_Font* FontChain::Font(int face, int px, bool rtl, const char* script) {
    if (face < 0 || face >= faceCount()) return nullptr;
    Face& f = faces_[static_cast<size_t>(face)];
    if (!f.font) {
        f.font = TTF_OpenFontIndex(f.file.c_str(), 32, f.index);
        if (!f.font) {
            Debug::LogWarning("Font " + f.file + " could not be opened: " + TTF_GetError());
            return nullptr;
        }
        f.px = 32;
        if (f.syntheticBold) TTF_SetFontStyle(f.font, TTF_STYLE_BOLD);
        TTF_SetFontHinting(f.font, TTF_HINTING_LIGHT);
    }
    // The recorded size, like the direction and script below, changes only when SDL_ttf accepts
    // it, so a refused setting is tried again on the next call.
    if (px > 0 && px != f.px && TTF_SetFontSize(f.font, px) == 0) f.px = px;
    if (script) {
        if (rtl != f.rtl && TTF_SetFontDirection(f.font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR) == 0) f.rtl = rtl;
        if (f.script != script && TTF_SetFontScriptName(f.font, script) == 0) f.script = script;
    }
    return f.font;
}

// Gives positions in faces_, not faces. With the Japanese face preferred and all families present,
// the order is Noto Sans, CJK JP, Arabic and the other scripts, then CJK KR, SC and TC.
std::vector<int> FontChain::Order(bool bold) const {
    std::vector<int> out;
    for (int i = 0; i < faceCount(); ++i)
        if (faces_[static_cast<size_t>(i)].bold == bold) out.push_back(i);
    // Han forms differ by region: the preferred regional face goes before the other CJK faces.
    std::stable_partition(out.begin(), out.end(), [&](int i) {
        const Face& f = faces_[static_cast<size_t>(i)];
        return !f.cjk || f.family == cjkPreferred_;
    });
    return out;
}

// Unlike FaceFor, this never asks fontconfig for a face by character. Text that is empty or all
// spaces fits the first face of the weight without opening it.
int FontChain::FaceForAll(std::u32string_view text, bool bold) {
    for (;;) {
        for (int face : Order(bold)) {
            bool all = true;
            for (char32_t c : text)
                if (!IsInvisible(c) && !IsSpace(c) && !HasGlyph(face, c)) {
                    all = false;
                    break;
                }
            if (all) return face;
        }
        if (!restPending_) return -1;
        LoadRest();
    }
}

int FontChain::FaceFor(char32_t c, bool bold) {
    for (;;) {
        for (int face : Order(bold))
            if (HasGlyph(face, c)) return face;
        if (!restPending_) break;
        LoadRest();
    }
    // AddFace appends, so a new fallback is the last face. Characters that failed are remembered
    // in missing_, which spares a fontconfig search each time they appear again.
    if (missing_.count(c) == 0 && AddFallbackFor(c, bold)) return faceCount() - 1;
    missing_.insert(c);
    return -1;
}

bool FontChain::AddFallbackFor(char32_t c, bool bold) {
    if (fallbackFaces_ >= kMaxFallbackFaces) return false;
    FcPattern* p = WeightPattern(bold);
    FcCharSet* cs = FcCharSetCreate();
    FcCharSetAddChar(cs, static_cast<FcChar32>(c));
    FcPatternAddCharSet(p, FC_CHARSET, cs);
    // The pattern holds its own reference to the set, so this one can be released.
    FcCharSetDestroy(cs);
    Match m;
    if (!FontMatch(p, nullptr, m)) return false;
    Face face;
    face.family = m.family;
    face.file = m.file;
    face.index = m.index;
    face.bold = bold;
    face.syntheticBold = bold && m.weight < FC_WEIGHT_BOLD;
    if (!AddFace(std::move(face))) return false;
    // fontconfig returns its closest match even when that lacks the character, so the font itself
    // is asked before the face counts.
    if (HasGlyph(faceCount() - 1, c)) {
        ++fallbackFaces_;
        ++generation_;
        return true;
    }
    faces_.pop_back();
    return false;
}

// The exact Traditional tags are tested before the "zh" prefix: "zh-TW" gives TC, while "zh-CN"
// falls through to SC. Other tags get KR. Choosing the same family again leaves generation_ as it
// is, so cached text stays valid.
void FontChain::SetLocale(std::string_view tag) {
    std::string family = "Noto Sans CJK KR";
    if (tag.rfind("ja", 0) == 0) family = "Noto Sans CJK JP";
    else if (tag == "zh-Hant" || tag == "zh-TW" || tag == "zh-HK" || tag == "zh_TW") family = "Noto Sans CJK TC";
    else if (tag.rfind("zh", 0) == 0) family = "Noto Sans CJK SC";
    if (family == cjkPreferred_) return;
    cjkPreferred_ = family;
    ++generation_;
}

}  // namespace lc
