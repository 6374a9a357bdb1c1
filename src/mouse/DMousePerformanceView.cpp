// SPDX-License-Identifier: GPL-3.0-or-later
#include "DMousePerformanceView.h"
#include "ui_DMousePerformanceView.h"

#include "DDataManager.h"
#include "LogCategories.h"
#include "SystemDesktopSettings.h"
#include "ThemeColorConfig.h"
#include "ThemeStyleSheets.h"

#include <QLabel>
#include <QTimer>

namespace {

DesktopSettings *systemDesktop()
{
    // One SystemDesktopSettings is made on the first call and shared by every view for the rest of
    // the program. It is both the default and the fallback in setDesktopSettings.
    static SystemDesktopSettings desktop;
    return &desktop;
}

// How long the "no settings tool" notice stays visible.
constexpr int kNoticeMs = 3000;

}  // namespace

DMousePerformanceView::DMousePerformanceView(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::DMousePerformanceView>())
    , m_desktop(systemDesktop())
{
    ui->setupUi(this);
    setFixedSize(700, 150);
    ui->frame_3->hide();
    ui->horizontalSlider_RateReturn->setOrientation(Qt::Horizontal);
    ui->horizontalSlider_RateReturn->setMinimum(0);
    // With a page step of 1, a click on the groove moves the slider by one rate step.
    ui->horizontalSlider_RateReturn->setPageStep(1);
    // setValue from setRateIndex also emits valueChanged, so loading a stored step announces it
    // just as dragging does.
    connect(ui->horizontalSlider_RateReturn, &QSlider::valueChanged, this, &DMousePerformanceView::onValueChanged);
    connect(ui->horizontalSlider_RateReturn, &QSlider::sliderPressed, this, &DMousePerformanceView::onSliderPressed);
    connect(ui->horizontalSlider_RateReturn, &QSlider::sliderReleased, this, &DMousePerformanceView::onSliderReleased);

    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("label_MouseSettingsNotice"));
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->hide();
    // The notice is a child label drawn over the view. It stays hidden until the settings tool
    // cannot be opened.
    m_noticeTimer = new QTimer(this);
    m_noticeTimer->setSingleShot(true);
    // The timer is single-shot; a further failed click restarts it, so the notice stays another 3
    // s.
    connect(m_noticeTimer, &QTimer::timeout, m_notice, &QWidget::hide);
    applyTheme();
}

DMousePerformanceView::~DMousePerformanceView() = default;

int DMousePerformanceView::rateStepFromSetting(const char *feature1)
{
    bool ok = false;
    // A null pointer reads as empty text, which fails toInt and falls back to the default.
    // Surrounding spaces are trimmed, so " 2 " gives 2, while "4", "-1" or "x" give
    // kDefaultRateStep.
    const int step = QByteArray(feature1 ? feature1 : "").trimmed().toInt(&ok);
    if (!ok || step < 0 || step >= kRateSteps) {
        qCWarning(lcUi) << "The stored report-rate step" << (feature1 ? feature1 : "") << "is not 0 to 3; using"
                        << kDefaultRateStep;
        return kDefaultRateStep;
    }
    return step;
}

void DMousePerformanceView::setRateIndex(int index)
{
    // QSlider clamps a value outside its range. A value that changes the slider is announced
    // through onValueChanged.
    ui->horizontalSlider_RateReturn->setValue(index);
}

void DMousePerformanceView::setProfileIndex(int profileIndex)
{
    m_profileIndex = profileIndex;
}

void DMousePerformanceView::setDesktopSettings(DesktopSettings *settings)
{
    // Passing null restores the shared system settings, so m_desktop is never null.
    m_desktop = settings ? settings : systemDesktop();
}

void DMousePerformanceView::onValueChanged(int valueNum)
{
    emit sigCurIndexChanged_MouseRateNumIndex(valueNum);
    qCDebug(lcUi) << "-----------------------ui->horizontalSlider_RateReturn->value[Change]:" << valueNum;
}

void DMousePerformanceView::onSliderPressed()
{
    qCDebug(lcUi) << "-----------------------ui->horizontalSlider_RateReturn->value[Press]:"
                  << ui->horizontalSlider_RateReturn->value();
}

