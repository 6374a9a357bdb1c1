// SPDX-License-Identifier: GPL-3.0-or-later
// The question whether the desktop blends translucent windows, asked of a real X server: a bare
// Xvfb has no compositing manager; once a client owns the manager's selection it has one.
#include "DesktopCompositing.h"
#include "X11TestDisplay.h"

#include <QGuiApplication>
#include <QTest>

class tst_DesktopCompositing : public QObject
{
    Q_OBJECT
private slots:
    void followsTheManagersSelection();
};

void tst_DesktopCompositing::followsTheManagersSelection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (tests/platform/input-hook-xvfb.sh runs it on Xvfb)");
    QVERIFY(!desktopcompositing::isRunning());
    X11TestDisplay manager;
    QVERIFY(manager.isOpen());
    QVERIFY(manager.claimCompositingManager());
    QVERIFY(desktopcompositing::isRunning());
}

QTEST_MAIN(tst_DesktopCompositing)
#include "tst_DesktopCompositing.moc"
