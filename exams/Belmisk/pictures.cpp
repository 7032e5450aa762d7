// Belmisk's picture assets: the recipes the build-time generator draws them from.

#include "tools/assetgen/panel.h"
#include "tools/assetgen/recipe.h"
#include "tools/assetgen/statementtypesetter.h"
#include "tools/assetgen/texture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

using namespace assetgen;

const QColor kFigureGround(255, 255, 204);
const QColor kLegendGround(204, 255, 204);

// A pale cream paper with a fine, even grain.
QImage background()
{
    return paperTexture({834, 559}, QColor(240, 232, 208), 0xbe15u);
}

// The five signs = < > ≤ ≥ in red, in one row, on pale green inside a double black frame.
QImage legend()
{
    QImage image(463, 96, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(image.rect(), kLegendGround);
    drawDoubleFrame(painter, image.rect());
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(56);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(220, 0, 0));
    const QString signs[] = {QStringLiteral("="), QStringLiteral("<"), QStringLiteral(">"),
                             QStringLiteral("\u2264"), QStringLiteral("\u2265")};
    const int margin = 18;
    const int slot = (image.width() - 2 * margin) / 5;
    for (int i = 0; i < 5; ++i)
        painter.drawText(QRect(margin + i * slot, 0, slot, image.height()), Qt::AlignCenter, signs[i]);
    return image;
}

// --- Figures: black line drawings on pale yellow, points named by Arabic letters -------------