void DMousePerformanceView::onSliderReleased()
{
    qCDebug(lcUi) << "-----------------------ui->horizontalSlider_RateReturn->value[Release]:"
                  << ui->horizontalSlider_RateReturn->value();
}

void DMousePerformanceView::on_pushButton_MouseProfileRestore_clicked()
{
    emit sigResetoreMouseCurrentProfile();
}

void DMousePerformanceView::on_pushButton_MouseProperties_clicked()
{
    // The settings tool runs on its own; the window never waits for it.
    if (m_desktop->openMouseSettings())
        return;
    m_notice->setText(tr("No mouse settings tool found"));
    m_notice->adjustSize();
    // The label is sized to its text plus 24 px across and 12 px down, centred horizontally and
    // placed 8 px above the bottom edge. In the 700 px view, a 200 px label goes to x 250.
    m_notice->resize(m_notice->width() + 24, m_notice->height() + 12);
    m_notice->move((width() - m_notice->width()) / 2, height() - m_notice->height() - 8);
    // Raising the label keeps it above the frames that were created before it.
    m_notice->raise();
    m_notice->show();
    m_noticeTimer->start(kNoticeMs);
}

void DMousePerformanceView::applyTheme()
{
    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    setStyleSheet(QStringLiteral("QLabel { color: %1; font: bold 10pt \"%2\"; }")
                      .arg(stylesheets::colour(theme.TextDefaultColor), theme.TextFont));
    ui->frame->setStyleSheet(
        QStringLiteral("QFrame#frame { border-radius: 8px; border: 0px solid %1; "
                       "background-color: %2; }")
            .arg(stylesheets::colour(theme.DeviceBorderColor), stylesheets::colour(theme.DeviceBottomBgColor)));
    ui->frame_4->setStyleSheet(QStringLiteral("QFrame#frame_4 { border: none; border-right: 1px solid %1; }")
                                   .arg(stylesheets::colour(theme.DeviceControlDefaultColor)));
    ui->frame_RateReturn->setStyleSheet(
        QStringLiteral("QSlider::add-page:horizontal { background: %1; height: 8px; border-radius: 4px; }"
                       "QSlider::sub-page:horizontal { background: %2; height: 8px; border-radius: 4px; }"
                       "QSlider::groove:horizontal { background: transparent; height: 8px; border-radius: 4px; }"
                       "QSlider::handle:horizontal { width: 16px; height: 20px; margin: -8px 0px; "
                       "image: url(:/images/deviceLed/sliderDef.png); }")
            .arg(stylesheets::colour(theme.DeviceColorToolSliderTopColor),
                 stylesheets::colour(theme.DeviceColorToolSliderBottomColor)));
    ui->frame_5->setStyleSheet(
        QStringLiteral(
            "QPushButton { border-radius: 8px; border: 1px solid %1; padding: 0px 6px; background-color: %2; "
            "color: %4; font: bold 10pt \"%6\"; }"
            "QPushButton:hover { background-color: %7; border: 1px solid %5; }"
            "QPushButton:pressed { color: %5; background-color: %3; border: 1px solid %5; }")
            .arg(stylesheets::colour(theme.DeviceBorderColor), stylesheets::colour(theme.DeviceControlDefaultColor),
                 stylesheets::colour(theme.DeviceControlHoverColor), stylesheets::colour(theme.TextDefaultColor),
                 stylesheets::colour(stylesheets::accentText(theme)), theme.TextFont,
                 stylesheets::translucent(theme.DeviceControlHoverColor, 130)));
    m_notice->setStyleSheet(QStringLiteral("QLabel { border-radius: 6px; background-color: %1; color: %2; }")
                                .arg(stylesheets::colour(theme.DeviceControlDefaultColor),
                                     stylesheets::colour(stylesheets::accentText(theme))));
}

void DMousePerformanceView::retranslate()
{
    // retranslateUi resets the designer texts. The notice's text is set anew on each failure, so
    // it follows the language in use at that time.
    ui->retranslateUi(this);
}

QSlider *DMousePerformanceView::rateSlider() const
{
    return ui->horizontalSlider_RateReturn;
}

QPushButton *DMousePerformanceView::restoreButton() const
{
    return ui->pushButton_MouseProfileRestore;
}

QPushButton *DMousePerformanceView::mouseSettingsButton() const
{
    return ui->pushButton_MouseProperties;
}
