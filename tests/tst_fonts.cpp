/*
 * Checks how stored font descriptions become Qt fonts and whether captions drawn with them look
 * right. A FontSpec goes through platform::toQFont, and the tests then look at the resulting font,
 * at the fonts its glyphs really come from, at the room a caption takes in its control and at the
 * pixels of a drawn underline. The glyph gap test sets up its QFont directly, so it does not
 * depend on that conversion. The expected results name real families, so Amiri, Liberation, URW
 * Bookman and the DejaVu fonts used in the rows must be available when the tests run.
 */
#include "exam/platform/captionfit.h"
#include "exam/platform/fonts.h"
#include "exam/platform/glyphcoverage.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QSet>
#include <QTest>
#include <QTextLayout>

using namespace Qt::StringLiterals;
using platform::CaptionKind;
using platform::FontSpec;

// The data tables carry these types in their columns and QFETCH takes them out again by type, so
// they are declared as metatypes, at global scope as the macro requires.
Q_DECLARE_METATYPE(FontSpec)
Q_DECLARE_METATYPE(CaptionKind)
Q_DECLARE_METATYPE(std::optional<platform::GlyphGap::Kind>)

namespace {

// The later specs are written without field names, in this same order: face, size, weight,
// underline, charset. Swapping fields in the struct could silently change the meaning of those
// rows.
constexpr FontSpec kTitle{.face = "Arial", .size = 15.75, .weight = 700, .underline = true, .charset = 178};

} // namespace

