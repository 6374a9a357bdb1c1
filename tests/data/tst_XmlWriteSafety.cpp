// SPDX-License-Identifier: GPL-3.0-or-later
// What the store writes on the user's behalf: never a file it would refuse to read again, never
// through a link planted beside the target, no empty file from a failed export, and from an
// imported profile only what a profile holds; a file read through a link is saved in the link's
// place, the file it leads to left whole; a saved file keeps its access list and every attribute the program can read,
// or is not saved.

#include "ProfileFiles.h"
#include "XmlFileReader.h"
#include "xmlInterface.h"
#include "XmlTestSupport.h"

#include "NoFileGrowth.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QtEndian>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <functional>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

using namespace xmltest;

namespace {

QByteArray config(const QByteArray &index, const QByteArray &name, const QByteArray &inside,
                  const QByteArray &extraAttributes = QByteArray())
{
    return "<config index=\"" + index + "\" name=\"" + name + "\" proFileAppName=\"\" proFileAppIco=\"\""
           + extraAttributes + ">" + inside + "</config>\n";
}

// A key assignment list of n items (one attribute each, to stay clear of the attribute limit).
QByteArray keyItems(int n)
{
    QByteArray items;
    items.reserve(n * 24);
    for (int i = 0; i < n; ++i)
        items += "<item keyCode=\"1\"/>";
    return "<macro>" + items + "</macro>";
}

QStringList profileNames(const QByteArray &path)
{
    xmlInterface fresh;  // as the next start reads it
    QList<IndexNameInfo> list;
    fresh.getProfileList(path.constData(), &list);
    QStringList names;
    for (const IndexNameInfo &entry : list)
        names << QString::fromUtf8(entry.index) + ':' + QString::fromUtf8(entry.name);
    return names;
}

QStringList folderEntries(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Runs work in a thread without one of root's rights (CAP_CHOWN: it may not give a file to another
// owner, as a user who is not root may not). False when the thread could not be given that limit.
bool inThreadWithout(int capability, const std::function<bool()> &work, bool *result)
{
    bool limited = false;
    std::thread thread([&] {
        // Capabilities belong to a thread: only this one loses it, and it ends with the work.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2] = {};
        if (::syscall(SYS_capget, &header, data) != 0)
            return;
        data[capability / 32].effective &= ~(1u << (capability % 32));
        if (::syscall(SYS_capset, &header, data) != 0)
            return;
        limited = true;
        *result = work();
    });
    thread.join();
    return limited;
}

// An access list as the kernel keeps it in "system.posix_acl_access" or "system.posix_acl_default":
// a version, then one record (tag, permissions, id) per entry, in the kernel's order.
struct AclEntry {
    quint16 tag;
    quint16 permissions;
    quint32 id;
};
constexpr quint16 kAclUserObj = 0x01, kAclUser = 0x02, kAclGroupObj = 0x04, kAclMask = 0x10, kAclOther = 0x20;
constexpr quint32 kAclNoId = 0xffffffffu;
constexpr quint16 kRead = 4, kWrite = 2;
constexpr quint32 kUserBin = 2;

QByteArray accessList(std::initializer_list<AclEntry> entries)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(2, bytes.data());
    for (const AclEntry &entry : entries) {
        char record[8];
        qToLittleEndian<quint16>(entry.tag, record);
        qToLittleEndian<quint16>(entry.permissions, record + 2);
        qToLittleEndian<quint32>(entry.id, record + 4);
        bytes.append(record, 8);
    }
    return bytes;
}

// A profile shared with the user bin: owner rw-, bin rw-, group r--, mask rw-, others nothing.
QByteArray sharedWithBin()
{
    return accessList({{kAclUserObj, kRead | kWrite, kAclNoId},
                       {kAclUser, kRead | kWrite, kUserBin},
                       {kAclGroupObj, kRead, kAclNoId},
                       {kAclMask, kRead | kWrite, kAclNoId},
                       {kAclOther, 0, kAclNoId}});
}

// Every extended attribute of the file (its access list included) with its value.
QMap<QByteArray, QByteArray> fileAttributes(const QByteArray &path)
{
    QMap<QByteArray, QByteArray> found;
    QByteArray names(65536, '\0');
    const ssize_t size = ::llistxattr(path.constData(), names.data(), size_t(names.size()));
    if (size < 0)
        return found;
    names.truncate(int(size));
    for (const QByteArray &name : names.split('\0')) {
        if (name.isEmpty())
            continue;
        QByteArray value(65536, '\0');
        const ssize_t length = ::lgetxattr(path.constData(), name.constData(), value.data(), size_t(value.size()));
        found.insert(name, length < 0 ? QByteArray("(unreadable)") : value.left(int(length)));
    }
    return found;
}

}  // namespace

