// SPDX-License-Identifier: GPL-3.0-or-later
#include "CrashReport.h"

#include "LogCategories.h"
#include "ReplacedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
const char kMarkerName[] = "lastCrash";
const int kMaxFrames = 64;
// The marker and the record of a noticed crash hold a name and a time: anything longer is none.
const qint64 kMaxNoteBytes = 4096;

// Prepared by install(), read by the handler.
char s_folder[PATH_MAX];
long s_utcOffset = 0;  // seconds east of UTC when the handler was installed
std::atomic<int> s_handling{0};
// A crash from a stack overflow has no stack left to run the handler on.
alignas(16) char s_alternateStack[64 * 1024];

// Appends text to a fixed buffer, never past its end; returns the new length.
size_t append(char *buffer, size_t length, size_t capacity, const char *text)
{
    while (*text && length + 1 < capacity)
        buffer[length++] = *text++;
    buffer[length] = '\0';
    return length;
}

void writeText(int fd, const char *text)
{
    size_t left = strlen(text);
    while (left > 0) {
        const ssize_t written = write(fd, text, left);
        if (written <= 0)
            return;
        text += written;
        left -= size_t(written);
    }
}

void writeNumber(int fd, unsigned long long value, unsigned base, int minDigits)
{
    char digits[32];
    int count = 0;
    do {
        const unsigned digit = unsigned(value % base);
        digits[count++] = char(digit < 10 ? '0' + digit : 'a' + digit - 10);
        value /= base;
    } while (value != 0 && count < 32);
    while (count < minDigits && count < 32)
        digits[count++] = '0';
    char text[33];
    for (int i = 0; i < count; ++i)
        text[i] = digits[count - 1 - i];
    text[count] = '\0';
    writeText(fd, text);
}

const char *signalName(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGILL:
        return "SIGILL";
    case SIGFPE:
        return "SIGFPE";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "?";
    }
}

void dieWithSignal(int signal)
{
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    // Pending until the handler returns, then the default action ends the process.
    raise(signal);
}

// A line on the standard error, for what the handler leaves undone.
void tell(const char *what, const char *path)
{
    writeText(STDERR_FILENO, "Crash report: ");
    writeText(STDERR_FILENO, what);
    writeText(STDERR_FILENO, " ");
    writeText(STDERR_FILENO, path);
    writeText(STDERR_FILENO, "\n");
}

// Opens a new report, "<stamp>.dmp", or "<stamp>-1.dmp" and on when that name is taken (a crash in
// the same second, or anything planted there, which is left as it is): made only where nothing is,
// so nothing is followed, waited on or written over. nameStart receives where the name begins.
int openNewReport(const char *stamp, char *path, size_t capacity, size_t *nameStart)
{
    size_t length = append(path, 0, capacity, s_folder);
    length = append(path, length, capacity, "/");
    *nameStart = length;
    length = append(path, length, capacity, stamp);
    for (int n = 0; n < 10; ++n) {
        size_t named = length;
        if (n > 0) {
            const char suffix[3] = {'-', char('0' + n), '\0'};
            named = append(path, named, capacity, suffix);
        }
        append(path, named, capacity, ".dmp");
        const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
        tell("the name is taken, left as it is:", path);
    }
    return -1;
}

// Notes the report's name in the marker for the next start. The marker is written only when it is
// a plain file or missing: a link at its name is not followed, a FIFO not waited on.
void writeMarker(const char *name)
{
    char marker[PATH_MAX + 32];
    size_t length = append(marker, 0, sizeof marker, s_folder);
    length = append(marker, length, sizeof marker, "/");
    append(marker, length, sizeof marker, kMarkerName);
    const int fd = open(marker, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int code = errno;
        tell(code == ELOOP   ? "a link stands at the marker, left as it is:"
             : code == ENXIO ? "a FIFO stands at the marker, left as it is:"
                             : "the marker cannot be opened:",
             marker);
        return;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        tell("the marker is not a plain file, left as it is:", marker);
        return;
    }
    if (ftruncate(fd, 0) == 0)
        writeText(fd, name);
    close(fd);
}

