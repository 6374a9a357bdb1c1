// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The on-board configuration files of one keyboard, without widgets: the list file and the two
// layer files (Default and FN1, each a profile-format file whose configurations carry the key
// records of that layer), the layout templates carried in the resources, and the caption texts
// that the on-board view shows for a key record.
//
// Every change goes through the XML store, and every operation that changes more than one file,
// or one file more than once, does it in one batch of the store (xmlInterface::Batch): its files
// are written together or not at all, and a failed operation leaves all of them as they were. A
// caller may hold a batch of its own around one (the list's entry with a new configuration): the
// operation's writes then wait for the caller's. A layout template is read from the resources
// where it is and checked before it replaces a layer: a missing, unreadable or empty template
// leaves the layer as it was.

#include "OnboardDownload.h"
#include "XmlRecords.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

class xmlInterface;

class OnboardConfigFiles
{
public:
    static constexpr int kFnCode = -10;      // the Fn key's code and remap value
    static constexpr int kFn1Value = -20;    // remap value of the key that works as FN1
    static constexpr int kFn1KeyCode = 251;  // the own FN1 key of the FN1-preset model
    static constexpr int kEscKeyCode = 41;

    explicit OnboardConfigFiles(xmlInterface *xml = nullptr);

    void setStore(xmlInterface *xml) { m_xml = xml; }
    void setModel(const QString &model) { m_model = model; }
    QString model() const { return m_model; }
    // The list file and the two layer files (8-bit, local encoding).
    void setPaths(const QByteArray &listPath, const QByteArray &defaultPath, const QByteArray &fn1Path);
    QByteArray listPath() const { return m_listPath; }
    // The file of a layer: 0 Default, 1 FN1; empty for any other layer.
    QByteArray layerPath(int layer) const;

    // Adds configuration `index` ("Profile<index>") to both layer files with its first records:
    // the Fn record, or for the FN1-preset model the FN1 key and Esc records. True when both
    // were written.
    [[nodiscard]] bool createConfig(int index);
    // Configuration `index` of both layers becomes as new (its first records only), at the end of
    // each file. True when both were written.
    [[nodiscard]] bool restoreConfig(int index);
    // Removes configuration `index` (every copy a layer holds) from both layer files. True when
    // both were written.
    [[nodiscard]] bool deleteConfig(int index);

    // Writes configuration `index` to a new file at `path` (replacing any file there): the Default
    // layer's under its index, the FN1 layer's under index + 1. False when it cannot be written.
    [[nodiscard]] bool exportConfig(int index, const QByteArray &path);
    // Why an import took nothing.
    enum class ImportError {
        None,
        NoConfiguration,  // the file does not parse, is no profile file or holds no configuration
        RecordForNoKey,   // a layer holds a record whose key code is no key of the layout
        BadPlayMode,      // a macro key's play mode is none the keyboard knows
        NotWritten        // a write failed
    };
    // Adds the configurations of an exported file as one new configuration: the first becomes
    // the Default layer, the second the FN1 layer (a lone one gets an FN1 layer with its first
    // records), the rest are ignored. The new index, the highest of the three files + 1, goes to
    // the list under `name` with %1 the index. Returns the index, or -1 (nothing added to any of
    // the three files, error says why) when the file does not parse, holds no configuration, a
    // write failed, or its records
    // could not be downloaded as they are (OnboardDownload::checkRecords against the model's
    // on-board layout). Whatever the editor makes is taken: the number of macro keys is left to the
    // download, which alone refuses what the keyboard cannot hold.
    [[nodiscard]] int importConfig(const QByteArray &sourcePath, const QString &name, ImportError *error = nullptr);
    // The highest configuration index of the list and the two layer files; 0 when all are empty.
    int highestIndex() const;
    // The index for a new configuration: the smallest from 1 that none of the list and the two
    // layer files holds, so that no configuration a layer kept after its entry left the list
    // comes back as a new one.
    int freeIndex() const;