class tst_XmlWriteSafety : public QObject
{
    Q_OBJECT

private slots:
    void importBeyondTheBounds_failsAndKeepsTheFile_data();
    void importBeyondTheBounds_failsAndKeepsTheFile();
    void import_takesOnlyWhatAProfileHolds_data();
    void import_takesOnlyWhatAProfileHolds();
    void editBeyondTheBounds_fails();
    void writes_neverFollowPlantedLinks_data();
    void writes_neverFollowPlantedLinks();
    void failedExport_leavesNoFile_data();
    void failedExport_leavesNoFile();
    void importThroughALink_replacesTheLink();
    void import_keepsTheAttributes_data();
    void import_keepsTheAttributes();
};

void tst_XmlWriteSafety::importBeyondTheBounds_failsAndKeepsTheFile_data()
{
    QTest::addColumn<QByteArray>("source");
    // Each file alone lies within the bounds; the device file holding two copies would not.
    const int half = XmlFileReader::kMaxElements / 2 + 1;
    QTest::newRow("elements") << profileFile(config("1", "Big", keyItems(half)));
    const QByteArray longName(int(XmlFileReader::kMaxFileSize / 2) + 1024, 'n');
    QTest::newRow("one long attribute") << profileFile(config("1", longName, QByteArray()));
}

void tst_XmlWriteSafety::importBeyondTheBounds_failsAndKeepsTheFile()
{
    QFETCH(QByteArray, source);
    QTemporaryDir dir;
    const QByteArray device = writeFile(dir, "brivexProFile.xml", profileFile(config("1", "Mine", QByteArray())));
    const QByteArray chosen = writeFile(dir, "chosen.xml", source);
    xmlInterface xml;
    QCOMPARE(xml.importProfile(device.constData(), chosen.constData(), "1"), 1);
    const QByteArray afterOne = readFile(device);
    QCOMPARE(xml.importProfile(device.constData(), chosen.constData(), "1"), 0);
    QCOMPARE(readFile(device), afterOne);
    // The next start reads the file as it stands, with both profiles.
    QCOMPARE(ProfileFiles::readability(QFile::decodeName(device)), ProfileFiles::Readability::Readable);
    QCOMPARE(profileNames(device).size(), 2);
    QCOMPARE(folderEntries(dir), (QStringList{"brivexProFile.xml", "chosen.xml"}));
}

void tst_XmlWriteSafety::import_takesOnlyWhatAProfileHolds_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<bool>("imported");
    QTest::addColumn<QStringList>("children");    // of the imported config
    QTest::addColumn<QStringList>("attributes");  // of the imported config

    const QStringList plain{"index=2", "name=P", "proFileAppName=", "proFileAppIco="};
    QTest::newRow("a macro library") << profileFile("<macro index=\"1\" name=\"M\"><item mark=\"a\" delay=\"1\" "
                                                    "type=\"key\" keyCode=\"4\" codeName=\"A\" "
                                                    "operateExplain=\"down\"/></macro>")
                                     << false << QStringList() << QStringList();
    QTest::newRow("unknown element and attribute") << profileFile(
        config("1", "P", "<light0 usingIndex=\"2\" evil=\"x\"/><junk><item/></junk>text<!-- c -->", " extra=\"1\""))
                                                   << true << QStringList{"light0"} << plain;
    QTest::newRow("known children kept") << profileFile(
        config("1", "P",
               "<light0 usingIndex=\"1\"><item ledType=\"2\"/></light0><dpi usingIndex=\"3\"><item "
               "index=\"1\" dpiX=\"800\"/></dpi><bindMacro><macro index=\"1\" name=\"B\"><item "
               "mark=\"m\"/></macro></bindMacro><function><Setting feature1=\"0\"/></function>"))
                                         << true << QStringList{"light0", "dpi", "bindMacro", "function"} << plain;
    QTest::newRow("format characters in the name")
        << profileFile(config("1",
                              "P\xE2\x80\xAE"
                              "lmx.exe",
                              QByteArray()))
        << true << QStringList() << QStringList{"index=2", "name=Plmx.exe", "proFileAppName=", "proFileAppIco="};
}

