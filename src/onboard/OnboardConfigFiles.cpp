// SPDX-License-Identifier: GPL-3.0-or-later
#include "OnboardConfigFiles.h"

#include "DeviceModels.h"
#include "KeyAssignmentTexts.h"
#include "KeyLayoutFile.h"
#include "LogCategories.h"
#include "RecordNumber.h"
#include "RecordText.h"
#include "ReplacedFile.h"
#include "xmlInterface.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDevice>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>

namespace {

const char kTemplateFolder[] = ":/images/configDir/onboardDeviceConfig/";

QString translated(const char *text)
{
    return QCoreApplication::translate("DDevicePage", text);
}

int numberOf(const char *text)
{
    return recordNumber(text);
}

}  // namespace

OnboardConfigFiles::OnboardConfigFiles(xmlInterface *xml)
    : m_xml(xml)
{
}

void OnboardConfigFiles::setPaths(const QByteArray &listPath, const QByteArray &defaultPath, const QByteArray &fn1Path)
{
    m_listPath = listPath;
    m_defaultPath = defaultPath;
    m_fn1Path = fn1Path;
}

QByteArray OnboardConfigFiles::layerPath(int layer) const
{
    if (layer == 0)
        return m_defaultPath;
    if (layer == 1)
        return m_fn1Path;
    return {};
}

bool OnboardConfigFiles::writeFn1KeyRecords(const QByteArray &path, const QByteArray &key)
{
    const QByteArray fn1 = QByteArray::number(kFn1KeyCode);
    const QByteArray fn1Value = QByteArray::number(kFn1Value);
    const QByteArray esc = QByteArray::number(kEscKeyCode);
    bool ok = m_xml->replaceKeyMapItem(path.constData(), key.constData(), fn1.constData(), "FN1", "0", "1", "1",
                                       fn1Value.constData());
    ok = m_xml->replaceKeyMapItem(path.constData(), key.constData(), esc.constData(), "Esc", "0", "1", "1",
                                  esc.constData())
         && ok;
    return ok;
}

QList<CustomKeyInfo> OnboardConfigFiles::firstRecords() const
{
    const auto remap = [](int code, const char *caption, int value) {
        CustomKeyInfo record{};
        qstrncpy(record.keyCode, QByteArray::number(code).constData(), sizeof record.keyCode);
        qstrncpy(record.keyChar, caption, sizeof record.keyChar);
        qstrncpy(record.operateType, "0", sizeof record.operateType);
        qstrncpy(record.repeatNum, "1", sizeof record.repeatNum);
        qstrncpy(record.mode, "1", sizeof record.mode);
        qstrncpy(record.Value, QByteArray::number(value).constData(), sizeof record.Value);
        return record;
    };
    if (models::hasFn1KeyPreset(m_model))
        return {remap(kFn1KeyCode, "FN1", kFn1Value), remap(kEscKeyCode, "Esc", kEscKeyCode)};
    return {remap(kFnCode, "Fn", kFnCode)};
}

bool OnboardConfigFiles::writeRecords(const QByteArray &path, const QByteArray &key,
                                      const QList<CustomKeyInfo> &records)
{
    bool ok = true;
    for (const CustomKeyInfo &r : records)
        ok = m_xml->replaceKeyMapItem(path.constData(), key.constData(), r.keyCode, r.keyChar, r.operateType,
                                      r.repeatNum, r.mode, r.Value)
             && ok;
    return ok;
}

bool OnboardConfigFiles::createConfig(int index)
{
    if (!m_xml || m_defaultPath.isEmpty() || m_fn1Path.isEmpty())
        return false;
    const QByteArray key = QByteArray::number(index);
    const QByteArray name = "Profile" + key;
    bool ok = true;
    for (const QByteArray &path : {m_defaultPath, m_fn1Path})
        ok = m_xml->addProfileConfig(path.constData(), key.constData(), name.constData(), "", "", 0) && ok;
    for (const QByteArray &path : {m_defaultPath, m_fn1Path})
        ok = writeRecords(path, key, firstRecords()) && ok;
    if (!ok)
        qCWarning(lcData) << "on-board configuration" << index << "could not be written completely";
    return ok;
}

