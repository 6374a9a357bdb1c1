// SPDX-License-Identifier: GPL-3.0-or-later
#include "OnboardFilesSetup.h"

#include "FileAside.h"
#include "LogCategories.h"
#include "OnboardConfigFiles.h"
#include "ProfileFiles.h"
#include "xmlInterface.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSet>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

namespace {

enum class FileState { Missing, Readable, Unreadable, LinkToAnother, Untouchable };

FileState stateOf(const QByteArray &path)
{
    const QString name = QString::fromLocal8Bit(path);
    const QFileInfo info(name);
    if (!info.exists()) {
        // A link whose target is away (a drive not mounted yet) is left for the target to return.
        return info.isSymLink() ? FileState::Untouchable : FileState::Missing;
    }
    switch (ProfileFiles::readability(name)) {
    case ProfileFiles::Readability::Readable:
        return FileState::Readable;
    case ProfileFiles::Readability::Denied:
        return FileState::Untouchable;
    case ProfileFiles::Readability::Unreadable:
        break;
    }
    return FileState::Unreadable;
}

// Whether the entry at path is a symbolic link to another of the program's files: the file one of
// `others` is (or leads to), or a file named as one of `names`, wherever it is.
bool leadsToAnother(const QString &path, const QStringList &others, const QStringList &names)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return false;
    const QString target = info.canonicalFilePath();
    if (target.isEmpty())
        return false;
    if (names.contains(QFileInfo(target).fileName()))
        return true;
    for (const QString &other : others) {
        if (QFileInfo(other).canonicalFilePath() == target)
            return true;
    }
    return false;
}

}  // namespace

OnboardFilesSetup::OnboardFilesSetup(xmlInterface *xml, const QString &model, const QByteArray &listPath,
                                     const QByteArray &defaultPath, const QByteArray &fn1Path)
    : m_xml(xml)
    , m_model(model)
    , m_list(listPath)
    , m_layers{defaultPath, fn1Path}
{
}

bool OnboardFilesSetup::setAside(const QByteArray &path, SetAsideFile::Reason reason)
{
    const QString name = QString::fromLocal8Bit(path);
    const bool link = reason == SetAsideFile::Reason::LinkToAnother;
    const char *what = link ? "the link to another of the program's files" : "the unreadable file";
    QString error;
    const QString aside = FileAside::moveAside(name, &error);
    if (aside.isEmpty()) {
        qCWarning(lcData) << "on-board:" << what << name << "could not be set aside; left as it is:" << error;
        return false;
    }
    qCWarning(lcData) << "on-board:" << what << name << "was set aside as" << aside;
    if (link)
        m_xml->noteUnreadable(name, QStringLiteral("it was a link to another of the program's files and was set aside"),
                              aside);
    else
        m_xml->noteSetAside(name, aside);
    m_setAside.append({name, aside, reason, false});
    return true;
}

void OnboardFilesSetup::putBack()
{
    for (int i = m_setAside.size() - 1; i >= 0; --i) {
        const SetAsideFile &file = m_setAside.at(i);
        if (file.replaced)
            continue;
        // Only into a place nothing has taken meanwhile.
        if (::renameat2(AT_FDCWD, QFile::encodeName(file.asidePath).constData(), AT_FDCWD,
                        QFile::encodeName(file.path).constData(), RENAME_NOREPLACE)
            != 0) {
            qCWarning(lcData) << "on-board:" << file.path << "stays set aside as" << file.asidePath
                              << "; it could not be put back:" << std::strerror(errno);
            continue;
        }
        qCWarning(lcData) << "on-board:" << file.path << "was put back, as no new file could take its place";
        // Nobody names a file set aside that is in its place again.
        m_xml->markNamed(file.path, file.asidePath);
        m_setAside.removeAt(i);
    }
}

