// SPDX-License-Identifier: GPL-3.0-or-later
#include "XmlDocumentCache.h"

#include "BoundedRead.h"
#include "CommitRecord.h"
#include "LogCategories.h"
#include "ReplacedFile.h"
#include "ReplacedFiles.h"
#include "SaveFailure.h"
#include "XmlFileReader.h"
#include "XmlTreeCompare.h"

#include <QFile>
#include <QFileInfo>

#include <tinyxml.h>

#include <climits>
#include <string>

namespace {

// Parses text prepared by XmlFileReader. Null, with the reason, when the parser fails or finds no
// root element (a document type declaration with an internal subset, for one, ends the parse early).
std::shared_ptr<const TiXmlDocument> parseText(const QString &path, const QByteArray &text, QString *reason)
{
    auto document = std::make_shared<TiXmlDocument>(QFile::encodeName(path).constData());
    // XmlFileReader hands on UTF-8 whatever the file's declaration said; without a declaration the
    // parser would take the bytes for a legacy encoding and write "&#160;" back as one lone byte.
    document->Parse(text.constData(), nullptr, TIXML_ENCODING_UTF8);
    if (document->Error()) {
        *reason = QStringLiteral("it does not parse: %1 at row %2 column %3")
                      .arg(QString::fromUtf8(document->ErrorDesc()))
                      .arg(document->ErrorRow())
                      .arg(document->ErrorCol());
        return nullptr;
    }
    if (!document->RootElement()) {
        *reason = QStringLiteral("it holds no root element");
        return nullptr;
    }
    // Only the first would be read and edited; a save would carry the others along unseen.
    if (const TiXmlElement *second = document->RootElement()->NextSiblingElement()) {
        *reason = QStringLiteral("it holds a second root element <%1> after <%2>")
                      .arg(QString::fromUtf8(second->Value()), QString::fromUtf8(document->RootElement()->Value()));
        return nullptr;
    }
    return document;
}

bool isResource(const QString &path)
{
    return path.startsWith(QLatin1String(":/"));
}

std::string printed(const TiXmlDocument &document)
{
    TiXmlPrinter printer;
    document.Accept(&printer);
    return printer.Str();
}

}  // namespace

XmlDocumentCache::XmlDocumentCache(int capacity)
    : m_capacity(capacity > 0 ? capacity : 1)
{
}

XmlDocumentCache::~XmlDocumentCache() = default;

void XmlDocumentCache::setRefusalHandler(RefusalHandler handler)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_onRefused = std::move(handler);
}

std::shared_ptr<const TiXmlDocument> XmlDocumentCache::parseFile(const QString &path, FileStamp *stamp)
{
    QByteArray text;
    QString reason;
    std::shared_ptr<const TiXmlDocument> document;
    switch (XmlFileReader::read(path, &text, stamp, &reason)) {
    case XmlFileReader::Status::Missing:
        return nullptr;
    case XmlFileReader::Status::Refused:
    case XmlFileReader::Status::Denied:
        break;
    case XmlFileReader::Status::Ok:
        document = parseText(path, text, &reason);
        break;
    }
    if (!document)
        refuse(path, reason);
    return document;
}

std::shared_ptr<const TiXmlDocument> XmlDocumentCache::parseResource(const QString &path)
{
    // The program's own files, read from memory; they never change while it runs.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    QByteArray text = BoundedRead::upTo(file, XmlFileReader::kMaxFileSize);
    QString reason;
    std::shared_ptr<const TiXmlDocument> document;
    if (text.size() > XmlFileReader::kMaxFileSize)
        reason = QStringLiteral("it is larger than %1 bytes").arg(XmlFileReader::kMaxFileSize);
    else if (XmlFileReader::prepare(&text, &reason))
        document = parseText(path, text, &reason);
    if (!document)
        refuse(path, reason);
    return document;
}

void XmlDocumentCache::refuse(const QString &path, const QString &reason)
{
    qCWarning(lcData).noquote() << "XML store:" << path << "is not read:" << reason
                                << "; treated as unreadable and left as it is";
    // Called with m_mutex held; load() hands it on once the lock is released.
    m_pendingRefusals.append(Refusal{path, reason});
}

