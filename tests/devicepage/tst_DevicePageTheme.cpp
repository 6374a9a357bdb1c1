// SPDX-License-Identifier: GPL-3.0-or-later
// The device page's theme and language: colours made from theme texts, the custom tool buttons'
// colours, style sheets that Qt can read under every theme, and what a language change keeps.

#include "CustomButton.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DevicePageTables.h"
#include "DevicePageTheme.h"
#include "DeviceRecord.h"
#include "DMousePage.h"
#include "Emulator.h"
#include "ThemeColorConfig.h"
#include "xmlInterface.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

namespace {

// Generous: on a loaded machine a load can take seconds; a wait ends as soon as it is met.
constexpr int kLoadTimeoutMs = 30000;

// Puts a mark before every text of the device page's context, as a new language would change it.
class MarkingTranslator : public QTranslator
{
public:
    // Answers only for the DDevicePage context, putting "#" before the source text, so "Profile"
    // comes back as "#Profile". Any other context gets a null QString, which Qt's translate treats
    // as no translation, so those texts keep their source form.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "DDevicePage") != 0)
            return QString();
        return QStringLiteral("#") + QString::fromUtf8(sourceText);
    }
    // A QTranslator with nothing loaded reports itself empty; returning false makes Qt count this
    // one as holding translations.
    bool isEmpty() const override { return false; }
};

// Filled by collectParseWarnings only while that handler is installed. Cleared before each use, so
// a row sees only its own warnings.
QStringList g_parseWarnings;

// Keeps only Qt's style sheet messages that contain "Could not parse" and drops every other
// message. This keeps the output of the window's setup out of the comparison.
void collectParseWarnings(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.contains(QLatin1String("Could not parse")))
        g_parseWarnings << message;
}

// Looks up one widget per table entry by object name. A name the page does not hold adds a null
// pointer, so the list always has N entries and a missing button shows up as a failed QVERIFY
// rather than a shorter list.
template <size_t N>
QList<CustomButton *> tableButtons(const QWidget *page, const DevicePageTables::ButtonEntry (&table)[N])
{
    QList<CustomButton *> buttons;
    for (const DevicePageTables::ButtonEntry &entry : table)
        buttons << page->findChild<CustomButton *>(QLatin1String(entry.objectName));
    return buttons;
}

// Joins the four tables in a fixed order; customButtonColors expects 38 buttons across them.
QList<CustomButton *> allCustomButtons(const QWidget *page)
{
    return tableButtons(page, DevicePageTables::keyOperationButtons)
           + tableButtons(page, DevicePageTables::keyboardEffectButtons)
           + tableButtons(page, DevicePageTables::sideEffectButtons)
           + tableButtons(page, DevicePageTables::scrollLogoEffectButtons);
}

// Members are built in declaration order, so dir must come before macroPath, which reads it. The
// page has the window as its parent and is deleted with it.
struct Fixture {
    xmlInterface xml;
    QTemporaryDir dir;
    QByteArray macroPath = QFile::encodeName(dir.filePath(QStringLiteral("macro.xml")));
    QWidget window;
    DDevicePage *page = new DDevicePage(&window);
    emu::DeviceId device = -1;

    // Each fixture points the macro file into its own temporary directory, so no test sees
    // another's macros.
    Fixture()
    {
        page->setMacroXml(macroPath.constData(), &xml);
        page->setMainWindow(&window);
        window.resize(900, 600);
    }
    // Plugs one emulated device and hands the page a single record for it. The keyboard gets a
    // serial of 32 'a' bytes; the mouse keeps the spec's own. Returns false if the profile path is
    // still empty, or the keyboard area is not on page_KeyboardShow, when the timeout runs out.
    bool load(bool mouse)
    {
        emu::DeviceSpec spec = mouse ? emu::mouseSpec() : emu::keyboardSpec(QStringLiteral("ZK87A"));
        if (!mouse)
            spec.serial = QByteArray(32, 'a');
        device = emu::plug(spec);
        page->setHidStructInfoList({deviceRecord(device, mouse ? "ZM1" : "ZK87A", mouse ? 1 : 0)});
        return QTest::qWaitFor(
            [&] {
                return !page->profileXmlPath().isEmpty()
                       && page->findChild<QStackedWidget *>("stackedWidget_KeyboardArea")->currentWidget()
                              == page->findChild<QWidget *>("page_KeyboardShow");
            },
            kLoadTimeoutMs);
    }
};

}  // namespace

class tst_DevicePageTheme : public QObject
{
    Q_OBJECT

private slots:
    // Every test starts with no emulated device plugged.
    void init() { emu::reset(); }
    // The DDataManager instance outlives each test, and customButtonColors and
    // sheetsParseUnderEveryTheme change its image flag and theme. Resetting them here keeps later
    // tests on theme 0 without an image.
    void cleanup()
    {
        emu::reset();
        DDataManager::getInstance()->setBgImageIsUsing(false);
        DDataManager::getInstance()->loadThemeConfig(0);
    }