    // The resource path of a template: 1 QWERTY, 2 Mac, 3 Dvorak, anything else QWERTY.
    static QString templateResource(const QString &model, int layout);
    // Replaces `layer` of configuration `index` with the model's template and clears the FN1 key
    // from the other layer (writing the FN1 key and Esc records there for the FN1-preset model).
    // False, with a log line, when the template is missing, does not parse or holds no
    // configuration, when the layer is neither 0 nor 1, or when a write failed; both layers are
    // then as they were.
    [[nodiscard]] bool applyTemplate(int layer, int index, int layout);
    // Empties `layer` of configuration `index` down to its base records (the Fn record, or for the
    // FN1-preset model the Esc record, and with keepFn1 its FN1 key record, in both layers). The
    // other layer's keys that work as FN1 are copied into the cleaned layer with keepFn1, and
    // removed from the other layer without. False (both layers as they were) when the layer is
    // neither 0 nor 1 or a write failed.
    [[nodiscard]] bool cleanLayer(int layer, int index, bool keepFn1);
    // Configuration `index` as the factory made it: the QWERTY template in the Default layer, the
    // FN1 layer cleaned without its FN1 keys, and for the FN1-preset model the FN1 key and Esc
    // records in both layers. False (both layers as they were) when any of it could not be written.
    [[nodiscard]] bool restoreFactory(int index);

    // The records of configuration `index` in a layer's file, in file order; records that cannot
    // be found again (placeholders) are left out. Empty for layers other than 0 and 1.
    QList<CustomKeyInfo> layerRecords(int layer, int index) const;

    // The resource path of the model's on-board key layout, and its positions in layout order
    // (fillers 0; empty when it cannot be read).
    static QString layoutResource(const QString &model);
    static QList<int> layoutKeyCodes(const QString &model);
    // What a download of configuration `index` takes from both layer files, for the layout
    // positions keyCodes.
    OnboardDownload::Snapshot downloadSnapshot(const QList<int> &keyCodes, int index) const;

    // The text a key button of the view shows for a record.
    static QString functionText(const CustomKeyInfo &record, const QMap<int, QString> &keyNames);
    // The captions of a record, translated in the device page's context.
    static QString macroModeText(const CustomKeyInfo &record);
    static QString combinationKeyText(const CustomKeyInfo &record, const QMap<int, QString> &keyNames);
    static QString mouseKeyText(const CustomKeyInfo &record);
    static QString multimediaText(const CustomKeyInfo &record);

private:
    // At most `most` key records of one configuration of a layer-format file, in file order.
    QList<CustomKeyInfo> recordsIn(const QByteArray &path, const QByteArray &key, int most) const;
    // What a download takes from one configuration of a layer-format file: the first record of
    // each key code and the macros its macro keys play. A record whose key code is not a whole
    // number is no key's: its key code goes to unnumbered. Placeholders (key code -1) are left out.
    void readLayer(const QByteArray &path, const QByteArray &key, QMap<int, CustomKeyInfo> *records,
                   QMap<QByteArray, QList<MacroEventInfo>> *macros, QList<QByteArray> *unnumbered) const;
    // The records a layer of a new configuration starts with: the Fn record, or for the
    // FN1-preset model the FN1 key and Esc records.
    QList<CustomKeyInfo> firstRecords() const;
    // Every configuration index the list and the two layer files hold.
    QSet<int> heldIndexes() const;
    // Removes every copy of configuration `key` from a layer file; false when the file cannot be
    // edited. Meant for a batch: each copy is one edit.
    [[nodiscard]] bool removeConfig(const QByteArray &path, const QByteArray &key);
    [[nodiscard]] bool writeRecords(const QByteArray &path, const QByteArray &key, const QList<CustomKeyInfo> &records);
    [[nodiscard]] bool writeFn1KeyRecords(const QByteArray &path, const QByteArray &key);
    [[nodiscard]] bool clearFn1Records(const QByteArray &path, const QByteArray &key);

    xmlInterface *m_xml = nullptr;
    QString m_model;
    QByteArray m_listPath;
    QByteArray m_defaultPath;
    QByteArray m_fn1Path;
};
