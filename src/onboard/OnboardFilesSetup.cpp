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

bool setAside(xmlInterface *xml, const QByteArray &path)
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
    xml->noteSetAside(name, aside);
    return true;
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

OnboardFilesSetup::Outcome OnboardFilesSetup::prepare()
{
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
    for (const IndexNameInfo &entry : qAsConst(listed)) {
        bool ok = false;
        const int index = QByteArray(entry.index).toInt(&ok);
        if (ok && index > 0 && !indexes.contains(index))
            indexes.append(index);
    }
    const bool newList = indexes.isEmpty();
    if (newList)
        indexes.append(1);

    // What each layer lacks.
    QList<int> missing[2];
    for (int layer = 0; layer < 2; ++layer) {
        for (int index : qAsConst(indexes)) {
            const bool present =
                layerStates[layer] == FileState::Readable
                && !m_xml->findNodeByValue(m_layers[layer].constData(), QByteArray::number(index).constData()).isNull();
            if (!present)
                missing[layer].append(index);
        }
    }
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
    QList<int> remade = missing[0];
    for (int index : qAsConst(missing[1])) {
        if (!remade.contains(index))
            remade.append(index);
    }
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
            if ((layerStates[layer] == FileState::Unreadable && !setAside(m_xml, m_layers[layer]))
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
    if (newList && ((listState == FileState::Unreadable && !setAside(m_xml, m_list)) || !moveIn(builtList, m_list)))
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
