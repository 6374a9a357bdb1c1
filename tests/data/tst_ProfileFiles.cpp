// SPDX-License-Identifier: GPL-3.0-or-later
// The files of one device: the folder a serial number becomes, the default profile files of a
// keyboard, a keyboard with side lights and the mouse, and what happens to a file that cannot be read.

#include "DeviceModels.h"
#include "ImmutableFolder.h"
#include "NoFileGrowth.h"
#include "ProfileFiles.h"
#include "RegularFile.h"
#include "xmlInterface.h"
#include "XmlTestSupport.h"

#include <cerrno>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// Builds one light item as the default file writes it. Only the zone (ledKeyboardOrSide) and the
// light type vary; every other attribute is fixed: brightness and speed 3, a red mode colour, a
// black background, direction 0 and mode type 1.
QByteArray lightItem(int zone, int ledType)
{
    return QByteArray("<item ledKeyboardOrSide=\"") + QByteArray::number(zone) + "\" ledType=\""
           + QByteArray::number(ledType)
           + "\" ledBrightness=\"3\" ledSpeed=\"3\" ledModeR=\"255\" ledModeG=\"0\" ledModeB=\"0\" ledBgR=\"0\" "
             "ledBgG=\"0\" ledBgB=\"0\" ledDirection=\"0\" ledModeType=\"1\" ledOpenOrClose=\"0\" ledUpdate=\"0\" />";
}

// The whole file with white space squeezed out, for comparison with the expected text.
QByteArray squeezed(const QByteArray &text)
{
    // simplified() trims both ends and turns every run of white space, newlines and indentation
    // included, into one space, so "<a>\n  <b/>" becomes "<a> <b/>".
    QByteArray out = text.simplified();
    // Drops the single space left between two tags, so a pretty-printed file and the one-line
    // expected text compare tag for tag. Spaces between the attributes inside a tag stay.
    out.replace("> <", "><");
    return out;
}

// A default file of the model with a second profile "Mine" that has a key assignment and a
// linked program; the path.
QByteArray fileWithChangedProfile2(xmlInterface &xml, const QTemporaryDir &dir, int deviceType, const QString &model)
{
    // Uses serial "SN9" under the temporary folder, so each caller gets the same path for a given
    // model.
    const QString name = ProfileFiles::profilePath(dir.path(), model, QStringLiteral("SN9"));
    // Builds on a freshly created default file only. Any other outcome gives an empty array, which
    // callers check with isEmpty before going on.
    if (ProfileFiles::prepare(&xml, name, deviceType, model, false) != ProfileFiles::Outcome::Created)
        return QByteArray();
    // xmlInterface takes the path as a char pointer, so the name is converted to the local 8-bit
    // file name encoding and kept alive in this array.
    const QByteArray path = QFile::encodeName(name);
    // The && chain stops at the first call that fails. It adds profile 2 "Mine" with a linked
    // program, maps key "4" in it, adds profile 3 "Third" after it, and makes profile 2 current.
    // With profile 3 written after profile 2, a reset can be seen to move profile 2 past it.
    const bool written = xml.addProfileConfig(path.constData(), "2", "Mine", "/usr/bin/game", "", deviceType)
                         && xml.addKeyMapItem(path.constData(), "2", "4", "A", "7", "1", "0", "1")
                         && xml.addProfileConfig(path.constData(), "3", "Third", "", "", deviceType)
                         && xml.setProfileIndex(path.constData(), 2);
    // Returns an empty array if any of the writes failed, the same signal as a failed prepare.
    return written ? path : QByteArray();
}

}  // namespace

// Qt Test runs each private slot as one test case. A slot ending in _data fills the rows that
// QFETCH reads in the slot of the same name without the suffix.
class tst_ProfileFiles : public QObject
{
    Q_OBJECT

private slots:
    void safeFolderName_data();
    void safeFolderName();
    void unsafeSerialsStayInsideAndApart();
    void defaultFiles_data();
    void defaultFiles();
    void existingFileIsNotRewritten();
    void unreadableFileIsSetAsideAndReplaced();
    void fileWithoutReadPermissionStaysInPlace();
    void linkedFile_readThroughSavedInItsPlace_data();
    void linkedFile_readThroughSavedInItsPlace();
    void fileWithoutProfileGetsProfile1();
    void indexNamingNoProfileFallsBackToLowest();
    void unwritableFolderFails();
    void newFileIsWholeOrNotThere_data();
    void newFileIsWholeOrNotThere();
    void profile1ThatCannotBeWrittenLeavesTheFile();
    void resetProfile_data();
    void resetProfile();
    void failedResetKeepsTheFile_data();
    void failedResetKeepsTheFile();
    void noTemporaryFolderNeeded();
};

