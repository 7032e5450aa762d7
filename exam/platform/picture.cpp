#include "exam/platform/picture.h"

#include "exam/platform/bmpreader.h"
#include "exam/platform/icoreader.h"
#include "exam/platform/wmffields.h"
#include "exam/platform/wmfplayer.h"
#include "exam/platform/wmfreader.h"
#include "exam/platform/wmfrecords.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
#include <QRectF>
#include <QResource>

#include <future>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcPicture, "exam.picture")

constexpr qint64 kMaxFileSize = qint64(64) * 1024 * 1024;
constexpr double kLogicalDpi = 96;

bool isJpeg(QByteArrayView head)
{
    // Start of image, then a JFIF application segment.
    return head.size() >= 11 && quint8(head[0]) == 0xFF && quint8(head[1]) == 0xD8
        && quint8(head[2]) == 0xFF && quint8(head[3]) == 0xE0 && head.sliced(6, 5) == QByteArrayView("JFIF\0", 5);
}

bool isAnyJpeg(QByteArrayView head)
{
    return head.size() >= 3 && quint8(head[0]) == 0xFF && quint8(head[1]) == 0xD8 && quint8(head[2]) == 0xFF;
}

std::optional<QImage> readJpeg(const QByteArray &data, QString *error)
{
    const auto failed = [error](const QString &text) {
        if (error)
            *error = u"JPEG: "_s + text;
        return std::nullopt;
    };
    if (!isJpeg(data))
        return failed(u"no JFIF header after the start-of-image marker"_s);
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    const QSize size = reader.size();
    if (!size.isValid())
        return failed(u"no frame header: "_s + reader.errorString());
    QString why;
    if (!Picture::fitsSizeLimit(size, &why))
        return failed(why);
    QImage image = reader.read();
    if (image.isNull())
        return failed(u"cannot be decoded: "_s + reader.errorString());
    return image;
}

// Whether the metafile draws only over what lies below, so that it can be played once into a
// transparent image and that image laid over the screen: no bitmap record combines its pixels
// with the ones already drawn.
bool drawsOnlyOver(const WmfMetafile &metafile)
{
    using namespace wmf;
    for (const WmfRecord &record : metafile.records) {
        if (record.function != StretchDib && record.function != DibStretchBlt && record.function != DibBitBlt)
            continue;
        const quint32 rop = std::get<BitmapFields>(*readFields(metafile, record, nullptr)).rop;
        if (rop == kRopSrcAnd || rop == kRopSrcPaint || rop == kRopSrcInvert)
            return false;
    }
    return true;
}

bool isWhole(qreal value)
{
    constexpr qreal kTolerance = 1e-6;
    return qAbs(value - qRound(value)) <= kTolerance;
}

// A size in device pixels, where it is a non-empty size in whole pixels.
std::optional<QSize> wholeSize(const QSizeF &device)
{
    const QSize whole(qRound(device.width()), qRound(device.height()));
    if (whole.isEmpty() || !isWhole(device.width()) || !isWhole(device.height()))
        return std::nullopt;
    return whole;
}

// The device pixels that target covers, where it covers whole pixels and the painter only moves
// and scales by the device pixel ratio.
std::optional<QRect> wholeDevicePixels(const QPainter &painter, const QRectF &target)
{
    const QTransform &toDevice = painter.deviceTransform();
    if (painter.worldTransform().type() > QTransform::TxTranslate || toDevice.type() > QTransform::TxScale
        || toDevice.m11() != toDevice.m22() || toDevice.m11() <= 0)
        return std::nullopt;
    const QRectF device = toDevice.mapRect(target);
    const std::optional<QSize> size = wholeSize(device.size());
    if (!size || !isWhole(device.left()) || !isWhole(device.top()))
        return std::nullopt;
    return QRect(QPoint(qRound(device.left()), qRound(device.top())), *size);
}