// The tests build on one another in what they show: a wrong size or substitute in the first two
// will usually also upset the caption fits further down, so failures are best read from the top.
class TestFonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storedFont_data()
    {
        QTest::addColumn<FontSpec>("spec");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("weight");
        // The size of some faces is scaled to suit their substitutes: Arial 15.75 becomes 15.75 *
        // 0.875 = 13.78125 points, and Arabic Typesetting 20.25 becomes 20.25 * 0.7 = 14.175. MS
        // Sans Serif and Bookman Old Style keep their stored size.
        QTest::addRow("title, scaled") << kTitle << 15.75 * 0.875 << int(QFont::Bold);
        QTest::addRow("navigation") << FontSpec{"MS Sans Serif", 9.75, 400, false, 178} << 9.75 << int(QFont::Normal);
        // The weights 600 and 300 must survive the conversion as they are, not rounded to normal
        // or bold.
        QTest::addRow("start demi") << FontSpec{"Bookman Old Style", 27.75, 600, false, 0} << 27.75 << int(QFont::DemiBold);
        QTest::addRow("start light") << FontSpec{"Bookman Old Style", 36, 300, false, 0} << 36.0 << int(QFont::Light);
        QTest::addRow("compact face scaled") << FontSpec{"Arabic Typesetting", 20.25, 700, false, 0} << 20.25 * 0.7
                                             << int(QFont::Bold);
    }
    void storedFont()
    {
        QFETCH(FontSpec, spec);
        QFETCH(double, points);
        QFETCH(int, weight);
        const QFont font = platform::toQFont(spec);
        QCOMPARE(font.pointSizeF(), points);
        QCOMPARE(int(font.weight()), weight);
        QCOMPARE(font.underline(), spec.underline);
    }

    // Each face draws its Latin letters from its Latin substitute and its Arabic letters from
    // Amiri, in the weight asked for, and not from whatever fallback the system would pick.
    void glyphsComeFromTheChosenFonts_data()
    {
        QTest::addColumn<FontSpec>("spec");
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("arabicStyle");
        QTest::addRow("Arial bold") << kTitle << u"Liberation Sans"_s << u"Bold"_s;
        QTest::addRow("Arabic Transparent") << FontSpec{"Arabic Transparent", 14.25, 700, false, 178}
                                            << u"Liberation Sans"_s << u"Bold"_s;
        QTest::addRow("MS Sans Serif") << FontSpec{"MS Sans Serif", 9.75, 400, false, 178} << u"Liberation Sans"_s
                                       << u"Regular"_s;
        QTest::addRow("Times New Roman") << FontSpec{"Times New Roman", 12, 700, false, 178} << u"Liberation Serif"_s
                                         << u"Bold"_s;
        // The weight asked for is 600, and the Arabic letters are expected from Amiri's Bold
        // style, not its Regular.
        QTest::addRow("Bookman Old Style") << FontSpec{"Bookman Old Style", 27.75, 600, false, 0} << u"URW Bookman"_s
                                           << u"Bold"_s;
        QTest::addRow("Arabic Typesetting") << FontSpec{"Arabic Typesetting", 26.25, 400, false, 178}
                                            << u"Liberation Serif"_s << u"Regular"_s;
    }
    void glyphsComeFromTheChosenFonts()
    {
        QFETCH(FontSpec, spec);
        QFETCH(QString, latin);
        QFETCH(QString, arabicStyle);
        const QFont font = platform::toQFont(spec);
        // Lays the text out as a single line and collects the fonts of its glyph runs. These are
        // the fonts Qt really drew from after any fallback, which QFont itself does not tell.
        // Without a created line there would be no glyph runs. Entries look like "amiri/Bold",
        // with the family in lower case so that its spelling does not matter.
        const auto fontsOf = [&font](const QString &text) {
            QTextLayout layout(text, font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            QSet<QString> fonts;
            const QList<QGlyphRun> runs = layout.glyphRuns();
            for (const QGlyphRun &run : runs)
                fonts << run.rawFont().familyName().toLower() + u'/' + run.rawFont().styleName();
            return fonts;
        };
        const QString arabic = u"amiri/"_s + arabicStyle;
        // Equality with a set of one means that not a single glyph, the stretching strokes
        // included, may come from another font.
        QCOMPARE(fontsOf(u"إبــــدأ"_s), QSet<QString>{arabic});
        const QSet<QString> latinFonts = fontsOf(u"Show"_s);
        // The size is checked before begin() is dereferenced below, as an empty set has no first
        // element.
        QCOMPARE(latinFonts.size(), 1);
        // The slash closes the family name, so "liberation sans/" does not accept a longer name
        // that merely starts the same way. The Latin style is left open.
        QVERIFY2(latinFonts.begin()->startsWith(latin.toLower() + u'/'), qPrintable(*latinFonts.begin()));
        // Both scripts in one text, opening with an Arabic mark that stands before a Latin letter.
        // Each script must still use its own font; further fonts are not ruled out here.
        const QSet<QString> mixed = fontsOf(u"ٍShow إبــــدأ Result"_s);
        QVERIFY(mixed.contains(arabic));
        QVERIFY(mixed.contains(*latinFonts.begin()));
    }

    // A font draws a text itself, or the first thing that Qt would make up from other fonts.
    void glyphGaps_data()
    {
        using Kind = platform::GlyphGap::Kind;
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<Kind>>("gap");
        QTest::addColumn<QString>("message");
        const QStringList amiri{u"Amiri"_s};
        QTest::addRow("drawn whole") << amiri << 700 << false << u"إبــــدأ 12"_s << std::optional<Kind>() << QString();
        QTest::addRow("empty") << amiri << 400 << false << QString() << std::optional<Kind>() << QString();
        // The Arabic letter mark, the right-to-left mark and line breaks are invisible, so a font
        // that lacks them leaves no gap.
        QTest::addRow("marks and breaks draw no glyph")
            << amiri << 700 << false << u"\u061C40%\u200F\r\n"_s << std::optional<Kind>() << QString();
        QTest::addRow("glyph lacking") << amiri << 700 << false << u"س ≠ ص"_s << std::optional(Kind::Glyph)
                                       << u"the font \"Amiri\" has no glyph for U+2260 \"≠\""_s;
        // The same text as in the row above, but the second family supplies the character. A glyph
        // counts as missing only when none of the listed families has it.
        QTest::addRow("glyph from the second family")
            << QStringList{u"Amiri"_s, u"DejaVu Sans"_s} << 700 << false << u"س ≠ ص"_s << std::optional<Kind>()
            << QString();
        QTest::addRow("glyph in neither family")
            << QStringList{u"Liberation Sans"_s, u"Amiri"_s} << 400 << false << u"ab \u2A7D"_s
            << std::optional(Kind::Glyph)
            << u"the fonts \"Liberation Sans\", \"Amiri\" have no glyph for U+2A7D \"\u2A7D\""_s;
        // The first family could draw this text alone, yet an absent family anywhere in the list
        // is reported. The leading right-to-left mark needs no glyph, so the message has to name
        // the "a" after it.
        QTest::addRow("family not installed")
            << QStringList{u"Liberation Sans"_s, u"No Such Family Here"_s} << 400 << false << u"\u200Fab"_s
            << std::optional(Kind::Family) << u"the font \"No Such Family Here\" is not installed"_s;
        QTest::addRow("no face of that weight") << QStringList{u"Liberation Sans"_s} << 900 << false << u"ab"_s
                                                << std::optional(Kind::Face)
                                                << u"the font \"Liberation Sans bold\" has no such face"_s;
        QTest::addRow("no face of that slant") << QStringList{u"DejaVu Math TeX Gyre"_s} << 400 << true << u"ab"_s
                                               << std::optional(Kind::Face)
                                               << u"the font \"DejaVu Math TeX Gyre italic\" has no such face"_s;
        // A weight need not be met exactly: 700 accepts the demi of URW Bookman, while 900 in the
        // row for Liberation Sans above is too far from its bold.
        QTest::addRow("a demi for bold") << QStringList{u"URW Bookman"_s} << 700 << false << u"START"_s
                                         << std::optional<Kind>() << QString();
    }
    void glyphGaps()
    {
        QFETCH(QStringList, families);
        QFETCH(int, weight);
        QFETCH(bool, italic);
        QFETCH(QString, text);
        QFETCH(std::optional<platform::GlyphGap::Kind>, gap);
        QFETCH(QString, message);
        QFont font;
        font.setFamilies(families);
        font.setWeight(QFont::Weight(weight));
        font.setItalic(italic);
        const auto found = platform::firstGlyphGap(font, text);
        // Whether there is a gap is settled first. Past the early return both optionals hold a
        // value, so gap can be dereferenced.
        QCOMPARE(found.has_value(), gap.has_value());
        if (!found)
            return;
        QCOMPARE(found->kind, *gap);
        // Only the beginning is compared, because messages about a family or a face go on to name
        // a character, which is checked below.
        QVERIFY2(found->message().startsWith(message), qPrintable(found->message()));
        // The first character that needs a glyph is named, whatever the gap.
        if (found->kind != platform::GlyphGap::Kind::Glyph)
            QVERIFY2(found->message().endsWith(u"U+0061 \"a\""_s), qPrintable(found->message()));
    }

    // Captions at their fonts in their controls (twips), and a few that must not fit, so that a
    // fit check that passes everything fails here.
    void captionFits_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<FontSpec>("spec");
        QTest::addColumn<QSize>("control");
        QTest::addColumn<CaptionKind>("kind");
        QTest::addColumn<bool>("fits");
        const FontSpec typesetting{"Arabic Typesetting", 26.25, 400, false, 178};
        const FontSpec typesettingBold{"Arabic Typesetting", 20.25, 700, false, 0};
        const FontSpec heading{"Arabic Transparent", 20.25, 700, true, 178};
        const FontSpec start{"Bookman Old Style", 27.75, 600, false, 0};
        const FontSpec result{"MS Sans Serif", 12, 700, false, 178};
        const FontSpec answer{"Arial", 18, 700, false, 178};
        const FontSpec buttonLabel{"Arial", 15.75, 700, false, 178};
        const FontSpec cell{"Arabic Transparent", 14.25, 700, false, 178};
        const FontSpec belmiskHeading{"Arabic Typesetting", 26.25, 700, true, 178};

        // Sizes are in twips, 1440 to the inch, which makes 15 to a pixel at 96 dpi. This label of
        // 2535 by 495 is thus 169 by 33 pixels, the size used in the underline test for the same
        // caption.
        QTest::addRow("title 30") << u"الســــؤال الثلاثــــون"_s << kTitle << QSize(2535, 495) << CaptionKind::Label << true;
        QTest::addRow("title 21") << u"الســــؤال الحادي و العشرون"_s << kTitle << QSize(3015, 495) << CaptionKind::Label
                                  << true;
        QTest::addRow("title 25") << u"الســــؤال الخامس و العشرون"_s << kTitle << QSize(3255, 495) << CaptionKind::Label
                                  << true;
        QTest::addRow("title 9, deep descender") << u"الســــؤال التاســع"_s << kTitle << QSize(1935, 495)
                                                 << CaptionKind::Label << true;
        QTest::addRow("title 1, hamza on alef") << u"الســــؤال الأول"_s << kTitle << QSize(1935, 495)
                                                << CaptionKind::Label << true;
        QTest::addRow("total button") << u"إضغط هنا للحصول على النتيجة الكلية"_s << typesetting << QSize(5055, 975)
                                      << CaptionKind::CommandButton << true;
        QTest::addRow("total button, bold in a smaller button")
            << u"إضغط هنا للحصول على النتيجة الكلية"_s << FontSpec{"Arabic Typesetting", 24, 700, false, 178}
            << QSize(4455, 855) << CaptionKind::CommandButton << true;
        QTest::addRow("retry") << u"أعــــــد المحاولة"_s << typesettingBold << QSize(2055, 735)
                               << CaptionKind::CommandButton << true;
        QTest::addRow("exit") << u"خـــــــــــروج"_s << typesettingBold << QSize(2055, 735) << CaptionKind::CommandButton
                              << true;
        QTest::addRow("result button") << u"النتيجة و الحلول الصحيحة"_s << result << QSize(2895, 615)
                                       << CaptionKind::CommandButton << true;
        QTest::addRow("start") << u"START"_s << start << QSize(2775, 1455) << CaptionKind::CommandButton << true;
        QTest::addRow("start in Arabic") << u"إبــــدأ"_s << start << QSize(2775, 1455) << CaptionKind::CommandButton
                                         << true;
        QTest::addRow("result heading") << u"إجـــابات الأســئلة"_s << heading << QSize(5535, 615) << CaptionKind::Label
                                        << true;
        QTest::addRow("half heading, compact face")
            << u"الإجـــابات الفعلية بالدرجــات"_s << belmiskHeading << QSize(5535, 495) << CaptionKind::Label << true;
        QTest::addRow("button label") << u"إعادة المحاولة"_s << buttonLabel << QSize(1575, 495) << CaptionKind::Label
                                      << true;
        QTest::addRow("solution letter") << u"أ"_s << cell << QSize(855, 375) << CaptionKind::Label << true;
        QTest::addRow("answer, hamza above and tail below") << u"أ) 12 سم"_s << answer << QSize(1695, 615)
                                                            << CaptionKind::OptionButton << true;
        QTest::addRow("answer, mark over blanks") << u"ج)  360  ْ"_s << answer << QSize(1695, 615)
                                                  << CaptionKind::OptionButton << true;
        QTest::addRow("answer") << u"ب) 40%0"_s << answer << QSize(1695, 615) << CaptionKind::OptionButton << true;
        // The line breaks are part of the caption, so four lines must share 1575 twips, a little
        // under 394 each.
        QTest::addRow("legend, lines of its own")
            << u"(أ) الكمية الأولى أكبر\r\n(ب) الكمية الثانية أكبر\r\n(ج) الكميتان متساويتان\r\n(د) المعطيات لا تكفي للمقارنة"_s
            << FontSpec{"Arial", 14.25, 700, false, 178} << QSize(5355, 1575) << CaptionKind::Label << true;
        // An empty caption has nothing to draw and must count as fitting.
        QTest::addRow("empty") << QString() << answer << QSize(1095, 615) << CaptionKind::OptionButton << true;

        // The rows from here on take captions and fonts that fit above and shrink the control in
        // one direction or both. This title fits at a width of 3015 and must fail at 1935.
        QTest::addRow("title 21 in a title 1 label") << u"الســــؤال الحادي و العشرون"_s << kTitle << QSize(1935, 495)
                                                     << CaptionKind::Label << false;
        QTest::addRow("title too low a label") << u"الســــؤال التاســع"_s << kTitle << QSize(1935, 375)
                                               << CaptionKind::Label << false;
        QTest::addRow("total caption in the retry button") << u"إضغط هنا للحصول على النتيجة الكلية"_s << typesetting
                                                           << QSize(2055, 735) << CaptionKind::CommandButton << false;
        QTest::addRow("start in a low button") << u"إبــــدأ"_s << start << QSize(2775, 495)
                                               << CaptionKind::CommandButton << false;
        // One line fewer than the legend that fits, but 855 twips leave only 285 for each of the
        // three.
        QTest::addRow("legend in too low a label")
            << u"(أ) الكمية الأولى أكبر\r\n(ب) الكمية الثانية أكبر\r\n(ج) الكميتان متساويتان"_s
            << FontSpec{"Arial", 14.25, 700, false, 178} << QSize(5355, 855) << CaptionKind::Label << false;
        QTest::addRow("answer in a narrow button") << u"ب) 40%0"_s << answer << QSize(735, 615)
                                                   << CaptionKind::OptionButton << false;
    }
    void captionFits()
    {
        QFETCH(QString, caption);
        QFETCH(FontSpec, spec);
        QFETCH(QSize, control);
        QFETCH(CaptionKind, kind);
        QFETCH(bool, fits);
        const platform::CaptionFit fit = platform::measureCaption(caption, spec, control, kind);
        // Logged before the comparison, so that a failing row shows whether the width, the height
        // or the ink was to blame.
        qInfo("width %.3f, ink height %.3f, ink inside %d", fit.widthRatio, fit.heightRatio, int(fit.inkInside));
        QCOMPARE(fit.fits(), fits);
        // The shorthand must give the same verdict as the full measurement.
        QCOMPARE(platform::captionFits(caption, spec, control, kind), fits);
    }

    // A label's underline runs under the whole caption at the Latin face's depth, close under
    // the baseline; each Arabic run's own underline would lie so deep that the label cuts it off.
    void underlineRunsUnderTheWholeCaption()
    {
        const QRect label(0, 0, 169, 33);
        // The image starts out transparent, so whatever has alpha afterwards was drawn by the
        // caption.
        QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&image);
            painter.setFont(platform::toQFont(kTitle));
            platform::drawCaption(painter, CaptionKind::Label, label, u"الســــؤال الثلاثــــون"_s);
        }
        QRect ink;
        int fullest = 0;
        for (int y = 0; y < image.height(); ++y) {
            int inked = 0;
            for (int x = 0; x < image.width(); ++x) {
                // Pixels at half coverage or less are the soft edges of the strokes and do not
                // count as ink. The rectangle grows to enclose the rest, and the fullest row is
                // the candidate for the underline.
                if (qAlpha(image.pixel(x, y)) > 128) {
                    ++inked;
                    ink |= QRect(x, y, 1, 1);
                }
            }
            fullest = std::max(fullest, inked);
        }
        // Needed ahead of the next check: with nothing drawn the width is 0 and 0 >= 0 would pass.
        QVERIFY(!ink.isEmpty());
        // One row must be inked over nine tenths of the caption's width, so ink 150 pixels wide
        // needs a row with at least 135. An underline that is cut off or covers only part of the
        // caption does not provide such a row.
        QVERIFY2(fullest >= ink.width() * 9 / 10, qPrintable(u"%1 of %2"_s.arg(fullest).arg(ink.width())));
    }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
