// SPDX-License-Identifier: GPL-3.0-or-later
#include "OnboardConfigFiles.h"

#include "DeviceModels.h"
#include "KeyAssignmentTexts.h"
#include "KeyLayoutFile.h"
#include "LogCategories.h"
#include "RecordNumber.h"
#include "RecordText.h"
#include "xmlInterface.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QStringList>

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

// Layer 0 is the Default file and layer 1 the FN1 file; any other layer gives an empty path, which
// callers treat as failure.
QByteArray OnboardConfigFiles::layerPath(int layer) const
{
    if (layer == 0)
        return m_defaultPath;
    if (layer == 1)
        return m_fn1Path;
    return {};
}

// The Esc write runs even when the FN1 write fails, because `&& ok` comes after the call; the
// result is false if either failed.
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

// These are the seed records of a new configuration. Models with the FN1 preset remap the FN1 key
// to the FN1 value and Esc to itself; other models remap Fn to itself. qstrncpy cuts each field to
// its buffer and always ends it with a NUL.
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

// Every record is written even after a failure, because the call comes before `&& ok`; one failure
// makes the result false.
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

// Returns false as soon as a delete reports failure; otherwise it repeats until no node with the
// key is found.
bool OnboardConfigFiles::removeConfig(const QByteArray &path, const QByteArray &key)
{
    // Every copy of it: a layer that an earlier write left with two keeps none.
    do {
        if (!m_xml->deleteNodeByValue(path.constData(), key.constData()))
            return false;
    } while (!m_xml->findNodeByValue(path.constData(), key.constData()).isNull());
    return true;
}

// Both layer paths are required. For index 3 the key is "3" and the name "Profile3". `ok && …`
// stops calling once a step fails, and without commit the batch writes nothing.
bool OnboardConfigFiles::createConfig(int index)
{
    if (!m_xml || m_defaultPath.isEmpty() || m_fn1Path.isEmpty())
        return false;
    const QByteArray key = QByteArray::number(index);
    const QByteArray name = "Profile" + key;
    xmlInterface::Batch batch(m_xml);
    bool ok = true;
    for (const QByteArray &path : {m_defaultPath, m_fn1Path})
        ok = ok && m_xml->addProfileConfig(path.constData(), key.constData(), name.constData(), "", "", 0);
    for (const QByteArray &path : {m_defaultPath, m_fn1Path})
        ok = ok && writeRecords(path, key, firstRecords());
    if (!ok || !batch.commit()) {
        qCWarning(lcData) << "on-board configuration" << index << "could not be written; both layers are as they were";
        return false;
    }
    return true;
}

// deleteConfig and createConfig each open their own Batch inside this one. Deleting comes first,
// so the create does not leave two copies of the key.
bool OnboardConfigFiles::restoreConfig(int index)
{
    if (!m_xml || m_defaultPath.isEmpty() || m_fn1Path.isEmpty())
        return false;
    // Removed and made again in both layers, written together.
    xmlInterface::Batch batch(m_xml);
    if (!deleteConfig(index) || !createConfig(index) || !batch.commit()) {
        qCWarning(lcData) << "on-board restore: configuration" << index
                          << "could not be written; both layers are as they were";
        return false;
    }
    return true;
}

// The Default layer is removed first; a failure there skips the FN1 layer and the commit.
bool OnboardConfigFiles::deleteConfig(int index)
{
    if (!m_xml)
        return false;
    const QByteArray key = QByteArray::number(index);
    xmlInterface::Batch batch(m_xml);
    return removeConfig(m_defaultPath, key) && removeConfig(m_fn1Path, key) && batch.commit();
}

// The Default layer goes first and the FN1 layer second, under the same key. importConfig takes a
// file's first configuration into Default and its second into FN1. Success is a return of exactly
// 1.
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

// An index found in any of the three files counts as held, so an entry left in only one file still
// blocks that index.
QSet<int> OnboardConfigFiles::heldIndexes() const
{
    QSet<int> held;
    if (!m_xml)
        return held;
    for (const QByteArray &path : {m_listPath, m_defaultPath, m_fn1Path}) {
        QList<IndexNameInfo> configs;
        m_xml->getProfileList(path.constData(), &configs);
        for (const IndexNameInfo &config : qAsConst(configs))
            held.insert(int(recordNumber(config.index)));
    }
    return held;
}

// Returns 0 when no index is held.
int OnboardConfigFiles::highestIndex() const
{
    int highest = 0;
    for (int index : heldIndexes())
        highest = std::max(highest, index);
    return highest;
}

// Returns the lowest positive index not held; held {1, 2, 4} gives 3.
int OnboardConfigFiles::freeIndex() const
{
    const QSet<int> held = heldIndexes();
    int index = 1;
    while (held.contains(index))
        ++index;
    return index;
}

