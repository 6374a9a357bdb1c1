// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The on-board files of a keyboard as on-board mode is entered: the first entry makes them (one
// configuration, "NewConfig1", with the QWERTY template in its Default layer), and a later entry
// that finds them incomplete makes again what is missing, as the first entry would.
//
// Incomplete means: the list file is unreadable or names no configuration, a layer file is
// missing or unreadable, or a layer lacks a configuration that the list names. A file that is a
// symbolic link to another of the program's files (another of the three, or a file named as a
// device's profile or on-board file, another keyboard's for one) counts as unreadable: an edit of
// it would write that other file. Such a file is set aside, never deleted or written through.
// Everything new is made in one batch of the store (xmlInterface::Batch) and written together:
// the files hold all of it, or, when any write fails, what they held before (a file set aside is
// put back; when something took its place meanwhile, it stays aside and is named as one that no
// new file replaced). So a list is never seen without the layers it names.
//
// A list may name any number of configurations, but only the first kMaxConfigs of them (the
// current one first, then in list order), as many as a device keeps profiles, are made whole:
// a configuration after them that lacks a layer is left as it is (logged), so the entry's work
// stays bounded whatever the list holds; it is made whole when it is chosen (completeConfig).

#include "xmlInterface.h"

#include <QByteArray>
#include <QList>
#include <QString>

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

    // A file that was renamed out of the way.
    struct SetAsideFile {
        enum class Reason {
            Unreadable,    // it could not be read
            LinkToAnother  // a link to another of the program's files
        };
        QString path;
        QString asidePath;
        Reason reason = Reason::Unreadable;
        bool replaced = false;  // a new file took its place
    };

    OnboardFilesSetup(xmlInterface *xml, const QString &model, const QByteArray &listPath,
                      const QByteArray &defaultPath, const QByteArray &fn1Path);

    [[nodiscard]] Outcome prepare();
    // The one look for planted links, which prepare() takes and every on-board write and download
    // takes before it touches the files: those of the three files (their paths as given) that are
    // symbolic links to another of the program's files, each logged. Empty when none is.
    QList<QByteArray> linksToAnother() const;
    // Those of the three files that are there and are not plain files (a folder, a FIFO, a
    // device, also behind a link), each logged: the store reads and writes none of them, so every
    // on-board write and download is refused while one is, and nothing is written over it. Empty
    // when none is.
    QList<QByteArray> notPlainFiles() const;
    // Those of the three files that are not there (a link that leads nowhere included), each logged.
    // Empty when all are.
    QList<QByteArray> missingFiles() const;
    // Makes configuration `index` whole as an entry does, where a layer lacks it (one after the
    // first kMaxConfigs that an entry left as it was, or a layer file that is not there): Existing
    // when both layers hold it, Repaired when the missing part was made, Failed (logged) when a
    // layer file that is there cannot be read or the configuration could not be made.
    [[nodiscard]] Outcome completeConfig(int index);
    // The files the last prepare() set aside, in the order it did.
    QList<SetAsideFile> setAsideFiles() const { return m_setAside; }

private:
    // The layers of the configurations an entry makes, built in a batch's scratch files.
    struct Built {
        QByteArray layers[2];
    };
    // Builds, in the batch, both layers as a first entry makes them: the configurations `indexes`
    // with their first records, the QWERTY template in the Default layer of those in `templated`.
    // False (logged) when they could not be made.
    [[nodiscard]] bool build(xmlInterface::Batch *batch, Built *built, const QList<int> &indexes,
                             const QList<int> &templated);
    // Copies the built configurations `indexes` of a layer into its file, in the running batch;
    // with newFile, into a new file in place of whatever is there.
    [[nodiscard]] bool putIn(const Built &built, int layer, const QList<int> &indexes, bool newFile);
    [[nodiscard]] bool setAside(const QByteArray &path, SetAsideFile::Reason reason);
    // Moves every file this run set aside and did not replace back into its place, where that is
    // free; those stay on the list that could not be.
    void putBack();

    xmlInterface *m_xml;
    QString m_model;
    QByteArray m_list;
    QByteArray m_layers[2];
    QList<SetAsideFile> m_setAside;
};