void tst_XmlWriteSafety::import_takesOnlyWhatAProfileHolds()
{
    QFETCH(QByteArray, source);
    QFETCH(bool, imported);
    QFETCH(QStringList, children);
    QFETCH(QStringList, attributes);
    QTemporaryDir dir;
    const QByteArray device = writeFile(dir, "device.xml", profileFile(config("1", "Mine", QByteArray())));
    const QByteArray before = readFile(device);
    const QByteArray chosen = writeFile(dir, "chosen.xml", source);
    xmlInterface xml;
    QCOMPARE(xml.importProfile(device.constData(), chosen.constData(), "1"), imported ? 1 : 0);
    if (!imported) {
        QCOMPARE(readFile(device), before);
        QCOMPARE(profileNames(device), QStringList{"1:Mine"});
        return;
    }
    const auto document = parse(device);
    QVERIFY(document);
    const TiXmlElement *copy = document->RootElement()->FirstChildElement()->NextSiblingElement();
    QVERIFY(copy);
    QCOMPARE(xmltest::attributes(copy), attributes);
    QCOMPARE(childNames(copy), children);
    for (const TiXmlElement *child = copy->FirstChildElement(); child; child = child->NextSiblingElement()) {
        for (const QString &attribute : xmltest::attributes(child))
            QVERIFY2(!attribute.startsWith(QLatin1String("evil")), qPrintable(attribute));
    }
    QVERIFY(!readFile(device).contains("<!--"));
    QVERIFY(!readFile(device).contains("text"));
}

void tst_XmlWriteSafety::editBeyondTheBounds_fails()
{
    // A profile at the element limit: the next assignment would pass it.
    QTemporaryDir dir;
    const int items = XmlFileReader::kMaxElements - 3;  // with root, config and macro: at the limit
    const QByteArray path = writeFile(dir, "device.xml", profileFile(config("1", "P", keyItems(items))));
    const QByteArray before = readFile(path);
    xmlInterface xml;
    QVERIFY(!xml.addKeyMapItem(path.constData(), "1", "9", "B", "0", "1", "1", "5"));
    QVERIFY(!xml.addMacroNode(path.constData(), "3", "M"));
    QCOMPARE(readFile(path), before);
    QVERIFY(xml.setProfileInfo(path.constData(), "1", "Q", "", ""));  // no new element: written
    QCOMPARE(profileNames(path), QStringList{"1:Q"});
}

void tst_XmlWriteSafety::writes_neverFollowPlantedLinks_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("planted");  // the name of the link, beside "out.xml"
    for (const char *writer : {"macro export", "profile export", "on-board export", "store save"}) {
        // The names a save's temporary file would be given by a fixed rule, and the target itself.
        for (const char *planted :
             {"out.xml.part", "out.xml.new", "out.xml.tmp", ".out.xml.tmp", "out.xml~", "out.xml"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(writer, planted))) << writer << planted;
    }
}

