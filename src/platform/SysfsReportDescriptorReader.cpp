// SPDX-License-Identifier: GPL-3.0-or-later
#include "SysfsReportDescriptorReader.h"

#include "BoundedRead.h"
#include "LogCategories.h"

#include <QFile>
#include <QRegularExpression>

SysfsReportDescriptorReader::SysfsReportDescriptorReader(const QString &root)
    : m_root(root)
{
}

// Maps a hidraw device path to its descriptor file below the root: with root R, "/dev/hidraw3"
// gives "R/hidraw3/device/report_descriptor".
QString SysfsReportDescriptorReader::descriptorFile(const QString &hidPath) const
{
    // Anchored at both ends, so a path such as "/dev/hidraw3x" or one in a subfolder gives no
    // match and so an empty file name.
    static const QRegularExpression hidraw(QStringLiteral("^/dev/(hidraw\\d+)$"));
    const QRegularExpressionMatch match = hidraw.match(hidPath);
    if (!match.hasMatch())
        return QString();
    return QStringLiteral("%1/%2/device/report_descriptor").arg(m_root, match.captured(1));
}

// An empty array stands for every failure: a path that is not hidraw, a file that cannot be
// opened, or one that is too long.
QByteArray SysfsReportDescriptorReader::reportDescriptor(const QString &hidPath) const
{
    const QString fileName = descriptorFile(hidPath);
    if (fileName.isEmpty())
        return QByteArray();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcPlatform) << "report descriptor not readable:" << fileName << file.errorString();
        return QByteArray();
    }
    // sysfs files report no true size: read up to one byte past the limit to see an oversized one.
    QByteArray descriptor = BoundedRead::upTo(file, kMaxDescriptorSize);
    // A descriptor of exactly the limit is kept; a longer one is dropped whole rather than cut.
    if (descriptor.size() > kMaxDescriptorSize) {
        qCDebug(lcPlatform) << "report descriptor too long:" << fileName;
        return QByteArray();
    }
    return descriptor;
}