bool OnboardConfigFiles::restoreConfig(int index)
{
    if (!m_xml || m_defaultPath.isEmpty() || m_fn1Path.isEmpty())
        return false;
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        qCWarning(lcData) << "on-board restore: no temporary folder:" << folder.errorString();
        return false;
    }
    const QByteArray key = QByteArray::number(index);
    const QByteArray name = "Profile" + key;
    const QByteArray build = QFile::encodeName(folder.filePath(QStringLiteral("restored.xml")));
    if (!m_xml->createXmlFile(build.constData())
        || !m_xml->addProfileConfig(build.constData(), key.constData(), name.constData(), "", "", 0)
        || !writeRecords(build, key, firstRecords())) {
        qCWarning(lcData) << "on-board restore: configuration" << index << "could not be built";
        return false;
    }
    bool ok = true;
    for (const QByteArray &path : {m_defaultPath, m_fn1Path}) {
        const bool present = !m_xml->findNodeByValue(path.constData(), key.constData()).isNull();
        const bool written =
            present ? m_xml->replaceProfile(path.constData(), build.constData(), key.constData())
                    : m_xml->copyProfileWithIndex(path.constData(), index, build.constData(), key.constData());
        if (!written)
            qCWarning(lcData) << "on-board restore: configuration" << index << "could not be written to" << path;
        ok = written && ok;
    }
    return ok;
}

bool OnboardConfigFiles::deleteConfig(int index)
{
    if (!m_xml)
        return false;
    const QByteArray key = QByteArray::number(index);
    bool ok = m_xml->deleteNodeByValue(m_defaultPath.constData(), key.constData());
    ok = m_xml->deleteNodeByValue(m_fn1Path.constData(), key.constData()) && ok;
    return ok;
}

bool OnboardConfigFiles::exportConfig(int index, const QByteArray &path)
{
    if (!m_xml)
        return false;
    // Both layers go into a new file in one save, which replaces any file of that name.
    const QByteArray key = QByteArray::number(index);
    xmlInterface::ExportedProfile layer0;
    layer0.sourcePath = m_defaultPath;
    layer0.profileKey = key;
    xmlInterface::ExportedProfile layer1;
    layer1.sourcePath = m_fn1Path;
    layer1.profileKey = key;
    layer1.nextIndex = true;
    const bool ok = m_xml->exportProfilesTo(path.constData(), {layer0, layer1}, true) == 1;
    if (!ok)
        qCWarning(lcData) << "on-board export: configuration" << index << "could not be written to" << path;
    return ok;
}

int OnboardConfigFiles::highestIndex() const
{
    int highest = 0;
    if (!m_xml)
        return highest;
    for (const QByteArray &path : {m_listPath, m_defaultPath, m_fn1Path}) {
        QList<IndexNameInfo> configs;
        m_xml->getProfileList(path.constData(), &configs);
        for (const IndexNameInfo &config : qAsConst(configs))
            highest = std::max(highest, int(recordNumber(config.index)));
    }
    return highest;
}