void tst_XmlWriteSafety::writes_neverFollowPlantedLinks()
{
    QFETCH(QString, writer);
    QFETCH(QString, planted);
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    // A save edits the file it reads, through a link at its name too: there the link leads to a
    // profile file, which the save must leave as it is.
    const bool readThrough = writer == QLatin1String("store save") && planted == QLatin1String("out.xml");
    const QByteArray victimText =
        readThrough ? profileFile(config("1", "Elsewhere", QByteArray())) : QByteArray("someone else's file\n");
    const QByteArray victim = writeFile(elsewhere, "victim", victimText);
    const QByteArray device = writeFile(dir, "device.xml", profileFile(config("1", "P", QByteArray())));
    const QByteArray target = pathIn(dir, "out.xml");
    if (writer == QLatin1String("store save") && !readThrough)
        writeFile(dir, "out.xml", profileFile(config("1", "P", QByteArray())));
    QVERIFY(QFile::link(QFile::decodeName(victim), dir.filePath(planted)));

    xmlInterface xml;
    bool written = false;
    if (writer == QLatin1String("macro export")) {
        written = xml.writeMacroFile(target.constData(), "5", "Fire", {});
    } else if (writer == QLatin1String("profile export") || writer == QLatin1String("on-board export")) {
        xmlInterface::ExportedProfile profile;
        profile.sourcePath = device;
        profile.profileKey = "1";
        written = xml.exportProfilesTo(target.constData(), {profile}, writer == QLatin1String("on-board export")) == 1;
    } else {
        written = xml.setProfileInfo(target.constData(), "1", "Renamed", "", "");
    }
    // A profile export adds to the file at the target: one that is not a profile file, such as
    // the file a link there points to, is refused and left alone. Every other write replaces the
    // link itself.
    const bool refused = writer == QLatin1String("profile export") && planted == QLatin1String("out.xml");
    QCOMPARE(written, !refused);
    QCOMPARE(readFile(victim), victimText);
    if (refused)
        return;
    const QFileInfo out(QFile::decodeName(target));
    QVERIFY(out.isFile() && !out.isSymLink());
    QCOMPARE(xml.rootElementName(target.constData()), QStringLiteral("Parameters"));
    if (readThrough)
        QCOMPARE(profileNames(target), QStringList{"1:Renamed"});
    // No temporary file is left beside the target.
    for (const QString &entry : folderEntries(dir))
        QVERIFY2(entry == QLatin1String("device.xml") || entry == QLatin1String("out.xml") || entry == planted,
                 qPrintable(entry));
}

void tst_XmlWriteSafety::failedExport_leavesNoFile_data()
{
    QTest::addColumn<QByteArray>("profileKey");
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("no such profile") << QByteArray("7") << false;
    QTest::newRow("write fails") << QByteArray("1") << true;
}

void tst_XmlWriteSafety::failedExport_leavesNoFile()
{
    QFETCH(QByteArray, profileKey);
    QFETCH(bool, fullDisk);
    QTemporaryDir dir;
    const QByteArray device = writeFile(dir, "device.xml", profileFile(config("1", "P", QByteArray())));
    const QByteArray target = pathIn(dir, "out.xml");
    xmlInterface xml;
    xmlInterface::ExportedProfile profile;
    profile.sourcePath = device;
    profile.profileKey = profileKey;
    for (const bool fresh : {false, true}) {
        const int result = fullDisk
                               ? withFileSizeLimit(16, [&] { return xml.exportProfilesTo(target, {profile}, fresh); })
                               : xml.exportProfilesTo(target, {profile}, fresh);
        QCOMPARE(result, 0);
        QCOMPARE(folderEntries(dir), QStringList{"device.xml"});
    }
}

// Another user's profile file in a folder the group may write to, and a link to it in ours: the
// import reads through the link, and its new file replaces the link; the file it led to stays
// theirs, whole.
void tst_XmlWriteSafety::importThroughALink_replacesTheLink()
{
    QTemporaryDir shared;
    QTemporaryDir mine;
    const QByteArray before = profileFile(config("1", "Theirs", QByteArray()));
    const QByteArray theirs = writeFile(shared, "theirs.xml", before);
    const uid_t otherUser = 65534;
    const gid_t otherGroup = 65534;
    if (::chown(theirs.constData(), otherUser, otherGroup) != 0)
        QSKIP("a file cannot be given to another user here (the tests do not run as root)");
    QVERIFY(::chmod(theirs.constData(), 0640) == 0);
    QVERIFY(::chmod(QFile::encodeName(shared.path()).constData(), 0775) == 0);
    const QByteArray link = pathIn(mine, "brivexProFile.xml");
    QVERIFY(QFile::link(QFile::decodeName(theirs), QFile::decodeName(link)));
    const QByteArray source = writeFile(mine, "in.xml", profileFile(config("1", "Imported", QByteArray())));

    xmlInterface xml;
    QCOMPARE(xml.importProfile(link.constData(), source.constData(), "1"), 1);

    struct stat after {
    };
    QVERIFY(::stat(theirs.constData(), &after) == 0);
    QCOMPARE(after.st_uid, otherUser);
    QCOMPARE(after.st_gid, otherGroup);
    QCOMPARE(after.st_mode & 07777, mode_t(0640));
    QCOMPARE(readFile(theirs), before);
    QCOMPARE(folderEntries(shared), QStringList{"theirs.xml"});
    const QFileInfo replaced(QFile::decodeName(link));
    QVERIFY(replaced.isFile() && !replaced.isSymLink());
    QCOMPARE(profileNames(link), (QStringList{"1:Theirs", "2:Imported"}));
}

