// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtLinguist.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// Each test function gets a fresh temporary folder from init, and folderWith fills it with chosen
// translations. login() reads one source text through whatever translator is installed, which
// shows which language is in force: "Anmelden" for German, "Connexion" for French, "Login" for the
// source text.
class tst_QtLinguist : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row. Replacing the unique_ptr deletes the
    // previous folder, so files copied or written by one test never reach the next.
    void init();
    void mapHoldsTheFourteenFiles();
    void languageOfLocale_data();
    void languageOfLocale();
    void unknownValuesLoadNothing_data();
    void unknownValuesLoadNothing();
    void failedLoadKeepsLanguage();
    void englishRestoresSourceTexts();
    void arabicLaysOutRightToLeft();
    void setLanguageChangesCurrentOnlyOnSuccess();
    void standardButtonsReadInTheLanguage_data();
    void standardButtonsReadInTheLanguage();

private:
    // The context and source text must match an entry in the .qm files for a translated text to
    // come back; with no matching translation the source "Login" is returned.
    static QString login() { return QCoreApplication::translate("DLoginWidget", "Login"); }
    // A translation folder holding only the named languages' files.
    QString folderWith(const QStringList &languages);

    // Recreated by init, so folderWith and the tests may write into it freely.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_QtLinguist::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

// Copies each language's .qm from the build's translation folder into the temporary folder.
// Example: {"French", "English"} copies French.qm and English.qm and returns the folder's path. If
// one copy fails (source absent, or target already there, since QFile::copy does not overwrite),
// it returns an empty string at once.
QString tst_QtLinguist::folderWith(const QStringList &languages)
{
    for (const QString &language : languages) {
        const QString qm = language + QStringLiteral(".qm");
        if (!QFile::copy(QStringLiteral(ZELKA_TRANSLATION_DIR "/") + qm, m_dir->filePath(qm)))
            return QString();
    }
    return m_dir->path();
}

// The map must hold exactly 14 entries keyed 1 to 14. ignoreMessage makes the debug line the
// constructor prints part of the check: the test fails if that line never comes.
void tst_QtLinguist::mapHoldsTheFourteenFiles()
{
    QTest::ignoreMessage(QtDebugMsg, "--------------------language mapCount: 14");
    // The folder is empty here, so the map comes from the class itself and not from the files
    // present.
    const QtLinguist linguist(m_dir->path());
    const QMap<int, QString> files = linguist.languageFiles();
    QCOMPARE(files.size(), 14);
    // Fourteen distinct integer keys from 1 to 14 leave no gaps, so these two checks with the size
    // pin every key.
    QCOMPARE(files.firstKey(), 1);
    QCOMPARE(files.lastKey(), 14);
    QCOMPARE(files.value(QtLinguist::Zh_SM), QStringLiteral("Zh_SM.qm"));
    QCOMPARE(files.value(QtLinguist::English), QStringLiteral("English.qm"));
    QCOMPARE(files.value(QtLinguist::Portugal), QStringLiteral("Portugal.qm"));
    QCOMPARE(files.value(QtLinguist::Ukrainian), QStringLiteral("Ukrainian.qm"));
    // Every language of the map has its translation beside the program.
    for (const QString &file : files)
        QVERIFY2(QFile::exists(QStringLiteral(ZELKA_TRANSLATION_DIR "/") + file), qPrintable(file));
}

// Region matters only for Chinese: Taiwan and Hong Kong both take the traditional file. Other
// regions fall to the base language, e.g. pt_BR to Portugal and de_AT to German. Dutch and the C
// locale have no file and fall back to English.
void tst_QtLinguist::languageOfLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("language");
    QTest::newRow("Chinese, China") << "zh_CN" << int(QtLinguist::Zh_SM);
    QTest::newRow("Chinese, Taiwan") << "zh_TW" << int(QtLinguist::Zh_TR);
    QTest::newRow("Chinese, Hong Kong") << "zh_HK" << int(QtLinguist::Zh_TR);
    QTest::newRow("English, UK") << "en_GB" << int(QtLinguist::English);
    QTest::newRow("Japanese") << "ja_JP" << int(QtLinguist::Japanese);
    QTest::newRow("Korean") << "ko_KR" << int(QtLinguist::Korean);
    QTest::newRow("Russian") << "ru_RU" << int(QtLinguist::Russian);
    QTest::newRow("Arabic, Egypt") << "ar_EG" << int(QtLinguist::Arabic);
    QTest::newRow("Spanish, Mexico") << "es_MX" << int(QtLinguist::Spanish);
    QTest::newRow("Portuguese, Brazil") << "pt_BR" << int(QtLinguist::Portugal);
    QTest::newRow("German, Austria") << "de_AT" << int(QtLinguist::German);
    QTest::newRow("Italian") << "it_IT" << int(QtLinguist::Italian);
    QTest::newRow("Polish") << "pl_PL" << int(QtLinguist::Polish);
    QTest::newRow("French, Canada") << "fr_CA" << int(QtLinguist::French);
    QTest::newRow("Ukrainian") << "uk_UA" << int(QtLinguist::Ukrainian);
    QTest::newRow("Dutch") << "nl_NL" << int(QtLinguist::English);
    QTest::newRow("C") << "C" << int(QtLinguist::English);
}