// The reason starts as NotWritten, so each early return that sets no reason of its own reports
// NotWritten: no store, no index left, or a failed write. A null error pointer writes into a local
// instead. Everything is checked before anything is written.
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
    // Configurations past the second are dropped.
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
        // A lone configuration is checked with the FN1 seed records it will be given.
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
    // The new index is one past the highest held, not freeIndex, so gaps are not reused. With
    // nothing held, max gives 1. The INT_MAX check keeps highest + 1 from overflowing.
    const int highest = highestIndex();
    if (highest >= INT_MAX) {
        qCWarning(lcData) << "on-board import: no configuration index is left after" << highest;
        return -1;
    }
    const int index = std::max(1, highest + 1);
    const QByteArray key = QByteArray::number(index);
    // The layers and the list entry are written together, or nothing is.
    xmlInterface::Batch batch(m_xml);
    bool ok =
        m_xml->importProfileWithIndex(m_defaultPath.constData(), index, sourcePath.constData(), configs.at(0).index);
    // With a second source configuration it becomes the FN1 layer; otherwise a new FN1
    // configuration is seeded exactly as createConfig seeds one.
    if (ok && configs.size() > 1) {
        ok = m_xml->importProfileWithIndex(m_fn1Path.constData(), index, sourcePath.constData(), configs.at(1).index);
    } else if (ok) {
        const QByteArray configName = "Profile" + key;
        ok = m_xml->addProfileConfig(m_fn1Path.constData(), key.constData(), configName.constData(), "", "", 0)
             && writeRecords(m_fn1Path, key, firstRecords());
    }
    // Any %1 in name takes the new index; the list entry is written only after both layers
    // succeed.
    ok = ok && m_xml->addMacroNode(m_listPath.constData(), key.constData(), name.arg(index).toUtf8().constData());
    if (!ok || !batch.commit()) {
        qCWarning(lcData) << "on-board import: configuration" << index
                          << "could not be written; the three files are as they were";
        return -1;
    }
    why = ImportError::None;
    return index;
}

// Layout 2 picks the Mac template, 3 Dvorak, and any other value QWERTY. Model M with layout 3
// gives the folder followed by M_DefDvorak.xml.
QString OnboardConfigFiles::templateResource(const QString &model, int layout)
{
    const char *suffix = layout == 2 ? "_DefMac.xml" : layout == 3 ? "_DefDvorak.xml" : "_DefQWERTY.xml";
    return QLatin1String(kTemplateFolder) + model + QLatin1String(suffix);
}

// Each record that remaps to the FN1 value (operate type 0) is deleted, except the FN1 key's own
// record on preset models. keyCode is preset to -1 before each read, and deletion still goes by
// the listed code.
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

// The template's first configuration replaces this layer's configuration under the new index. Then
// the other layer loses its FN1 remaps and, on preset models, gets its FN1 and Esc records back.
// Every early return skips the commit, so nothing is written.
bool OnboardConfigFiles::applyTemplate(int layer, int index, int layout)
{
    const QByteArray target = layerPath(layer);
    if (!m_xml || target.isEmpty()) {
        qCWarning(lcData) << "a layout template has no layer file to go into; layer" << layer;
        return false;
    }
    // Read where it is: the store reads the resources in memory.
    const QString resource = templateResource(m_model, layout);
    const QByteArray source = QFile::encodeName(resource);
    QList<IndexNameInfo> configs;
    m_xml->getProfileList(source.constData(), &configs);
    if (configs.isEmpty()) {
        qCWarning(lcData) << "layout template" << resource << "is missing, does not parse or holds no configuration";
        return false;
    }
    const QByteArray templateKey(configs.first().index);
    const QByteArray key = QByteArray::number(index);

    // The layer's new configuration and the other layer's FN1 key are written together.
    xmlInterface::Batch batch(m_xml);
    // Removing first keeps a single copy of the key in the layer.
    if (!removeConfig(target, key)
        || !m_xml->copyProfileWithIndex(target.constData(), index, source.constData(), templateKey.constData())) {
        qCWarning(lcData) << "layout template" << resource << "could not be put into the layer";
        return false;
    }
    const QByteArray other = layerPath(layer == 0 ? 1 : 0);
    if (!clearFn1Records(other, key) || (models::hasFn1KeyPreset(m_model) && !writeFn1KeyRecords(other, key))) {
        qCWarning(lcData) << "the FN1 key of the other layer could not be rewritten";
        return false;
    }
    if (!batch.commit()) {
        qCWarning(lcData) << "layout template" << resource << "could not be written; both layers are as they were";
        return false;
    }
    return true;
}

