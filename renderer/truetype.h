// A TrueType font read straight from its file: the glyphs of characters,
// their advances and the font's metrics, and a subset of the font that holds
// only the glyphs a document shows, to embed in it. No font system is asked.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace renderer {

class TrueTypeFont {
public:
    // The font in `path`; null when the file cannot be read or is not a
    // TrueType font whose tables are whole.
    static std::unique_ptr<TrueTypeFont> Load(const QString& path);

    int UnitsPerEm() const { return unitsPerEm_; }
    // The height of the capital letters (of "H"), the ascender and the
    // descender (negative), in font units.
    int CapHeight() const { return capHeight_; }
    int Ascender() const { return ascender_; }
    int Descender() const { return descender_; }
    // The box of all glyphs: xMin, yMin, xMax, yMax in font units.
    const std::int16_t* BoundingBox() const { return box_; }
    // The PostScript name (name 6), e.g. "DejaVuSans".
    QString PostScriptName() const { return postScriptName_; }
    int GlyphCount() const { return glyphCount_; }

    // The glyph of a character; 0 (the missing glyph) when it has none.
    std::uint16_t GlyphOf(char32_t character) const;
    // The advance of a glyph in font units.
    int Advance(std::uint16_t glyph) const;
    // The advance of a line of text, as a fraction of the em: the glyphs of
    // its characters one after the other, unkerned.
    double TextAdvance(const QString& text) const;

    // A font of the glyphs `glyphs` in this order, numbered from 0 (the
    // first should be glyph 0, the missing glyph), followed by the glyphs
    // that composite glyphs among them are made of. The tables a renderer
    // needs to draw and hint them are kept; the character map is not.
    QByteArray Subset(std::span<const std::uint16_t> glyphs) const;

private:
    TrueTypeFont() = default;
    bool read();
    std::span<const std::uint8_t> table(const char* tag) const;
    std::span<const std::uint8_t> glyphData(std::uint16_t glyph) const;

    QFile file_;
    std::span<const std::uint8_t> bytes_;
    struct Table {
        std::uint32_t tag, offset, length;
    };
    std::vector<Table> tables_;
    int unitsPerEm_ = 0, capHeight_ = 0, ascender_ = 0, descender_ = 0;
    std::int16_t box_[4] = {};
    int glyphCount_ = 0, horizontalMetrics_ = 0;
    bool longOffsets_ = false;
    QString postScriptName_;
    std::span<const std::uint8_t> glyf_, loca_, hmtx_, cmap_;
    int cmapFormat_ = 0; // 12 (all of Unicode) or 4 (its first plane)
};

} // namespace renderer