int OnboardConfigFiles::importConfig(const QByteArray &sourcePath, const QString &name, ImportError *error)
{
    ImportError ignored = ImportError::None;
    ImportError &why = error ? *error : ignored;
    why = ImportError::NotWritten;
    if (!m_xml)
        return -1;
    // An exported file is a profile file: its root is `Parameters`. The store reads it only when
    // it is a plain file within its bounds (a FIFO in its place is refused, never waited on).
    QList<IndexNameInfo> configs;
    if (m_xml->rootElementName(sourcePath.constData()) == QLatin1String("Parameters"))
        m_xml->getProfileList(sourcePath.constData(), &configs);
    if (configs.isEmpty()) {
        qCWarning(lcData) << "on-board import:" << sourcePath << "is not a profile file or holds no configuration";
        why = ImportError::NoConfiguration;
        return -1;
    }
    if (configs.size() > 2)
        qCInfo(lcData) << "on-board import: only the first two of" << configs.size() << "configurations are taken";
    // Nothing is taken whose records a download would refuse: the layers as they would be (a lone
    // configuration with the FN1 layer it is given), checked as a download checks its records.
    OnboardDownload::Snapshot snapshot;
    snapshot.keyCodes = layoutKeyCodes(m_model);
    readLayer(sourcePath, configs.at(0).index, &snapshot.records[0], &snapshot.macros[0], &snapshot.unnumbered[0]);
    if (configs.size() > 1) {
        readLayer(sourcePath, configs.at(1).index, &snapshot.records[1], &snapshot.macros[1], &snapshot.unnumbered[1]);
    } else {
        for (const CustomKeyInfo &record : firstRecords())
            snapshot.records[1].insert(recordNumber(record.keyCode), record);
    }
    ImportError refused = ImportError::None;
    switch (OnboardDownload::checkRecords(snapshot)) {
    case OnboardDownload::PlanError::None:
    case OnboardDownload::PlanError::TooManyMacros:  // never found by checkRecords: the download's alone
        break;
    case OnboardDownload::PlanError::RecordForNoKey:
        refused = ImportError::RecordForNoKey;
        break;
    case OnboardDownload::PlanError::BadPlayMode:
        refused = ImportError::BadPlayMode;
        break;
    }
    if (refused != ImportError::None) {
        qCWarning(lcData) << "on-board import:" << sourcePath << "holds records that cannot be downloaded as they are;"
                          << "nothing is imported";
        why = refused;
        return -1;
    }
    const int highest = highestIndex();
    if (highest >= INT_MAX) {
        qCWarning(lcData) << "on-board import: no configuration index is left after" << highest;
        return -1;
    }
    const int index = std::max(1, highest + 1);
    const QByteArray key = QByteArray::number(index);
    bool ok =
        m_xml->importProfileWithIndex(m_defaultPath.constData(), index, sourcePath.constData(), configs.at(0).index);
    if (ok && configs.size() > 1) {
        ok = m_xml->importProfileWithIndex(m_fn1Path.constData(), index, sourcePath.constData(), configs.at(1).index);
    } else if (ok) {
        const QByteArray configName = "Profile" + key;
        ok = m_xml->addProfileConfig(m_fn1Path.constData(), key.constData(), configName.constData(), "", "", 0)
             && writeRecords(m_fn1Path, key, firstRecords());
    }
    if (ok)
        ok = m_xml->addMacroNode(m_listPath.constData(), key.constData(), name.arg(index).toUtf8().constData());
    if (!ok) {
        qCWarning(lcData) << "on-board import failed part-way; removing configuration" << index;
        for (const QByteArray &path : {m_defaultPath, m_fn1Path, m_listPath}) {
            // The import has failed whatever this gives: a part left behind is logged.
            if (!m_xml->deleteNodeByValue(path.constData(), key.constData()))
                qCWarning(lcData) << "on-board import: configuration" << index << "could not be removed from" << path;
        }
        return -1;
    }
    why = ImportError::None;
    return index;
}

QString OnboardConfigFiles::templateResource(const QString &model, int layout)
{
    const char *suffix = layout == 2 ? "_DefMac.xml" : layout == 3 ? "_DefDvorak.xml" : "_DefQWERTY.xml";
    return QLatin1String(kTemplateFolder) + model + QLatin1String(suffix);
}

bool OnboardConfigFiles::clearFn1Records(const QByteArray &path, const QByteArray &key)
{
    QStringList codes;
    m_xml->getKeyMapCodes(path.constData(), key.constData(), &codes);
    const bool ownFn1Key = models::hasFn1KeyPreset(m_model);
    bool ok = true;
    for (const QString &code : qAsConst(codes)) {
        const QByteArray codeText = code.toLatin1();
        CustomKeyInfo record{};
        qstrncpy(record.keyCode, "-1", sizeof(record.keyCode));
        m_xml->getKeyMapItems(path.constData(), key.constData(), codeText.constData(), &record);
        if (numberOf(record.operateType) != 0 || numberOf(record.Value) != kFn1Value)
            continue;
        if (ownFn1Key && numberOf(record.keyCode) == kFn1KeyCode)
            continue;
        ok = m_xml->deleteKeyMapItem(path.constData(), key.constData(), codeText.constData()) && ok;
    }
    return ok;
}