// Only the 32-character serial made of ASCII letters and digits must come back unchanged. Dots,
// either slash, the empty string, a non-ASCII letter and a space must all be rewritten.
void tst_ProfileFiles::safeFolderName_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<bool>("asIs");
    QTest::newRow("letters and digits") << QStringLiteral("A1b2C3d4E5f6A7b8C9d0E1f2A3b4C5d6") << true;
    QTest::newRow("dot dot") << QStringLiteral("..") << false;
    QTest::newRow("climbs up") << QStringLiteral("../../etc") << false;
    QTest::newRow("slash") << QStringLiteral("ab/cd") << false;
    QTest::newRow("backslash") << QStringLiteral("ab\\cd") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("non-ascii") << QStringLiteral("abc\u00e9") << false;
    QTest::newRow("space") << QStringLiteral("ab cd") << false;
}

void tst_ProfileFiles::safeFolderName()
{
    QFETCH(QString, serial);
    QFETCH(bool, asIs);
    // For a rewritten name the test does not fix its exact form. It only checks that the name is
    // non-empty, differs from the serial, and holds nothing but letters, digits and hyphens.
    const QString name = ProfileFiles::safeFolderName(serial);
    if (asIs) {
        QCOMPARE(name, serial);
    } else {
        QVERIFY(!name.isEmpty());
        QVERIFY(name != serial);
        for (const QChar c : name)
            QVERIFY2(c.isLetterOrNumber() || c == QLatin1Char('-'), qPrintable(name));
    }
}

// The two serials differ in one character and both try to climb out of the folder. Their paths
// must stay below the base, and they must also land in different folders, so two devices never
// share a file.
void tst_ProfileFiles::unsafeSerialsStayInsideAndApart()
{
    QTemporaryDir dir;
    const QString base = dir.path() + QStringLiteral("/UserConfig");
    const QString a = ProfileFiles::profilePath(base, QStringLiteral("ZK87A"), QStringLiteral("../.."));
    const QString b = ProfileFiles::profilePath(base, QStringLiteral("ZK87A"), QStringLiteral("../.x"));
    // cleanPath resolves any ".." in the string, so a climb shows up as a missing prefix. The
    // trailing slash keeps a sibling such as "UserConfigX" from passing.
    QVERIFY(QDir::cleanPath(a).startsWith(base + QLatin1Char('/')));
    QVERIFY(a != b);
    // absolutePath is the folder that holds each file. Different folders show that the rewriting
    // did not merge the two serials into one name.
    QVERIFY(QFileInfo(a).absolutePath() != QFileInfo(b).absolutePath());
}

