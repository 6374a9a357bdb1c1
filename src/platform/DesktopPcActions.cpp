// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopPcActions.h"

#include "LogCategories.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QUrl>

namespace {

// Null when no application object exists or it is only a core one, which tells the callers below
// that there is no window or clipboard to use.
QGuiApplication *guiApplication()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance());
}

}  // namespace

bool DesktopPcActions::launchProgram(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo file(path);
    // A relative path would name a file of whatever folder the program happens to run in.
    if (file.isRelative()) {
        qCDebug(lcPlatform).noquote() << "---------- *** Launch failed, not an absolute path:" << path;
        return false;
    }
    if (!file.exists()) {
        qCDebug(lcPlatform).noquote() << "---------- *** Launch failed, no such file:" << path;
        return false;
    }
    bool started = false;
    // An executable regular file is started detached, with no arguments, so it outlives this
    // process; anything else, such as a folder or document, goes to the desktop's handler for its
    // file URL.
    if (file.isFile() && file.isExecutable())
        started = QProcess::startDetached(file.absoluteFilePath(), QStringList());
    else
        started = QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
    if (!started)
        qCDebug(lcPlatform).noquote() << "---------- *** Launch failed:" << path;
    return started;
}

bool DesktopPcActions::isOwnWindowActive() const
{
    // True only while one of this application's windows holds the focus; without a GUI application
    // it is always false.
    return guiApplication() && QGuiApplication::focusWindow() != nullptr;
}

bool DesktopPcActions::setClipboardText(const QString &text)
{
    if (!guiApplication()) {
        qCDebug(lcPlatform) << "---------- *** No clipboard without a GUI application";
        return false;
    }
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    // The clipboard proper is set, not the X mouse selection.
    clipboard->setText(text, QClipboard::Clipboard);
    return true;
}
