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
#include <QTemporaryDir>

#include <cstdio>

namespace {

enum class FileState { Missing, Readable, Unreadable, Untouchable };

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

bool moveIn(const QByteArray &built, const QByteArray &path)
{
    if (std::rename(QFile::encodeName(QString::fromLocal8Bit(built)).constData(),
                    QFile::encodeName(QString::fromLocal8Bit(path)).constData())
        == 0)
        return true;
    qCWarning(lcData) << "on-board: could not move the new file into place:" << path;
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

bool OnboardFilesSetup::setAside(const QByteArray &path)
{
    const QString name = QString::fromLocal8Bit(path);
    QString error;
    const QString aside = FileAside::moveAside(name, &error);
    if (aside.isEmpty()) {
        qCWarning(lcData) << "on-board: the unreadable file" << name
                          << "could not be set aside; left as it is:" << error;
        return false;
    }
    qCWarning(lcData) << "on-board: the unreadable file" << name << "was set aside as" << aside;
    m_xml->noteSetAside(name, aside);
    m_setAside.append({name, aside});
    return true;
}

OnboardFilesSetup::Outcome OnboardFilesSetup::prepare()
{
    m_setAside.clear();
    if (!m_xml || m_list.isEmpty() || m_layers[0].isEmpty() || m_layers[1].isEmpty())
        return Outcome::Failed;
    const FileState listState = stateOf(m_list);
    const FileState layerStates[2] = {stateOf(m_layers[0]), stateOf(m_layers[1])};
    for (FileState state : {listState, layerStates[0], layerStates[1]}) {
        if (state == FileState::Untouchable) {
            qCWarning(lcData) << "on-board: a file cannot be read and is left as it is; the files are not checked";
            return Outcome::Failed;
        }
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

    // Built beside the files, so nothing is seen before it is whole.
    const QString folder = QFileInfo(QString::fromLocal8Bit(m_list)).absolutePath();
    QTemporaryDir build(folder + QStringLiteral("/.new-onboard-XXXXXX"));
    if (!build.isValid()) {
        qCWarning(lcData) << "on-board: no folder to build the files in:" << build.errorString();
        return Outcome::Failed;
    }
    const QByteArray builtList = build.filePath(QStringLiteral("list.xml")).toLocal8Bit();
    const QByteArray builtLayers[2] = {build.filePath(QStringLiteral("default.xml")).toLocal8Bit(),
                                       build.filePath(QStringLiteral("fn1.xml")).toLocal8Bit()};
    OnboardConfigFiles built(m_xml);
    built.setModel(m_model);
    built.setPaths(builtList, builtLayers[0], builtLayers[1]);
    bool ok = true;
    for (const QByteArray &path : {builtList, builtLayers[0], builtLayers[1]})
        ok = m_xml->createXmlFile(path.constData()) && ok;
    if (ok && newList)
        ok = m_xml->addMacroNode(builtList.constData(), "1", "NewConfig1");
    for (int index : qAsConst(remade)) {
        if (!ok)
            break;
        // As a new configuration is made: its first records, and the QWERTY template in the Default layer.
        ok = built.createConfig(index) && (!missing[0].contains(index) || built.applyTemplate(0, index, 1));
    }
    for (const QByteArray &path : {builtList, builtLayers[0], builtLayers[1]})
        ok = ok && ProfileFiles::isReadable(QString::fromLocal8Bit(path));
    if (!ok) {
        qCWarning(lcData) << "on-board: the files could not be made; they stay as they were";
        return Outcome::Failed;
    }

    // The layers first, the list last.
    for (int layer = 0; layer < 2; ++layer) {
        if (layerStates[layer] != FileState::Readable) {
            if ((layerStates[layer] == FileState::Unreadable && !setAside(m_layers[layer]))
                || !moveIn(builtLayers[layer], m_layers[layer]))
                return Outcome::Failed;
            continue;
        }
        for (int index : qAsConst(missing[layer])) {
            if (!m_xml->copyProfileWithIndex(m_layers[layer].constData(), index, builtLayers[layer].constData(),
                                             QByteArray::number(index).constData())) {
                qCWarning(lcData) << "on-board: configuration" << index << "could not be added to" << m_layers[layer];
                return Outcome::Failed;
            }
        }
    }
    if (newList && ((listState == FileState::Unreadable && !setAside(m_list)) || !moveIn(builtList, m_list)))
        return Outcome::Failed;

    if (listState == FileState::Missing) {
        qCInfo(lcData) << "on-board: the files were made in" << folder;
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