// The layer's configuration is replaced by an empty one named Profile<index>. On preset models Esc
// is written into both layers, and the FN1 record only when keepFn1 is set. Other models get only
// the Fn record, in this layer.
bool OnboardConfigFiles::cleanLayer(int layer, int index, bool keepFn1)
{
    const QByteArray path = layerPath(layer);
    if (!m_xml || path.isEmpty())
        return false;
    const int otherLayer = layer == 0 ? 1 : 0;
    const QByteArray other = layerPath(otherLayer);
    const bool fn1Preset = models::hasFn1KeyPreset(m_model);
    const QByteArray key = QByteArray::number(index);
    const QByteArray name = "Profile" + key;
    const QByteArray fn1Value = QByteArray::number(kFn1Value);
    xmlInterface::Batch batch(m_xml);
    bool ok = removeConfig(path, key)
              && m_xml->addProfileConfig(path.constData(), key.constData(), name.constData(), "", "", 0);
    if (fn1Preset) {
        for (const QByteArray &layerFile : {m_defaultPath, m_fn1Path}) {
            if (keepFn1)
                ok = ok
                     && m_xml->replaceKeyMapItem(layerFile.constData(), key.constData(), "251", "FN1", "0", "1", "1",
                                                 fn1Value.constData());
            ok = ok
                 && m_xml->replaceKeyMapItem(layerFile.constData(), key.constData(), "41", "Esc", "0", "1", "1", "41");
        }
    } else {
        ok = ok && m_xml->replaceKeyMapItem(path.constData(), key.constData(), "-10", "Fn", "0", "1", "1", "-10");
    }
    // The other layer's keys that work as FN1 (read in the batch: as the base records left it).
    for (const CustomKeyInfo &record : layerRecords(otherLayer, index)) {
        if (numberOf(record.operateType) != 0 || numberOf(record.Value) != kFn1Value)
            continue;
        if (keepFn1)
            ok = ok
                 && m_xml->replaceKeyMapItem(path.constData(), key.constData(), record.keyCode, record.keyChar, "0",
                                             "1", "1", fn1Value.constData());
        else if (!(fn1Preset && numberOf(record.keyCode) == kFnCode))
            ok = ok && m_xml->deleteKeyMapItem(other.constData(), key.constData(), record.keyCode);
    }
    if (!ok || !batch.commit()) {
        qCWarning(lcData) << "on-board: layer" << layer << "of configuration" << index
                          << "could not be cleaned; both layers are as they were";
        return false;
    }
    return true;
}

// Layout 1 is neither 2 nor 3, so the QWERTY template is used. cleanLayer runs without keepFn1,
// which writes no FN1 record, so preset models get FN1 and Esc rewritten in both layers
// afterwards.
bool OnboardConfigFiles::restoreFactory(int index)
{
    if (!m_xml)
        return false;
    const QByteArray key = QByteArray::number(index);
    // The Default layer's template, the FN1 layer cleaned and the FN1 key's records: all or nothing.
    xmlInterface::Batch batch(m_xml);
    bool ok = applyTemplate(0, index, 1) && cleanLayer(1, index, false);
    if (ok && models::hasFn1KeyPreset(m_model)) {
        for (const QByteArray &path : {m_defaultPath, m_fn1Path})
            ok = ok && writeFn1KeyRecords(path, key);
    }
    if (!ok || !batch.commit()) {
        qCWarning(lcData) << "on-board factory restore: configuration" << index
                          << "could not be written; both layers are as they were";
        return false;
    }
    return true;
}

// The count is unlimited; an unknown layer gives an empty list.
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

// Returns an empty list when the layout does not load; duplicate codes are kept.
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

// Both layers are read under the same key into slots 0 and 1.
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

// Results are appended to the caller's containers; nothing is cleared. Codes that are not whole
// numbers go to unnumbered, so "12a" lands there. The -1 placeholder is skipped, and a repeated
// code keeps its first record.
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
        // A macro record's Value names its macro. The events are read once per name, however many
        // keys bind it.
        const QByteArray macro = recordText(record.Value);
        if (numberOf(record.operateType) != 1 || macros->contains(macro))
            continue;
        QList<MacroEventInfo> events;
        m_xml->getBindMacroItems(path.constData(), key.constData(), macro.constData(), &events);
        macros->insert(macro, events);
    }
}

// keyCode is preset to -1, so a code whose record leaves it at -1 is skipped. Reading stops once
// `most` records are collected.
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

// Type 0 gives the name of the key it remaps to, which is empty when keyNames lacks it. Types past
// 4, and unreadable ones, give empty text.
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

// Modes 1 to 4 have texts; any other mode gives "Unknow".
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

// Value holds "mask,usage", and bit 0 of the mask is L_CTRL through bit 7 R_WIN. "5,4" sets bits 0
// and 2, giving "L_CTRL+L_ALT" and then key 4's name if keyNames has it. An unreadable mask adds
// no modifiers, and the result can be empty.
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

// Values 0 to 7 index the table; anything else, negatives included, gives "Unknow".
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

// An empty text from the lookup becomes "Unknow".
QString OnboardConfigFiles::multimediaText(const CustomKeyInfo &record)
{
    const QString text = KeyAssignmentTexts::multimediaText(numberOf(record.Value));
    return text.isEmpty() ? translated(QT_TRANSLATE_NOOP("DDevicePage", "Unknow")) : text;
}