// A metafile's bounding box at its units per inch.
QSize naturalSizeOf(const WmfMetafile &metafile)
{
    const QRect &box = metafile.bounds;
    const double scale = kLogicalDpi / metafile.unitsPerInch;
    return QSize(qRound(box.width() * scale), qRound(box.height() * scale));
}

// Plays a metafile; where it stops at the work budget, what it drew stays and the log says why.
void play(const WmfMetafile &metafile, QPainter &painter, const QRectF &target)
{
    QString error;
    if (!WmfPlayer::play(metafile, painter, target, &error))
        qCWarning(lcPicture, "%s", qPrintable(error));
}

// The metafile played onto a transparent image of pixels device pixels at ratio, as it shows
// over a target of target logical pixels.
QImage playLayer(const WmfMetafile &metafile, QSize pixels, qreal ratio, QSizeF target)
{
    // At the device pixel ratio, so that pens and text come out as played directly.
    QImage layer(pixels, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    play(metafile, painter, QRectF(QPointF(0, 0), target));
    painter.end();
    return layer;
}

} // namespace

struct Picture::Data
{
    Format format = Format::Bmp;
    // Where a bitmap's encoded data is kept to decode it again: the data itself, or the
    // compressed resource that it is inflated from.
    QByteArray source;
    QString compressedResource;
    QSize size;        // a bitmap's pixels
    // The bitmap as decoded; for an icon its largest image. A bitmap drawn resampled keeps only
    // the resampling, and decodes again where it is drawn at another size.
    mutable QImage image;
    QList<QImage> images; // every image of an icon file
    WmfMetafile metafile;
    // The last resampling, kept because a screen repaints its pictures at every blink.
    mutable QImage scaled;
    // The metafile played at the device pixels it was last drawn at, for the same reason.
    bool layered = false;
    mutable QImage rendered;
    // A metafile's playing or a bitmap's decoding started ahead of the first draw, on a worker
    // thread that reads only the picture's data. Declared last, so that it is waited for
    // before that data goes.
    mutable std::future<QImage> ahead;

    bool decodesAgain() const { return !source.isEmpty() || !compressedResource.isEmpty(); }
    // Waits for the work started ahead and keeps what it made.
    void finishAhead() const
    {
        if (ahead.valid())
            (format == Format::Wmf ? rendered : image) = ahead.get();
    }
    // The bitmap's encoded data, inflated where it is stored compressed.
    QByteArray encoded() const;
    // The bitmap decoded from its encoded data; reads nothing of the picture but its format.
    QImage decoded(const QByteArray &data) const;
    const QImage &pixels() const;
};

QByteArray Picture::Data::encoded() const
{
    return source.isEmpty() ? QResource(compressedResource).uncompressedData() : source;
}

QImage Picture::Data::decoded(const QByteArray &data) const
{
    auto image = format == Format::Bmp ? BmpReader::read(data, nullptr) : readJpeg(data, nullptr);
    return image ? *image : QImage();
}

const QImage &Picture::Data::pixels() const
{
    finishAhead();
    if (image.isNull() && decodesAgain())
        image = decoded(encoded());
    return image;
}

Picture::Picture(std::shared_ptr<const Data> data)
    : m_data(std::move(data))
{
}

bool Picture::fitsSizeLimit(QSize natural, QString *error)
{
    if (natural.width() <= kMaxSide && natural.height() <= kMaxSide
        && qint64(natural.width()) * natural.height() <= kMaxPixels)
        return true;
    if (error)
        *error = u"a natural size of %1 x %2 pixels exceeds the limit of %3 pixels a side and %4 in all"_s
                     .arg(natural.width()).arg(natural.height()).arg(kMaxSide).arg(kMaxPixels);
    return false;
}

std::optional<Picture> Picture::fromData(const QByteArray &data, QString *error)
{
    std::shared_ptr<Data> picture = decode(data, error);
    if (!picture)
        return std::nullopt;
    return Picture(std::move(picture));
}