void writeReport(int signal, const siginfo_t *info)
{
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    char stamp[20];
    CrashReport::formatStamp(static_cast<long long>(now.tv_sec) + s_utcOffset, stamp);

    char path[PATH_MAX + 32];
    size_t nameStart = 0;
    const int fd = openNewReport(stamp, path, sizeof path, &nameStart);
    if (fd < 0) {
        tell("no report could be made in", s_folder);
        return;
    }
    writeText(fd, "Crash report\nSignal: ");
    writeNumber(fd, unsigned(signal), 10, 1);
    writeText(fd, " (");
    writeText(fd, signalName(signal));
    writeText(fd, ")\nCode: ");
    writeNumber(fd, info ? unsigned(info->si_code) : 0u, 10, 1);
    writeText(fd, "\nAddress: 0x");
    writeNumber(fd, info ? reinterpret_cast<uintptr_t>(info->si_addr) : 0u, 16, 2 * sizeof(void *));
    writeText(fd, "\nProcess: ");
    writeNumber(fd, unsigned(getpid()), 10, 1);
    writeText(fd, "\nTime: ");
    writeText(fd, stamp);
    writeText(fd, "\nBacktrace:\n");
    void *frames[kMaxFrames];
    const int frameCount = backtrace(frames, kMaxFrames);
    backtrace_symbols_fd(frames, frameCount, fd);
    close(fd);

    writeMarker(path + nameStart);
}

void onCrash(int signal, siginfo_t *info, void *)
{
    const int savedErrno = errno;
    if (s_handling.exchange(1) == 0) {
        writeReport(signal, info);
    } else {
        // Another thread writes its report (this thread's own crash signals are blocked while it
        // runs the handler). Ending the process now would cut that report short: give it up to
        // three seconds, in which its end ends the process.
        const timespec step{0, 10 * 1000 * 1000};
        for (int i = 0; i < 300; ++i)
            nanosleep(&step, nullptr);
    }
    errno = savedErrno;
    dieWithSignal(signal);
}

// What stands at the name of a note (the marker, or the record of a noticed crash).
enum class Note { Missing, NotOwn, Unreadable, Read };

// A note is a plain file of this user's: a link at its name is not followed, a FIFO not waited on,
// and another user's file not taken. text receives at most kMaxNoteBytes of it, modifiedMs its
// time of change.
Note readOwnNote(const QString &path, QByteArray *text, qint64 *modifiedMs)
{
    text->clear();
    *modifiedMs = 0;
    const QByteArray encoded = QFile::encodeName(path);
    struct stat st {
    };
    if (::lstat(encoded.constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Note::Missing : Note::Unreadable;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return Note::NotOwn;
    const int fd = ::open(encoded.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ELOOP || errno == ENXIO ? Note::NotOwn : Note::Unreadable;
    // Looked at once more on the open file: something may have taken its place since.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return Note::NotOwn;
    }
    *modifiedMs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    char buffer[kMaxNoteBytes];
    qint64 length = 0;
    while (length < kMaxNoteBytes) {
        const ssize_t got = ::read(fd, buffer + length, size_t(kMaxNoteBytes - length));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            return Note::Unreadable;
        }
        if (got == 0)
            break;
        length += got;
    }
    ::close(fd);
    *text = QByteArray(buffer, int(length));
    return Note::Read;
}

}  // namespace

void CrashReport::formatStamp(long long localSeconds, char *out)
{
    // Days since 1970-01-01 to a civil date (proleptic Gregorian calendar).
    long long days = localSeconds / 86400;
    long long seconds = localSeconds % 86400;
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    const long long z = days + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long dayOfEra = z - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthIndex = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const long long month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

    const long long fields[] = {year, month, day, seconds / 3600, seconds / 60 % 60, seconds % 60};
    const int widths[] = {4, 2, 2, 2, 2, 2};
    int pos = 0;
    for (int i = 0; i < 6; ++i) {
        if (i > 0)
            out[pos++] = '_';
        long long value = fields[i] < 0 ? 0 : fields[i];
        for (int digit = widths[i] - 1; digit >= 0; --digit) {
            out[pos + digit] = char('0' + value % 10);
            value /= 10;
        }
        pos += widths[i];
    }
    out[pos] = '\0';
}

