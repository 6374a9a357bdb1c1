// SPDX-License-Identifier: GPL-3.0-or-later
// Every page of the main window, with an emulated keyboard and mouse, under every theme with the
// background picture on and off: Qt reads every style sheet, and an area given the nearly
// transparent theme colour "0,0,0,1" shows what lies under it, not black; and every text and every
// control mark (check box, radio button, picture button) that shows reads on what lies under it, a
// contrast ratio of at least 4.5. The walk covers the keyboard's lighting and performance pages, the
// on-board explanation popup and the dialogs the user meets. And every drop-down list of those
// pages and dialogs, opened, under every theme with the picture on and off: each row, plain and
// selected, reads on its own background as the open list draws it.

#include "ArrowWidget.h"
#include "Contrast.h"
#include "CustomButton.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DFirwareInfoShow.h"
#include "DHomePage.h"
#include "DMainWidget.h"
#include "DSettingsDia.h"
#include "DTipInfoDia.h"
#include "DUpdateFirmwareDia.h"
#include "EmulatedStartOptions.h"
#include "Emulator.h"
#include "FirstEnumeration.h"
#include "HidRecords.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "SmallestMainWindow.h"
#include "StyleSheetWarnings.h"
#include "ThemeStyleSheets.h"
#include "xmlInterface.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr int kWaitMs = 30000;
constexpr int kThemes = 5;
constexpr int kKeyA = 4;

// A point of the area that no child covers, in the area's coordinates; null when there is none.
QPoint freePoint(const QWidget *area)
{
    // Clear of rounded corners.
    const int step = 6;
    for (int y = 8; y < area->height() - 8; y += step) {
        for (int x = 8; x < area->width() - 8; x += step) {
            if (!area->childAt(x, y))
                return QPoint(x, y);
        }
    }
    return QPoint();
}

bool near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) <= 3 && qAbs(qGreen(a) - qGreen(b)) <= 3 && qAbs(qBlue(a) - qBlue(b)) <= 3
           && qAbs(qAlpha(a) - qAlpha(b)) <= 3;
}

// The contrast of what changed between two pictures of the same area: the pixels that differ are
// the letters or the mark. Their colour is the one furthest from what lies under it; the ratio is
// that of the median changed pixel. Returns 0 when too little changed.
double changeContrast(const QImage &with, const QImage &without, QString *colours)
{
    if (with.size() != without.size())
        return 0;
    const auto distance = [](QRgb a, QRgb b) {
        return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
    };
    QVector<QPoint> letters;
    QPoint core;
    int furthest = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const int d = distance(with.pixel(x, y), without.pixel(x, y));
            if (d < 12)
                continue;
            letters.append(QPoint(x, y));
            if (d > furthest) {
                furthest = d;
                core = QPoint(x, y);
            }
        }
    }
    if (letters.size() < 4)
        return 0;
    const QColor letter = QColor::fromRgb(with.pixel(core));
    QVector<double> ratios;
    ratios.reserve(letters.size());
    for (const QPoint &p : qAsConst(letters))
        ratios.append(contrastRatio(letter, QColor::fromRgb(without.pixel(p))));
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    *colours = letter.name() + QStringLiteral(" on ") + QColor::fromRgb(without.pixel(core)).name();
    return ratios.at(ratios.size() / 2);
}

