// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopPcActions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

class tst_DesktopPcActions : public QObject
{
    Q_OBJECT
private slots:
    void clipboardHoldsTheTextAsItIs();
    void programIsStartedAsOneFileWithoutAShell();
    void nothingToLaunch();
    void relativePathIsNotStarted_data();
    void relativePathIsNotStarted();
};

void tst_DesktopPcActions::clipboardHoldsTheTextAsItIs()
{
    DesktopPcActions actions;
    const QString text = QStringLiteral("Grüße, 你好\nsecond line\t; $(rm -rf /)");
    QVERIFY(actions.setClipboardText(text));
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
}

void tst_DesktopPcActions::programIsStartedAsOneFileWithoutAShell()
{
    // A file name that a shell would split and run in parts.
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("started"));
    const QString program = dir.filePath(QStringLiteral("my tool; touch split"));
    QFile file(program);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\necho \"$#\" > \"" + QFile::encodeName(marker) + "\"\n");
    file.close();
    QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));

    DesktopPcActions actions;
    QVERIFY(actions.launchProgram(program));
    const auto startedWith = [&marker] {
        QFile started(marker);
        return started.open(QIODevice::ReadOnly) ? started.readAll().trimmed() : QByteArray();
    };
    QTRY_COMPARE_WITH_TIMEOUT(startedWith(), QByteArray("0"), 10000);  // started, with no arguments
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("split"))));
    QVERIFY(!QFile::exists(QStringLiteral("split")));
}

void tst_DesktopPcActions::nothingToLaunch()
{
    DesktopPcActions actions;
    QVERIFY(!actions.launchProgram(QString()));
    // A path that names nothing starts no handler for it.
    QTemporaryDir dir;
    QVERIFY(!actions.launchProgram(dir.filePath(QStringLiteral("missing tool"))));
}

void tst_DesktopPcActions::relativePathIsNotStarted_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("bare name") << QStringLiteral("rel.sh");
    QTest::newRow("dot slash") << QStringLiteral("./rel.sh");
    QTest::newRow("through a folder") << QStringLiteral("sub/../rel.sh");
}

// A program stored with a relative path is not looked for in the folder the program runs in,
// even where that folder holds one of that name.
void tst_DesktopPcActions::relativePathIsNotStarted()
{
    QFETCH(QString, stored);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    const QString marker = dir.filePath(QStringLiteral("started"));
    QFile file(dir.filePath(QStringLiteral("rel.sh")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\ntouch \"" + QFile::encodeName(marker) + "\"\n");
    file.close();
    QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));

    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    DesktopPcActions actions;
    const bool started = actions.launchProgram(stored);
    QVERIFY(QDir::setCurrent(before));
    QVERIFY(!started);
    QTest::qWait(300);  // a span: a start, which must not come, has its chance
    QVERIFY(!QFile::exists(marker));
}

QTEST_MAIN(tst_DesktopPcActions)
#include "tst_DesktopPcActions.moc"