void tst_XmlWriteSafety::import_keepsTheAttributes_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("onTheFolder");  // set on the folder (a default for new files), not on the file
    QTest::addColumn<int>("saverLacks");    // a capability the saving thread lacks; -1: none
    QTest::addColumn<bool>("saved");
    QTest::newRow("shared with another user through an access list")
        << QByteArray("system.posix_acl_access") << sharedWithBin() << false << -1 << true;
    QTest::newRow("a user attribute") << QByteArray("user.zelka.note") << QByteArray("keep me") << false << -1 << true;
    // The file has no access list; the folder's default would give the new file one.
    QTest::newRow("the folder's default access list stays off the file")
        << QByteArray("system.posix_acl_default") << sharedWithBin() << true << -1 << true;
    // A security attribute only the administrator may set, as a user who is not root may not.
    QTest::newRow("an attribute the saver may not set: not saved")
        << QByteArray("security.zelka.note") << QByteArray("label") << false << int(CAP_SYS_ADMIN) << false;
}

void tst_XmlWriteSafety::import_keepsTheAttributes()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, value);
    QFETCH(bool, onTheFolder);
    QFETCH(int, saverLacks);
    QFETCH(bool, saved);
    QTemporaryDir shared;
    QTemporaryDir mine;
    const QByteArray before = profileFile(config("1", "Theirs", QByteArray()));
    const QByteArray theirs = writeFile(shared, "theirs.xml", before);
    QVERIFY(::chmod(theirs.constData(), 0640) == 0);
    const QByteArray holder = onTheFolder ? QFile::encodeName(shared.path()) : theirs;
    if (::setxattr(holder.constData(), name.constData(), value.constData(), size_t(value.size()), 0) != 0) {
        const int code = errno;
        // Only root may set a security attribute.
        if (code == EPERM && ::geteuid() != 0)
            QSKIP("a security attribute cannot be set here (the tests do not run as root)");
        QVERIFY2(code == ENOTSUP || code == EOPNOTSUPP, std::strerror(code));
        QSKIP(qPrintable(QStringLiteral("the temporary folder's file system keeps no \"%1\" (%2)")
                             .arg(QString::fromLatin1(name), QString::fromLocal8Bit(std::strerror(code)))));
    }
    struct stat first {
    };
    QVERIFY(::stat(theirs.constData(), &first) == 0);
    const QMap<QByteArray, QByteArray> kept = fileAttributes(theirs);
    QCOMPARE(kept.contains(name), !onTheFolder);
    const QByteArray source = writeFile(mine, "in.xml", profileFile(config("1", "Imported", QByteArray())));

    xmlInterface xml;
    const auto import = [&] { return xml.importProfile(theirs.constData(), source.constData(), "1") == 1; };
    bool imported = false;
    if (saverLacks < 0)
        imported = import();
    else
        QVERIFY2(inThreadWithout(saverLacks, import, &imported), "no thread without the right");
    QCOMPARE(imported, saved);

    struct stat after {
    };
    QVERIFY(::stat(theirs.constData(), &after) == 0);
    QCOMPARE(fileAttributes(theirs), kept);
    QCOMPARE(after.st_mode & 07777, first.st_mode & 07777);
    QCOMPARE(folderEntries(shared), QStringList{"theirs.xml"});
    if (saved)
        QCOMPARE(profileNames(theirs), (QStringList{"1:Theirs", "2:Imported"}));
    else
        QCOMPARE(readFile(theirs), before);
}

QTEST_GUILESS_MAIN(tst_XmlWriteSafety)
#include "tst_XmlWriteSafety.moc"
