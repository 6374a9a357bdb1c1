// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogCollectClass.h"

#include "LogCategories.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTime>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Hours, minutes and seconds always take two digits.
QByteArray twoDigits(int value)
{
    return QByteArray::number(value).rightJustified(2, '0');
}

// The day's file, opened to append (binary, reading allowed) and kept out of launched programs;
// made when missing. Only a plain file is taken: a link at its name is not followed, a FIFO there
// is not waited on or written into, and both are left as they are.
std::FILE *openForAppending(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int code = errno;
        qCWarning(lcData).noquote() << "daily log" << QFile::decodeName(path) << "cannot be opened:"
                                    << (code == ELOOP ? QStringLiteral("a link stands at its name; it is left as it is")
                                                      : QString::fromLocal8Bit(std::strerror(code)));
        return nullptr;
    }
    struct stat st {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        qCWarning(lcData).noquote() << "daily log" << QFile::decodeName(path)
                                    << "is not a plain file; it is left as it is and nothing is logged";
        return nullptr;
    }
    // A plain file never waits; the flag goes all the same, so that no write is ever cut short.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE *file = ::fdopen(fd, "ab+");
    if (!file)
        ::close(fd);
    return file;
}

}  // namespace

LogCollectClass::LogCollectClass(QObject *parent)
    : QObject(parent)
{
}

LogCollectClass::~LogCollectClass()
{
    // Every line has been flushed already; this only gives the handle back.
    if (m_file)
        std::fclose(m_file);
}

QString LogCollectClass::fileName(const QDate &date)
{
    return QStringLiteral("%1-%2-%3_Log.txt").arg(date.year()).arg(date.month()).arg(date.day());
}

QByteArray LogCollectClass::composeLine(const QDateTime &when, const QByteArray &text)
{
    const QDate date = when.date();
    const QTime time = when.time();
    QByteArray line;
    line.reserve(24 + text.size());
    line += QByteArray::number(date.year()) + '-' + QByteArray::number(date.month()) + '-'
            + QByteArray::number(date.day()) + ' ';
    line += twoDigits(time.hour()) + ':' + twoDigits(time.minute()) + ':' + twoDigits(time.second());
    line += "__";
    line += text;
    line += '\n';
    return line;
}

int LogCollectClass::openLogFile(const QByteArray &folder, bool enable)
{
    if (enable) {
        const QByteArray path = folder + '/' + QFile::encodeName(fileName(QDate::currentDate()));
        std::FILE *file = openForAppending(path);
        if (!file) {
            std::fputs("The file can not be opened.\n", stdout);
            std::fflush(stdout);
            return 201;
        }
        if (m_file)
            std::fclose(m_file);
        m_file = file;
    }
    m_enabled = enable;
    return 0;
}

void LogCollectClass::writeLine(const QByteArray &text)
{
    if (!m_enabled || !m_file)
        return;
    const QByteArray line = composeLine(QDateTime::currentDateTime(), text);
    // One write call per line, then straight to the disk's cache.
    std::fwrite(line.constData(), 1, size_t(line.size()), m_file);
    std::fflush(m_file);
}