bool OnboardConfigFiles::applyTemplate(int layer, int index, int layout)
{
    const QByteArray target = layerPath(layer);
    if (!m_xml || target.isEmpty()) {
        qCWarning(lcData) << "a layout template has no layer file to go into; layer" << layer;
        return false;
    }
    const QString resource = templateResource(m_model, layout);
    const QTemporaryDir folder;
    const QString copy = folder.path() + QLatin1Char('/') + resource.section(QLatin1Char('/'), -1);
    QFile templateFile(resource);
    if (!folder.isValid() || !templateFile.open(QIODevice::ReadOnly)) {
        qCWarning(lcData) << "layout template" << resource << "is missing or has no folder to be copied to";
        return false;
    }
    // Written as every file is, so that a full disk is told as such.
    QString error;
    if (!ReplacedFile::write(copy, templateFile.readAll(), nullptr, &error)) {
        qCWarning(lcData) << "layout template" << resource << "could not be copied:" << error;
        return false;
    }
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray source = QFile::encodeName(copy);
    QList<IndexNameInfo> configs;
    m_xml->getProfileList(source.constData(), &configs);
    if (configs.isEmpty()) {
        qCWarning(lcData) << "layout template" << resource << "does not parse or holds no configuration";
        return false;
    }
    const QByteArray templateKey(configs.first().index);
    const QByteArray key = QByteArray::number(index);

    // The replacement goes in first; only then does the old configuration go.
    const bool hadOld = !m_xml->findNodeByValue(target.constData(), key.constData()).isNull();
    if (!m_xml->copyProfileWithIndex(target.constData(), index, source.constData(), templateKey.constData())) {
        qCWarning(lcData) << "layout template" << resource << "could not be written into the layer";
        return false;
    }
    if (hadOld && !m_xml->deleteNodeByValue(target.constData(), key.constData())) {
        qCWarning(lcData) << "the replaced layer configuration" << index << "could not be removed";
        return false;
    }

    const QByteArray other = layerPath(layer == 0 ? 1 : 0);
    bool ok = clearFn1Records(other, key);
    if (models::hasFn1KeyPreset(m_model))
        ok = writeFn1KeyRecords(other, key) && ok;
    if (!ok)
        qCWarning(lcData) << "the FN1 key of the other layer could not be rewritten";
    return ok;
}

QList<CustomKeyInfo> OnboardConfigFiles::layerRecords(int layer, int index) const
{
    const QByteArray path = layerPath(layer);
    if (path.isEmpty())
        return {};
    return recordsIn(path, QByteArray::number(index), INT_MAX);
}

QString OnboardConfigFiles::layoutResource(const QString &model)
{
    return QLatin1String(kTemplateFolder) + KeyLayoutFile::fileName(model);
}

QList<int> OnboardConfigFiles::layoutKeyCodes(const QString &model)
{
    QList<int> codes;
    KeyLayoutFile layout;
    if (!layout.load(layoutResource(model)))
        return codes;
    for (const KeyLayoutKey &key : layout.keys())
        codes.append(key.dec);
    return codes;
}

OnboardDownload::Snapshot OnboardConfigFiles::downloadSnapshot(const QList<int> &keyCodes, int index) const
{
    OnboardDownload::Snapshot snapshot;
    snapshot.keyCodes = keyCodes;
    const QByteArray key = QByteArray::number(index);
    for (int layer = 0; layer < 2; ++layer)
        readLayer(layerPath(layer), key, &snapshot.records[layer], &snapshot.macros[layer],
                  &snapshot.unnumbered[layer]);
    return snapshot;
}

void OnboardConfigFiles::readLayer(const QByteArray &path, const QByteArray &key, QMap<int, CustomKeyInfo> *records,
                                   QMap<QByteArray, QList<MacroEventInfo>> *macros, QList<QByteArray> *unnumbered) const
{
    if (!m_xml)
        return;
    QStringList codes;
    m_xml->getKeyMapCodes(path.constData(), key.constData(), &codes);
    for (const QString &codeText : qAsConst(codes)) {
        bool whole = false;
        const int code = codeText.toUtf8().toInt(&whole);
        if (!whole) {
            unnumbered->append(codeText.toUtf8());
            continue;
        }
        // The placeholder of an empty layout position, and a key read already (the first record counts).
        if (code == -1 || records->contains(code))
            continue;
        CustomKeyInfo record{};
        qstrncpy(record.keyCode, "-1", sizeof(record.keyCode));
        m_xml->getKeyMapItems(path.constData(), key.constData(), codeText.toUtf8().constData(), &record);
        records->insert(code, record);
        const QByteArray macro = recordText(record.Value);
        if (numberOf(record.operateType) != 1 || macros->contains(macro))
            continue;
        QList<MacroEventInfo> events;
        m_xml->getBindMacroItems(path.constData(), key.constData(), macro.constData(), &events);
        macros->insert(macro, events);
    }
}