// One expected file per kind of device. Device type 0 is used for both keyboards (ZK87A, and ZK87S
// with side lights and synchronisation on) and type 1 for the mouse ZM1.
void tst_ProfileFiles::defaultFiles_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("synchronize");
    QTest::addColumn<QByteArray>("expected");

    // Shared by both keyboards after the three light groups. customLight is written empty because
    // defaultFiles collapses the real one before comparing.
    const QByteArray keyboardTail = "<customColor /><customLight /><ribbon /><onboardBinding /><macro /><dpi />"
                                    "<function><Setting feature1=\"0\" feature2=\"0\" feature3=\"0\" feature4=\"1\" />"
                                    "</function><bindMacro /></config></Parameters>";
    // Every default file starts the same way: profile 1 is current, and it is the only config,
    // named Profile1, with an empty program name and icon.
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><Parameters profileIndex=\"1\">"
                            "<config index=\"1\" name=\"Profile1\" proFileAppName=\"\" proFileAppIco=\"\">";
    QTest::newRow("keyboard") << 0 << QStringLiteral("ZK87A") << false
                              << head + "<light0 usingIndex=\"2\" ledOpenOrClose=\"0\" SynchronizeStatus=\"0\">"
                                     + lightItem(0, 2) + "</light0><light1 usingIndex=\"2\">" + lightItem(1, 2)
                                     + "</light1><light2 usingIndex=\"2\">" + lightItem(2, 2) + "</light2>"
                                     + keyboardTail;
    // Differs from the plain keyboard in two places: SynchronizeStatus is 1, and light1, the side
    // zone, uses index 1 with a type-1 item instead of 2.
    QTest::newRow("side-light keyboard, synchronised")
        << 0 << QStringLiteral("ZK87S") << true
        << head + "<light0 usingIndex=\"2\" ledOpenOrClose=\"0\" SynchronizeStatus=\"1\">" + lightItem(0, 2)
               + "</light0><light1 usingIndex=\"1\">" + lightItem(1, 1) + "</light1><light2 usingIndex=\"2\">"
               + lightItem(2, 2) + "</light2>" + keyboardTail;
    // The mouse's dpi group makes its third level current.
    QByteArray dpi = "<dpi usingIndex=\"3\">";
    // Each row holds a dpi value, then red, green and blue. Row three, for example, is 2200 dpi in
    // green. X and Y get the same value because isXY is 0.
    const int levels[6][4] = {{800, 255, 0, 0},    {1500, 255, 255, 0}, {2200, 0, 255, 0},
                              {2900, 0, 255, 255}, {3600, 0, 0, 255},   {600, 128, 0, 255}};
    // Items are numbered from 1, so i from 0 to 5 writes indexes 1 to 6.
    for (int i = 0; i < 6; ++i) {
        dpi += "<item index=\"" + QByteArray::number(i + 1) + "\" selectStatus=\"1\" isXY=\"0\" dpiX=\""
               + QByteArray::number(levels[i][0]) + "\" dpiY=\"" + QByteArray::number(levels[i][0]) + "\" dpiColorR=\""
               + QByteArray::number(levels[i][1]) + "\" dpiColorG=\"" + QByteArray::number(levels[i][2])
               + "\" dpiColorB=\"" + QByteArray::number(levels[i][3]) + "\" />";
    }
    dpi += "</dpi>";
    // The mouse differs from the keyboards in three ways: light1 and light2 carry linkStatus 0,
    // the dpi group is filled in, and feature1 is 2.
    QTest::newRow("mouse") << 1 << QStringLiteral("ZM1") << false
                           << head + "<light0 usingIndex=\"2\" ledOpenOrClose=\"0\" SynchronizeStatus=\"0\">"
                                  + lightItem(0, 2) + "</light0><light1 usingIndex=\"2\" linkStatus=\"0\">"
                                  + lightItem(1, 2) + "</light1><light2 usingIndex=\"2\" linkStatus=\"0\">"
                                  + lightItem(2, 2)
                                  + "</light2><customColor /><customLight /><ribbon /><onboardBinding /><macro />" + dpi
                                  + "<function><Setting feature1=\"2\" feature2=\"0\" feature3=\"0\" "
                                    "feature4=\"1\" /></function><bindMacro /></config></Parameters>";
}

