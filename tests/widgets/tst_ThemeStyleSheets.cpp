// SPDX-License-Identifier: GPL-3.0-or-later
#include "Contrast.h"
#include "DDataManager.h"
#include "ThemeColorConfig.h"
#include "ThemeStyleSheets.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QtTest>

namespace {

// Holds the text of each warning caught while collect is installed; the tests clear it just before
// they install the handler.
QStringList g_warnings;
// The handler that was in place before collect; collect passes non-warnings on to it, and the
// tests put it back once the watched steps are done.
QtMessageHandler g_previous = nullptr;

// Warnings are only recorded here and not passed on, so they can be checked afterwards; every
// other message type still goes to the earlier handler if there was one.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg)
        g_warnings.append(message);
    else if (g_previous)
        g_previous(type, context, message);
}

// Each colour slot gets its own numbers, so any expected text can be traced to one field;
// withAlpha adds ",90" to the default control and default text colours only, so those rows check
// that colour() writes rgba while the other slots stay rgb.
ThemeColorConfig theme(bool withAlpha)
{
    ThemeColorConfig t;
    const QString alpha = withAlpha ? QStringLiteral(",90") : QString();
    t.DeviceControlDefaultColor = QStringLiteral("11,12,13") + alpha;
    t.DeviceControlHoverColor = QStringLiteral("21,22,23");
    t.TextDefaultColor = QStringLiteral("31,32,33") + alpha;
    t.TextCheckedColor = QStringLiteral("41,42,43");
    t.DeviceBorderColor = QStringLiteral("51,52,53");
    t.HomeScrollBarBgColor = QStringLiteral("61,62,63");
    t.AllBgColor = QStringLiteral("250,250,250");
    t.TextFont = QStringLiteral("Test Family");
    return t;
}

}  // namespace

// The shared sheets fill every slot with the theme's texts and parse as Qt style sheets.
class tst_ThemeStyleSheets : public QObject
{
    Q_OBJECT
private slots:
    void sheets_data();
    void sheets();
    void checkBoxOptions();
    void popupTextReads_data();
    void popupTextReads();
    void alphaAsQtPaintsIt_data();
    void alphaAsQtPaintsIt();
    void openListHidesWhatLiesUnder_data();
    void openListHidesWhatLiesUnder();
    void cleanup();
};

// Qt Test runs this after every test function, returning the shared DDataManager singleton to
// theme 0 without the picture, even when a test failed partway through.
void tst_ThemeStyleSheets::cleanup()
{
    DDataManager::getInstance()->setBgImageIsUsing(false);
    DDataManager::getInstance()->loadThemeConfig(0);
}

// Each row pairs a built sheet with texts it must contain, once for a plain theme and once with
// alphas. In "rgba(21,22,23,0.5098)" the hover colour has alpha 130/255 = 0.5098. Expectations
// that use colour() hold in both passes.
void tst_ThemeStyleSheets::sheets_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("expected");
    for (const bool alpha : {false, true}) {
        const ThemeColorConfig t = theme(alpha);
        const QString tag = alpha ? QStringLiteral(" (alpha)") : QString();
        QTest::newRow(qPrintable("tab buttons" + tag))
            << stylesheets::tabButtons(t)
            << QStringList{"background-color: " + stylesheets::colour(t.DeviceControlDefaultColor),
                           "rgba(21,22,23,0.5098)", "color: rgb(41,42,43)", "font: bold 12pt \"Test Family\""};
        QTest::newRow(qPrintable("scroll bar" + tag))
            << stylesheets::scrollBar(t) << QStringList{"background: rgb(61,62,63)", "width: 3px"};
        QTest::newRow(qPrintable("push buttons" + tag))
            << stylesheets::pushButtons(t, 8)
            << QStringList{"border-radius: 8px", "border: 1px solid rgb(51,52,53)", "rgba(21,22,23,0.5098)",
                           "font: bold 10pt \"Test Family\""};
        QTest::newRow(qPrintable("combo box" + tag))
            << stylesheets::comboBox(t)
            << QStringList{"publicIco/comboxDef.png", "publicIco/comboxSel.png", "height: 40px",
                           "border: 1px solid rgb(41,42,43)"};
        QTest::newRow(qPrintable("rounded tool buttons" + tag))
            << stylesheets::roundedButtons(t, QStringLiteral("QToolButton"))
            << QStringList{"QToolButton{border-radius: 6px", "QToolButton:hover", "QToolButton:pressed"};
        QTest::newRow(qPrintable("check boxes" + tag))
            << stylesheets::checkBoxes(t.TextDefaultColor, t.TextCheckedColor)
            << QStringList{"publicIco/checkBoxDef.png", "publicIco/checkBoxSel.png", "width: 13px; height: 13px"};
        QTest::newRow(qPrintable("radio buttons" + tag))
            << stylesheets::radioIndicators(t.TextDefaultColor, t.TextCheckedColor)
            << QStringList{"border: 2px solid " + stylesheets::colour(t.TextDefaultColor),
                           "QRadioButton::indicator:checked{background-color: rgb(41,42,43);}"};
    }
}