std::shared_ptr<Picture::Data> Picture::decode(const QByteArray &data, QString *error)
{
    auto picture = std::make_shared<Data>();
    if (data.isEmpty()) {
        if (error)
            *error = u"picture data is empty"_s;
        return nullptr;
    }
    if (BmpReader::isBmp(data)) {
        // Checked through to its last row here, decoded where it is first drawn.
        const std::optional<QSize> size = BmpReader::size(data, error);
        if (!size)
            return nullptr;
        if (QString why; !fitsSizeLimit(*size, &why)) {
            if (error)
                *error = u"BMP: "_s + why;
            return nullptr;
        }
        picture->format = Format::Bmp;
        picture->size = *size;
        picture->source = data;
        return picture;
    } else if (isAnyJpeg(data)) {
        auto image = readJpeg(data, error);
        if (!image)
            return nullptr;
        picture->format = Format::Jpeg;
        picture->image = *image;
        picture->source = data;
    } else if (IcoReader::isIco(data)) {
        auto images = IcoReader::read(data, error);
        if (!images)
            return nullptr;
        picture->format = Format::Ico;
        picture->images = *images;
        picture->image = picture->images.first();
        for (const QImage &image : std::as_const(picture->images)) {
            if (image.width() * image.height() > picture->image.width() * picture->image.height())
                picture->image = image;
        }
    } else if (WmfReader::isWmf(data)) {
        auto metafile = WmfReader::read(data, error);
        if (!metafile)
            return nullptr;
        if (!metafile->placeable) {
            if (error)
                *error = u"WMF: no placeable header, so the picture has no size of its own"_s;
            return nullptr;
        }
        if (QString why; !fitsSizeLimit(naturalSizeOf(*metafile), &why)) {
            if (error)
                *error = u"WMF: "_s + why;
            return nullptr;
        }
        picture->format = Format::Wmf;
        picture->metafile = std::move(*metafile);
        picture->layered = drawsOnlyOver(picture->metafile);
    } else {
        if (error)
            *error = u"unknown picture format (not a BMP, JPEG, icon or metafile header)"_s;
        return nullptr;
    }
    picture->size = picture->image.size();
    return picture;
}

std::optional<Picture> Picture::load(const QString &path, QString *error)
{
    // An uncompressed resource is decoded where it lies in the program image, without a copy.
    if (const QResource resource(path); resource.isValid() && resource.size() <= kMaxFileSize) {
        QString why;
        std::shared_ptr<Data> picture;
        if (resource.compressionAlgorithm() == QResource::NoCompression) {
            picture = decode(QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size()), &why);
        } else if (picture = decode(resource.uncompressedData(), &why); picture && !picture->source.isEmpty()) {
            // The inflated data is let go: a bitmap decoded again inflates it again.
            picture->source.clear();
            picture->compressedResource = path;
        }
        if (!picture) {
            if (error)
                *error = u"%1: %2"_s.arg(path, why);
            return std::nullopt;
        }
        return Picture(std::move(picture));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = u"%1: %2"_s.arg(path, file.errorString());
        return std::nullopt;
    }
    if (file.size() > kMaxFileSize) {
        if (error)
            *error = u"%1: %2 bytes is too large for a picture"_s.arg(path).arg(file.size());
        return std::nullopt;
    }
    QString why;
    auto picture = fromData(file.readAll(), &why);
    if (!picture && error)
        *error = u"%1: %2"_s.arg(path, why);
    return picture;
}

Picture::Format Picture::format() const
{
    return m_data->format;
}

QString Picture::formatName() const
{
    switch (m_data->format) {
    case Format::Bmp:
        return u"bmp"_s;
    case Format::Jpeg:
        return u"jpeg"_s;
    case Format::Ico:
        return u"ico"_s;
    case Format::Wmf:
        return u"wmf"_s;
    }
    return {};
}

QSize Picture::naturalSize() const
{
    if (m_data->format == Format::Wmf)
        return naturalSizeOf(m_data->metafile);
    return m_data->size;
}

QSize Picture::storedSize() const
{
    if (m_data->format == Format::Wmf)
        return m_data->metafile.bounds.size();
    return m_data->size;
}

