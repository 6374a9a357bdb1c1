// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveFailureText.h"

#include "NoticeFileName.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>

namespace {

// A file as the user sees it named: its name, without its folder, set apart from the sentence.
QString shownName(const QString &path)
{
    return NoticeFileName::of(QFileInfo(path).fileName());
}

// Files as the user sees them named.
QString fileNames(const QStringList &paths)
{
    QStringList names;
    for (const QString &path : paths)
        names.append(shownName(path));
    return names.join(QStringLiteral(", "));
}

// Paths whole, as the user sees them written.
QString shownPaths(const QStringList &paths)
{
    QStringList shown;
    for (const QString &path : paths)
        shown.append(NoticeFileName::of(QDir::toNativeSeparators(path)));
    return shown.join(QStringLiteral(", "));
}

}  // namespace

QString SaveFailureText::reason(SaveFailure::Reason reason)
{
    const SaveFailure::Files named = SaveFailure::filesOf(reason);
    switch (named.kind) {
    case SaveFailure::Reason::NotPermitted:
        //: %1 names the files ("OnboardFN1ProFile.xml").
        return tr("the program may not change %1").arg(fileNames(named.files));
    case SaveFailure::Reason::ChangedMeanwhile:
        //: %1 names the files ("OnboardDefaultProFile.xml").
        return tr("another program changed %1 meanwhile").arg(fileNames(named.files));
    case SaveFailure::Reason::PartlyMade:
        //: %1 says which file holds what.
        return tr("the change was made only in part (%1); the program puts the earlier versions back at its next "
                  "start")
            .arg(partsHeld(named.files, named.keptAs));
    case SaveFailure::Reason::InTheWay:
        //: %1 is a path ("/home/ana/.local/share/Zelka/UserConfig/.zelka-commit").
        return tr("%1 is in the way: the program keeps a file of its own under that name; move it elsewhere")
            .arg(shownPaths(named.files));
    case SaveFailure::Reason::OutsideFolder:
        //: %1 is a file's path, %2 the program's data folder.
        return tr("%1 lies outside %2 or behind a link in it, where the program does not save several files at once")
            .arg(shownPaths(named.files), shownPaths(named.keptAs));
    default:
        break;
    }
    switch (reason) {
    case SaveFailure::Reason::None:
    case SaveFailure::Reason::Unknown:
        break;
    case SaveFailure::Reason::DiskFull:
        return tr("the disk is full");
    case SaveFailure::Reason::FileCountUsedUp:
        //: The disk has free space, but its file system's count of files is used up.
        return tr("the disk can hold no more files, though it has space left");
    case SaveFailure::Reason::QuotaUsedUp:
        return tr("your share of the disk is used up");
    case SaveFailure::Reason::FileTooLarge:
        return tr("the file would be larger than the system allows");
    case SaveFailure::Reason::ReadOnly:
        return tr("the disk can only be read");
    case SaveFailure::Reason::NotPermitted:
        return tr("the program may not write there");
    case SaveFailure::Reason::OwnerNotKept:
        return tr("the file's owner could not be kept");
    case SaveFailure::Reason::AttributeNotKept:
        return tr("an attribute of the file could not be kept");
    case SaveFailure::Reason::DiskError:
        return tr("the disk reported an error");
    case SaveFailure::Reason::InUse:
        return tr("the file is in use by the system");
    case SaveFailure::Reason::FolderBusy:
        return tr("another copy of the program kept the data folder busy");
    case SaveFailure::Reason::ChangedMeanwhile:
    case SaveFailure::Reason::PartlyMade:
    case SaveFailure::Reason::InTheWay:
    case SaveFailure::Reason::OutsideFolder:
    case SaveFailure::Reason::SystemError:
    case SaveFailure::Reason::Named:
        break;
    }
    // Any other error of the system, in its own words.
    if (const int code = SaveFailure::systemErrorOf(reason))
        return QString::fromLocal8Bit(std::strerror(code));
    return QString();
}

QString SaveFailureText::withReason(const QString &failed, SaveFailure::Reason reason)
{
    return withReason(failed, SaveFailureText::reason(reason));
}

QString SaveFailureText::withReason(const QString &failed, const QString &reason)
{
    if (reason.isEmpty())
        return failed;
    //: %1 is a notice that something failed ("Set config failed"), %2 why ("the disk is full").
    return tr("%1: %2.").arg(failed, reason);
}

QString SaveFailureText::partsHeld(const QStringList &files, const QStringList &keptAs)
{
    QStringList parts;
    for (int i = 0; i < files.size(); ++i) {
        const QString kept = keptAs.value(i);
        if (kept.isEmpty())
            //: %1 is a file's name.
            parts.append(tr("%1 holds the change and did not exist before").arg(shownName(files.at(i))));
        else
            //: %1 is a file's name, %2 the name of the file beside it that holds what it held before.
            parts.append(tr("%1 holds the change, its earlier version is kept as %2")
                             .arg(shownName(files.at(i)), shownName(kept)));
    }
    return parts.join(QStringLiteral("; "));
}