void tst_ProfileFiles::defaultFiles()
{
    QFETCH(int, deviceType);
    QFETCH(QString, model);
    QFETCH(bool, synchronize);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    xmlInterface xml;
    const QString path = ProfileFiles::profilePath(dir.path(), model, QStringLiteral("SN0001"));
    // In an empty temporary folder, prepare must report that it made the file.
    QCOMPARE(ProfileFiles::prepare(&xml, path, deviceType, model, synchronize), ProfileFiles::Outcome::Created);
    QByteArray written = xmltest::readFile(QFile::encodeName(path));
    // A keyboard's five custom lightings are checked on their own (their keys come from resources).
    const int customLeds = written.count("<customLed ");
    QCOMPARE(customLeds, deviceType == 0 ? 5 : 0);
    // The pattern is greedy and its dot also matches newlines, so it spans from the first
    // <customLight> to the last </customLight>. The whole block then collapses into the empty
    // element that the expected text holds.
    const QRegularExpression customLight(QStringLiteral("<customLight>.*</customLight>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    // QByteArray has no replace that takes a regular expression, hence the round trip through
    // QString.
    written = QString::fromUtf8(written).replace(customLight, QStringLiteral("<customLight />")).toUtf8();
    // Both sides are squeezed, so only the tags and attributes matter, not indentation or line
    // breaks.
    QCOMPARE(squeezed(written), squeezed(expected));
    QCOMPARE(ProfileFiles::currentProfileIndex(&xml, path, deviceType, model), 1);
    // No file with the ".new" suffix may be left beside the profile file.
    QVERIFY(!QFile::exists(path + QStringLiteral(".new")));
}

void tst_ProfileFiles::existingFileIsNotRewritten()
{
    QTemporaryDir dir;
    xmlInterface xml;
    const QString path = ProfileFiles::profilePath(dir.path(), QStringLiteral("ZK87A"), QStringLiteral("SN1"));
    QCOMPARE(ProfileFiles::prepare(&xml, path, 0, QStringLiteral("ZK87A"), false), ProfileFiles::Outcome::Created);
    const QByteArray local = QFile::encodeName(path);
    QVERIFY(xml.addProfileConfig(local.constData(), "2", "Second", "", "", 0));
    QVERIFY(xml.setProfileIndex(local.constData(), 2));
    const QByteArray before = xmltest::readFile(local);
    // A second prepare, this time with synchronise on, must leave an existing file alone. It keeps
    // profile 2 current and stays byte for byte as it was.
    QCOMPARE(ProfileFiles::prepare(&xml, path, 0, QStringLiteral("ZK87A"), true), ProfileFiles::Outcome::Existing);
    QCOMPARE(ProfileFiles::currentProfileIndex(&xml, path, 0, QStringLiteral("ZK87A")), 2);
    QCOMPARE(xmltest::readFile(local), before);
}

void tst_ProfileFiles::unreadableFileIsSetAsideAndReplaced()
{
    QTemporaryDir dir;
    xmlInterface xml;
    const QString path = ProfileFiles::profilePath(dir.path(), QStringLiteral("ZK87A"), QStringLiteral("SN2"));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    // The text stops inside the start tag of the first config, so it cannot be parsed.
    const QByteArray broken = "<?xml version=\"1.0\"?><Parameters profileIndex=\"1\"><config index=\"1\"";
    {
        // The braces close the file, and so write its bytes out, before prepare reads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(broken);
    }
    QString aside;
    QCOMPARE(ProfileFiles::prepare(&xml, path, 0, QStringLiteral("ZK87A"), false, &aside),
             ProfileFiles::Outcome::Replaced);
    QVERIFY(!aside.isEmpty());
    QCOMPARE(xmltest::readFile(QFile::encodeName(aside)), broken);
    QVERIFY(ProfileFiles::isReadable(path));
    // A change now lands in the file.
    const QByteArray local = QFile::encodeName(path);
    // An edit to profile 1 reads back from the replacement file, which shows it is a working
    // profile file.
    QVERIFY(xml.setLightUsingIndex(local.constData(), "1", 0, 7));
    QCOMPARE(xml.getLightUsingIndex(local.constData(), "1", 0), 7);
}

void tst_ProfileFiles::fileWithoutProfileGetsProfile1()
{
    QTemporaryDir dir;
    xmlInterface xml;
    // The file is valid but holds no config, and its profileIndex names profile 4.
    const QByteArray path = xmltest::writeFile(dir, QStringLiteral("brivexProFile.xml"),
                                               "<?xml version=\"1.0\"?><Parameters profileIndex=\"4\" />");
    const QString name = QFile::decodeName(path);
    // The file counts as Existing, yet afterwards it holds exactly one profile, Profile1, and that
    // profile is current.
    QCOMPARE(ProfileFiles::prepare(&xml, name, 1, QStringLiteral("ZM1"), false), ProfileFiles::Outcome::Existing);
    QCOMPARE(ProfileFiles::currentProfileIndex(&xml, name, 1, QStringLiteral("ZM1")), 1);
    QList<IndexNameInfo> profiles;
    xml.getProfileList(path.constData(), &profiles);
    QCOMPARE(profiles.size(), 1);
    QCOMPARE(QByteArray(profiles.first().name), QByteArray("Profile1"));
    // Three is the current dpi level of the default mouse profile, so the added profile 1 has the
    // mouse defaults.
    QCOMPARE(xml.getDpiUsingIndex(path.constData(), "1"), 3);
}

void tst_ProfileFiles::indexNamingNoProfileFallsBackToLowest()
{
    QTemporaryDir dir;
    xmlInterface xml;
    // profileIndex 9 names no config, and profile 3 comes before profile 2 in the file.
    const QByteArray path = xmltest::writeFile(dir, QStringLiteral("brivexProFile.xml"),
                                               "<?xml version=\"1.0\"?><Parameters profileIndex=\"9\">"
                                               "<config index=\"3\" name=\"C\" /><config index=\"2\" name=\"B\" />"
                                               "</Parameters>");
    // The answer is 2, the lowest index present, not 3, the first one in the file.
    QCOMPARE(ProfileFiles::currentProfileIndex(&xml, QFile::decodeName(path), 0, QStringLiteral("ZK87A")), 2);
}

void tst_ProfileFiles::unwritableFolderFails()
{
    QTemporaryDir dir;
    xmlInterface xml;
    // A regular file where the model's folder should be.
    xmltest::writeFile(dir, QStringLiteral("ZK87A"), "x");
    const QString path = ProfileFiles::profilePath(dir.path(), QStringLiteral("ZK87A"), QStringLiteral("SN3"));
    QCOMPARE(ProfileFiles::prepare(&xml, path, 0, QStringLiteral("ZK87A"), false), ProfileFiles::Outcome::Failed);
}

namespace {

// The tests run as root, which no permission stops: this open fails the way a file of another
// user's would.
int openDenied(const char *, int)
{
    // Ignores its arguments and fails as open(2) fails on a file the user may not read: errno is
    // EACCES and the result is -1.
    errno = EACCES;
    return -1;
}

}  // namespace

void tst_ProfileFiles::fileWithoutReadPermissionStaysInPlace()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brivexProFile.xml"));
    const QByteArray content = xmltest::profileFile("<config index=\"1\" name=\"Mine\"/>");
    xmltest::writeFile(dir, QStringLiteral("brivexProFile.xml"), content);
    xmlInterface xml;
    // The override stays in force until the reset below. Every check comes after that reset,
    // because a failing QCOMPARE returns from the test and would otherwise leave the override for
    // later tests.
    RegularFile::setOpenFunction(&openDenied);
    // prepare, the profile list and the added profile all run while every open is denied.
    const ProfileFiles::Outcome outcome = ProfileFiles::prepare(&xml, path, 0, QStringLiteral("ZK87A"), false);
    QList<IndexNameInfo> profiles;
    xml.getProfileList(QFile::encodeName(path).constData(), &profiles);
    const bool added = xml.addProfileConfig(QFile::encodeName(path).constData(), "2", "P2", "", "", 0);
    RegularFile::setOpenFunction(nullptr);
    // The file is reported as Denied, reads as holding no profile, and refuses a new one.
    QCOMPARE(outcome, ProfileFiles::Outcome::Denied);
    QVERIFY(profiles.isEmpty());
    QVERIFY(!added);
    // Left in place as it was, nothing set aside; once readable, it is the user's file again.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"brivexProFile.xml"});
    QCOMPARE(xmltest::readFile(QFile::encodeName(path)), content);
    // One refusal is recorded. Its reason mentions permission, and its aside path is empty because
    // nothing was moved.
    QCOMPARE(xml.refusedFiles().size(), 1);
    QVERIFY(xml.refusedFiles().first().reason.contains(QLatin1String("permission")));
    QVERIFY(xml.refusedFiles().first().asidePath.isEmpty());
    // With the real open back in place, the same untouched file is found and used as Existing.
    QCOMPARE(ProfileFiles::prepare(&xml, path, 0, QStringLiteral("ZK87A"), false), ProfileFiles::Outcome::Existing);
}

void tst_ProfileFiles::linkedFile_readThroughSavedInItsPlace_data()
{
    QTest::addColumn<bool>("targetThere");
    QTest::newRow("link to a file kept elsewhere") << true;
    QTest::newRow("link to a drive not mounted yet") << false;
}

void tst_ProfileFiles::linkedFile_readThroughSavedInItsPlace()
{
    QFETCH(bool, targetThere);
    QTemporaryDir dir;
    QTemporaryDir synced;
    xmlInterface xml;
    const QString target = synced.filePath(QStringLiteral("brivexProFile.xml"));
    // The file the link leads to is made only in the first row. In the second row the link leads
    // nowhere.
    if (targetThere)
        QCOMPARE(ProfileFiles::prepare(&xml, target, 0, QStringLiteral("ZK87A"), false),
                 ProfileFiles::Outcome::Created);
    const QString path = ProfileFiles::profilePath(dir.path(), QStringLiteral("ZK87A"), QStringLiteral("SN4"));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    // Makes path a symbolic link to target.
    QVERIFY(QFile::link(target, path));
    const QByteArray local = QFile::encodeName(path);

    // Records the target's bytes to show later that saves through the link never write into it.
    const QByteArray targetBefore = targetThere ? xmltest::readFile(QFile::encodeName(target)) : QByteArray();
    // All three calls go through the link's path, never the target's.
    const ProfileFiles::Outcome outcome = ProfileFiles::prepare(&xml, path, 0, QStringLiteral("ZK87A"), false);
    const bool renamed = xml.setProfileInfo(local.constData(), "1", "Renamed", "", "");
    const bool added = xml.addProfileConfig(local.constData(), "2", "P2", "", "", 0);

    // A link to a file is read through, and its first save replaces the link with a file of its
    // own; a link that leads nowhere stays as it is. No temporary file is left on either side.
    QCOMPARE(QFileInfo(path).isSymLink(), !targetThere);
    // A link that leads nowhere must still name the same target.
    if (!targetThere)
        QCOMPARE(QFileInfo(path).symLinkTarget(), target);
    // System is in the filter so that the link is listed even when it leads nowhere. A single
    // entry shows that no temporary file is left in the device's folder.
    QCOMPARE(QDir(QFileInfo(path).absolutePath())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"brivexProFile.xml"});
    // The other folder holds only the target, or nothing at all. So no save created a file there,
    // not even the missing target.
    QCOMPARE(QDir(synced.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             targetThere ? QStringList{"brivexProFile.xml"} : QStringList());
    if (targetThere) {
        // Saved in the link's place; the file it led to is as it was.
        QCOMPARE(outcome, ProfileFiles::Outcome::Existing);
        QVERIFY(renamed && added);
        QCOMPARE(xmltest::readFile(QFile::encodeName(target)), targetBefore);
        // A second xmlInterface, which has read nothing before, shows what was saved. It finds two
        // profiles, the first of them renamed.
        xmlInterface fresh;
        QList<IndexNameInfo> profiles;
        fresh.getProfileList(local.constData(), &profiles);
        QCOMPARE(profiles.size(), 2);
        QCOMPARE(QByteArray(profiles.first().name), QByteArray("Renamed"));
        QVERIFY(xml.refusedFiles().isEmpty());
    } else {
        // Left alone, logged and named for the notice, as a file that cannot be read.
        QCOMPARE(outcome, ProfileFiles::Outcome::Unreachable);
        QVERIFY(!renamed && !added);
        QCOMPARE(xml.refusedFiles().size(), 1);
        // The refusal names the link's own path, and its reason names the place the link leads.
        QCOMPARE(xml.refusedFiles().first().path, path);
        QVERIFY(xml.refusedFiles().first().reason.contains(target));
        QVERIFY(xml.refusedFiles().first().asidePath.isEmpty());
    }
}

// Expands to a main() that runs the test object without a GUI application. The moc output is
// included here because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_ProfileFiles)
#include "tst_ProfileFiles.moc"

void tst_ProfileFiles::resetProfile_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("model");
    QTest::newRow("keyboard") << 0 << QStringLiteral("ZK87A");
    QTest::newRow("mouse") << 1 << QStringLiteral("ZM1");
}