// Three text checks come first: each expected piece is present, no %N placeholder is left unfilled
// by arg(), and no empty colour has produced "rgb()".
void tst_ThemeStyleSheets::sheets()
{
    QFETCH(QString, sheet);
    QFETCH(QStringList, expected);
    for (const QString &text : expected)
        QVERIFY2(sheet.contains(text), qPrintable(text + " not in\n" + sheet));
    QVERIFY2(!sheet.contains(QRegularExpression(QStringLiteral("%\\d"))), qPrintable(sheet));
    QVERIFY(!sheet.contains(QStringLiteral("rgb()")));

    // Qt says so on a sheet it cannot parse when a widget is polished with it.
    QWidget host;
    // The sheet goes on the host before the children are made, so every child picks it up from its
    // parent.
    host.setStyleSheet(sheet);
    new QPushButton(QStringLiteral("push"), &host);
    new QToolButton(&host);
    new QCheckBox(QStringLiteral("check"), &host);
    new QComboBox(&host);
    new QScrollArea(&host);
    g_warnings.clear();
    g_previous = qInstallMessageHandler(collect);
    host.show();
    // ensurePolished applies the style sheet to each child now rather than on a later event, so
    // any parse warning arrives while collect is installed.
    for (QWidget *child : host.findChildren<QWidget *>())
        child->ensurePolished();
    qInstallMessageHandler(g_previous);
    // Only warnings that mention "parse" fail the row; other warnings are ignored.
    QVERIFY2(g_warnings.filter(QStringLiteral("parse")).isEmpty(), qPrintable(g_warnings.join('\n')));
}

void tst_ThemeStyleSheets::checkBoxOptions()
{
    // With no font given, the sheet has no font rule, and colour texts containing spaces are
    // copied into rgb() exactly as given.
    const QString plain = stylesheets::checkBoxes(QStringLiteral("175, 175, 175"), QStringLiteral("255, 49, 53"));
    QVERIFY(!plain.contains(QStringLiteral("font:")));
    QVERIFY(plain.contains(QStringLiteral("QCheckBox:checked{color: rgb(255, 49, 53);}")));

    // A colour with an alpha is written so that Qt reads the alpha.
    QCOMPARE(stylesheets::colour(QStringLiteral("1,2,3")), QStringLiteral("rgb(1,2,3)"));
    // An alpha of 90 becomes the fraction 90/255 = 0.35294, written with four decimals as 0.3529.
    QCOMPARE(stylesheets::colour(QStringLiteral("1,2,3,90")), QStringLiteral("rgba(1,2,3,0.3529)"));
    // translucent replaces the theme's alpha of 90 with 130: 130/255 = 0.5098.
    QCOMPARE(stylesheets::translucent(QStringLiteral("1,2,3,90"), 130), QStringLiteral("rgba(1,2,3,0.5098)"));

    // The optional font and indicator size go into the sheet: QSize(12, 11) gives a width of 12px
    // and a height of 11px.
    const QString styled = stylesheets::checkBoxes(QStringLiteral("1,2,3"), QStringLiteral("4,5,6"),
                                                   stylesheets::boldFont(12, QStringLiteral("Family")), QSize(12, 11));
    QVERIFY(styled.contains(QStringLiteral("font: bold 12pt \"Family\";")));
    QVERIFY(styled.contains(QStringLiteral("width: 12px; height: 11px;")));
}

