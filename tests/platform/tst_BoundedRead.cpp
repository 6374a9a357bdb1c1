// SPDX-License-Identifier: GPL-3.0-or-later
// A bounded read takes what the device holds, up to one byte past the limit, and no more memory
// than that: a small file read under a large limit costs its own size, not the limit's. So do the
// program's readers that use it: none of them asks for a block of its limit's size to read a small file.

#include "BoundedRead.h"
#include "KeyLayoutFile.h"
#include "SettingsFileCheck.h"
#include "SysfsReportDescriptorReader.h"
#include "UserSettings.h"
#include "XmlDocumentCache.h"
#include "XmlFileReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstddef>
#include <cstdlib>
#include <unistd.h>

namespace {

const qint64 kLargeLimit = 32 * 1024 * 1024;

// The largest block this thread asks of the allocator while a LargestBlock lives (every allocation
// of the program, Qt's and the C++ library's, goes through malloc, calloc or realloc).
thread_local bool tWatching = false;
thread_local std::size_t tLargest = 0;

void seen(std::size_t size)
{
    if (tWatching && size > tLargest)
        tLargest = size;
}

class LargestBlock
{
public:
    LargestBlock()
    {
        tLargest = 0;
        tWatching = true;
    }
    ~LargestBlock() { tWatching = false; }
    LargestBlock(const LargestBlock &) = delete;
    LargestBlock &operator=(const LargestBlock &) = delete;

    std::size_t size() const { return tLargest; }
};

}  // namespace

// A sanitizer's allocator tells of each block through its hook; the plain build has the C library's
// allocator behind functions of the test's own.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZELKA_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ZELKA_SANITIZER_ALLOCATOR 1
#endif
#endif

#ifdef ZELKA_SANITIZER_ALLOCATOR
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void *, std::size_t),
                                                         void (*onFree)(const volatile void *));

namespace {

void onMalloc(const volatile void *, std::size_t size)
{
    seen(size);
}

void onFree(const volatile void *) {}

const bool kBlocksSeen = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;

}  // namespace
#else
extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *block, std::size_t size);

void *malloc(std::size_t size)
{
    seen(size);
    return __libc_malloc(size);
}

void *calloc(std::size_t count, std::size_t size)
{
    seen(size != 0 && count > std::size_t(-1) / size ? std::size_t(-1) : count * size);
    return __libc_calloc(count, size);
}

void *realloc(void *block, std::size_t size)
{
    seen(size);
    return __libc_realloc(block, size);
}
}

namespace {

const bool kBlocksSeen = true;

}  // namespace
#endif

class tst_BoundedRead : public QObject
{
    Q_OBJECT

private slots:
    void readsUpToOnePastTheLimit_data();
    void readsUpToOnePastTheLimit();
    void pipeWithoutASize();
    void readersTakeMemoryByTheFile_data();
    void readersTakeMemoryByTheFile();
};

void tst_BoundedRead::readsUpToOnePastTheLimit_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<int>("expected");
    QTest::newRow("small file, large limit") << 300 << kLargeLimit << 300;
    QTest::newRow("empty file") << 0 << kLargeLimit << 0;
    QTest::newRow("at the limit") << 70000 << qint64(70000) << 70000;
    QTest::newRow("one past the limit") << 70001 << qint64(70000) << 70001;
    QTest::newRow("far past the limit") << 200000 << qint64(70000) << 70001;
}

void tst_BoundedRead::readsUpToOnePastTheLimit()
{
    QFETCH(int, size);
    QFETCH(qint64, limit);
    QFETCH(int, expected);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("file")));
    QByteArray bytes(size, 'x');
    for (int i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == size);
    file.close();

    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray read = BoundedRead::upTo(file, limit);
    QCOMPARE(read, bytes.left(expected));
    // Memory by what was there: never the limit's when the file is smaller.
    QVERIFY2(read.capacity() <= expected + 16 * 1024, qPrintable(QString::number(read.capacity())));
}

void tst_BoundedRead::pipeWithoutASize()
{
    // A device that tells no size is read to its end, bounded all the same.
    for (const int size : {5000, 40000}) {
        int ends[2];
        QVERIFY(::pipe(ends) == 0);
        const QByteArray bytes(size, 'p');
        QCOMPARE(::write(ends[1], bytes.constData(), size_t(size)), ssize_t(size));
        ::close(ends[1]);
        QFile pipe;
        QVERIFY(pipe.open(ends[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        QVERIFY(pipe.isSequential());
        QCOMPARE(BoundedRead::upTo(pipe, 20000), bytes.left(qMin(size, 20001)));
    }
}

void tst_BoundedRead::readersTakeMemoryByTheFile_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<qint64>("limit");  // what the reader would ask for if it read its whole limit
    QTest::newRow("the XML store's resources") << QStringLiteral("xml resource") << XmlFileReader::kMaxFileSize;
    QTest::newRow("a key layout among the resources")
        << QStringLiteral("key layout") << qint64(KeyLayoutFile::kMaxFileSize);
    QTest::newRow("the settings file") << QStringLiteral("settings") << qint64(SettingsFileCheck::kMaxFileSize);
    QTest::newRow("a report descriptor") << QStringLiteral("report descriptor")
                                         << qint64(SysfsReportDescriptorReader::kMaxDescriptorSize);
}

// Each reader of the program, given a small file: no block it asks for comes near its limit (a
// reader that read or reserved its whole limit would ask for one past it). The descriptor's limit
// is smaller than the blocks a file read takes anyway: the descriptor it returns is what is weighed.
void tst_BoundedRead::readersTakeMemoryByTheFile()
{
    QFETCH(QString, reader);
    QFETCH(qint64, limit);
    QVERIFY2(kBlocksSeen, "the allocator's blocks cannot be seen");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    std::size_t largest = 0;
    if (reader == QLatin1String("xml resource")) {
        XmlDocumentCache cache;
        const LargestBlock block;
        QVERIFY(cache.load(QStringLiteral(":/images/configDir/hidList.xml")));
        largest = block.size();
    } else if (reader == QLatin1String("key layout")) {
        KeyLayoutFile layout;
        const LargestBlock block;
        QVERIFY2(layout.load(KeyLayoutFile::filePath(QStringLiteral("ZK87A"), false, QString())),
                 qPrintable(layout.errorString()));
        largest = block.size();
    } else if (reader == QLatin1String("settings")) {
        const QString path = dir.filePath(QStringLiteral("BrivexConfig.ini"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("[Theme]\nselectThemeIndex=2\n") > 0);
        file.close();
        const LargestBlock block;
        UserSettings settings(path);
        QCOMPARE(settings.themeIndex(), 2);
        largest = block.size();
    } else {
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("hidraw3/device"))));
        QFile file(dir.filePath(QStringLiteral("hidraw3/device/report_descriptor")));
        const QByteArray descriptor = QByteArray::fromHex("05010906a101050719e029e71500250175019508810295");
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(descriptor) == descriptor.size());
        file.close();
        const QByteArray read =
            SysfsReportDescriptorReader(dir.path()).reportDescriptor(QStringLiteral("/dev/hidraw3"));
        QCOMPARE(read, descriptor);
        largest = std::size_t(read.capacity());
    }
    QVERIFY2(qint64(largest) < limit, qPrintable(QStringLiteral("%1 bytes taken at once").arg(largest)));
}

QTEST_GUILESS_MAIN(tst_BoundedRead)
#include "tst_BoundedRead.moc"