void tst_ProfileFiles::resetProfile()
{
    QFETCH(int, deviceType);
    QFETCH(QString, model);
    QTemporaryDir dir;
    xmlInterface xml;
    // Gives a file with profiles 1, 2 and 3, where profile 2 is current, has a linked program and
    // maps key "4".
    const QByteArray path = fileWithChangedProfile2(xml, dir, deviceType, model);
    QVERIFY(!path.isEmpty());

    // Resets profile 2, using the key count of the model from models::keyCount.
    QVERIFY(ProfileFiles::resetProfile(&xml, path, 2, deviceType, model, models::keyCount(model)));
    ProfileConfigInfo info;
    xml.getProfileInfo(path.constData(), "2", &info);
    // After the reset the name is kept, but the linked program and the key assignment are gone.
    // Profile 2 stays current.
    QCOMPARE(QByteArray(info.name), QByteArray("Mine"));
    QCOMPARE(QByteArray(info.proFileAppName), QByteArray());
    QVERIFY(!xml.hasKeyMapItem(path.constData(), "2", "4"));
    QCOMPARE(xml.getProfileIndex(path.constData()), 2);
    // Profile 2 reads as the first profile of a new file, but for its index and name, and has
    // moved to the end of the file.
    const QByteArray written = squeezed(xmltest::readFile(path));
    // Both searches run on squeezed text, which starts with the XML declaration, so an index above
    // 0 means the tag was found. Profile 2 must now come after profile 3.
    const int third = written.indexOf("<config index=\"3\"");
    const int second = written.indexOf("<config index=\"2\"");
    QVERIFY(third > 0 && second > third);
    const int first = written.indexOf("<config index=\"1\"");
    // Takes profile 1's text from its start tag up to, but not including, its closing tag.
    // Renaming the start tag's attributes then makes it what the reset profile 2 must equal.
    QByteArray profile1 = written.mid(first, written.indexOf("</config>", first) - first);
    profile1.replace("<config index=\"1\" name=\"Profile1\"", "<config index=\"2\" name=\"Mine\"");
    QCOMPARE(written.mid(second, written.indexOf("</config>", second) - second), profile1);

    // A profile the file does not hold is not made.
    const QByteArray before = xmltest::readFile(path);
    // Index 5 is not in the file, so the reset returns false and writes nothing.
    QVERIFY(!ProfileFiles::resetProfile(&xml, path, 5, deviceType, model, models::keyCount(model)));
    QCOMPARE(xmltest::readFile(path), before);
}

