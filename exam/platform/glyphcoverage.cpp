#include "exam/platform/glyphcoverage.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

// A face within this much of the asked weight is drawn as it is (a Demi for Bold).
constexpr int kWeightTolerance = 100;

bool drawsGlyph(char32_t character)
{
    const QChar::Category category = QChar::category(character);
    return category != QChar::Other_Format && category != QChar::Other_Control;
}

QString described(char32_t character)
{
    // Pads to four hex digits: 0x41 gives U+0041, while a five-digit code point keeps all its
    // digits.
    return QStringLiteral("U+%1 \"%2\"")
        .arg(QString::number(uint(character), 16).toUpper().rightJustified(4, QLatin1Char('0')),
             QString::fromUcs4(&character, 1));
}

QString quoted(const QStringList &families)
{
    return QLatin1Char('"') + families.join(QLatin1String("\", \"")) + QLatin1Char('"');
}

QString faceName(const QFont &font)
{
    // Affects the wording only: 600 and up is called bold, anything lighter goes unnamed.
    const bool bold = font.weight() >= QFont::DemiBold;
    if (bold && font.italic())
        return QStringLiteral("bold italic");
    return bold ? QStringLiteral("bold") : font.italic() ? QStringLiteral("italic") : QStringLiteral("regular");
}

// Whether Qt draws font with a real face of family in the asked slant and about the asked
// weight, rather than slanting or emboldening another.
bool realFace(const QFont &font, const QString &family)
{
    const QString style = QFontInfo(font).styleName();
    // With the tolerance of 100, a 600 face passes for 700 asked, but a 400 face does not.
    return QFontDatabase::styles(family).contains(style) &&
           QFontDatabase::italic(family, style) == font.italic() &&
           std::abs(QFontDatabase::weight(family, style) - font.weight()) <= kWeightTolerance;
}

} // namespace

QString GlyphGap::message() const
{
    switch (kind) {
    case Kind::Family:
        return QStringLiteral("the font %1 is not installed (Qt gives \"%2\" instead), needed for %3")
            .arg(quoted(families), substitute, described(character));
    case Kind::Face:
        return QStringLiteral("the font %1 has no such face (Qt would alter its \"%2\"), needed for %3")
            .arg(quoted(families), substitute, described(character));
    case Kind::Glyph:
        // Worded below, since this kind can list several families and has no substitute.
        break;
    }
    return QStringLiteral("the font%1 %2 %3 no glyph for %4")
        .arg(families.size() > 1 ? QStringLiteral("s") : QString(), quoted(families),
             families.size() > 1 ? QStringLiteral("have") : QStringLiteral("has"), described(character));
}

std::optional<GlyphGap> firstGlyphGap(const QFont &font, const QString &text)
{
    // Whole code points, so that a surrogate pair is looked up as one character.
    const QList<uint> characters = text.toUcs4();
    const auto first = std::find_if(characters.begin(), characters.end(), drawsGlyph);
    if (first == characters.end())
        return std::nullopt;

    const QStringList families = font.families().isEmpty() ? QStringList{font.family()} : font.families();
    std::vector<QRawFont> faces;
    for (const QString &family : families) {
        QFont single = font;
        // Alone in the list, the family cannot be covered for by its neighbours.
        single.setFamilies({family});
        QRawFont face = QRawFont::fromFont(single);
        if (face.familyName().compare(family, Qt::CaseInsensitive) != 0)
            return GlyphGap{GlyphGap::Kind::Family, {family}, face.familyName(), *first};
        if (!realFace(single, family)) {
            return GlyphGap{GlyphGap::Kind::Face, {family + QLatin1Char(' ') + faceName(single)},
                            QFontInfo(single).styleName(), *first};
        }
        faces.push_back(std::move(face));
    }
    for (auto it = first; it != characters.end(); ++it) {
        if (!drawsGlyph(*it))
            continue;
        // One face is enough: Latin letters may come from the first family and Arabic from the
        // second.
        const bool drawn = std::any_of(faces.begin(), faces.end(),
                                       [it](const QRawFont &face) { return face.supportsCharacter(*it); });
        if (!drawn)
            return GlyphGap{GlyphGap::Kind::Glyph, families, {}, *it};
    }
    return std::nullopt;
}

} // namespace platform
