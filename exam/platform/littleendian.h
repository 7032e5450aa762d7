#pragma once

#include <QByteArrayView>
#include <QtEndian>

namespace platform {

// The picture formats store their numbers little-endian. The caller has checked that the bytes
// at `at` lie within data.

inline quint16 u16At(QByteArrayView data, qsizetype at)
{
    return qFromLittleEndian<quint16>(data.data() + at);
}

inline quint32 u32At(QByteArrayView data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.data() + at);
}

} // namespace platform
