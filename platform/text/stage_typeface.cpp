/*
 * Finds an installed Japanese fixed-pitch font through fontconfig and renders its characters with
 * FreeType as monochrome bitmaps. OpenJapaneseTypeface resolves the family to a file and face
 * index, opens it, and gives the library and face to a FreeTypeFace that owns both. Glyphs are
 * cached per pair of size and character, and the face's size is set again only when a call asks
 * for a different one.
 */
#include "platform/text/stage_typeface.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <map>
#include <utility>

namespace platform {

namespace {

constexpr FT_UInt kDotsPerInch = 96;
constexpr FcChar32 kHiraganaA = 0x3042;  // あ

// Finds the file of the best match for `family` in Japanese, fixed pitch.
bool FindFontFile(std::string_view family, std::string& path, int& index, std::string& error) {
  // A configuration of our own, destroyed after the lookup, leaves no
  // fontconfig state behind for the rest of the run.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) {
    error = "fontconfig could not be initialised";
    return false;
  }
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(std::string(family).c_str()));
  FcLangSet* langs = FcLangSetCreate();
  FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("ja"));
  // The pattern keeps its own copy of the language set, so it can be destroyed at once.
  FcPatternAddLangSet(pattern, FC_LANG, langs);
  FcLangSetDestroy(langs);
  FcPatternAddInteger(pattern, FC_SPACING, FC_MONO);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);

  bool found = false;
  FcChar8* file = nullptr;
  FcCharSet* charset = nullptr;
  // FcFontMatch returns the closest font even when the family is not installed, so a match is
  // accepted only if its character set covers あ.
  if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
      FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch && FcCharSetHasChar(charset, kHiraganaA)) {
    // Copied here because file points into match, which is destroyed below.
    path = reinterpret_cast<const char*>(file);
    // The face's index inside a collection file; 0 when the match names none.
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    found = true;
  }
  if (match != nullptr) FcPatternDestroy(match);
  FcConfigDestroy(config);
  if (!found) error = "no installed font can show Japanese text (install fonts-ipafont-gothic)";
  return found;
}

class FreeTypeFace final : public Typeface {
 public:
  FreeTypeFace(FT_Library library, FT_Face face) : library_(library), face_(face) {}
  ~FreeTypeFace() override {
    FT_Done_Face(face_);
    // The face goes first, then the library it was made from; each FreeTypeFace owns a library of
    // its own.
    FT_Done_FreeType(library_);
  }
  FreeTypeFace(const FreeTypeFace&) = delete;
  FreeTypeFace& operator=(const FreeTypeFace&) = delete;

  // Sizes that round to the same 1/64 point share an entry, and std::map entries do not move when
  // others are inserted.
  const Glyph& GlyphAt(char32_t character, double points) override {
    const FT_F26Dot6 size = ToSize(points);
    const auto key = std::make_pair(size, character);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    return glyphs_.emplace(key, Render(character, size)).first->second;
  }

  int LineHeight(double points) override {
    SetSize(ToSize(points));
    return static_cast<int>(face_->size->metrics.height >> 6);
  }

 private:
  // Points in FreeType's 26.6 fixed point, negatives as 0: 9 points gives 576, 27.75 gives 1776.
  static FT_F26Dot6 ToSize(double points) { return static_cast<FT_F26Dot6>(std::lround(std::max(points, 0.0) * 64)); }

  void SetSize(FT_F26Dot6 size) {
    if (size == current_size_) return;
    // A width of 0 means the same as the height; at 96 dpi, 9 points is 12 pixels.
    FT_Set_Char_Size(face_, 0, size, kDotsPerInch, kDotsPerInch);
    current_size_ = size;
  }

  Glyph Render(char32_t character, FT_F26Dot6 size) {
    Glyph glyph;
    if (size <= 0) return glyph;  // nothing shows at size 0
    SetSize(size);
    const FT_UInt index = FT_Get_Char_Index(face_, character);
    // A glyph that fails to load or render comes back empty and is cached like any other, so it is
    // not tried again.
    if (FT_Load_Glyph(face_, index, FT_LOAD_TARGET_MONO | FT_LOAD_RENDER) != 0) return glyph;
    const FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int ascent = static_cast<int>(face_->size->metrics.ascender >> 6);
    glyph.left = slot->bitmap_left;
    // bitmap_top is measured up from the baseline, which lies ascent pixels below the cell's top:
    // ascent 10 and bitmap_top 9 give top 1.
    glyph.top = ascent - slot->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.advance = static_cast<int>(slot->advance.x >> 6);
    glyph.ink.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y) {
      const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
      for (int x = 0; x < glyph.width; ++x) {
        // Mono rows pack eight pixels per byte, highest bit first, so x = 10 reads bit 5 of byte
        // 1; other pixel modes count as ink from 128 up.
        const bool inked = bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x >> 3] >> (7 - (x & 7))) & 1 : row[x] >= 128;
        glyph.ink[static_cast<std::size_t>(y * glyph.width + x)] = inked ? 1 : 0;
      }
    }
    return glyph;
  }

  FT_Library library_;
  FT_Face face_;
  // −1 matches no size ToSize can give, so the first SetSize always reaches FreeType.
  FT_F26Dot6 current_size_ = -1;
  std::map<std::pair<FT_F26Dot6, char32_t>, Glyph> glyphs_;
};

}  // namespace

std::unique_ptr<Typeface> OpenJapaneseTypeface(std::string_view family, std::string& error) {
  std::string path;
  int index = 0;
  if (!FindFontFile(family, path, index, error)) return nullptr;
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    error = "FreeType could not be initialised";
    return nullptr;
  }
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), index, &face) != 0) {
    FT_Done_FreeType(library);
    error = "the font file " + path + " could not be opened";
    return nullptr;
  }
  return std::make_unique<FreeTypeFace>(library, face);
}

}  // namespace platform