bool OnboardFilesSetup::build(xmlInterface::Batch *batch, Built *built, const QList<int> &indexes,
                              const QList<int> &templated)
{
    // In the batch alone: nothing of it is ever written.
    built->layers[0] = batch->scratchFile("default.xml");
    built->layers[1] = batch->scratchFile("fn1.xml");
    OnboardConfigFiles files(m_xml);
    files.setModel(m_model);
    files.setPaths(QByteArray(), built->layers[0], built->layers[1]);
    bool ok = m_xml->createXmlFile(built->layers[0].constData()) && m_xml->createXmlFile(built->layers[1].constData());
    for (int index : indexes) {
        // As a new configuration is made: its first records, and the QWERTY template in the Default layer.
        ok = ok && files.createConfig(index) && (!templated.contains(index) || files.applyTemplate(0, index, 1));
    }
    if (!ok)
        qCWarning(lcData) << "on-board: the configurations could not be made; the files stay as they were";
    return ok;
}

bool OnboardFilesSetup::putIn(const Built &built, int layer, const QList<int> &indexes, bool newFile)
{
    const QByteArray &target = m_layers[layer];
    if (newFile && !m_xml->createXmlFile(target.constData()))
        return false;
    for (int index : indexes) {
        if (!m_xml->copyProfileWithIndex(target.constData(), index, built.layers[layer].constData(),
                                         QByteArray::number(index).constData())) {
            qCWarning(lcData) << "on-board: configuration" << index << "could not be added to" << target;
            return false;
        }
    }
    return true;
}

QList<QByteArray> OnboardFilesSetup::linksToAnother() const
{
    QList<QByteArray> links;
    const QByteArray files[3] = {m_list, m_layers[0], m_layers[1]};
    const QString paths[3] = {QString::fromLocal8Bit(m_list), QString::fromLocal8Bit(m_layers[0]),
                              QString::fromLocal8Bit(m_layers[1])};
    const QStringList programNames{QFileInfo(paths[0]).fileName(), QFileInfo(paths[1]).fileName(),
                                   QFileInfo(paths[2]).fileName(), ProfileFiles::profileFileName()};
    for (int i = 0; i < 3; ++i) {
        if (files[i].isEmpty())
            continue;
        QStringList others;
        for (int j = 0; j < 3; ++j) {
            if (j != i)
                others << paths[j];
        }
        if (leadsToAnother(paths[i], others, programNames)) {
            qCWarning(lcData) << "on-board:" << paths[i] << "is a link to" << QFileInfo(paths[i]).canonicalFilePath()
                              << ", another of the program's files; it is not used";
            links.append(files[i]);
        }
    }
    return links;
}

QList<QByteArray> OnboardFilesSetup::notPlainFiles() const
{
    QList<QByteArray> found;
    for (const QByteArray &file : {m_list, m_layers[0], m_layers[1]}) {
        if (file.isEmpty())
            continue;
        // Followed through a link, as the store reads; a link that leads nowhere is no such file.
        const QFileInfo info(QString::fromLocal8Bit(file));
        if (!info.exists() || info.isFile())
            continue;
        qCWarning(lcData) << "on-board:" << file << (info.isDir() ? "is a folder" : "is not a plain file")
                          << "; it is left as it is and not used";
        found.append(file);
    }
    return found;
}

QList<QByteArray> OnboardFilesSetup::missingFiles() const
{
    QList<QByteArray> missing;
    for (const QByteArray &file : {m_list, m_layers[0], m_layers[1]}) {
        if (file.isEmpty() || QFileInfo::exists(QString::fromLocal8Bit(file)))
            continue;
        qCWarning(lcData) << "on-board:" << file << "is not there";
        missing.append(file);
    }
    return missing;
}

