// SPDX-License-Identifier: GPL-3.0-or-later
// A bounded read takes what the device holds, up to one byte past the limit, and no more memory
// than that: a small file read under a large limit costs its own size, not the limit's.

#include "BoundedRead.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

const qint64 kLargeLimit = 32 * 1024 * 1024;

}  // namespace

class tst_BoundedRead : public QObject
{
    Q_OBJECT

private slots:
    void readsUpToOnePastTheLimit_data();
    void readsUpToOnePastTheLimit();
    void pipeWithoutASize();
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

QTEST_GUILESS_MAIN(tst_BoundedRead)
#include "tst_BoundedRead.moc"