QImage picture(QWidget *window, const QRect &area)
{
    return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// The text's contrast as drawn: the window's picture of the widget with its text and without it
// (the layout is not run in between). A button's icon is taken away for both pictures, and a
// hand-painted button's caption is measured the same way. Returns 0 when the widget draws no text.
double drawnContrast(QWidget *window, QWidget *widget, QString *colours)
{
    auto *label = qobject_cast<QLabel *>(widget);
    auto *custom = qobject_cast<CustomButton *>(widget);
    auto *button = custom ? nullptr : qobject_cast<QAbstractButton *>(widget);
    QString text;
    if (label)
        text = label->text();
    else if (custom)
        text = custom->caption();
    else if (button)
        text = button->text();
    if (text.trimmed().isEmpty())
        return 0;
    const QRect area(widget->mapTo(window, QPoint()), widget->size());
    const auto setText = [&](const QString &value) {
        if (label)
            label->setText(value);
        else if (custom)
            custom->setIconAndText(QString(), value);
        else
            button->setText(value);
    };
    const QIcon icon = button ? button->icon() : QIcon();
    const QString iconPath = custom ? custom->iconPath() : QString();
    if (!icon.isNull())
        button->setIcon(QIcon());
    setText(text);
    const QImage with = picture(window, area);
    setText(QString());
    const QImage without = picture(window, area);
    if (custom)
        custom->setIconAndText(iconPath, text);
    else
        setText(text);
    if (!icon.isNull())
        button->setIcon(icon);
    return changeContrast(with, without, colours);
}

// A control's mark: a check box's or a radio button's box and tick, or the picture of a button that
// has neither text nor icon (the lighting direction arrows). The window's picture of the control,
// its text taken away, and of the same area with the control fully transparent. Returns 0 for
// other widgets and where nothing shows.
double markContrast(QWidget *window, QWidget *widget, QString *colours)
{
    auto *button = qobject_cast<QAbstractButton *>(widget);
    if (!button)
        return 0;
    const bool box = qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget);
    if (!box
        && (!button->text().isEmpty() || !button->icon().isNull() || qobject_cast<CustomButton *>(widget)
            || !button->styleSheet().contains(QLatin1String("url("))))
        return 0;
    const QString text = button->text();
    button->setText(QString());
    const QRect area(widget->mapTo(window, QPoint()), widget->size());
    const QImage with = picture(window, area);
    auto *clear = new QGraphicsOpacityEffect(widget);
    clear->setOpacity(0);
    widget->setGraphicsEffect(clear);
    const QImage without = picture(window, area);
    widget->setGraphicsEffect(nullptr);
    button->setText(text);
    // As for letters, but the mark's colour is the one that stands furthest from what lies under
    // it in contrast: a light mark on a dark panel, or the dark rim of the same mark on a light one.
    if (with.size() != without.size())
        return 0;
    QVector<QPoint> drawn;
    QPoint core;
    double strongest = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QRgb a = with.pixel(x, y);
            const QRgb b = without.pixel(x, y);
            if (qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) < 12)
                continue;
            drawn.append(QPoint(x, y));
            const double ratio = contrastRatio(QColor::fromRgb(a), QColor::fromRgb(b));
            if (ratio > strongest) {
                strongest = ratio;
                core = QPoint(x, y);
            }
        }
    }
    if (drawn.size() < 4)
        return 0;
    const QColor mark = QColor::fromRgb(with.pixel(core));
    QVector<double> ratios;
    ratios.reserve(drawn.size());
    for (const QPoint &p : qAsConst(drawn))
        ratios.append(contrastRatio(mark, QColor::fromRgb(without.pixel(p))));
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    *colours = mark.name() + QStringLiteral(" on ") + QColor::fromRgb(without.pixel(core)).name();
    return ratios.at(ratios.size() / 2);
}

// The open list's picture of one row with the row's text and without it: how its text reads.
double rowContrast(QComboBox *combo, int row, QString *colours)
{
    QAbstractItemView *view = combo->view();
    const QModelIndex index = view->model()->index(row, combo->modelColumn(), view->rootIndex());
    view->scrollTo(index);
    QCoreApplication::processEvents();
    const QRect area = view->visualRect(index).intersected(view->viewport()->rect());
    const QString text = combo->itemText(row);
    const QImage with = view->viewport()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    combo->setItemText(row, QString());
    QCoreApplication::processEvents();
    const QImage without = view->viewport()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    combo->setItemText(row, text);
    return changeContrast(with, without, colours);
}