OnboardFilesSetup::Outcome OnboardFilesSetup::prepare()
{
    m_setAside.clear();
    if (!m_xml || m_list.isEmpty() || m_layers[0].isEmpty() || m_layers[1].isEmpty())
        return Outcome::Failed;
    FileState listState = stateOf(m_list);
    FileState layerStates[2] = {stateOf(m_layers[0]), stateOf(m_layers[1])};
    for (FileState state : {listState, layerStates[0], layerStates[1]}) {
        if (state == FileState::Untouchable) {
            qCWarning(lcData) << "on-board: a file cannot be read and is left as it is; the files are not checked";
            return Outcome::Failed;
        }
    }
    // An edit of one on-board file never writes another: a link to another of the program's files
    // is not used, and is set aside as an unreadable file is.
    const QList<QByteArray> links = linksToAnother();
    const QByteArray files[3] = {m_list, m_layers[0], m_layers[1]};
    FileState *states[3] = {&listState, &layerStates[0], &layerStates[1]};
    for (int i = 0; i < 3; ++i) {
        if (*states[i] != FileState::Missing && links.contains(files[i]))
            *states[i] = FileState::LinkToAnother;
    }

    // The configurations the list names; a list without one gets the first entry's.
    QList<IndexNameInfo> listed;
    if (listState == FileState::Readable)
        m_xml->getMacroList(m_list.constData(), &listed);
    QList<int> indexes;
    QSet<int> seen;
    for (const IndexNameInfo &entry : qAsConst(listed)) {
        bool ok = false;
        const int index = QByteArray(entry.index).toInt(&ok);
        if (ok && index > 0 && !seen.contains(index)) {
            seen.insert(index);
            indexes.append(index);
        }
    }
    const bool newList = indexes.isEmpty();
    if (newList)
        indexes.append(1);
    // The current configuration is the one the entry shows: it comes first.
    const int current = listState == FileState::Readable ? m_xml->getProfileIndex(m_list.constData()) : 1;
    if (indexes.removeOne(current))
        indexes.prepend(current);

    // What each layer lacks of the first configurations.
    QSet<QByteArray> present[2];
    for (int layer = 0; layer < 2; ++layer) {
        if (layerStates[layer] != FileState::Readable)
            continue;
        QList<IndexNameInfo> configs;
        m_xml->getProfileList(m_layers[layer].constData(), &configs);
        for (const IndexNameInfo &config : qAsConst(configs))
            present[layer].insert(QByteArray(config.index));
    }
    QList<int> missing[2];
    QList<int> remade;
    int leftAlone = 0;
    for (int i = 0; i < indexes.size(); ++i) {
        const int index = indexes.at(i);
        const QByteArray key = QByteArray::number(index);
        const bool lacks[2] = {!present[0].contains(key), !present[1].contains(key)};
        if (!lacks[0] && !lacks[1])
            continue;
        if (i >= kMaxConfigs) {
            ++leftAlone;
            continue;
        }
        remade.append(index);
        for (int layer = 0; layer < 2; ++layer) {
            if (lacks[layer])
                missing[layer].append(index);
        }
    }
    if (leftAlone > 0)
        qCWarning(lcData) << "on-board: the list names" << indexes.size() << "configurations;" << leftAlone
                          << "after the first" << kMaxConfigs << "lack a layer and are left as they are";
    const bool layersWhole = missing[0].isEmpty() && missing[1].isEmpty() && layerStates[0] == FileState::Readable
                             && layerStates[1] == FileState::Readable;
    if (!newList && layersWhole)
        return Outcome::Existing;

    // Everything is made in one batch of the store and written together: the files hold all of it
    // or, when a write fails, what they held before.
    xmlInterface::Batch batch(m_xml);
    Built built;
    if (!build(&batch, &built, remade, missing[0]))
        return Outcome::Failed;

    // A file that is there and is not used is set aside first; a list that names nothing is
    // replaced. When the new files cannot be written, what was set aside is put back.
    const auto setAsideFirst = [](FileState state) {
        return state == FileState::Unreadable || state == FileState::LinkToAnother;
    };
    const auto reasonOf = [](FileState state) {
        return state == FileState::LinkToAnother ? SetAsideFile::Reason::LinkToAnother
                                                 : SetAsideFile::Reason::Unreadable;
    };
    const auto failed = [this] {
        putBack();
        return Outcome::Failed;
    };
    for (int layer = 0; layer < 2; ++layer) {
        if (setAsideFirst(layerStates[layer]) && !setAside(m_layers[layer], reasonOf(layerStates[layer])))
            return failed();
    }
    if (newList && setAsideFirst(listState) && !setAside(m_list, reasonOf(listState)))
        return failed();
    for (int layer = 0; layer < 2; ++layer) {
        if (!putIn(built, layer, missing[layer], layerStates[layer] != FileState::Readable))
            return failed();
    }
    if (newList
        && (!m_xml->createXmlFile(m_list.constData()) || !m_xml->addMacroNode(m_list.constData(), "1", "NewConfig1")))
        return failed();
    if (!batch.commit()) {
        qCWarning(lcData) << "on-board: the files could not be written; they stay as they were";
        return failed();
    }
    // What was set aside now has a new file in its place.
    for (SetAsideFile &file : m_setAside)
        file.replaced = true;

    if (listState == FileState::Missing) {
        qCInfo(lcData) << "on-board: the files were made in"
                       << QFileInfo(QString::fromLocal8Bit(m_list)).absolutePath();
        return Outcome::Created;
    }
    for (int layer = 0; layer < 2; ++layer) {
        if (!missing[layer].isEmpty())
            qCWarning(lcData) << "on-board: the layer file" << m_layers[layer]
                              << (layerStates[layer] == FileState::Readable ? "lacked"
                                                                            : "was missing or unreadable with")
                              << "configurations" << missing[layer]
                              << "; they were made again as a first entry makes them";
    }
    if (newList)
        qCWarning(lcData) << "on-board: the configuration list" << m_list
                          << "named no configuration; NewConfig1 was made";
    return Outcome::Repaired;
}