void Picture::draw(QPainter &painter, const QRectF &target) const
{
    if (target.isEmpty())
        return;
    if (m_data->format == Format::Wmf) {
        const std::optional<QRect> pixels = m_data->layered && painter.compositionMode() == QPainter::CompositionMode_SourceOver
            ? wholeDevicePixels(painter, target)
            : std::nullopt;
        if (!pixels) {
            play(m_data->metafile, painter, target);
            return;
        }
        m_data->finishAhead();
        const qreal ratio = painter.deviceTransform().m11();
        if (m_data->rendered.size() != pixels->size() || m_data->rendered.devicePixelRatio() != ratio)
            m_data->rendered = playLayer(m_data->metafile, pixels->size(), ratio, target.size());
        // Whole device pixels onto whole device pixels: Qt copies the layer without resampling.
        painter.drawImage(target, m_data->rendered);
        return;
    }
    // Resample once to the device pixels the target covers, so downscaling averages instead
    // of skipping pixels.
    const QRectF device = painter.deviceTransform().mapRect(target);
    const QSize pixels(qMax(1, qRound(device.width())), qMax(1, qRound(device.height())));
    const bool axisAligned = painter.deviceTransform().type() <= QTransform::TxScale;
    if (axisAligned && pixels != m_data->size) {
        if (m_data->scaled.size() != pixels) {
            m_data->scaled = m_data->pixels().scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            if (m_data->decodesAgain())
                m_data->image = QImage();
        }
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_data->scaled);
        painter.restore();
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_data->pixels());
    painter.restore();
}

void Picture::playAhead(const QSizeF &target, qreal devicePixelRatio) const
{
    if (m_data->ahead.valid() || devicePixelRatio <= 0)
        return;
    if (m_data->format == Format::Bmp) {
        // Worth a thread of its own only for a screen-sized bitmap: a smaller one decodes in
        // about the time a thread takes to start, and each thread leaves its own heap behind.
        constexpr qint64 kPixelsWorthAhead = 256 * 1024;
        const qint64 pixels = qint64(m_data->size.width()) * m_data->size.height();
        if (m_data->image.isNull() && m_data->decodesAgain() && pixels >= kPixelsWorthAhead) {
            // Inflated here, on the program's own heap: memory that a worker thread allocates
            // and frees again stays resident with that thread's heap.
            m_data->ahead = std::async(std::launch::async, [data = m_data.get(), encoded = m_data->encoded()] {
                return data->decoded(encoded);
            });
        }
        return;
    }
    if (m_data->format != Format::Wmf || !m_data->layered)
        return;
    const std::optional<QSize> pixels = wholeSize(target * devicePixelRatio);
    if (!pixels || (m_data->rendered.size() == *pixels && m_data->rendered.devicePixelRatio() == devicePixelRatio))
        return;
    m_data->ahead = std::async(std::launch::async, [data = m_data.get(), pixels = *pixels, devicePixelRatio, target] {
        return playLayer(data->metafile, pixels, devicePixelRatio, target);
    });
}

void Picture::release() const
{
    m_data->finishAhead();
    m_data->scaled = QImage();
    m_data->rendered = QImage();
    if (m_data->decodesAgain())
        m_data->image = QImage();
}

bool Picture::keepsPixels() const
{
    return m_data->ahead.valid() || !m_data->scaled.isNull() || !m_data->rendered.isNull()
        || (m_data->decodesAgain() && !m_data->image.isNull());
}

QIcon Picture::toIcon() const
{
    QIcon icon;
    if (m_data->format == Format::Wmf) {
        QPixmap pixmap(naturalSize());
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        draw(painter, QRectF(pixmap.rect()));
        painter.end();
        icon.addPixmap(pixmap);
    } else if (m_data->format == Format::Ico) {
        for (const QImage &image : std::as_const(m_data->images))
            icon.addPixmap(QPixmap::fromImage(image));
    } else {
        icon.addPixmap(QPixmap::fromImage(m_data->pixels()));
    }
    return icon;
}

} // namespace platform