std::shared_ptr<const TiXmlDocument> XmlDocumentCache::load(const QString &path)
{
    // This thread's batch holds its own edits; only this thread touches them.
    if (Batch *batch = batchOfThisThread()) {
        const auto it = batch->pending.constFind(path);
        if (it != batch->pending.constEnd())
            return it->document;
    }
    std::shared_ptr<const TiXmlDocument> document;
    QList<Refusal> refusals;
    RefusalHandler handler;
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        document = loadLocked(path);
        refusals.swap(m_pendingRefusals);
        handler = m_onRefused;
    }
    // Outside the lock: other threads read on meanwhile.
    if (handler) {
        for (const Refusal &refusal : qAsConst(refusals))
            handler(refusal.path, refusal.reason);
    }
    return document;
}

std::shared_ptr<const TiXmlDocument> XmlDocumentCache::loadLocked(const QString &path)
{
    if (isResource(path))
        return parseResource(path);
    const FileStamp onDisk = FileStamp::ofPath(path);
    if (!onDisk.isValid()) {
        m_entries.remove(path);
        return nullptr;
    }
    auto it = m_entries.find(path);
    if (it != m_entries.end() && it->stamp == onDisk) {
        it->lastUse = ++m_useCounter;
        return it->document;
    }

    FileStamp read;
    std::shared_ptr<const TiXmlDocument> document = parseFile(path, &read);
    // A file that is refused is remembered too (as a null document), so that it is not read and
    // reported again on every call until it changes.
    storeLocked(path, read.isValid() ? read : onDisk, document);
    return document;
}

void XmlDocumentCache::remember(const QString &path, const FileStamp &stamp,
                                std::shared_ptr<const TiXmlDocument> document)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    storeLocked(path, stamp, std::move(document));
}

void XmlDocumentCache::storeLocked(const QString &path, const FileStamp &stamp,
                                   std::shared_ptr<const TiXmlDocument> document)
{
    if (!stamp.isValid()) {
        m_entries.remove(path);
        return;
    }
    Entry entry;
    entry.stamp = stamp;
    entry.document = std::move(document);
    entry.lastUse = ++m_useCounter;
    m_entries.insert(path, entry);
    while (m_entries.size() > m_capacity) {
        auto oldest = m_entries.begin();
        for (auto e = m_entries.begin(); e != m_entries.end(); ++e) {
            if (e->lastUse < oldest->lastUse)
                oldest = e;
        }
        m_entries.erase(oldest);
    }
}

bool XmlDocumentCache::modify(const QString &path, const std::function<bool(TiXmlDocument &)> &edit)
{
    std::lock_guard<std::mutex> writeLocker(m_writeMutex);
    const std::shared_ptr<const TiXmlDocument> current = load(path);
    if (!current || !current->RootElement())
        return false;

    auto copy = std::make_shared<TiXmlDocument>(*current);
    if (!edit(*copy))
        return false;
    if (sameXmlTree(*copy, *current))
        return true;  // the file already holds every value the edit sets

    if (Batch *batch = batchOfThisThread()) {
        keep(batch, path, std::move(copy), current, false);
        return true;
    }
    FileStamp written;
    if (!save(path, *copy, &written)) {
        // The file on disk is unchanged, and so is what the cache holds for it.
        return false;
    }
    remember(path, written, std::move(copy));
    return true;
}

bool XmlDocumentCache::modifyOrCreate(const QString &path, const TiXmlDocument &fresh,
                                      const std::function<bool(TiXmlDocument &)> &edit)
{
    std::lock_guard<std::mutex> writeLocker(m_writeMutex);
    std::shared_ptr<const TiXmlDocument> current = load(path);
    Batch *batch = batchOfThisThread();
    const bool scratch = batch && batch->pending.value(path).scratch;
    const bool made = current != nullptr;
    if (!current) {
        // Only a path with nothing at it starts from the fresh document; a file that is there but
        // is not read is left alone.
        if (!scratch && (isResource(path) || FileStamp::ofPath(path).isValid() || QFileInfo(path).isSymLink()))
            return false;
        current = std::make_shared<const TiXmlDocument>(fresh);
    }
    if (!current->RootElement())
        return false;
    auto copy = std::make_shared<TiXmlDocument>(*current);
    if (!edit(*copy))
        return false;
    if (batch) {
        keep(batch, path, std::move(copy), made ? current : nullptr, true);
        return true;
    }
    FileStamp written;
    if (!save(path, *copy, &written))
        return false;
    remember(path, written, std::move(copy));
    return true;
}