// Opens the list of every combo box under root that has rows and measures each row, plain and
// selected (the row under the pointer is the selected one). Adds what does not read to
// unreadable and the combo boxes opened to opened.
void checkLists(QWidget *root, QStringList *unreadable, QStringList *opened)
{
    for (QComboBox *combo : root->findChildren<QComboBox *>()) {
        if (combo->count() == 0)
            continue;
        const QSignalBlocker quiet(combo);
        const int current = combo->currentIndex();
        combo->showPopup();
        QVERIFY2(QTest::qWaitForWindowExposed(combo->view()->window()), qPrintable(combo->objectName()));
        opened->append(combo->objectName());
        QAbstractItemView *view = combo->view();
        for (int row = 0; row < combo->count(); ++row) {
            const QModelIndex index = view->model()->index(row, combo->modelColumn(), view->rootIndex());
            for (const bool selected : {false, true}) {
                view->selectionModel()->setCurrentIndex(selected ? index : QModelIndex(),
                                                        QItemSelectionModel::ClearAndSelect);
                QString colours;
                const double ratio = rowContrast(combo, row, &colours);
                QVERIFY2(ratio != 0,
                         qPrintable(combo->objectName() + QStringLiteral(" row %1 shows no text").arg(row)));
                if (ratio < 4.5)
                    unreadable->append(QStringLiteral("%1 row \"%2\"%3: %4, %5:1")
                                           .arg(combo->objectName(), combo->itemText(row),
                                                selected ? QStringLiteral(" selected") : QString(), colours)
                                           .arg(ratio, 0, 'f', 1));
            }
        }
        combo->hidePopup();
        combo->setCurrentIndex(current);
    }
}

}  // namespace

class tst_ThemeSheets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DDataManager::getInstance(); }
    void cleanup()
    {
        DDataManager::getInstance()->setBgImageIsUsing(false);
        DDataManager::getInstance()->loadThemeConfig(0);
        emu::reset();
    }
    void everyPageEveryTheme();
    void everyListEveryTheme_data();
    void everyListEveryTheme();
    void onboardDownloadLabelEveryTheme();

private:
    // Checks the window as it shows now; where names what shows, for the messages.
    void checkShown(QWidget *window, const QString &where);
    // The dialogs the user meets, made under the current theme.
    void checkDialogs(QWidget *window, const QString &tag);

    int m_areasChecked = 0;
    int m_textsChecked = 0;
    int m_marksChecked = 0;
    QSet<QString> m_unreadable;
    QSet<QString> m_areasSeen;
};

void tst_ThemeSheets::checkShown(QWidget *window, const QString &where)
{
    const QString clear = stylesheets::colour(QStringLiteral("0,0,0,1"));
    QCoreApplication::processEvents();
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        widget->ensurePolished();
        QVERIFY2(!StyleSheetWarnings::hasFourPartRgb(widget->styleSheet()),
                 qPrintable(where + QLatin1Char(' ') + widget->objectName() + QLatin1Char(' ') + widget->styleSheet()));
    }
    // What each area shows, then the same spots with every such area taken out of the picture
    // (they nest): what lies under them.
    struct Spot {
        QWidget *area;
        QPoint at;
        QRgb shown;
    };
    QList<Spot> spots;
    for (QWidget *area : window->findChildren<QWidget *>()) {
        const QString sheet = area->styleSheet();
        if (!area->isVisible() || !sheet.contains(clear))
            continue;
        const QPoint point = freePoint(area);
        if (point.isNull())
            continue;
        const QPoint at = area->mapTo(window, point);
        spots.append({area, at, window->grab(QRect(at, QSize(1, 1))).toImage().pixel(0, 0)});
    }
    QList<QPair<QWidget *, QString>> taken;
    for (QWidget *area : window->findChildren<QWidget *>()) {
        QString sheet = area->styleSheet();
        if (sheet.contains(clear)) {
            taken.append({area, sheet});
            area->setStyleSheet(sheet.replace(clear, QStringLiteral("transparent")));
        }
    }
    int checked = 0;
    for (const Spot &spot : qAsConst(spots)) {
        const QRgb under = window->grab(QRect(spot.at, QSize(1, 1))).toImage().pixel(0, 0);
        QVERIFY2(near(spot.shown, under),
                 qPrintable(QStringLiteral("%1: %2 shows %3 over %4")
                                .arg(where, spot.area->objectName(), QColor::fromRgba(spot.shown).name(QColor::HexArgb),
                                     QColor::fromRgba(under).name(QColor::HexArgb))));
        m_areasSeen.insert(spot.area->objectName());
        ++checked;
    }
    for (const auto &area : qAsConst(taken))
        area.first->setStyleSheet(area.second);
    m_areasChecked += checked;

    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->visibleRegion().isEmpty())
            continue;
        QString colours;
        const double ratio = drawnContrast(window, widget, &colours);
        if (ratio != 0) {
            ++m_textsChecked;
            if (ratio < 4.5)
                m_unreadable.insert(QStringLiteral("%1: %2 \"%3\" %4, %5:1")
                                        .arg(where.section(QLatin1Char(' '), 0, 3), widget->objectName(),
                                             widget->property("text").toString().left(30), colours)
                                        .arg(ratio, 0, 'f', 1));
        }
        const double mark = markContrast(window, widget, &colours);
        if (mark != 0) {
            ++m_marksChecked;
            if (mark < 4.5)
                m_unreadable.insert(QStringLiteral("%1: %2 mark %3, %4:1")
                                        .arg(where.section(QLatin1Char(' '), 0, 3), widget->objectName(), colours)
                                        .arg(mark, 0, 'f', 1));
        }
    }
}

