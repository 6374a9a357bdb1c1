// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the program is translated in every language: lupdate runs over the sources into
// a copy of each translation file, and any text it reports new or unfinished fails the test,
// also when nobody ran lupdate after adding the text.

#include "ChildProcessBound.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <QXmlStreamReader>

// Runs a data-driven check with one row per translation file and one pass per row. Each pass
// copies the file into a fresh temporary directory, runs lupdate from ZELKA_LUPDATE over
// ZELKA_SOURCE_DIR into that copy, then streams the updated XML. The latest context name and
// source text label each translation that follows. A translation marked unfinished, or one with no
// text, is recorded as missing. The pass fails on an XML error, on a file with no messages, or
// when anything is missing.
class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextTranslated_data();
    void everyTextTranslated();
};

void tst_Translations::everyTextTranslated_data()
{
    QTest::addColumn<QString>("file");
    const QDir dir(QStringLiteral(ZELKA_TS_DIR));
    const QStringList files = dir.entryList({QStringLiteral("*.ts")}, QDir::Files);
    // The count is fixed, so adding or dropping a language file fails here until this number
    // changes.
    QCOMPARE(files.size(), 14);
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << dir.filePath(file);
}

void tst_Translations::everyTextTranslated()
{
    QFETCH(QString, file);
    QTemporaryDir dir;
    const QString copy = dir.filePath(QFileInfo(file).fileName());
    QVERIFY(QFile::copy(file, copy));
    // The copy is made owner-writable so lupdate can rewrite it even when the checked-in file is
    // read-only.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    QProcess lupdate;
    // lupdate's errors appear in the test's own error output.
    lupdate.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    lupdate.start(QStringLiteral(ZELKA_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral(ZELKA_SOURCE_DIR), QStringLiteral("-ts"), copy});
    QVERIFY(lupdate.waitForFinished(childProcess::kBoundMs));
    QCOMPARE(lupdate.exitCode(), 0);

    QFile updated(copy);
    QVERIFY(updated.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&updated);
    QStringList missing;
    QString context;
    QString source;
    // A copy with no source elements fails at the end, since it proves nothing.
    int messages = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // A context's name comes before its messages, and a message's source before its
        // translation, so both describe the translation read next.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
            ++messages;
        } else if (xml.name() == QLatin1String("translation")) {
            const QStringRef type = xml.attributes().value(QLatin1String("type"));
            // These are texts gone from the sources, so they need no translation.
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
                continue;
            // A plural text holds its forms in <numerusform> elements.
            QStringList forms;
            bool plural = false;
            // Collects every piece of text up to the closing tag, including the whitespace between
            // numerus forms.
            while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    forms.append(xml.text().toString());
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    plural = true;
            }
            // A plural whose text, once trimmed, is empty counts as untranslated; a plain one
            // counts as untranslated only with no text at all.
            const bool empty = plural ? forms.contains(QString()) || forms.join(QString()).trimmed().isEmpty()
                                      : forms.join(QString()).isEmpty();
            if (type == QLatin1String("unfinished") || empty)
                missing.append(context + QStringLiteral(": ") + source);
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(messages > 0);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 untranslated:\n  ").arg(missing.size())
                                           + missing.join(QStringLiteral("\n  "))));
}

QTEST_GUILESS_MAIN(tst_Translations)
#include "tst_Translations.moc"