bool XmlDocumentCache::create(const QString &path, const TiXmlDocument &document)
{
    std::lock_guard<std::mutex> writeLocker(m_writeMutex);
    if (Batch *batch = batchOfThisThread()) {
        const auto it = batch->pending.constFind(path);
        const std::shared_ptr<const TiXmlDocument> base = it != batch->pending.constEnd() ? it->base : peek(path);
        keep(batch, path, std::make_shared<const TiXmlDocument>(document), base, true);
        return true;
    }
    const std::shared_ptr<const TiXmlDocument> current = peek(path);
    if (current && sameXmlTree(*current, document))
        return true;  // the file holds that document already
    FileStamp written;
    if (!save(path, document, &written)) {
        std::lock_guard<std::mutex> locker(m_mutex);
        m_entries.remove(path);
        return false;
    }
    remember(path, written, std::make_shared<const TiXmlDocument>(document));
    return true;
}

std::shared_ptr<const TiXmlDocument> XmlDocumentCache::peek(const QString &path)
{
    if (isResource(path))
        return nullptr;
    const FileStamp onDisk = FileStamp::ofPath(path);
    if (!onDisk.isValid())
        return nullptr;
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        auto it = m_entries.find(path);
        if (it != m_entries.end() && it->stamp == onDisk)
            return it->document;
    }
    // Read aside: a file that is refused here is about to be replaced and is not reported.
    QByteArray text;
    FileStamp read;
    QString reason;
    if (XmlFileReader::read(path, &text, &read, &reason) != XmlFileReader::Status::Ok)
        return nullptr;
    return parseText(path, text, &reason);
}

void XmlDocumentCache::clear()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_entries.clear();
}

bool XmlDocumentCache::save(const QString &path, const TiXmlDocument &document, FileStamp *written)
{
    *written = FileStamp();
    QByteArray text;
    if (!savedText(path, document, &text))
        return false;
    QString error;
    if (!ReplacedFile::write(path, text, written, &error)) {
        qCWarning(lcData) << "XML store: cannot write" << path << error;
        return false;
    }
    return true;
}

bool XmlDocumentCache::savedText(const QString &path, const TiXmlDocument &document, QByteArray *text,
                                 bool oneOfSeveral)
{
    if (path.isEmpty())
        return false;

    // The new file replaces whatever is at the name, a link included: a link is never followed,
    // so one planted at the name between a read and this save redirects nothing.
    // Replacing by rename would also succeed on a read-only file; such a file stays as it is.
    const QFileInfo info(path);
    if (!info.isSymLink() && info.exists() && (!info.isFile() || !info.isWritable())) {
        qCWarning(lcData) << "XML store: cannot write" << path << "(not a writable file)";
        // One of several files is named: the user knows which one to mend.
        SaveFailure::note(!info.isFile() ? SaveFailure::Reason::Unknown
                          : oneOfSeveral ? SaveFailure::named(SaveFailure::Reason::NotPermitted, {path})
                                         : SaveFailure::Reason::NotPermitted);
        return false;
    }

    const std::string printedText = printed(document);
    // What the store would refuse to read is never written: the file stays as it was.
    QString reason;
    if (printedText.size() > size_t(XmlFileReader::kMaxFileSize)) {
        reason = QStringLiteral("it is larger than %1 bytes").arg(XmlFileReader::kMaxFileSize);
    } else {
        *text = QByteArray(printedText.data(), int(printedText.size()));
        XmlFileReader::withinBounds(*text, &reason);
    }
    if (!reason.isEmpty()) {
        text->clear();
        qCWarning(lcData).noquote() << "XML store: not writing" << path
                                    << "since it could not be read again:" << reason;
        return false;
    }
    return true;
}

