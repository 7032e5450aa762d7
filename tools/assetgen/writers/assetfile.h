#pragma once

#include <QByteArray>
#include <QString>

namespace assetgen {

// Writes a generated asset to disk.
class AssetFile
{
public:
    // Writes data to path, replacing the file; on failure says why.
    static bool save(const QString &path, const QByteArray &data, QString *error);
};

} // namespace assetgen
