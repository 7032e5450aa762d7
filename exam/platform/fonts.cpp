#include "exam/platform/fonts.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>

namespace platform {

namespace {

// A face that the screens name, the installed fonts that draw it and the size factor where the
// substitute runs wider than the face it stands in for.
struct FaceSubstitute {
    const char *face;
    const char *latin;
    const char *arabic;
    double sizeFactor;
};

// Latin text from the metric-compatible families, Arabic from Amiri: it has real bold faces,
// draws the hamzas clearly and keeps the question titles within their labels.
constexpr std::array<FaceSubstitute, 6> kFaceSubstitutes{{
    // Amiri's marks and tails reach further for its size than the face's own Arabic: at the
    // stored size a hamza above and a meem's tail below would not both show on a 615-twip
    // answer button ("أ) 12 سم").
    {"Arial", "Liberation Sans", "Amiri", 0.875},
    {"Arabic Transparent", "Liberation Sans", "Amiri", 1.0},
    {"MS Sans Serif", "Liberation Sans", "Amiri", 1.0},
    {"Times New Roman", "Liberation Serif", "Amiri", 1.0},
    {"Bookman Old Style", "URW Bookman", "Amiri", 1.0},
    // A compact face: Amiri at the stored size would overflow its buttons.
    {"Arabic Typesetting", "Liberation Serif", "Amiri", 0.7},
}};

const FaceSubstitute *findSubstitute(const char *face)
{
    const auto it = std::find_if(kFaceSubstitutes.begin(), kFaceSubstitutes.end(),
                                 [face](const FaceSubstitute &s) { return std::strcmp(s.face, face) == 0; });
    return it == kFaceSubstitutes.end() ? nullptr : &*it;
}

} // namespace

void installFontSubstitutions()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        // Latin first: the Arabic font's own Latin letters and digits would replace the Latin
        // font's if it came first; a face's Arabic text falls through to the second family.
        for (const FaceSubstitute &s : kFaceSubstitutes)
            QFont::insertSubstitutions(QString::fromLatin1(s.face),
                                       {QString::fromLatin1(s.latin), QString::fromLatin1(s.arabic)});
    });
}

QFont toQFont(const FontSpec &spec)
{
    installFontSubstitutions();
    const FaceSubstitute *substitute = findSubstitute(spec.face);
    QFont font(QString::fromUtf8(spec.face));
    // The substitutes by name, as the table would resolve the face: Qt then looks the fallback
    // fonts of Arabic text up once for each Latin substitute, not once for each face naming it
    // (a font configuration query of a few milliseconds on a screen's first showing).
    if (substitute)
        font.setFamilies({QString::fromLatin1(substitute->latin), QString::fromLatin1(substitute->arabic)});
    font.setPointSizeF(spec.size * (substitute ? substitute->sizeFactor : 1.0));
    font.setWeight(QFont::Weight(std::clamp(spec.weight, 1, 1000)));
    font.setUnderline(spec.underline);
    return font;
}

} // namespace platform