QFont figureFont(int pixelSize)
{
    QFont font(QStringLiteral("Amiri"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

// A text centred on a point.
void drawLabel(QPainter &painter, QPointF at, const QString &text)
{
    const QRectF box(at.x() - 40, at.y() - 20, 80, 40);
    painter.drawText(box, Qt::AlignCenter, text);
}

QPainter::RenderHints figureHints()
{
    return QPainter::Antialiasing | QPainter::TextAntialiasing;
}

void startFigure(QImage &image, QPainter &painter)
{
    image.fill(kFigureGround);
    painter.begin(&image);
    painter.setRenderHints(figureHints());
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
}

void hatch(QPainter &painter, const QPainterPath &region)
{
    painter.save();
    painter.setClipPath(region);
    painter.setPen(QPen(Qt::black, 1));
    const QRectF bounds = region.boundingRect();
    for (qreal d = -bounds.height(); d < bounds.width(); d += 6)
        painter.drawLine(QPointF(bounds.left() + d, bounds.bottom()),
                         QPointF(bounds.left() + d + bounds.height(), bounds.top()));
    painter.restore();
}

// A semicircle on the diameter س ص (10 cm) with its centre م; the triangle on the diameter
// with its right angle on the arc has the side 8 cm; the two segments between the triangle and
// the arc are hatched.
QImage figure19()
{
    QImage image(261, 161, QImage::Format_RGB32);
    QPainter painter;
    startFigure(image, painter);

    const qreal unit = 20.5; // pixels per cm
    const QPointF centre(130.5, 124);
    const qreal radius = 5 * unit;
    const QPointF right = centre + QPointF(radius, 0);
    const QPointF left = centre - QPointF(radius, 0);
    // 8 cm from the right end of the diameter, 6 cm from the left one.
    const QPointF apex = centre + QPointF(-1.4 * unit, -4.8 * unit);
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);

    QPainterPath half;
    half.moveTo(right);
    half.arcTo(circle, 0, 180);
    half.closeSubpath();
    QPainterPath triangle;
    triangle.moveTo(left);
    triangle.lineTo(apex);
    triangle.lineTo(right);
    triangle.closeSubpath();
    hatch(painter, half.subtracted(triangle));

    painter.drawPath(half);
    painter.drawPath(triangle);

    // The right-angle mark at the apex.
    const QPointF toLeft = (left - apex) / QLineF(apex, left).length();
    const QPointF toRight = (right - apex) / QLineF(apex, right).length();
    const qreal mark = 9;
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawPolyline(QPolygonF{apex + toLeft * mark, apex + (toLeft + toRight) * mark,
                                   apex + toRight * mark});
    painter.setBrush(Qt::black);
    painter.drawEllipse(centre, 2.5, 2.5);
    painter.setBrush(Qt::NoBrush);

    painter.setFont(figureFont(17));
    drawLabel(painter, right + QPointF(9, 6), QStringLiteral("س"));
    drawLabel(painter, left + QPointF(-9, 6), QStringLiteral("ص"));
    drawLabel(painter, centre + QPointF(0, 13), QStringLiteral("م"));
    painter.setFont(figureFont(15));
    drawLabel(painter, centre + QPointF(-50, 15), QStringLiteral("١٠ سم"));
    const QPointF middle = (apex + right) / 2;
    drawLabel(painter, middle + QPointF(-16, 14), QStringLiteral("٨ سم"));
    return image;
}

// The circle with centre م and the square س ص ع م: م at the centre, س and ع on the circle, ص
// outside it; the region between the arc and ص is hatched.
QImage figure20()
{
    QImage image(209, 183, QImage::Format_RGB32);
    QPainter painter;
    startFigure(image, painter);

    const QPointF centre(92, 103);
    const qreal radius = 64;
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    const QPointF s = centre + QPointF(radius, 0);
    const QPointF y = centre + QPointF(radius, -radius);
    const QPointF z = centre + QPointF(0, -radius);

    QPainterPath square;
    square.addPolygon(QPolygonF{centre, s, y, z});
    square.closeSubpath();
    QPainterPath disc;
    disc.addEllipse(circle);
    hatch(painter, square.subtracted(disc));

    painter.drawEllipse(circle);
    painter.drawPath(square);
    painter.setBrush(Qt::black);
    painter.drawEllipse(centre, 2.5, 2.5);
    painter.setBrush(Qt::NoBrush);

    painter.setFont(figureFont(17));
    drawLabel(painter, centre + QPointF(-10, 10), QStringLiteral("م"));
    drawLabel(painter, s + QPointF(11, 8), QStringLiteral("س"));
    drawLabel(painter, y + QPointF(10, -8), QStringLiteral("ص"));
    drawLabel(painter, z + QPointF(-14, -12), QStringLiteral("ع"));
    return image;
}


// --- Statements: the questions as an Arabic maths teacher writes them -------------------------
// Variables س ص (and أ ب on question 24), Arabic-Indic digits, the Arabic decimal comma and
// percent sign, a real minus sign; the opening words of a comparison underlined.

struct Statement {
    int question;
    QSize size;
    const char *markup;
};

const Statement kStatements[] = {
    // The first quantity is divided by س − ٢, so that their difference is zero, the stored key.
    {1, {570, 99}, "بكم يزيد المقدار {frac|س^{٣} − ٨|س − ٢} على المقدار (س^{٢} + ٢س + ٤) ، س ≠ ٢ ؟"},
    {2, {568, 126}, "انطلق رجل بسرعة معينة ، ولو زاد سرعته ٦ كم/س لقطع المسافة\nنفسها في ثلث الزمن المقرر ، فإن سرعته تساوي:"},
    {3, {568, 111}, "في فصل دراسي ثلث التلاميذ يكتبون و خُمسا التلاميذ يتابعون الشرح\nو الباقون و عددهم ٨ يلعبون ، فإن عدد تلاميذ الفصل يساوي:"},
    {4, {378, 114}, "٢^{س} × ٣^{س} تساوي:"},
    {5, {545, 137}, "_إذا كان_ (س + ص)^{٢} − (س − ص)^{٢} = ١٢\nفإن قيمة س ص تساوي:"},
    {6, {569, 161}, "_إذا كان_ س > ١ فإن ترتيب الأعداد\nس^{٢} ، {sqrt|س} ، {frac|١|س}\nترتيبًا تصاعديًا (من الأصغر إلى الأكبر) هو:"},
    {7, {568, 89}, "كم عددًا صحيحًا موجبًا س يحقق المتباينة س^{٢} ≤ ٢س ؟"},
    {8, {570, 147}, "_إذا كان_ ٠ < س < ١ فإن ترتيب الأعداد\nس^{٢} ، {sqrt|س} ، س ترتيبًا تزايديًا هو:"},
    {9, {569, 161}, "_إذا كان_ س ، ص عددين صحيحين فرديين ، فأي مما يأتي\nيجب أن يكون عددًا صحيحًا فرديًا ؟\n١) س ص        ٢) {frac|س|ص}        ٣) (س ص + ١)^{٢}"},
    {10, {570, 124}, "كم دقيقة يحتاجها قطار ليقطع مسافة ١ ميل\nإذا كانت سرعته المتوسطة ٥٠ ميلًا في الساعة ؟"},
    {11, {568, 90}, "_إذا كان_ س٪ من ص يساوي ١٠ فإن قيمة ص تساوي:"},
    {12, {568, 101}, "_إذا كان_ ٨^{٢س − ٤} = ١٦^{س} فإن قيمة س تساوي:"},
    {13, {593, 103}, "_إذا كان_ {frac|١|٥} + {frac|٢|١٠} + {frac|٣|١٥} + {frac|٤|٢٠} + {frac|٥|٢٥} = س فإن قيمة س تساوي:"},
    {14, {591, 113}, "الجذر التربيعي للمقدار {sqrt|٤} × {root|٣|٨} × {root|٤|١٦} × {root|٥|٣٢} يساوي:"},
    // The question asks for س itself, so that ٥, the stored key, is the one right answer.
    {15, {593, 98}, "_إذا كان_ س − ٥ = ٠ فإن قيمة س تساوي:"},
    {16, {591, 89}, "مساحة الدائرة التي محيطها ١٠ط تساوي:"},
    {17, {592, 100}, "محيط الدائرة المارة برؤوس مستطيل طوله ١٢ سم و عرضه ٥ سم يساوي:"},
    {18, {616, 88}, "محيط المربع الذي مساحته تساوي مساحة دائرة محيطها ط سم يساوي:"},
    {19, {317, 114}, "في الشكل المقابل:\nمساحة الجزء المظلل تساوي:"},
    {20, {375, 123}, "في الشكل المقابل: س ص ع م مربع ،\nإذا كانت مساحة الدائرة م تساوي ٢ط سم^{٢}\nفإن مساحة الجزء المظلل تساوي:"},
    {21, {581, 123}, "_قارن بين:_\nس      و      ١٢      _إذا كان_ {frac|س|٢} − ٢ > {frac|س|٣}"},
    {22, {579, 122}, "_قارن بين:_\nس      و      ص      حيث س ، ص موجبان ، {frac|١|س} = ١ + {frac|١|ص}"},
    {23, {580, 124}, "_قارن بين:_\nس^{٢} + ٤س + ٤      و      س^{٢} − ٤س + ٤\nعندما س = ٩٩٫٩"},
    {24, {533, 121}, "_قارن بين:_\nأ      و      ب\n_إذا كان_ أ + ب = ١٠ ، أ − ب = ٢"},
    // س < −١ rather than س < ٠, so that −٣س is the greater, the stored key.
    {25, {533, 109}, "_قارن بين:_\n(٣س)^{٠}      و      −٣س      _إذا كان_ س < −١"},
    {26, {531, 99}, "_قارن بين:_\n٣^{٩} + ٣^{٩} + ٣^{٩}      و      ٣^{١٠}"},
    {27, {533, 113}, "_قارن بين:_\n٣٠٪ من {frac|٧|١٠}      و      ٨٠٪ من {frac|١|٤}"},
    {28, {530, 114}, "_إذا كان_ س^{٢} − ٤ = ٠ ، _قارن بين:_\nس^{٣}      و      ٨"},
    {29, {529, 115}, "_قارن بين:_\n٢(٣س − ٢)      و      ٣(٢س − ٣) + ٥"},
    {30, {532, 124}, "_إذا كان_ س + ص = ٨ ، س − ص = ٥ ، _قارن بين:_\nس^{٢} − ص^{٢}      و      ٤٥"},
};

// --- Option pictures: the answer's letter and an expression, black on yellow ------------------

struct OptionPicture {
    int question;
    int option;
    QSize size;
    const char *markup;
};

const OptionPicture kOptionPictures[] = {
    {4, 1, {95, 40}, "أ) 6^{2س}"},
    {4, 2, {87, 40}, "ب) 6^{س}"},
    {4, 3, {93, 40}, "ج) 6^{س^{2}}"},
    {6, 1, {184, 65}, "أ) س^{2} ، {frac|1|س} ، {sqrt|س}"},
    {6, 2, {180, 69}, "ب) {sqrt|س} ، س^{2} ، {frac|1|س}"},
    {6, 3, {197, 70}, "ج) {frac|1|س} ، س^{2} ، {sqrt|س}"},
    {6, 4, {200, 72}, "د) {frac|1|س} ، {sqrt|س} ، س^{2}"},
    {8, 1, {200, 49}, "أ) {sqrt|س} ، س ، س^{2}"},
    {8, 2, {211, 50}, "ب) س^{2} ، س ، {sqrt|س}"},
    {8, 3, {205, 50}, "ج) س^{2} ، {sqrt|س} ، س"},
    {8, 4, {211, 55}, "د) س ، س^{2} ، {sqrt|س}"},
    {16, 1, {112, 45}, "أ) {sqrt|10} ط"},
    {18, 1, {102, 45}, "أ) 4{sqrt|ط}"},
    {18, 4, {104, 46}, "د) 2{sqrt|ط}"},
};

const QColor kOptionGround(255, 255, 0);

// The expression centred on the yellow ground, as large as fits with a small margin.
QImage optionPicture(QSize size, const QString &markup)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(kOptionGround);
    const StatementTypesetter typesetter(markup);
    const QSizeF room(size.width() - 6, size.height() - 4);
    const qreal fontSize = typesetter.fittingFontSize(room);
    const QSizeF set = typesetter.size(fontSize);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRectF box((size.width() - set.width()) / 2, (size.height() - set.height()) / 2, set.width(), set.height());
    typesetter.draw(painter, box, fontSize);
    return image;
}

QString questionFile(int question, const QString &role)
{
    return QStringLiteral("q%1-%2").arg(question, 2, 10, QLatin1Char('0')).arg(role);
}

} // namespace

namespace assetgen {

Recipes deliverableRecipes()
{
    Recipes recipes;
    recipes.push_back(bitmapRecipe(QStringLiteral("background-834x559.bmp"), {834, 559}, background));
    recipes.push_back(bitmapRecipe(QStringLiteral("legend.bmp"), {463, 96}, legend));
    recipes.push_back(bitmapRecipe(QStringLiteral("q19-figure.bmp"), {261, 161}, figure19));
    recipes.push_back(bitmapRecipe(QStringLiteral("q20-figure.bmp"), {209, 183}, figure20));
    for (const Statement &statement : kStatements) {
        const QString markup = QString::fromUtf8(statement.markup);
        recipes.push_back(bitmapRecipe(questionFile(statement.question, QStringLiteral("statement.bmp")), statement.size,
                                       [size = statement.size, markup] { return statementPicture(size, markup); }));
    }
    for (const OptionPicture &option : kOptionPictures) {
        const QString markup = QString::fromUtf8(option.markup);
        recipes.push_back(jpegRecipe(questionFile(option.question, QStringLiteral("option%1.jpg").arg(option.option)),
                                     option.size, [size = option.size, markup] { return optionPicture(size, markup); }));
    }
    return recipes;
}

} // namespace assetgen