void tst_ThemeStyleSheets::popupTextReads_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("picture");
    // Five theme indices times two picture states make ten rows.
    for (int theme = 0; theme < 5; ++theme) {
        for (bool picture : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("theme %1 picture %2").arg(theme).arg(picture)))
                << theme << picture;
    }
}

// The text and the accent of cards, popups and toasts read on the popup background of every theme;
// a colour that reads already is kept as it is.
void tst_ThemeStyleSheets::popupTextReads()
{
    QFETCH(int, theme);
    QFETCH(bool, picture);
    DDataManager *data = DDataManager::getInstance();
    data->setBgImageIsUsing(picture);
    data->loadThemeConfig(theme);
    const ThemeColorConfig t = data->getThemeColor();
    // Only the first three components are read, so an alpha is ignored; a missing part becomes 0
    // through value().
    const auto rgb = [](const QString &text) {
        const QStringList p = text.split(QLatin1Char(','));
        return QColor(p.value(0).toInt(), p.value(1).toInt(), p.value(2).toInt());
    };
    const QColor background = rgb(t.AllBgColor);
    for (const QString &text :
         {stylesheets::popupText(t), stylesheets::popupAccent(t, t.TextCheckedColor), stylesheets::accentText(t)})
        QVERIFY2(contrastRatio(rgb(text), background) >= 4.5, qPrintable(text + QStringLiteral(" on ") + t.AllBgColor));
    // Black on white already reads, so readableColour must return it unchanged.
    QCOMPARE(stylesheets::readableColour(QStringLiteral("0,0,0"), QStringLiteral("255,255,255")),
             QStringLiteral("0,0,0"));
    // The reset is repeated here, although cleanup does the same after each test.
    data->setBgImageIsUsing(false);
    data->loadThemeConfig(0);
}

void tst_ThemeStyleSheets::alphaAsQtPaintsIt_data()
{
    QTest::addColumn<QString>("themeColour");
    // Black at alpha a over white gives a grey of 255 × (1 − a/255): alpha 90 gives 165, alpha 1
    // gives 254, alpha 0 gives 255, and an opaque colour or one with no alpha gives 0.
    QTest::addColumn<int>("expectedGrey");  // black at that alpha over a white parent
    QTest::newRow("nearly transparent") << QStringLiteral("0,0,0,1") << 254;
    QTest::newRow("transparent") << QStringLiteral("0,0,0,0") << 255;
    QTest::newRow("alpha 90") << QStringLiteral("0,0,0,90") << 165;
    QTest::newRow("opaque") << QStringLiteral("0,0,0,255") << 0;
    QTest::newRow("without alpha") << QStringLiteral("0,0,0") << 0;
}

// Qt reads an alpha of 0 or 1 in rgba() as a fraction: the sheet must paint the alpha the theme
// gives, not opaque black, and Qt must not complain about it.
void tst_ThemeStyleSheets::alphaAsQtPaintsIt()
{
    QFETCH(QString, themeColour);
    QFETCH(int, expectedGrey);
    // The handler is installed before the widgets are built, so warnings from setStyleSheet and
    // from grab are both caught.
    g_warnings.clear();
    g_previous = qInstallMessageHandler(collect);
    QWidget parent;
    parent.setObjectName(QStringLiteral("parent"));
    parent.setStyleSheet(QStringLiteral("QWidget#parent{background-color: rgb(255,255,255);}"));
    parent.resize(40, 40);
    QWidget *area = new QWidget(&parent);
    area->setObjectName(QStringLiteral("area"));
    // A plain QWidget paints its style-sheet background only with this attribute set.
    area->setAttribute(Qt::WA_StyledBackground);
    area->setStyleSheet(QStringLiteral("QWidget#area{background-color: %1;}").arg(stylesheets::colour(themeColour)));
    area->setGeometry(0, 0, 40, 40);
    // grab renders the parent and its child without showing them; the pixel at 20,20 lies inside
    // the child area.
    const QImage image = parent.grab().toImage();
    qInstallMessageHandler(g_previous);
    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join('\n')));
    // A tolerance of 2 allows for rounding when the four-decimal fraction is blended.
    QVERIFY2(qAbs(qGray(image.pixel(20, 20)) - expectedGrey) <= 2,
             qPrintable(QString::number(qGray(image.pixel(20, 20)))));
}