bool CrashReport::install(const QString &dumpFolder)
{
    const QByteArray folder = QFile::encodeName(QDir::cleanPath(dumpFolder));
    // Room for "/yyyy_MM_dd_hh_mm_ss.dmp" behind the folder.
    if (folder.isEmpty() || folder.size() + 32 >= PATH_MAX) {
        qCWarning(lcPlatform, "CrashReport: unusable dump folder %s", qPrintable(dumpFolder));
        return false;
    }
    if (!QDir().mkpath(dumpFolder)) {
        qCWarning(lcPlatform, "CrashReport: cannot create %s", qPrintable(dumpFolder));
        return false;
    }
    memcpy(s_folder, folder.constData(), size_t(folder.size()) + 1);

    // The handler may not call localtime (it takes locks); it shifts UTC by today's offset.
    const time_t now = time(nullptr);
    struct tm local;
    if (localtime_r(&now, &local))
        s_utcOffset = local.tm_gmtoff;

    // The first backtrace() loads the unwinder, which allocates: do it now, not in the handler.
    void *frames[2];
    backtrace(frames, 2);

    stack_t stack;
    memset(&stack, 0, sizeof stack);
    stack.ss_sp = s_alternateStack;
    stack.ss_size = sizeof s_alternateStack;
    if (sigaltstack(&stack, nullptr) != 0)
        qCWarning(lcPlatform, "CrashReport: no alternate signal stack");

    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_sigaction = onCrash;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals)
        sigaddset(&action.sa_mask, signal);
    bool ok = true;
    for (int signal : kSignals)
        ok = sigaction(signal, &action, nullptr) == 0 && ok;
    return ok;
}

QString CrashReport::takeLastReport(const QString &dumpFolder, const QString &noticedRecord)
{
    const QString marker = dumpFolder + QLatin1Char('/') + QLatin1String(kMarkerName);
    QByteArray text;
    qint64 modified = 0;
    switch (readOwnNote(marker, &text, &modified)) {
    case Note::Missing:
        return QString();
    case Note::NotOwn:
        // Only the handler's own file notes a crash: what else stands there is neither followed nor
        // read, and is left as it is.
        qCWarning(lcPlatform, "CrashReport: %s is not a plain file of this user's; no crash is taken from it",
                  qPrintable(marker));
        return QString();
    case Note::Unreadable:
    case Note::Read:
        break;
    }
    const QString name = QFile::decodeName(text.left(64)).trimmed();

    // What tells this note from a later one: its text and its time.
    const QByteArray identity = QFile::encodeName(name) + ' ' + QByteArray::number(modified);
    QByteArray noticed;
    qint64 noticedTime = 0;
    if (!noticedRecord.isEmpty() && readOwnNote(noticedRecord, &noticed, &noticedTime) == Note::Read
        && noticed == identity)
        return QString();
    if (!QFile::remove(marker)) {
        qCWarning(lcPlatform, "CrashReport: cannot remove %s", qPrintable(marker));
        if (noticedRecord.isEmpty() || !QDir().mkpath(QFileInfo(noticedRecord).absolutePath())
            || !ReplacedFile::write(noticedRecord, identity))
            qCWarning(lcPlatform, "CrashReport: cannot note the crash as seen in %s", qPrintable(noticedRecord));
    }
    // The crash happened even when the marker is unreadable; then name the folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.')))
        return QDir::cleanPath(dumpFolder);
    return QDir::cleanPath(dumpFolder) + QLatin1Char('/') + name;
}
