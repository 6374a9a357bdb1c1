// SPDX-License-Identifier: GPL-3.0-or-later
// A save of several files through one batch of the store, as the user's actions make them: the
// on-board Create New or the Fn key (the list and the two layers in a device's folder, the commit's
// record in the data folder above it), and a macro edit (the macro library in the data folder and a
// profile's copy in a device's folder). Each iteration changes every file, so each writes; the cost
// is the staging, the syncs and the moves, on the file system of the temporary folder.

#include "DDataManager.h"
#include "xmlInterface.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A data folder with a device's folder below it, and the files of one save in it.
class DataFolder
{
public:
    explicit DataFolder(const QStringList &names)
    {
        QDir().mkpath(m_dir.path() + QStringLiteral("/dev"));
        // What a start does: the data folder takes the record of every several-file save.
        DDataManager::finishSavesCutShort(m_dir.path(), [](const QString &) {});
        for (const QString &name : names) {
            m_paths.append(QFile::encodeName(m_dir.path() + QLatin1Char('/') + name));
            (void)m_xml.createXmlFile(m_paths.last().constData());
        }
    }
    // One save of every file, each given another value.
    bool save(int value)
    {
        xmlInterface::Batch batch(&m_xml);
        for (const QByteArray &path : qAsConst(m_paths)) {
            if (!m_xml.setProfileIndex(path.constData(), value))
                return false;
        }
        return batch.commit();
    }

private:
    QTemporaryDir m_dir;
    xmlInterface m_xml;
    QList<QByteArray> m_paths;
};

void run(benchmark::State &state, const QStringList &names)
{
    DataFolder folder(names);
    int value = 0;
    for (auto _ : state) {
        if (!folder.save(++value % 9 + 1)) {
            state.SkipWithError("the save failed");
            break;
        }
    }
}

void BM_saveThreeFilesInADeviceFolder(benchmark::State &state)
{
    run(state, {QStringLiteral("dev/list.xml"), QStringLiteral("dev/layer0.xml"), QStringLiteral("dev/layer1.xml")});
}
// Wall time: the cost is the disk's, not the processor's.
BENCHMARK(BM_saveThreeFilesInADeviceFolder)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_saveTwoFilesInTwoFolders(benchmark::State &state)
{
    run(state, {QStringLiteral("library.xml"), QStringLiteral("dev/profile.xml")});
}
BENCHMARK(BM_saveTwoFilesInTwoFolders)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