XmlDocumentCache::Batch *XmlDocumentCache::batchOfThisThread()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    if (m_batches.empty())
        return nullptr;
    const auto it = m_batches.find(std::this_thread::get_id());
    return it == m_batches.end() ? nullptr : &it->second;
}

void XmlDocumentCache::beginBatch()
{
    // A commit of this run that left its record (a file it could not put back) is settled before
    // the batch reads anything: the batch then reads the files as they are after it.
    if (!batchOfThisThread())
        CommitRecord::finishLeftInRun();
    std::lock_guard<std::mutex> locker(m_mutex);
    // std::map keeps every other thread's batch where it is.
    ++m_batches[std::this_thread::get_id()].depth;
}

void XmlDocumentCache::addScratch(const QString &path)
{
    Batch *batch = batchOfThisThread();
    if (!batch || batch->pending.contains(path))
        return;
    Pending scratch;
    scratch.scratch = true;
    batch->pending.insert(path, scratch);
}

void XmlDocumentCache::keep(Batch *batch, const QString &path, std::shared_ptr<const TiXmlDocument> document,
                            const std::shared_ptr<const TiXmlDocument> &base, bool wholeWrite)
{
    auto it = batch->pending.find(path);
    if (it == batch->pending.end()) {
        Pending first;
        first.base = base;
        first.baseStamp = FileStamp::ofPath(path);
        it = batch->pending.insert(path, first);
        batch->order.append(path);
    }
    it->document = std::move(document);
    it->wholeWrite = it->wholeWrite || wholeWrite;
}

bool XmlDocumentCache::endBatch(bool write)
{
    Batch *batch = batchOfThisThread();
    if (!batch)
        return false;
    if (!write)
        batch->failed = true;
    if (batch->depth > 1) {
        --batch->depth;
        return write;
    }
    bool written = false;
    if (batch->failed) {
        qCInfo(lcData) << "XML store: a batch of" << batch->order.size() << "edited files is not written";
    } else {
        std::lock_guard<std::mutex> writeLocker(m_writeMutex);
        written = writeBatch(batch);
    }
    std::lock_guard<std::mutex> locker(m_mutex);
    m_batches.erase(std::this_thread::get_id());
    return written;
}

bool XmlDocumentCache::writeBatch(Batch *batch)
{
    ReplacedFiles files;
    QList<QString> paths;
    QList<std::shared_ptr<const TiXmlDocument>> documents;
    // An edit that came back to what the file holds writes nothing (each document compared once).
    QList<QString> toWrite;
    for (const QString &path : qAsConst(batch->order)) {
        const Pending &pending = batch->pending[path];
        if (!pending.scratch && pending.document && !(pending.base && sameXmlTree(*pending.document, *pending.base)))
            toWrite.append(path);
    }
    const int written = toWrite.size();
    for (const QString &path : qAsConst(toWrite)) {
        const Pending &pending = batch->pending[path];
        const FileStamp now = FileStamp::ofPath(path);
        if (now.isValid() != pending.baseStamp.isValid() || (now.isValid() && now != pending.baseStamp)) {
            qCWarning(lcData) << "XML store:" << path << "changed on disk while a batch edited it; nothing is written";
            SaveFailure::note(SaveFailure::named(SaveFailure::Reason::ChangedMeanwhile, {path}));
            return false;
        }
        QByteArray text;
        if (!savedText(path, *pending.document, &text, written > 1))
            return false;
        QString error;
        if (!files.add(path, text, &error)) {
            qCWarning(lcData) << "XML store: cannot write" << path << error << "; nothing of the batch is written";
            return false;
        }
        paths.append(path);
        documents.append(pending.document);
    }
    QList<FileStamp> stamps;
    QString error;
    const SaveFailure::Watch commitFailure;
    if (!files.commit(&stamps, &error)) {
        const bool inPart = SaveFailure::filesOf(commitFailure.reason()).kind == SaveFailure::Reason::PartlyMade;
        qCWarning(lcData) << "XML store: the batch of" << paths << "was not written:" << error
                          << (inPart ? "; it was made in part, and the files hold what they hold now"
                                     : "; every file is as it was");
        return false;
    }
    for (int i = 0; i < paths.size(); ++i)
        remember(paths.at(i), stamps.at(i), documents.at(i));
    return true;
}