void tst_QtLinguist::languageOfLocale()
{
    QFETCH(QString, locale);
    QFETCH(int, language);
    // Cast to int so QCOMPARE compares the same type as the int column.
    QCOMPARE(int(QtLinguist::languageOf(QLocale(locale))), language);
}

// 0 and -1 lie below the map's keys 1..14, and 15 lies above them.
void tst_QtLinguist::unknownValuesLoadNothing_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("15") << 15;
}

// German is loaded first, so a rejected value must leave German installed, which login() confirms.
void tst_QtLinguist::unknownValuesLoadNothing()
{
    QFETCH(int, value);
    QtLinguist linguist(folderWith({QStringLiteral("German")}));
    QVERIFY(linguist.loadLanguage(QtLinguist::German));
    QVERIFY(!linguist.loadLanguage(QtLinguist::Language(value)));
    QCOMPARE(login(), QStringLiteral("Anmelden"));
}

void tst_QtLinguist::failedLoadKeepsLanguage()
{
    // French is missing from the folder; a file that is not a translation is as bad.
    QtLinguist linguist(folderWith({QStringLiteral("German")}));
    // Italian.qm exists but holds plain bytes, so loading it must fail like a missing file.
    QFile broken(m_dir->filePath(QStringLiteral("Italian.qm")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a translation");
    broken.close();

    QVERIFY(linguist.loadLanguage(QtLinguist::German));
    QCOMPARE(login(), QStringLiteral("Anmelden"));
    // French.qm was never copied, so this load fails and German stays installed.
    QVERIFY(!linguist.loadLanguage(QtLinguist::French));
    QCOMPARE(login(), QStringLiteral("Anmelden"));
    QVERIFY(!linguist.loadLanguage(QtLinguist::Italian));
    QCOMPARE(login(), QStringLiteral("Anmelden"));
}

// Loading English replaces the French translator, so texts read their sources again instead of
// keeping French.
void tst_QtLinguist::englishRestoresSourceTexts()
{
    QtLinguist linguist(folderWith({QStringLiteral("French"), QStringLiteral("English")}));
    QVERIFY(linguist.loadLanguage(QtLinguist::French));
    QCOMPARE(login(), QStringLiteral("Connexion"));
    QVERIFY(linguist.loadLanguage(QtLinguist::English));
    QCOMPARE(login(), QStringLiteral("Login"));
}

// The direction is set on every load and not only for Arabic: Japanese after Arabic must put it
// back to left-to-right.
void tst_QtLinguist::arabicLaysOutRightToLeft()
{
    QtLinguist linguist(folderWith({QStringLiteral("Arabic"), QStringLiteral("Japanese")}));
    QVERIFY(linguist.loadLanguage(QtLinguist::Arabic));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QVERIFY(linguist.loadLanguage(QtLinguist::Japanese));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// loadLanguage installs a translation without recording it. Only setLanguage changes
// currentLanguage, and only when its load succeeds. Korean is not in the folder, so Polish stays
// current.
void tst_QtLinguist::setLanguageChangesCurrentOnlyOnSuccess()
{
    QtLinguist linguist(folderWith({QStringLiteral("Polish")}));
    const QtLinguist::Language system = linguist.currentLanguage();
    QCOMPARE(system, QtLinguist::systemLanguage());
    QVERIFY(linguist.loadLanguage(QtLinguist::Polish));
    QCOMPARE(linguist.currentLanguage(), system);
    QVERIFY(linguist.setLanguage(QtLinguist::Polish));
    QCOMPARE(linguist.currentLanguage(), QtLinguist::Polish);
    QVERIFY(!linguist.setLanguage(QtLinguist::Korean));
    QCOMPARE(linguist.currentLanguage(), QtLinguist::Polish);
}

namespace {

// A button's text without its shortcut mark: "&Yes" and "是(&Y)" read "Yes" and "是".
QString withoutMnemonic(QString text)
{
    // The first pattern drops a one-character parenthesised mark, e.g. "是(&Y)" becomes "是". The
    // second drops each "&" not followed by another "&", so "&Yes" becomes "Yes" and an escaped
    // "A&&B" becomes "A&B".
    text.remove(QRegularExpression(QStringLiteral("\\(&[^)]\\)")));
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// The texts of every standard button, as the desktop's theme names them in the language installed.
QStringList standardButtonTexts()
{
    // Standard buttons are single bits from FirstButton to LastButton, so doubling visits each
    // flag in turn. addButton gives null for a bit that is no standard button, and those are
    // skipped. Each text comes from the platform theme through the translators installed at the
    // time.
    QDialogButtonBox box;
    QStringList texts;
    for (int button = QDialogButtonBox::FirstButton; button <= QDialogButtonBox::LastButton; button <<= 1) {
        if (QPushButton *made = box.addButton(QDialogButtonBox::StandardButton(button)))
            texts.append(made->text());
    }
    return texts;
}

}  // namespace

// The expected texts carry no "&" marks, since the test compares them after withoutMnemonic.
void tst_QtLinguist::standardButtonsReadInTheLanguage_data()
{
    // What the message boxes' buttons read in each language, whichever desktop's theme names them.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("yes");
    QTest::newRow("Zh_SM") << "Zh_SM" << QStringLiteral("确定") << QStringLiteral("取消") << QStringLiteral("是");
    QTest::newRow("Zh_TR") << "Zh_TR" << QStringLiteral("確定") << QStringLiteral("取消") << QStringLiteral("是");
    QTest::newRow("English") << "English" << QStringLiteral("OK") << QStringLiteral("Cancel") << QStringLiteral("Yes");
    QTest::newRow("Japanese") << "Japanese" << QStringLiteral("OK") << QStringLiteral("キャンセル")
                              << QStringLiteral("はい");
    QTest::newRow("Korean") << "Korean" << QStringLiteral("확인") << QStringLiteral("취소") << QStringLiteral("예");
    QTest::newRow("Russian") << "Russian" << QStringLiteral("ОК") << QStringLiteral("Отмена") << QStringLiteral("Да");
    QTest::newRow("Arabic") << "Arabic" << QStringLiteral("موافق") << QStringLiteral("إلغاء") << QStringLiteral("نعم");
    QTest::newRow("Spanish") << "Spanish" << QStringLiteral("Aceptar") << QStringLiteral("Cancelar")
                             << QStringLiteral("Sí");
    QTest::newRow("Portugal") << "Portugal" << QStringLiteral("OK") << QStringLiteral("Cancelar")
                              << QStringLiteral("Sim");
    QTest::newRow("German") << "German" << QStringLiteral("OK") << QStringLiteral("Abbrechen") << QStringLiteral("Ja");
    QTest::newRow("Italian") << "Italian" << QStringLiteral("OK") << QStringLiteral("Annulla") << QStringLiteral("Sì");
    QTest::newRow("Polish") << "Polish" << QStringLiteral("OK") << QStringLiteral("Anuluj") << QStringLiteral("Tak");
    QTest::newRow("French") << "French" << QStringLiteral("OK") << QStringLiteral("Annuler") << QStringLiteral("Oui");
    QTest::newRow("Ukrainian") << "Ukrainian" << QStringLiteral("ОК") << QStringLiteral("Скасувати")
                               << QStringLiteral("Так");
}

void tst_QtLinguist::standardButtonsReadInTheLanguage()
{
    // The standard buttons of every message box (the notice that the program already runs, shown
    // before any window, among them) read "OK" in English whatever the language: Qt names them
    // through translations of its own, which the system may lack (or hold in another language).
    QFETCH(QString, language);
    QFETCH(QString, ok);
    QFETCH(QString, cancel);
    QFETCH(QString, yes);
    // Read before this test loads its language. The loop further down asks the .qm for a
    // translation of each of these exact texts.
    const QStringList english = standardButtonTexts();
    // Run where the desktop is GNOME's (or one like it), its theme gives some texts of its own.
    if (qgetenv("ZELKA_BUTTON_THEME") == "gnome")
        QCOMPARE(english.value(0), QStringLiteral("&OK"));

    // Finding the value by file name ties the row's name to the map. An unknown name gives key 0,
    // which loadLanguage rejects, so the QVERIFY below would fail.
    QtLinguist linguist(folderWith({language}));
    const auto value = QtLinguist::Language(linguist.languageFiles().key(language + QStringLiteral(".qm")));
    QVERIFY(linguist.loadLanguage(value));
    // The box takes its button texts through the translation just loaded.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("title"), QStringLiteral("text"),
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes);
    QCOMPARE(withoutMnemonic(box.button(QMessageBox::Ok)->text()), ok);
    QCOMPARE(withoutMnemonic(box.button(QMessageBox::Cancel)->text()), cancel);
    QCOMPARE(withoutMnemonic(box.button(QMessageBox::Yes)->text()), yes);

    // Every other standard button too: its text, exactly as the theme names it, has a translation.
    QTranslator file;
    // The same .qm is loaded into a separate translator, so texts can be looked up without
    // touching the installed one.
    QVERIFY(file.load(m_dir->filePath(language + QStringLiteral(".qm"))));
    for (const QString &text : english) {
        const QByteArray source = text.toUtf8();
        // translate returns an empty string when a context has no entry for the text, so a text
        // passes if either theme context holds it.
        QVERIFY2(!file.translate("QPlatformTheme", source.constData()).isEmpty()
                     || !file.translate("QGnomeTheme", source.constData()).isEmpty(),
                 qPrintable(text));
    }
    // The walk over the flags, read now in the loaded language, must still produce as many buttons
    // as before.
    QCOMPARE(standardButtonTexts().size(), english.size());
}

QTEST_MAIN(tst_QtLinguist)
#include "tst_QtLinguist.moc"
