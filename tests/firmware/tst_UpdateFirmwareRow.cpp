// SPDX-License-Identifier: GPL-3.0-or-later
// The update window's row draws its progress truly in every theme: an empty bar shows only its
// track, a full one only its fill, a middle step both, and the fill stands out from the track. Each
// caption stands level with its value, however high the row is.

#include "Contrast.h"
#include "DDataManager.h"
#include "UpdateFirmwareInfoItem.h"

#include <QProgressBar>
#include <QtTest>

class tst_UpdateFirmwareRow : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { DDataManager::getInstance()->loadThemeConfig(0); }
    void progressInEveryTheme_data();
    void progressInEveryTheme();
    void captionsLevelWithTheirValues_data();
    void captionsLevelWithTheirValues();
};

void tst_UpdateFirmwareRow::progressInEveryTheme_data()
{
    QTest::addColumn<int>("theme");
    for (int theme = 0; theme < 5; ++theme)
        QTest::newRow(qPrintable(QStringLiteral("theme %1").arg(theme))) << theme;
}

void tst_UpdateFirmwareRow::progressInEveryTheme()
{
    QFETCH(int, theme);
    DDataManager::getInstance()->setBgImageIsUsing(false);
    DDataManager::getInstance()->loadThemeConfig(theme);
    UpdateFirmwareInfoItem row;
    row.resize(800, 120);
    row.show();
    auto *bar = row.findChild<QProgressBar *>(QStringLiteral("progressBar"));
    QVERIFY(bar);
    // Left and right of the bar, clear of its rounded ends.
    const auto sample = [&](int percent) {
        row.setProgress(percent);
        const QImage image = bar->grab().toImage();
        const int y = image.height() / 2;
        return qMakePair(QColor(image.pixel(image.width() * 15 / 100, y)),
                         QColor(image.pixel(image.width() * 85 / 100, y)));
    };
    const auto empty = sample(0);
    const auto middle = sample(50);
    const auto full = sample(100);
    QCOMPARE(empty.first, empty.second);    // nothing filled at 0 %
    QCOMPARE(full.first, full.second);      // all filled at 100 %
    QCOMPARE(middle.first, full.first);     // half-way: the left filled,
    QCOMPARE(middle.second, empty.second);  // the right not
    QVERIFY2(contrastRatio(full.first, empty.first) >= 2.0,
             qPrintable(QStringLiteral("fill %1 on track %2").arg(full.first.name(), empty.first.name())));
}

void tst_UpdateFirmwareRow::captionsLevelWithTheirValues_data()
{
    QTest::addColumn<int>("height");
    QTest::newRow("least") << 0;
    QTest::newRow("tall") << 140;
}

void tst_UpdateFirmwareRow::captionsLevelWithTheirValues()
{
    QFETCH(int, height);
    UpdateFirmwareInfoItem row;
    row.resize(800, qMax(height, row.minimumSizeHint().height()));
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    const auto middle = [&row](const char *name) {
        auto *part = row.findChild<QWidget *>(QLatin1String(name));
        return part ? part->mapTo(&row, part->rect().center()).y() : -1;
    };
    // caption, value
    const char *const pairs[][2] = {{"label", "label_HidLikeName"},
                                    {"label_2", "label_OldVer"},
                                    {"label_3", "label_ProgressNum"},
                                    {"label_3", "progressBar"},
                                    {"label_5", "label_NewVer"}};
    QStringList apart;
    for (const auto &pair : pairs) {
        const int caption = middle(pair[0]);
        const int value = middle(pair[1]);
        QVERIFY2(caption >= 0 && value >= 0, pair[1]);
        if (qAbs(caption - value) > 1)
            apart << QStringLiteral("%1 at %2, %3 at %4")
                         .arg(QLatin1String(pair[0]))
                         .arg(caption)
                         .arg(QLatin1String(pair[1]))
                         .arg(value);
    }
    QVERIFY2(apart.isEmpty(), qPrintable(apart.join(QStringLiteral("; "))));
}

QTEST_MAIN(tst_UpdateFirmwareRow)
#include "tst_UpdateFirmwareRow.moc"
