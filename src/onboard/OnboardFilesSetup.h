// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The on-board files of a keyboard as on-board mode is entered: the first entry makes them (one
// configuration, "NewConfig1", with the QWERTY template in its Default layer), and a later entry
// that finds them incomplete makes again what is missing, as the first entry would.
//
// Incomplete means: the list file is unreadable or names no configuration, a layer file is
// missing or unreadable, or a layer lacks a configuration that the list names. An unreadable
// file is set aside, never deleted. Everything new is built in a folder beside the files and
// goes in afterwards, the layers first and the list last, each by one replacing save: so a list
// is never seen without the layers it names, and an entry cut off half-way leaves the files as
// they were.
//
// A list may name any number of configurations, but only the first kMaxConfigs of them (the
// current one first, then in list order), as many as a device keeps profiles, are made whole:
// a configuration after them that lacks a layer is left as it is (logged), so the entry's work
// stays bounded whatever the list holds.

#include <QByteArray>
#include <QList>
#include <QString>

class xmlInterface;

class OnboardFilesSetup
{
public:
    enum class Outcome {
        Existing,  // every file was complete; nothing was written
        Created,   // there was no list file: the files were made
        Repaired,  // something was missing and was made again
        Failed     // the files could not be completed (logged); what was there is unchanged
    };

    static constexpr int kMaxConfigs = 10;

    // A file that could not be read and was renamed out of the way.
    struct SetAsideFile {
        QString path;
        QString asidePath;
    };

    OnboardFilesSetup(xmlInterface *xml, const QString &model, const QByteArray &listPath,
                      const QByteArray &defaultPath, const QByteArray &fn1Path);

    Outcome prepare();
    // The files the last prepare() set aside, in the order it did.
    QList<SetAsideFile> setAsideFiles() const { return m_setAside; }

private:
    bool setAside(const QByteArray &path);

    xmlInterface *m_xml;
    QString m_model;
    QByteArray m_list;
    QByteArray m_layers[2];
    QList<SetAsideFile> m_setAside;
};
