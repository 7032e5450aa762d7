/*
 * Writes through QSaveFile, which gathers the data in a temporary file and replaces path at
 * commit(); a failed step leaves the old file as it was.
 */
#include "tools/assetgen/writers/assetfile.h"

#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace assetgen {

bool AssetFile::save(const QString &path, const QByteArray &data, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        if (error)
            *error = u"%1: %2"_s.arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace assetgen