void tst_ThemeSheets::checkDialogs(QWidget *window, const QString &tag)
{
    const auto check = [&](QWidget *dialog, const QString &name) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        checkShown(dialog, tag + QStringLiteral(" dialog ") + name);
        dialog->close();
    };
    // The settings dialog deletes itself when it closes.
    QTemporaryDir folder;
    QPointer<DSettingsDia> settings = new DSettingsDia(folder.filePath(QStringLiteral("settings.ini")), nullptr);
    settings->setAttribute(Qt::WA_DeleteOnClose, false);
    check(settings, QStringLiteral("settings"));
    settings->findChild<QAbstractButton *>(QStringLiteral("pushButton_About"))->click();
    check(settings, QStringLiteral("settings-about"));
    delete settings;

    DUpdateFirmwareDia update;
    HidDeviceInfo record;
    qstrncpy(record.hidName, "ZELKA Vega 87", sizeof(record.hidName));
    qstrncpy(record.version, "V1.01", sizeof(record.version));
    qstrncpy(record.newVersion, "V1.02", sizeof(record.newVersion));
    update.addWaitingDevice(record, QStringLiteral("SN0001"));
    check(&update, QStringLiteral("update"));

    DTipInfoDia tip(window);
    check(&tip, QStringLiteral("tip"));
    DFirwareInfoShow info;
    info.setFirmwareInfoMap({{QStringLiteral("1-A,ZK87A"), QStringLiteral("ZK87A V1.02---2024/3/14 10:22:33")}});
    check(&info, QStringLiteral("firmware-information"));
}