void tst_ProfileFiles::newFileIsWholeOrNotThere_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("model");
    // At 10, 50 and 95 percent of the full file size, writing the file is cut off early, halfway,
    // or just short of its end.
    QTest::addColumn<int>("percent");  // the size limit, in hundredths of the whole file
    for (int percent : {10, 50, 95}) {
        QTest::addRow("keyboard, %d%%", percent) << 0 << QStringLiteral("ZK87A") << percent;
        QTest::addRow("mouse, %d%%", percent) << 1 << QStringLiteral("ZM1") << percent;
    }
}

void tst_ProfileFiles::newFileIsWholeOrNotThere()
{
    QFETCH(int, deviceType);
    QFETCH(QString, model);
    QFETCH(int, percent);
    QTemporaryDir dir;
    xmlInterface xml;
    const QString whole = ProfileFiles::profilePath(dir.path(), model, QStringLiteral("SN1"));
    QCOMPARE(ProfileFiles::prepare(&xml, whole, deviceType, model, false), ProfileFiles::Outcome::Created);
    // The full default file for serial SN1, made with no limit, gives the size the limits are
    // taken from.
    const qint64 size = xmltest::readFile(QFile::encodeName(whole)).size();

    const QString path = ProfileFiles::profilePath(dir.path(), model, QStringLiteral("SN2"));
    // The product is taken in qint64 before dividing, so a 3,000-byte file at 50 percent gives a
    // limit of 1,500 bytes.
    const ProfileFiles::Outcome outcome = withFileSizeLimit(static_cast<rlim_t>(size * percent / 100), [&] {
        return ProfileFiles::prepare(&xml, path, deviceType, model, false);
    });
    // When the write runs out of room, prepare fails, and no file is left at the path or anywhere
    // else in the folder.
    QCOMPARE(outcome, ProfileFiles::Outcome::Failed);
    QVERIFY(!QFileInfo::exists(path));
    // Nothing is left beside it either, and a start with room makes the whole file.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    // Without the limit, the next prepare makes a file equal byte for byte to SN1's, so the
    // default file does not depend on the serial.
    QCOMPARE(ProfileFiles::prepare(&xml, path, deviceType, model, false), ProfileFiles::Outcome::Created);
    QCOMPARE(xmltest::readFile(QFile::encodeName(path)), xmltest::readFile(QFile::encodeName(whole)));
}

