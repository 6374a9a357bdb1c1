// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loads and saves the XML files of the store and keeps the parsed documents of the files it saw
// last, so that a lookup on the typing path does not parse a whole profile file again.
//
// A kept document is handed out only while the file on disk still has the identity, size and
// modification time it had when it was read or written; any other change on disk makes the next
// call read the file again. Kept documents are shared read-only; an edit works on a private copy,
// and a successful save puts that copy in the cache. Writes through one cache are serialised.
// Safe to call from any thread.
//
// A file that exists but is refused (see XmlFileReader), does not parse completely or has no root
// element reads as missing and is never written over: saving a partly parsed tree would cut the
// user's file. Each refusal is logged and handed to the refusal handler, once per state of the file.
// Paths starting with ":/" name the program's resources, which are read from memory. Saves are atomic (a temporary file
// in the same folder, created exclusively, renamed over the old one), so a reader sees the old file or the new one.
// A file may be read through a symbolic link at its path, but every save replaces whatever is at
// the path (the link too) and never writes where a link leads.
// A document that the reader would refuse (see XmlFileReader's bounds) is never saved: the save fails.

#include "FileStamp.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

class TiXmlDocument;

class XmlDocumentCache
{
public:
    explicit XmlDocumentCache(int capacity = 16);
    ~XmlDocumentCache();

    XmlDocumentCache(const XmlDocumentCache &) = delete;
    XmlDocumentCache &operator=(const XmlDocumentCache &) = delete;

    // The parsed file; null when the file is missing, unreadable or does not parse completely.
    std::shared_ptr<const TiXmlDocument> load(const QString &path);

    // Runs `edit` on a private copy of the parsed file. `edit` returns false when what it works
    // inside is missing; then nothing is written. Otherwise the copy is saved when it differs from
    // the file, and an edit that changes nothing writes nothing. Returns whether the file holds the
    // edit afterwards: false when the file is missing, does not parse or has no root element, when
    // `edit` returns false, or when the save fails.
    bool modify(const QString &path, const std::function<bool(TiXmlDocument &)> &edit);

    // Like modify, on the file at the path or, when there is nothing at the path, on a copy of
    // fresh; the result is written even when it equals what the file held. False when a file is
    // there but not read (refused, not parsing), when `edit` returns false or the save fails.
    bool modifyOrCreate(const QString &path, const TiXmlDocument &fresh,
                        const std::function<bool(TiXmlDocument &)> &edit);

    // Writes the document to the path, replacing any file there; a file that holds that document
    // already is left as it is. Returns true on success.
    bool create(const QString &path, const TiXmlDocument &document);

    // Forgets every kept document.
    void clear();

    // ---- Batches: edits of one thread that reach the disk together ----
    // From beginBatch to its endBatch, the edits this thread makes (modify, modifyOrCreate, create)
    // are kept in memory, and this thread's loads see them; other threads see the files on disk.
    // Each edit returns whether it was made. Batches nest, and only the outermost writes:
    // endBatch(true) of the outermost writes every file that changed, all of them or none
    // (ReplacedFiles), and returns whether they were written; endBatch(false) forgets the edits,
    // and an inner endBatch(false) makes the outermost fail and write nothing. A file changed on
    // disk by anyone else since the batch first read it fails the batch rather than lose that change.
    void beginBatch();
    bool endBatch(bool write);
    // A document the running batch of this thread builds and never writes: edits at the path
    // work on it, loads of this thread read it, and it goes with the batch. The path must name no
    // file (see xmlInterface::Batch::scratchFile).
    void addScratch(const QString &path);

    // Called, from the thread that met the file, for every file refused, outside the cache's
    // lock; an edit may be waiting on the write lock meanwhile, so it must not write through the cache.
    using RefusalHandler = std::function<void(const QString &path, const QString &reason)>;
    void setRefusalHandler(RefusalHandler handler);

private:
    // An edited document of a running batch.
    struct Pending {
        std::shared_ptr<const TiXmlDocument> document;  // null: a scratch document not made yet
        std::shared_ptr<const TiXmlDocument> base;      // what the file held when the batch first read it
        FileStamp baseStamp;                            // its state on disk then (invalid: no file)
        bool scratch = false;
        bool wholeWrite = false;  // written even when it equals the file (a new file)
    };
    struct Batch {
        int depth = 0;
        bool failed = false;
        QList<QString> order;  // the paths in the order they were first edited
        QHash<QString, Pending> pending;
    };
    // The running batch of this thread; null when there is none.
    Batch *batchOfThisThread();
    // Keeps the edited document of the path in the batch.
    void keep(Batch *batch, const QString &path, std::shared_ptr<const TiXmlDocument> document,
              const std::shared_ptr<const TiXmlDocument> &base, bool wholeWrite);
    bool writeBatch(Batch *batch);
    // The bytes to write for the document; false (nothing to write) when they could not be read
    // again, or when the path holds something that may not be replaced (named in the failure when
    // it is one of several files written together).
    bool savedText(const QString &path, const TiXmlDocument &document, QByteArray *text, bool oneOfSeveral = false);

    struct Entry {
        FileStamp stamp;
        std::shared_ptr<const TiXmlDocument> document;  // null: the file did not parse
        quint64 lastUse = 0;
    };

    std::shared_ptr<const TiXmlDocument> loadLocked(const QString &path);
    std::shared_ptr<const TiXmlDocument> peek(const QString &path);
    std::shared_ptr<const TiXmlDocument> parseFile(const QString &path, FileStamp *stamp);
    std::shared_ptr<const TiXmlDocument> parseResource(const QString &path);
    void refuse(const QString &path, const QString &reason);
    // Replaces whatever is at the path with the document's file; a link there is replaced, never
    // followed.
    bool save(const QString &path, const TiXmlDocument &document, FileStamp *written);
    void remember(const QString &path, const FileStamp &stamp, std::shared_ptr<const TiXmlDocument> document);
    void storeLocked(const QString &path, const FileStamp &stamp, std::shared_ptr<const TiXmlDocument> document);

    const int m_capacity;
    // Standard mutexes rather than QMutex, so that thread checkers see them.
    struct Refusal {
        QString path;
        QString reason;
    };

    std::mutex m_mutex;       // guards m_entries, m_useCounter, m_pendingRefusals and m_onRefused
    std::mutex m_writeMutex;  // serialises load-edit-save sequences
    QHash<QString, Entry> m_entries;
    quint64 m_useCounter = 0;
    QList<Refusal> m_pendingRefusals;
    RefusalHandler m_onRefused;
    // The running batches by thread (guarded by m_mutex; a batch's contents are touched by its own
    // thread only).
    std::map<std::thread::id, Batch> m_batches;
};