OnboardFilesSetup::Outcome OnboardFilesSetup::completeConfig(int index)
{
    m_setAside.clear();
    if (!m_xml || index <= 0 || m_list.isEmpty() || m_layers[0].isEmpty() || m_layers[1].isEmpty())
        return Outcome::Failed;
    const QByteArray key = QByteArray::number(index);
    QList<int> missing[2];
    for (int layer = 0; layer < 2; ++layer) {
        if (m_xml->findNodeByValue(m_layers[layer].constData(), key.constData()).isNull())
            missing[layer].append(index);
    }
    if (missing[0].isEmpty() && missing[1].isEmpty())
        return Outcome::Existing;
    // A layer file that is not there is made, as an entry makes it; one that is there and cannot
    // be read is left to the entry, which sets it aside.
    bool fileMissing[2] = {false, false};
    for (int layer = 0; layer < 2; ++layer) {
        if (missing[layer].isEmpty())
            continue;
        const FileState state = stateOf(m_layers[layer]);
        fileMissing[layer] = state == FileState::Missing;
        if (state != FileState::Readable && !fileMissing[layer]) {
            qCWarning(lcData) << "on-board: configuration" << index << "cannot be made whole; the layer file"
                              << m_layers[layer] << "cannot be read";
            return Outcome::Failed;
        }
    }

    // Both layers' parts are written together, or neither.
    xmlInterface::Batch batch(m_xml);
    Built built;
    if (!build(&batch, &built, {index}, missing[0]))
        return Outcome::Failed;
    for (int layer = 0; layer < 2; ++layer) {
        if (!putIn(built, layer, missing[layer], fileMissing[layer]))
            return Outcome::Failed;
    }
    if (!batch.commit()) {
        qCWarning(lcData) << "on-board: configuration" << index
                          << "could not be made whole; the files stay as they were";
        return Outcome::Failed;
    }
    qCWarning(lcData) << "on-board: configuration" << index << "lacked a layer; it was made again as a first entry"
                      << "makes it";
    return Outcome::Repaired;
}