void tst_ProfileFiles::profile1ThatCannotBeWrittenLeavesTheFile()
{
    QTemporaryDir dir;
    xmlInterface xml;
    const QByteArray empty = "<?xml version=\"1.0\"?><Parameters profileIndex=\"4\" />";
    const QByteArray path = xmltest::writeFile(dir, QStringLiteral("brivexProFile.xml"), empty);
    const QString name = QFile::decodeName(path);
    bool notWritten = false;
    // With writes capped at 2,048 bytes, the call still answers 1. It reports through notWritten
    // that profile 1 was not saved, and the file keeps its first bytes.
    const int index = withFileSizeLimit(
        2048, [&] { return ProfileFiles::currentProfileIndex(&xml, name, 0, QStringLiteral("ZK87A"), &notWritten); });
    QCOMPARE(index, 1);
    QVERIFY(notWritten);
    QCOMPARE(xmltest::readFile(path), empty);
}

void tst_ProfileFiles::failedResetKeepsTheFile_data()
{
    QTest::addColumn<bool>("onlyTheSwapFails");
    QTest::newRow("no write succeeds") << false;
    QTest::newRow("the new profile is built, the swap fails") << true;
}

void tst_ProfileFiles::failedResetKeepsTheFile()
{
    QFETCH(bool, onlyTheSwapFails);
    QTemporaryDir dir;
    xmlInterface xml;
    const QString model = QStringLiteral("ZK87A");
    const QByteArray path = fileWithChangedProfile2(xml, dir, 0, model);
    QVERIFY(!path.isEmpty());
    // A limit of 0 is used in the first row, where no write is to succeed.
    rlim_t limit = 0;
    if (onlyTheSwapFails) {
        // Sizes from a reset of a copy: the reset file, and the reset profile alone, as it is built.
        const QByteArray copy = xmltest::writeFile(dir, QStringLiteral("copy.xml"), xmltest::readFile(path));
        QVERIFY(ProfileFiles::resetProfile(&xml, copy, 2, 0, model, models::keyCount(model)));
        const qint64 whole = xmltest::readFile(copy).size();
        // Removes the config with value "1" from the reset copy, which gives the second size.
        QVERIFY(xml.deleteNodeByValue(copy.constData(), "1"));
        const qint64 alone = xmltest::readFile(copy).size();
        // A gap of more than 200 bytes puts the midpoint clearly between the two sizes.
        QVERIFY(whole - alone > 200);
        // If the whole reset file is 9,000 bytes and the rest 8,000, the limit is 8,500. The
        // smaller write fits, but the reset file cannot be written whole.
        limit = static_cast<rlim_t>((whole + alone) / 2);
    }
    const QByteArray before = xmltest::readFile(path);
    // The reset must report failure, and the file must keep every byte, including profile 2's
    // mapping of key 4.
    QVERIFY(!withFileSizeLimit(
        limit, [&] { return ProfileFiles::resetProfile(&xml, path, 2, 0, model, models::keyCount(model)); }));
    QCOMPARE(xmltest::readFile(path), before);
    QVERIFY(xml.hasKeyMapItem(path.constData(), "2", "4"));
}