QList<CustomKeyInfo> OnboardConfigFiles::recordsIn(const QByteArray &path, const QByteArray &key, int most) const
{
    QList<CustomKeyInfo> records;
    if (!m_xml)
        return records;
    QStringList codes;
    m_xml->getKeyMapCodes(path.constData(), key.constData(), &codes);
    for (const QString &code : qAsConst(codes)) {
        CustomKeyInfo record{};
        qstrncpy(record.keyCode, "-1", sizeof(record.keyCode));
        m_xml->getKeyMapItems(path.constData(), key.constData(), code.toLatin1().constData(), &record);
        if (numberOf(record.keyCode) == -1)
            continue;
        records.append(record);
        if (records.size() >= most)
            break;
    }
    return records;
}

QString OnboardConfigFiles::functionText(const CustomKeyInfo &record, const QMap<int, QString> &keyNames)
{
    switch (numberOf(record.operateType)) {
    case 0:
        return keyNames.value(numberOf(record.Value));
    case 1:
        return macroModeText(record);
    case 2:
        return combinationKeyText(record, keyNames);
    case 3:
        return multimediaText(record);
    case 4:
        return mouseKeyText(record);
    default:
        return {};
    }
}

QString OnboardConfigFiles::macroModeText(const CustomKeyInfo &record)
{
    switch (numberOf(record.mode)) {
    case 1:
        return translated(QT_TRANSLATE_NOOP("DDevicePage", "Play once"));
    case 2:
        return translated(QT_TRANSLATE_NOOP("DDevicePage", "Play multiple times"));
    case 3:
        return translated(QT_TRANSLATE_NOOP("DDevicePage", "Continous playback on/off"));
    case 4:
        return translated(QT_TRANSLATE_NOOP("DDevicePage", "Play while assigned key is pressed"));
    default:
        return translated(QT_TRANSLATE_NOOP("DDevicePage", "Unknow"));
    }
}

QString OnboardConfigFiles::combinationKeyText(const CustomKeyInfo &record, const QMap<int, QString> &keyNames)
{
    static const char *const kModifiers[8] = {
        QT_TRANSLATE_NOOP("DDevicePage", "L_CTRL"), QT_TRANSLATE_NOOP("DDevicePage", "L_SHIFT"),
        QT_TRANSLATE_NOOP("DDevicePage", "L_ALT"),  QT_TRANSLATE_NOOP("DDevicePage", "L_WIN"),
        QT_TRANSLATE_NOOP("DDevicePage", "R_CTRL"), QT_TRANSLATE_NOOP("DDevicePage", "R_SHIFT"),
        QT_TRANSLATE_NOOP("DDevicePage", "R_ALT"),  QT_TRANSLATE_NOOP("DDevicePage", "R_WIN")};
    const QStringList fields = QString::fromUtf8(record.Value).split(QLatin1Char(','));
    bool maskOk = false;
    const int mask = fields.value(0).trimmed().toInt(&maskOk);
    QStringList parts;
    if (maskOk) {
        for (int bit = 0; bit < 8; ++bit) {
            if (mask & (1 << bit))
                parts.append(translated(kModifiers[bit]));
        }
    }
    bool usageOk = false;
    const int usage = fields.value(1).trimmed().toInt(&usageOk);
    if (usageOk && keyNames.contains(usage))
        parts.append(keyNames.value(usage));
    return parts.join(QLatin1Char('+'));
}

QString OnboardConfigFiles::mouseKeyText(const CustomKeyInfo &record)
{
    static const char *const kTexts[] = {
        QT_TRANSLATE_NOOP("DDevicePage", "Mouse Left"),  QT_TRANSLATE_NOOP("DDevicePage", "Mouse Center"),
        QT_TRANSLATE_NOOP("DDevicePage", "Mouse Right"), QT_TRANSLATE_NOOP("DDevicePage", "Scroll Up"),
        QT_TRANSLATE_NOOP("DDevicePage", "Scroll Down"), QT_TRANSLATE_NOOP("DDevicePage", "Forward"),
        QT_TRANSLATE_NOOP("DDevicePage", "Backward"),    QT_TRANSLATE_NOOP("DDevicePage", "Sniper Key")};
    const int value = numberOf(record.Value);
    if (value < 0 || value >= int(sizeof kTexts / sizeof kTexts[0]))
        return translated(QT_TRANSLATE_NOOP("DDevicePage", "Unknow"));
    return translated(kTexts[value]);
}

QString OnboardConfigFiles::multimediaText(const CustomKeyInfo &record)
{
    const QString text = KeyAssignmentTexts::multimediaText(numberOf(record.Value));
    return text.isEmpty() ? translated(QT_TRANSLATE_NOOP("DDevicePage", "Unknow")) : text;
}