void tst_ThemeStyleSheets::openListHidesWhatLiesUnder_data()
{
    QTest::addColumn<int>("theme");
    // The names label the rows for theme indices 0 to 4.
    const char *const names[] = {"Dark", "Light", "Blue", "Pink", "Other"};
    for (int theme = 0; theme < 5; ++theme)
        QTest::newRow(names[theme]) << theme;
}

// The open list of a combo box is a window over whatever lies under it: with the background picture
// on, a theme of the user's may give the list's background and accent an alpha, and still its fill
// and its rows, plain and selected, are drawn alike over black and over white.
void tst_ThemeStyleSheets::openListHidesWhatLiesUnder()
{
    QFETCH(int, theme);
    DDataManager *data = DDataManager::getInstance();
    data->setBgImageIsUsing(true);
    data->loadThemeConfig(theme);
    ThemeColorConfig t = data->getThemeColor();
    // Keeps the first three components and sets the alpha to 120, replacing any alpha the theme
    // already had.
    const auto withAlpha = [](const QString &colour) { return colour.section(QLatin1Char(','), 0, 2) + ",120"; };
    t.AllBgColor = withAlpha(t.AllBgColor);
    t.TextCheckedColor = withAlpha(t.TextCheckedColor);

    QWidget window;
    auto *combo = new QComboBox(&window);
    combo->setStyleSheet(stylesheets::comboBox(t));
    combo->addItems({QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")});
    window.show();
    // The popup is opened only once the window is exposed, and its own window is awaited the same
    // way.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    QWidget *list = view->viewport();
    // Fills an image with a solid colour and renders the list on top. Any pixel the list leaves
    // uncovered or paints translucent comes out differently over black and over white.
    const auto drawnOver = [list](Qt::GlobalColor under) {
        QImage image(list->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(under);
        // An empty QRegion renders the whole widget. Passing only DrawChildren leaves out
        // DrawWindowBackground, so render itself does not fill the viewport; the underlay is
        // hidden only by what the sheet paints.
        list->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    for (const bool selected : {false, true}) {
        // When selected is false, an invalid index with ClearAndSelect clears the selection;
        // otherwise row 1, "Second", becomes the current and selected row.
        view->selectionModel()->setCurrentIndex(selected ? view->model()->index(1, 0) : QModelIndex(),
                                                QItemSelectionModel::ClearAndSelect);
        const QImage overBlack = drawnOver(Qt::black);
        const QImage overWhite = drawnOver(Qt::white);
        for (int y = 0; y < overBlack.height(); ++y) {
            for (int x = 0; x < overBlack.width(); ++x) {
                // Pixels are compared exactly; the first difference fails the test and reports its
                // place and both colours as hex ARGB.
                if (overBlack.pixel(x, y) != overWhite.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("%1 list: at %2,%3 %4 over black, %5 over white")
                                         .arg(selected ? QStringLiteral("selected") : QStringLiteral("plain"))
                                         .arg(x)
                                         .arg(y)
                                         .arg(QColor::fromRgba(overBlack.pixel(x, y)).name(QColor::HexArgb),
                                              QColor::fromRgba(overWhite.pixel(x, y)).name(QColor::HexArgb))));
            }
        }
    }
    // Closes the popup window before the widgets are destroyed.
    combo->hidePopup();
}

QTEST_MAIN(tst_ThemeStyleSheets)
#include "tst_ThemeStyleSheets.moc"
