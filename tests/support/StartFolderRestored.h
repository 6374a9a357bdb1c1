// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working folder and the environment's home and XDG folders as they were when this was made,
// put back when it goes: a test that starts the program without a home changes them for one row.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QVector>

#include <utility>

class StartFolderRestored
{
public:
    StartFolderRestored()
        : m_folder(QDir::currentPath())
    {
        for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            m_variables.append({name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray()});
    }
    ~StartFolderRestored()
    {
        QDir::setCurrent(m_folder);
        for (const auto &[name, value] : std::as_const(m_variables)) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    StartFolderRestored(const StartFolderRestored &) = delete;
    StartFolderRestored &operator=(const StartFolderRestored &) = delete;

private:
    QString m_folder;
    QVector<std::pair<const char *, QByteArray>> m_variables;  // a null value: it was not set
};