    void themeColors_data();
    void themeColors();
    void customButtonColors_data();
    void customButtonColors();
    void sheetsParseUnderEveryTheme_data();
    void sheetsParseUnderEveryTheme();
    void retranslationKeepsTheMarks();
    void retranslationRereadsMouseButtons();
};

// Rows traced: "35,36,37" without own alpha takes fixedAlpha 255. "35,36,37,90" without own alpha
// ignores the 90 and takes fixedAlpha 1. With own alpha it takes the 90. Three parts with own
// alpha get 0. "7" fills the missing parts with 0 and takes fixedAlpha 200.
void tst_DevicePageTheme::themeColors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("withAlpha");
    QTest::addColumn<int>("fixedAlpha");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("three parts, fixed alpha") << "35,36,37" << false << 255 << QColor(35, 36, 37, 255);
    QTest::newRow("four parts, fixed alpha") << "35,36,37,90" << false << 1 << QColor(35, 36, 37, 1);
    QTest::newRow("four parts, own alpha") << "35,36,37,90" << true << 255 << QColor(35, 36, 37, 90);
    QTest::newRow("three parts, own alpha") << "35,36,37" << true << 255 << QColor(35, 36, 37, 0);
    QTest::newRow("missing parts") << "7" << false << 200 << QColor(7, 0, 0, 200);
}

void tst_DevicePageTheme::themeColors()
{
    QFETCH(QString, text);
    QFETCH(bool, withAlpha);
    QFETCH(int, fixedAlpha);
    QFETCH(QColor, expected);
    QCOMPARE(DevicePageTheme::themeColor(text, withAlpha, fixedAlpha), expected);
}

void tst_DevicePageTheme::customButtonColors_data()
{
    QTest::addColumn<bool>("backgroundImage");
    QTest::newRow("plain") << false;
    QTest::newRow("background image") << true;
}

// The theme is loaded before the fixture, so the page is built under it. The expected colours come
// from themeColor's two-argument form, which the plain row shows gives alpha 255 without an image.
// Every one of the 38 buttons must match both colours and have a normal background of alpha 1.
void tst_DevicePageTheme::customButtonColors()
{
    QFETCH(bool, backgroundImage);
    DDataManager::getInstance()->setBgImageIsUsing(backgroundImage);
    DDataManager::getInstance()->loadThemeConfig(0);
    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    Fixture f;
    f.page->applyTheme();

    const QColor selected = DevicePageTheme::themeColor(theme.DeviceLeftAreaItemSelectedColor, backgroundImage);
    const QColor hover = DevicePageTheme::themeColor(theme.DeviceLeftAreaItemHoverColor, backgroundImage);
    if (!backgroundImage) {
        QCOMPARE(selected.alpha(), 255);
        QCOMPARE(hover.alpha(), 255);
    }
    const QList<CustomButton *> buttons = allCustomButtons(f.page);
    QCOMPARE(buttons.size(), 38);
    for (CustomButton *button : buttons) {
        QVERIFY(button);
        QCOMPARE(button->selectedBackground(), selected);
        QCOMPARE(button->hoverBackground(), hover);
        QCOMPARE(button->normalBackground().alpha(), 1);
    }
}

void tst_DevicePageTheme::sheetsParseUnderEveryTheme_data()
{
    // Ten rows: each of the five theme indexes 0 to 4, with and without a background image. For
    // example, "Blue with image" is index 2 with the image.
    QTest::addColumn<int>("themeIndex");
    QTest::addColumn<bool>("backgroundImage");
    const char *names[] = {"Dark", "Light", "Blue", "Pink", "Other"};
    for (int i = 0; i < 5; ++i) {
        QTest::newRow(names[i]) << i << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 with image").arg(QLatin1String(names[i])))) << i << true;
    }
}

