#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QString>

#include <optional>

namespace platform {

// Reads icon files: the directory is checked here, every image is decoded by Qt's icon reader.
class IcoReader
{
public:
    static constexpr int kMaxImages = 64;

    // True when head starts with an icon file's header (reserved 0, type 1).
    static bool isIco(QByteArrayView head);
    // Every image of the file in directory order; on failure returns nothing and says what was
    // wrong.
    static std::optional<QList<QImage>> read(const QByteArray &data, QString *error);
};

} // namespace platform