void tst_ThemeSheets::everyPageEveryTheme()
{
    const QString keyboard = emu::configurationPath(emu::plug(emu::keyboardSpec()));
    const QString mouse = emu::configurationPath(emu::plug(emu::mouseSpec()));
    DMainWidget::StartOptions options = emulatedStartOptions();
    options.trayAvailable = [] { return false; };
    auto window = std::make_unique<DMainWidget>(options);
    QVERIFY(firstEnumeration::applied(*window));
    window->resize(1280, 715);
    window->show();
    DDevicePage *page = window->findChild<DDevicePage *>();
    QVERIFY(page);
    QTRY_COMPARE_WITH_TIMEOUT(page->linkedHidPaths().size(), 2, kWaitMs);
    auto *pages = window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Main"));
    QVERIFY(pages);
    auto *home = window->findChild<DHomePage *>();
    QVERIFY(home);

    DDataManager *data = DDataManager::getInstance();
    for (const bool picture : {false, true}) {
        for (int theme = 0; theme < kThemes; ++theme) {
            const QString tag = QStringLiteral("theme %1 picture %2").arg(theme).arg(picture);
            StyleSheetWarnings warnings;
            data->setBgImageIsUsing(picture);
            data->loadThemeConfig(theme);
            window->onChangAppTheme(theme);
            for (const QString &device : {keyboard, mouse}) {
                emit home->sigHomePage(device);
                QTRY_COMPARE_WITH_TIMEOUT(page->currentHidPath(), device, kWaitMs);
                checkShown(window.get(), tag + QStringLiteral(" device ") + device);
                if (QTest::currentTestFailed())
                    return;
            }
            // The keyboard's lighting page with Wave and its direction arrows, and its performance page.
            emit home->sigHomePage(keyboard);
            QTRY_COMPARE_WITH_TIMEOUT(page->currentHidPath(), keyboard, kWaitMs);
            const auto button = [&](const char *name) {
                return window->findChild<QAbstractButton *>(QLatin1String(name));
            };
            QVERIFY(button("pushButton_Led") && button("toolButton_Wave") && button("pushButton_Custom")
                    && button("pushButton_PerformanceChang"));
            button("pushButton_Led")->click();
            button("toolButton_Wave")->click();
            auto *arrow = window->findChild<QWidget *>(QStringLiteral("pushButton_Left"));
            QVERIFY(arrow);
            QTRY_VERIFY(arrow->isVisible());
            checkShown(window.get(), tag + QStringLiteral(" device lighting"));
            page->clearLightChanged();
            button("pushButton_PerformanceChang")->click();
            checkShown(window.get(), tag + QStringLiteral(" device performance"));
            button("pushButton_Custom")->click();
            // The on-board explanation, in its arrow popup, as the pointer rests on its button.
            QWidget *explain = button("toolButton_Explain");
            QVERIFY(explain);
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(explain, &enter);
            QWidget *popup = page->explainPopup();
            QVERIFY(popup);
            QVERIFY(QTest::qWaitForWindowExposed(popup));
            checkShown(popup, tag + QStringLiteral(" popup explanation"));
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(explain, &leave);
            checkDialogs(window.get(), tag);
            if (QTest::currentTestFailed())
                return;
            for (int i = 0; i < pages->count(); ++i) {
                pages->setCurrentIndex(i);
                checkShown(window.get(), tag + QStringLiteral(" page ") + pages->widget(i)->objectName());
                if (QTest::currentTestFailed())
                    return;
            }
            QVERIFY2(warnings.messages().isEmpty(),
                     qPrintable(tag + QLatin1Char('\n') + warnings.messages().join('\n')));
        }
    }
    // The mouse's DPI list and rows at least were seen, under every theme.
    QStringList seen = m_areasSeen.values();
    seen.sort();
    QVERIFY2(m_areasChecked >= 2 * kThemes, qPrintable(QString::number(m_areasChecked) + seen.join(' ')));

    QStringList unreadable = m_unreadable.values();
    unreadable.sort();
    for (const QString &text : qAsConst(unreadable))
        qWarning("%s", qPrintable(text));
    qInfo("%d texts and %d marks measured, %d unreadable", m_textsChecked, m_marksChecked, int(unreadable.size()));
    QVERIFY(m_textsChecked > 1000);
    QVERIFY(m_marksChecked > 100);
    QVERIFY2(unreadable.isEmpty(), "texts or marks that do not read, listed above");
}

void tst_ThemeSheets::everyListEveryTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("picture");
    const char *const names[kThemes] = {"Dark", "Light", "Blue", "Pink", "Other"};
    for (int theme = 0; theme < kThemes; ++theme) {
        for (const bool picture : {false, true})
            QTest::newRow(qPrintable(QString::fromLatin1(names[theme]) + (picture ? " with picture" : "")))
                << theme << picture;
    }
}