void tst_DevicePageTheme::sheetsParseUnderEveryTheme()
{
    // Theme and image flag are set before the fixture, so the page is built under them. The window
    // is shown so its widgets get polished.
    QFETCH(int, themeIndex);
    QFETCH(bool, backgroundImage);
    DDataManager::getInstance()->setBgImageIsUsing(backgroundImage);
    DDataManager::getInstance()->loadThemeConfig(themeIndex);
    Fixture f;
    QVERIFY(f.load(false));
    f.window.show();

    g_parseWarnings.clear();
    // Clearing WA_WState_Polished makes ensurePolished run the style again and re-read each style
    // sheet. processEvents delivers the style events this queues while the collecting handler is
    // still in place. The previous handler comes back before the comparison, so a failure prints
    // normally.
    const QtMessageHandler previous = qInstallMessageHandler(collectParseWarnings);
    f.page->applyTheme();
    for (QWidget *widget : f.window.findChildren<QWidget *>()) {
        widget->setAttribute(Qt::WA_WState_Polished, false);
        widget->ensurePolished();
    }
    QCoreApplication::processEvents();
    qInstallMessageHandler(previous);
    QCOMPARE(g_parseWarnings, QStringList());

    // No colour slot gets more numbers than rgb() takes.
    const QRegularExpression fourPartRgb(QStringLiteral("rgb\\(\\s*\\d+\\s*,\\s*\\d+\\s*,\\s*\\d+\\s*,"));
    // The page's own widgets: the hosted pages style themselves.
    for (QWidget *widget : f.window.findChildren<QWidget *>()) {
        // A widget counts as the page's own only if it and each ancestor below the page have a
        // class name starting with 'Q'. A QLabel inside DMousePage is therefore skipped. The rgb()
        // check covers only the page's own widgets.
        bool own = true;
        for (QObject *o = widget; o && o != f.page; o = o->parent())
            own = own && QByteArray(o->metaObject()->className()).startsWith('Q');
        if (own)
            QVERIFY2(!fourPartRgb.match(widget->styleSheet()).hasMatch(), qPrintable(widget->objectName()));
    }
}

void tst_DevicePageTheme::retranslationKeepsTheMarks()
{
    // updataAllUI with no device loaded must leave the current profile name empty.
    Fixture f;
    f.page->updataAllUI();  // before any device: the labels of the device stay as they are
    QCOMPARE(f.page->findChild<QLabel *>("label_currentProfileName")->text(), QString());

    // Selects a breathing effect in the LED panel and a side wave in the side zone, so the
    // retranslation has selections to keep.
    QVERIFY(f.load(false));
    f.page->findChild<QPushButton *>("pushButton_Led")->click();
    f.page->findChild<QAbstractButton *>("toolButton_Breath")->click();
    // Side effects are chosen with the side strip's zone open, as on the page.
    f.page->findChild<QAbstractButton *>("pushButton_SideLed")->click();
    f.page->findChild<QAbstractButton *>("toolButton_SideWave")->click();
    const QString productName = f.page->findChild<QLabel *>("label_ProductName")->text();

    // The translator is installed only around updataAllUI, so only the retranslation sees the
    // marks; it is removed before anything is checked.
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    f.page->updataAllUI();
    QCoreApplication::removeTranslator(&translator);

    // The plain label and Breath's caption carry the mark, so they were re-read through
    // translation. Both selections survive, and the product name is unchanged. Exactly one
    // keyboard effect stays selected, so retranslation does not select a second effect.
    QVERIFY(f.page->findChild<QLabel *>("label")->text().startsWith(QLatin1Char('#')));
    auto *breath = f.page->findChild<CustomButton *>("toolButton_Breath");
    QVERIFY(breath->caption().startsWith(QLatin1Char('#')));
    QVERIFY(breath->isSelected());
    QVERIFY(f.page->findChild<CustomButton *>("toolButton_SideWave")->isSelected());
    QCOMPARE(f.page->findChild<QLabel *>("label_ProductName")->text(), productName);
    int selected = 0;
    for (CustomButton *button : tableButtons(f.page, DevicePageTables::keyboardEffectButtons))
        selected += button->isSelected() ? 1 : 0;
    QCOMPARE(selected, 1);
}

void tst_DevicePageTheme::retranslationRereadsMouseButtons()
{
    // The two key maps are added with codes 4 then 2, and customKeyCodes keeps that order, not
    // numeric order. Deleting code 4 and updating again leaves only "2", so updataAllUI re-reads
    // the file rather than keeping the earlier list.
    Fixture f;
    QVERIFY(f.load(true));
    auto *mousePage = f.page->findChild<DMousePage *>();
    QVERIFY(mousePage);
    const QByteArray path = f.page->profileXmlPath();
    // Two assignments, written out of code order.
    QVERIFY(f.xml.addKeyMapItem(path.constData(), "1", "4", "Forward", "4", "1", "0", "4"));
    QVERIFY(f.xml.addKeyMapItem(path.constData(), "1", "2", "Right", "5", "1", "0", "0"));
    f.page->updataAllUI();
    QCOMPARE(f.page->customKeyCodes(), (QList<QString>{"4", "2"}));
    QVERIFY(f.xml.deleteKeyMapItem(path.constData(), "1", "4"));
    f.page->updataAllUI();
    QCOMPARE(f.page->customKeyCodes(), QList<QString>{"2"});
}

QTEST_MAIN(tst_DevicePageTheme)
#include "tst_DevicePageTheme.moc"