// With no temporary folder to be had, a new keyboard's file is made with the keys of its first two
// custom lights, and a profile is added and reset.
void tst_ProfileFiles::noTemporaryFolderNeeded()
{
    QTemporaryDir dir;
    const QString temporary = dir.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(temporary));
    // QSKIP ends the test as skipped when the folder could not be made immutable.
    const ImmutableFolder frozen(temporary);
    if (!frozen.ok())
        QSKIP("the file system or the user cannot make a folder immutable here");
    // The scope guard puts TMPDIR back on any return from the test, including a check that fails.
    const QByteArray saved = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary));
    const auto restore = qScopeGuard([&saved] { qputenv("TMPDIR", saved); });
    // QTemporaryDir takes its place from TMPDIR, so failing to make one here shows that no
    // temporary folder can be had.
    QVERIFY(!QTemporaryDir().isValid());

    xmlInterface xml;
    const QString model = QStringLiteral("ZK87A");
    const QString path = ProfileFiles::profilePath(dir.path(), model, QStringLiteral("SN1"));
    QCOMPARE(ProfileFiles::prepare(&xml, path, 0, model, false), ProfileFiles::Outcome::Created);
    const QByteArray file = QFile::encodeName(path);
    // Counts the custom-light items of one profile and light.
    const auto keys = [&](const char *profile, const char *light) {
        QList<CustomLedItemInfo> items;
        xml.getCustomLedItems(file.constData(), profile, light, &items);
        return items.size();
    };
    QVERIFY(keys("1", "0") > 0);
    QVERIFY(keys("1", "1") > 0);
    // The profile added as 2 copies the keys of profile 1's first custom light.
    QVERIFY(ProfileFiles::addProfile(&xml, file, 2, "Profile2", 0, model, models::keyCount(model), false));
    QCOMPARE(keys("2", "0"), keys("1", "0"));
    // Deletes profile 1's first custom light, so the reset must rebuild it, and it must come back
    // with as many keys as profile 2's.
    QVERIFY(xml.deleteCustomLed(file.constData(), "1", "0"));
    QVERIFY(ProfileFiles::resetProfile(&xml, file, 1, 0, model, models::keyCount(model)));
    QCOMPARE(keys("1", "0"), keys("2", "0"));
}