void tst_ThemeSheets::everyListEveryTheme()
{
    QFETCH(int, theme);
    QFETCH(bool, picture);
    const QString keyboard = emu::configurationPath(emu::plug(emu::keyboardSpec()));
    std::unique_ptr<DMainWidget> window;
    const QString shown = showSmallestMainWindow(window);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
    DDevicePage *page = window->findChild<DDevicePage *>();
    QVERIFY(page);
    QTRY_COMPARE_WITH_TIMEOUT(page->currentHidPath(), keyboard, kWaitMs);
    DDataManager *data = DDataManager::getInstance();
    data->setBgImageIsUsing(picture);
    data->loadThemeConfig(theme);
    window->onChangAppTheme(theme);
    // One macro in the library, for the key's macro list.
    xmlInterface store;
    QVERIFY(store.addMacroNode(
        QFile::encodeName(data->getUserConfigDir() + QStringLiteral("/brivexMacro.xml")).constData(), "1", "Macro 1"));

    QStringList unreadable;
    QStringList opened;
    // The settings dialog's languages and themes.
    QTemporaryDir folder;
    DSettingsDia settings(folder.filePath(QStringLiteral("settings.ini")), nullptr);
    settings.setAttribute(Qt::WA_DeleteOnClose, false);
    settings.show();
    QVERIFY(QTest::qWaitForWindowExposed(&settings));
    checkLists(&settings, &unreadable, &opened);
    settings.close();

    // A key's profile switch and macro pages fill their lists; the on-board mode lists its
    // configurations.
    const auto button = [&](const char *name) { return window->findChild<QAbstractButton *>(QLatin1String(name)); };
    QVERIFY(button("pushButton_Custom") && button("toolButton_SwitchProfile") && button("toolButton_Macro")
            && button("pushButton_OnboardMode"));
    button("pushButton_Custom")->click();
    auto *keys = window->findChild<keyboardPage *>();
    QVERIFY(keys && keys->getKeyButtonMap().contains(kKeyA));
    keys->getKeyButtonMap().value(kKeyA)->click();
    button("toolButton_SwitchProfile")->click();
    button("toolButton_Macro")->click();
    button("pushButton_OnboardMode")->click();
    checkLists(window.get(), &unreadable, &opened);
    if (QTest::currentTestFailed())
        return;

    opened.sort();
    QCOMPARE(opened, (QStringList{"comboBox_Language", "comboBox_Macro", "comboBox_OnboardProfile", "comboBox_Profile",
                                  "comboBox_Theme"}));
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
}

// The on-board download's label after a download that succeeded ("Write Over") reads where it
// lies, in every theme, with and without the background picture.
void tst_ThemeSheets::onboardDownloadLabelEveryTheme()
{
    const QString keyboard = emu::configurationPath(emu::plug(emu::keyboardSpec()));
    std::unique_ptr<DMainWidget> window;
    const QString shown = showSmallestMainWindow(window);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
    emit window->findChild<DHomePage *>()->sigHomePage(keyboard);
    DDevicePage *page = window->findChild<DDevicePage *>();
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT(page->currentHidPath() == keyboard && !page->profileXmlPath().isEmpty(), kWaitMs);
    const auto button = [&](const char *name) { return window->findChild<QAbstractButton *>(QLatin1String(name)); };
    QVERIFY(button("pushButton_OnboardMode") && button("toolButton_OnboardDownload"));
    button("pushButton_OnboardMode")->click();
    QTRY_VERIFY_WITH_TIMEOUT(button("toolButton_OnboardDownload")->isVisible(), kWaitMs);
    button("toolButton_OnboardDownload")->click();
    auto *label = window->findChild<QLabel *>(QStringLiteral("label_LogMsg"));
    QVERIFY(label);
    QTRY_VERIFY_WITH_TIMEOUT(label->text() == QStringLiteral("Write Over") && label->isVisible(), kWaitMs);

    const char *const names[kThemes] = {"Dark", "Light", "Blue", "Pink", "Other"};
    DDataManager *data = DDataManager::getInstance();
    QStringList unreadable;
    for (const bool picture : {false, true}) {
        for (int theme = 0; theme < kThemes; ++theme) {
            data->setBgImageIsUsing(picture);
            data->loadThemeConfig(theme);
            window->onChangAppTheme(theme);
            QTRY_VERIFY_WITH_TIMEOUT(label->isVisible(), kWaitMs);
            QCOMPARE(label->text(), QStringLiteral("Write Over"));
            QString colours;
            const double ratio = drawnContrast(window.get(), label, &colours);
            if (ratio < 4.5)
                unreadable << QStringLiteral("%1%2: %3, %4:1")
                                  .arg(QLatin1String(names[theme]), picture ? " with picture" : "", colours)
                                  .arg(ratio, 0, 'f', 2);
        }
    }
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
}

QTEST_MAIN(tst_ThemeSheets)
#include "tst_ThemeSheets.moc"
