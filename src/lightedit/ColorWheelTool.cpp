// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColorWheelTool.h"
#include "ui_ColorWheelTool.h"

#include "BasicColorArea.h"
#include "ColorBuildUpToolArea.h"
#include "DDataManager.h"
#include "LogCategories.h"
#include "SaveFailure.h"
#include "SaveFailureText.h"
#include "SliderToolArea.h"
#include "SVColorArea.h"
#include "ThemeStyleSheets.h"
#include "xmlInterface.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStringList>

namespace {

// Codes of sigLightConfigHaveChanged: what the change was.
enum ChangedFrom { FromColor = 0, FromFullColor = 1, FromBrightness = 2, FromSpeed = 3, FromDirection = 4 };
// The keyboard's per-key effect: its colour is the brush that paints the selected keys.
constexpr int kPerKeyEffect = 10;
// OK and Cancel: their width, and the room their text keeps from the 1-pixel frame on either side
// where a language's text needs more than that width.
constexpr int kOkCancelWidth = 73;
// The frame's 1 pixel plus 6 pixels of padding, kept on each side of the text. In fitOkCancel a
// text 80 pixels wide needs 80 + 2 * 7 = 94 pixels, so the limit becomes 94; a text 50 pixels wide
// needs 64, so the limit stays at 73.
constexpr int kOkCancelTextRoom = 1 + 6;

// Sheet for the two colour chips. %1 to %3 are the chip's red, green and blue as decimal numbers.
// %4 is the border colour on hover and when checked; it goes inside rgb( ), so it must be bare
// component text.
const char *const kChipTemplate = "QPushButton{\n"
                                  "background-color: rgb(%1, %2, %3);\n"
                                  "border: 0px solid rgb(65, 115, 130);\n"
                                  "}\n"
                                  "QPushButton:hover{\n"
                                  "border: 2px solid rgb(%4);\n"
                                  "}\n"
                                  "QPushButton::unchecked{\n"
                                  "border: 0px solid rgb(65, 115, 130);\n"
                                  "}\n"
                                  "QPushButton::checked{\n"
                                  "border: 2px solid rgb(%4);\n"
                                  "}\n";

// Sheet for the whole panel, filled by applyTheme in this order: %1 text and edit border, %2 edit
// background, %3 edit border on hover and press, %4 font family.
const char *const kPanelTemplate = "QLabel{\n"
                                   "color: %1;\n"
                                   "font: bold 11pt \"%4\";\n"
                                   "}\n"
                                   "QLineEdit{\n"
                                   "color: %1;\n"
                                   "font: bold 8pt \"%4\";\n"
                                   "background-color: %2;\n"
                                   "border: 1px solid %1;\n"
                                   "}\n"
                                   "QLineEdit:hover{\n"
                                   "border: 1px solid %3;\n"
                                   "}\n"
                                   "QLineEdit:pressed{\n"
                                   "border: 1px solid %3;\n"
                                   "}\n";

// Sheet for the buttons under frame_5, filled by applyTheme in this order: %1 border, %2
// background, %3 pressed background, %4 text, %5 pressed text and the hover and pressed border, %6
// font family, %7 hover background.
const char *const kButtonTemplate = "QPushButton{\n"
                                    "border-radius:8px;\n"
                                    "border: 1px solid %1;\n"
                                    "background-color: %2;\n"
                                    "color: %4;\n"
                                    "font: bold 10pt \"%6\";\n"
                                    "}\n"
                                    "QPushButton:hover{\n"
                                    "background-color: %7;\n"
                                    "border: 1px solid %5;\n"
                                    "}\n"
                                    "QPushButton:pressed{\n"
                                    "color: %5;\n"
                                    "background-color: %3;\n"
                                    "border: 1px solid %5;\n"
                                    "}\n";

// Every occurrence of each placeholder %1, %2, ... replaced by its text (theme colours go in already
// written by stylesheets::colour).
QString fillTemplate(const char *text, const QStringList &values)
{
    // The templates are plain ASCII, so reading them as Latin-1 keeps every character. A
    // placeholder with no value in the list stays in the text as written.
    QString out = QString::fromLatin1(text);
    // From the highest number down, so that %1 does not eat the start of %10.
    for (int i = values.size(); i >= 1; --i)
        out.replace(QLatin1Char('%') + QString::number(i), values.at(i - 1));
    return out;
}

// The first three numbers of a theme colour; a missing one reads as 0.
QList<int> colorNumbers(const QString &text)
{
    // A colour written as "200, 100, 50" splits into three parts. Spaces around each number are
    // dropped before it is read.
    const QStringList parts = text.split(QLatin1Char(','));
    QList<int> numbers;
    // Exactly three numbers always come back, so callers index [0] to [2] without checking.
    // "200,100" gives [200, 100, 0], because parts.value(2) is empty and reads as 0; text that is
    // not a number also reads as 0.
    for (int i = 0; i < 3; ++i)
        numbers.append(parts.value(i).trimmed().toInt());
    return numbers;
}

int clampComponent(int value)
{
    // Keeps a value inside one byte of colour: 300 becomes 255 and -5 becomes 0.
    return qBound(0, value, 255);
}

// The default direction of a new item of an effect on the keyboard panel.
int defaultDirection(int ledType)
{
    // The result is an id in m_directionGroup: 6 is the clockwise button, 4 Dispersion, 2 Up, 0
    // Right. Any effect not listed gets 0. setLedType uses this only for the keyboard panel
    // (m_deviceType 0).
    switch (ledType) {
    case 4:
    case 5:
    case 15:
        return 6;
    case 7:
    case 8:
    case 14:
    case 16:
        return 4;
    case 12:
    case 100:
        return 2;
    default:
        return 0;
    }
}

// Alpha is ignored. Handlers use this to tell whether a pick really changed the edited colour, so
// the same colour picked twice is not stored twice.
bool sameRgb(const QColor &a, const QColor &b)
{
    return a.red() == b.red() && a.green() == b.green() && a.blue() == b.blue();
}

}  // namespace

ColorWheelTool::ColorWheelTool(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::ColorWheelTool>())
{
    // The working record starts with a full red mode colour and ledModeType 1. Type 1 is the one
    // that matches a checked full-colour box in storeRecord.
    m_work.ledModeR = 255;
    m_work.ledModeType = 1;

    // setupUi must run before any ui-> widget below is touched.
    ui->setupUi(this);

    // Six colour pairs for the build-up area. Each pair starts from the same opaque colour and
    // ends at a second colour with alpha 180. The list and its count go to initColorBuildUp.
    const QColor firstColour(204, 0, 0, 255);
    for (const QColor &second : {QColor(255, 255, 0, 180), QColor(255, 0, 0, 180), QColor(0, 255, 0, 180),
                                 QColor(0, 0, 255, 180), QColor(255, 0, 255, 180), QColor(0, 255, 255, 180)})
        m_buildUpStops.append(ColorPair(firstColour, second));

    m_colorArea = new SVColorArea(ui->frame_Color);
    ui->horizontalLayout_9->addWidget(m_colorArea);
    connect(m_colorArea, &SVColorArea::svChangedSignal, this, &ColorWheelTool::onSvChangedSlot);
    connect(m_colorArea, &SVColorArea::sigGetRGB, this, &ColorWheelTool::onGetRGB);
    connect(m_colorArea, &SVColorArea::sigGetHexRGB, this, &ColorWheelTool::onGetHexRGB);
    connect(m_colorArea, &SVColorArea::sigMoveingStatus, this, &ColorWheelTool::onMoveingStatus);
    // The press and the release of the SV area set m_isMousePress. Picks made while the press is
    // held reach the preview but are stored only on release.
    connect(m_colorArea, &SVColorArea::sigMouseIsPress, this, &ColorWheelTool::onSVColorAreaMouseIsPress);

    m_colorBuildUp = new ColorBuildUpToolArea(ui->frame_colorBuildUp);
    m_colorBuildUp->setFixedSize(185, 65);
    m_colorBuildUp->initColorBuildUp(m_buildUpStops, m_buildUpStops.size());
    // A build-up update is forwarded outward unchanged and also reaches the local slot, which
    // ignores it. The frame is hidden here.
    connect(m_colorBuildUp, &ColorBuildUpToolArea::sigUpdataColorBuildUp, this,
            &ColorWheelTool::sigSendUpdataColorBuildUp);
    connect(m_colorBuildUp, &ColorBuildUpToolArea::sigUpdataColorBuildUp, this, &ColorWheelTool::onUpdataColorBuildUp);
    ui->horizontalLayout->addWidget(m_colorBuildUp);
    ui->frame_colorBuildUp->hide();

    m_brightnessSlider = new SliderToolArea(ui->frame_SliderBrightness);
    m_brightnessSlider->setFixedSize(165, 55);
    // Placeholder range 0 to 4 with value 3. setLedSelMode replaces both with the zone's maxima.
    m_brightnessSlider->setMaximum(4);
    m_brightnessSlider->setValue(3);
    m_brightnessSlider->setTexts(tr("Brightness"), tr("Dark"), tr("Bright"));
    ui->horizontalLayout_5->addWidget(m_brightnessSlider);
    connect(m_brightnessSlider, &SliderToolArea::sigValueChanged, this,
            &ColorWheelTool::onBrightnessSliderValueChanged);

    m_speedSlider = new SliderToolArea(ui->frame_SliderSpeed);
    m_speedSlider->setFixedSize(165, 55);
    m_speedSlider->setMaximum(4);
    m_speedSlider->setValue(3);
    m_speedSlider->setTexts(tr("Speed"), tr("Slow"), tr("Fast"));
    ui->horizontalLayout_4->addWidget(m_speedSlider);
    connect(m_speedSlider, &SliderToolArea::sigValueChanged, this, &ColorWheelTool::onSpeedSliderValueChanged);

    m_directionGroup = new QButtonGroup(this);
    // The ids are the values of ledDirection in the record. idClicked hands the clicked id
    // straight to onCurIndexChanged_LedDirection.
    m_directionGroup->addButton(ui->pushButton_Right, 0);
    m_directionGroup->addButton(ui->pushButton_Left, 1);
    m_directionGroup->addButton(ui->pushButton_Up, 2);
    m_directionGroup->addButton(ui->pushButton_Down, 3);
    m_directionGroup->addButton(ui->pushButton_Dispersion, 4);
    m_directionGroup->addButton(ui->pushButton_Gather, 5);
    m_directionGroup->addButton(ui->pushButton_CW, 6);
    m_directionGroup->addButton(ui->pushButton_UnCW, 7);
    connect(m_directionGroup, &QButtonGroup::idClicked, this, &ColorWheelTool::onCurIndexChanged_LedDirection);
    // Only the button is checked here; the stored direction reaches the buttons when a record is
    // loaded.
    ui->pushButton_Left->setChecked(true);

    m_colorGroup = new QButtonGroup(this);
    // Id 0 edits the mode colour (ledModeR/G/B) and id 1 the background colour (ledBgR/G/B). The
    // id becomes m_colorSelIndex.
    m_colorGroup->addButton(ui->pushButton_beforeColor, 0);
    m_colorGroup->addButton(ui->pushButton_afterColor, 1);
    connect(m_colorGroup, &QButtonGroup::idClicked, this, &ColorWheelTool::onCurIndexChanged_LedBeforeOrAfterColor);
    ui->pushButton_beforeColor->setChecked(true);

    ui->widget_BasicColor->setMode(1);
    connect(ui->widget_BasicColor, &BasicColorArea::colorItemSelcSignal, this, &ColorWheelTool::onColorItemSelcSignal);
    connect(ui->widget_BasicColor, &BasicColorArea::sigAddColor, this, &ColorWheelTool::onAddColor);
    connect(ui->widget_BasicColor, &BasicColorArea::sigDeleteColor, this, &ColorWheelTool::onDeleteColor);

    // Digits only: a colour component is never negative.
    const QRegularExpression digits(QStringLiteral("[0-9]{0,3}"));
    // The validator lets through empty text and values up to 999. fieldTextChanged turns back
    // anything above 255.
    for (int field = 0; field < 3; ++field) {
        QLineEdit *edit = fieldAt(field);
        edit->setValidator(new QRegularExpressionValidator(digits, edit));
        // Each field is watched for mouse presses; eventFilter records the value a field holds
        // before an edit starts.
        edit->installEventFilter(this);
        edit->clearFocus();
    }
    // Watching the panel itself lets a press outside the fields take the focus away from all three
    // of them.
    installEventFilter(this);

    emit sigInitColorOver();
    qCDebug(lcUi) << "------------------------------------------- [ ColorWheelTool Init OVER ] "
                     "-------------------------------------------------";
    // The theme's checked-text colour becomes the chips' hover and checked border. applyTheme
    // refreshes it.
    m_checkedColor = DDataManager::getInstance()->getThemeColor().TextCheckedColor;
}

// Defined here, where Ui::ColorWheelTool is a complete type, so the unique_ptr can delete it.
ColorWheelTool::~ColorWheelTool() = default;

// ---- Set by the device page ----

void ColorWheelTool::setDeviceType(int deviceType)
{
    // 0 selects the keyboard's zones and 1 the mouse's zones in zoneMaxima. With any other value
    // there are no zones, and setLedSelMode stops after storing the mode and type.
    m_deviceType = deviceType;
}

void ColorWheelTool::setSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    // The maxima of zone 0 on the keyboard panel.
    m_keyMaxima = {speedMax, brightnessMax};
    qCDebug(lcUi) << "-------------------- *** setSpeedAndBrightnessMaxNum [Keyboard] *** -------------------";
}

void ColorWheelTool::setSideLightSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_sideMaxima = {speedMax, brightnessMax};
    qCDebug(lcUi) << "-------------------- *** setSideLightSpeedAndBrightnessMaxNum [Side] *** -------------------";
    // All four keyboard and side values go out together. This should be called after
    // setSpeedAndBrightnessMaxNum, or the keyboard values sent are the defaults.
    emit sigSendKeyboardAndSideLightSpeedAndBrightness(m_keyMaxima.speed, m_keyMaxima.brightness, m_sideMaxima.speed,
                                                       m_sideMaxima.brightness);
}

void ColorWheelTool::setMouseAroundSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    // Maxima of mouse zone 0; the scroll and logo setters below fill zones 1 and 2.
    m_aroundMaxima = {speedMax, brightnessMax};
}

void ColorWheelTool::setMouseScrollSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_scrollMaxima = {speedMax, brightnessMax};
}

void ColorWheelTool::setMouseLogoSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_logoMaxima = {speedMax, brightnessMax};
}

void ColorWheelTool::setCurrentProfile(const char *profilePath, xmlInterface *xml, int profileIndex)
{
    // A null path is kept as an empty path, which makes hasStore false until a real profile
    // arrives.
    m_profilePath = QByteArray(profilePath ? profilePath : "");
    m_xml = xml;
    m_profileIndex = profileIndex;
    // A new profile always starts on zone 0.
    m_ledSelMode = 0;
    for (int field = 0; field < 3; ++field)
        fieldAt(field)->clearFocus();
    ui->pushButton_beforeColor->setFocus();
    // The swatches shown are those of the new profile; without a store the list is left empty.
    reloadCustomColors();
}

void ColorWheelTool::clearCustomColors()
{
    ui->widget_BasicColor->clearColorItems();
}

void ColorWheelTool::setColorInfoData(colorInfoData colorData)
{
    // Only the on or off state is copied into the working record; its colours and settings stay as
    // they were.
    m_colorInfoData = colorData;
    m_work.ledOpenOrClose = colorData.ledOpenOrClose;
}

void ColorWheelTool::setSideLightSelected(bool selected)
{
    m_sideLightSelected = selected;
}

void ColorWheelTool::setLedSelMode(int ledSelMode, int ledType, int value)
{
    m_ledSelMode = ledSelMode;
    m_ledType = ledType;
    m_lightSwitchValue = value;
    // An unknown zone is logged and left without slider changes or a load, but m_ledSelMode and
    // m_ledType already hold the new values.
    const Maxima *maxima = zoneMaxima(ledSelMode);
    if (!maxima) {
        qCDebug(lcUi) << "ColorWheelTool: no zone" << ledSelMode << "on panel kind" << m_deviceType;
        return;
    }
    // While this flag is false, applyLightConfigChange returns at once, so any value the sliders
    // report during the new setup is neither previewed nor stored. With a speed maximum of 5 the
    // slider gets range 5 and value 4. The load below may then replace both values with the stored
    // ones.
    m_applyEnabled = false;
    m_speedSlider->setMaximum(maxima->speed);
    m_speedSlider->setValue(maxima->speed - 1);
    m_brightnessSlider->setMaximum(maxima->brightness);
    m_brightnessSlider->setValue(maxima->brightness - 1);
    m_applyEnabled = true;
    loadLightConfig(ledSelMode);
}

bool ColorWheelTool::setLedType(int ledType, int value)
{
    m_ledType = ledType;
    m_lightSwitchValue = value;
    // A new effect always begins on the mode-colour chip.
    m_colorSelIndex = 0;
    bool held = true;
    if (!hasStore()) {
        qCWarning(lcUi) << "ColorWheelTool: no profile yet; effect" << ledType << "is not stored";
    } else if (!m_xml->hasLightItem(m_profilePath.constData(), configKey().constData(), m_ledSelMode, ledType)) {
        colorInfoData record;
        record.ledKeyboardOrSide = m_ledSelMode;
        record.ledType = ledType;
        record.ledBrightness = 3;
        record.ledSpeed = 3;
        record.ledModeR = 255;
        record.ledDirection = m_deviceType == 0 ? defaultDirection(ledType) : 0;
        record.ledModeType = 1;
        held = m_xml->addLightItem(m_profilePath.constData(), configKey().constData(), record);
        if (!held)
            qCWarning(lcUi) << "ColorWheelTool: cannot add the item of effect" << ledType << "zone" << m_ledSelMode
                            << "to" << m_profilePath;
    }
    // The load runs even after a failed add; with no item to read it falls back to
    // resetLightConfig.
    loadLightConfig(m_ledSelMode);
    // held starts true, so only a failed add gives false; without a profile the result is still
    // true.
    return held;
}

void ColorWheelTool::saveLightConfig()
{
    // Stores the record alone: no batch, no use-index change, nothing sent to the device. The
    // result is dropped.
    storeRecord();
}

void ColorWheelTool::setPerKeyStore(std::function<bool()> store)
{
    // Called only by applyLightSettings, and only while the keyboard per-key effect is edited, to
    // store the painted keys.
    m_perKeyStore = std::move(store);
}

bool ColorWheelTool::applyLightSettings()
{
    const SaveFailure::Watch failure;
    // Everything is stored before anything is sent: the device never shows an effect the profile
    // does not hold. The painted keys, the record and the effect in use reach the file in one
    // save, or none of them does.
    bool stored = false;
    {
        // Gone before anyone is told: what is read after a failure is what the file holds.
        xmlInterface::Batch batch(m_xml);
        // Counts as stored when the effect is not the per-key brush or no key store is set. A
        // false result here skips every later step through the && chain.
        const bool keysStored = !isPerKeyBrush() || !m_perKeyStore || m_perKeyStore();
        // Each step runs only if the one before it succeeded: the record, then the effect in use
        // for the zone, then the commit of the batch.
        stored = keysStored && storeRecord()
                 && m_xml->setLightUsingIndex(m_profilePath.constData(), configKey().constData(), m_ledSelMode,
                                              m_colorInfoData.ledType)
                 && batch.commit();
    }
    if (!stored) {
        qCWarning(lcUi) << "ColorWheelTool: the effect" << m_ledType << "of zone" << m_ledSelMode
                        << "is not in the profile" << m_profilePath << "; nothing is sent";
        emit sigSetLightEffectFailed(SaveFailureText::reason(failure.reason()));
        return false;
    }
    // The keyboard panel sends keyboard data for zone 0 and side data for any other zone; the
    // mouse panel passes the zone with its signal.
    if (m_deviceType == 0) {
        if (m_ledSelMode == 0)
            emit sigSendSetKeyboardColorData();
        else
            emit sigSendSetSideColorData();
    } else {
        emit sigSendSetMouseColorData(m_ledSelMode);
    }
    emit sigSetLightEffectSuccessful();
    return true;
}

void ColorWheelTool::retranslate()
{
    // retranslateUi resets only the designer texts. The sliders are built in code, so their labels
    // are set again here, and the new text width may change the OK and Cancel limits.
    ui->retranslateUi(this);
    m_brightnessSlider->setTexts(tr("Brightness"), tr("Dark"), tr("Bright"));
    m_speedSlider->setTexts(tr("Speed"), tr("Slow"), tr("Fast"));
    fitOkCancel();
}

void ColorWheelTool::fitOkCancel()
{
    for (QPushButton *button : {ui->pushButton_OK, ui->pushButton_Cancel}) {
        // The polish must come before fontMetrics, or the width is measured with a font the sheet
        // has not yet set.
        button->ensurePolished();  // the font of the buttons' sheet
        const int need = button->fontMetrics().horizontalAdvance(button->text()) + 2 * kOkCancelTextRoom;
        // Never narrower than 73 pixels. A longer translation widens the limit to the text plus 14
        // pixels.
        button->setMaximumWidth(qMax(kOkCancelWidth, need));
    }
}

void ColorWheelTool::applyTheme()
{
    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    m_checkedColor = theme.TextCheckedColor;

    // The ring handle takes the checked-text colour. "0, 170, 255" becomes QColor(0, 170, 255),
    // with each part clamped to 0 to 255.
    const QList<int> handle = colorNumbers(theme.TextCheckedColor);
    m_colorArea->setBgColor(QColor(clampComponent(handle[0]), clampComponent(handle[1]), clampComponent(handle[2])));
    // The chips keep their colours but are repainted, because their border uses the m_checkedColor
    // just refreshed.
    paintChip(0, QColor(m_work.ledModeR, m_work.ledModeG, m_work.ledModeB));
    paintChip(1, QColor(m_work.ledBgR, m_work.ledBgG, m_work.ledBgB));
    using stylesheets::colour;
    // The panel sheet is set on the whole widget, so it reaches every label and line edit inside
    // it.
    setStyleSheet(fillTemplate(kPanelTemplate, {colour(theme.TextDefaultColor), colour(theme.DeviceRightBgColor),
                                                colour(theme.TextCheckedColor), theme.TextFont}));
    ui->frame_5->setStyleSheet(
        fillTemplate(kButtonTemplate, {colour(theme.DeviceBorderColor), colour(theme.DeviceControlDefaultColor),
                                       colour(theme.DeviceControlHoverColor), colour(theme.TextDefaultColor),
                                       colour(theme.TextCheckedColor), theme.TextFont,
                                       stylesheets::translucent(theme.DeviceControlHoverColor, 130)}));
    const QList<int> text = colorNumbers(theme.DeviceColorToolSliderTextColor);
    // Both sliders get the same text colour, the same top and bottom colours, and the same font.
    for (SliderToolArea *slider : {m_brightnessSlider, m_speedSlider})
        slider->setThemeColors(text[0], text[1], text[2], theme.DeviceColorToolSliderTopColor,
                               theme.DeviceColorToolSliderBottomColor, theme.TextFont);
    // Run after the sheets, because their font decides the text width that fitOkCancel measures.
    fitOkCancel();
}

// ---- Loading and storing ----

bool ColorWheelTool::hasStore() const
{
    // Needs both a profile interface and a non-empty path. Every path that reads or writes the
    // profile checks this first.
    return m_xml && !m_profilePath.isEmpty();
}

QByteArray ColorWheelTool::configKey() const
{
    // The profile index as decimal text; index 2 gives "2".
    return QByteArray::number(m_profileIndex);
}

// Keyboard zone 0 is the keys and zone 1 the side light; mouse zones 0, 1 and 2 have their own
// maxima. Any other pair of panel and zone gives null.
const ColorWheelTool::Maxima *ColorWheelTool::zoneMaxima(int ledSelMode) const
{
    if (m_deviceType == 0) {
        if (ledSelMode == 0)
            return &m_keyMaxima;
        if (ledSelMode == 1)
            return &m_sideMaxima;
    } else if (m_deviceType == 1) {
        if (ledSelMode == 0)
            return &m_aroundMaxima;
        if (ledSelMode == 1)
            return &m_scrollMaxima;
        if (ledSelMode == 2)
            return &m_logoMaxima;
    }
    return nullptr;
}

// Stamps the current zone and effect onto a copy of m_work, whose own zone and type fields may
// still hold those of an earlier load.
colorInfoData ColorWheelTool::workingRecord() const
{
    colorInfoData record = m_work;
    record.ledKeyboardOrSide = m_ledSelMode;
    record.ledType = m_ledType;
    return record;
}

bool ColorWheelTool::storeRecord()
{
    // The full-colour box is read at store time, because the checkbox handler is not the only
    // thing that changes it.
    m_work.ledModeType = ui->checkBox_FullColorMode->isChecked() ? 1 : 0;
    // The record kept in memory is updated even when it cannot be stored.
    m_colorInfoData = workingRecord();
    if (!hasStore()) {
        qCWarning(lcUi) << "ColorWheelTool: no profile yet; the lighting record is not stored";
        return false;
    }
    const char *path = m_profilePath.constData();
    const QByteArray key = configKey();
    // An item already in the profile is changed in place; a missing one is added.
    const bool stored = m_xml->hasLightItem(path, key.constData(), m_ledSelMode, m_ledType)
                            ? m_xml->modifyLightItem(path, key.constData(), m_ledSelMode, m_ledType, m_colorInfoData)
                            : m_xml->addLightItem(path, key.constData(), m_colorInfoData);
    if (!stored) {
        qCWarning(lcUi) << "ColorWheelTool: cannot store the item of effect" << m_ledType << "zone" << m_ledSelMode
                        << "in" << m_profilePath;
        return false;
    }
    qCDebug(lcUi) << "------------------- Light Config Save OK ------------------";
    return true;
}

// Mouse zones report through their own signals; a pair of panel and zone with no zone emits
// nothing.
void ColorWheelTool::emitSelectedType(int ledSelMode, int ledType)
{
    if (m_deviceType == 0) {
        if (ledSelMode == 0)
            emit sigSelectKeyboardLightType(ledType);
        else if (ledSelMode == 1)
            emit sigSelectSideLightType(ledType);
    } else if (m_deviceType == 1) {
        if (ledSelMode == 0)
            emit sigSelectightTypeMouseAround(ledType);
        else if (ledSelMode == 1)
            emit sigSelectightTypeMouseScroll(ledType);
        else if (ledSelMode == 2)
            emit sigSelectightTypeMouseLogo(ledType);
    }
}

void ColorWheelTool::loadLightConfig(int ledSelMode)
{
    colorInfoData record;
    // With no profile or no stored item, the controls go back to the defaults. A known zone then
    // reports effect 2 as selected and hides the direction row.
    if (!hasStore()
        || !m_xml->getLightItem(m_profilePath.constData(), configKey().constData(), ledSelMode, m_ledType, &record)) {
        resetLightConfig();
        if (zoneMaxima(ledSelMode)) {
            emitSelectedType(ledSelMode, 2);
            ui->frame_Direction->hide();
        }
        return;
    }
    // Stored colour parts outside a byte are clamped before they reach the controls; 300 shows as
    // 255. The file keeps its value until the record is stored again.
    for (int32_t *component :
         {&record.ledModeR, &record.ledModeG, &record.ledModeB, &record.ledBgR, &record.ledBgG, &record.ledBgB})
        *component = clampComponent(*component);

    // The working copy holds the loaded record before any control reports, so that every report
    // carries the stored values. What the controls report while they are filled is not stored: a
    // load leaves the file as it is, even where a control cannot show a stored value.
    const QScopedValueRollback<bool> loading(m_loading, true);
    // The rollback sets m_loading back to false on every way out of this function.
    m_colorInfoData = record;
    m_ledSelMode = ledSelMode;
    m_work = record;
    m_ledType = record.ledType;

    if (m_deviceType == 0) {
        setKeyboardLightControls(record.ledType);
    } else {
        ui->frame_Direction->hide();
        ui->pushButton_beforeColor->setChecked(true);
        setMouseLightControls(ledSelMode, record.ledType);
    }
    emitSelectedType(ledSelMode, record.ledType);
    ui->checkBox_FullColorMode->setChecked(m_work.ledModeType == 1);
    emit sigLightOpenOrCloseType(m_lightSwitchValue);
    m_brightnessSlider->setValue(record.ledBrightness);
    m_speedSlider->setValue(record.ledSpeed);
    // The direction goes through the click handler, which checks the matching button. Its change
    // report is previewed but not stored, because m_loading is set.
    if (m_deviceType == 0)
        onCurIndexChanged_LedDirection(record.ledDirection);
    m_wheelColor = QColor(record.ledModeR, record.ledModeG, record.ledModeB);
    paintChip(0, m_wheelColor);
    paintChip(1, QColor(record.ledBgR, record.ledBgG, record.ledBgB));
    // The field signals are blocked, so a field that changed text is reported here by hand, for
    // preview only. The colour shown is the one of the chip now being edited.
    if (writeFieldsQuietly(editedColor()))
        applyLightConfigChange(FromColor);
    if (m_deviceType == 0)
        showColorControls(true);
}

void ColorWheelTool::resetLightConfig()
{
    m_wheelColor = QColor(255, 0, 0);
    writeFieldsQuietly(m_wheelColor);
    if (const Maxima *maxima = zoneMaxima(m_ledSelMode)) {
        // The sliders sit one below their maxima. Whatever they report, the record below still
        // holds brightness and speed 3.
        m_brightnessSlider->setValue(maxima->brightness - 1);
        m_speedSlider->setValue(maxima->speed - 1);
    }
    ui->checkBox_FullColorMode->setChecked(true);
    paintChip(0, QColor(255, 0, 0));
    paintChip(1, QColor(0, 0, 0));
    m_work.ledBrightness = 3;
    m_work.ledSpeed = 3;
    m_work.ledModeR = 255;
    m_work.ledModeG = 0;
    m_work.ledModeB = 0;
    m_work.ledBgR = 0;
    m_work.ledBgG = 0;
    m_work.ledBgB = 0;
    m_work.ledModeType = 1;
    m_work.ledOpenOrClose = 0;
    m_work.ledUpdate = 0;
    // Rebuilt from the reset working copy, for the current zone and effect; nothing is written to
    // the profile.
    m_colorInfoData = workingRecord();
    // The fields show the default of the chip being edited: black for the background chip (index
    // 1), red otherwise.
    writeFieldsQuietly(m_colorSelIndex == 1 ? QColor(0, 0, 0) : QColor(255, 0, 0));
}

void ColorWheelTool::applyLightConfigChange(int lightConfigChangedFrom)
{
    // No report or store while the setup in setLedSelMode runs, while the keyboard side zone is
    // not selected, or while the colour area is pressed.
    if (!m_applyEnabled || (m_deviceType == 0 && m_ledSelMode == 1 && !m_sideLightSelected) || m_isMousePress)
        return;
    m_work.ledModeType = ui->checkBox_FullColorMode->isChecked() ? 1 : 0;
    m_colorInfoData = workingRecord();
    // The preview is always told first, even during a load.
    emit sigLightConfigHaveChanged(lightConfigChangedFrom, m_ledSelMode);

    if (m_loading)
        return;
    // The brush colour is no setting: the painted keys are stored when the paint is saved.
    if (isPerKeyBrush() && lightConfigChangedFrom == FromColor)
        return;
    if (!hasStore()) {
        qCWarning(lcUi) << "ColorWheelTool: no profile yet; the change is not stored";
        return;
    }
    const char *path = m_profilePath.constData();
    const QByteArray key = configKey();
    // A change never creates an item; only setLedType and storeRecord add one.
    if (!m_xml->hasLightItem(path, key.constData(), m_ledSelMode, m_ledType)) {
        qCDebug(lcUi) << "------------------- isHave == false ------------------ m_ledType:" << m_ledType;
        return;
    }
    qCDebug(lcUi) << "------------------- isHave == true ------------------ m_ledSelMode" << m_ledSelMode
                  << " m_ledType:" << m_ledType;
    const SaveFailure::Watch failure;
    if (m_xml->modifyLightItem(path, key.constData(), m_ledSelMode, m_ledType, m_colorInfoData))
        return;
    qCWarning(lcUi) << "ColorWheelTool: cannot store the change of effect" << m_ledType << "zone" << m_ledSelMode
                    << "in" << m_profilePath;
    // The controls and the preview show the stored record again.
    const SaveFailure::Reason reason = failure.reason();
    // m_loading is set during the reload, so the change reports it causes do not try to store
    // again.
    loadLightConfig(m_ledSelMode);
    emit sigChangeNotStored(reason);
}

// ---- Which controls an effect shows ----

void ColorWheelTool::showFullColorRow(bool shown)
{
    ui->pushButton_afterColor->setVisible(shown);
    ui->pushButton->setVisible(shown);
    ui->checkBox_FullColorMode->setVisible(shown);
    // Hiding the row also unchecks full-colour mode, so an effect without the row has its
    // ledModeType stored as 0 by the next store.
    ui->checkBox_FullColorMode->setChecked(shown);
}

void ColorWheelTool::showColorControls(bool shown)
{
    ui->frame_Color->setVisible(shown);
    ui->frame->setVisible(shown);
    ui->frame_4->setVisible(shown);
    ui->frame_2->setVisible(shown);
}

void ColorWheelTool::setKeyboardLightControls(int ledType)
{
    // Every keyboard effect opens on the mode-colour chip.
    m_colorSelIndex = 0;
    ui->pushButton_beforeColor->setChecked(true);
    // Effects 0 and 10 hide the second chip, its button and the full-colour box.
    showFullColorRow(ledType != 0 && ledType != 10);

    static const QList<int> noDirection = {0, 1, 3, 6, 8, 9, 10, 11, 14, 16, 100};
    // On the side zone, effects 2 and 4 also show no direction.
    const bool sideWithout = m_ledSelMode == 1 && (ledType == 2 || ledType == 4);
    if (noDirection.contains(ledType) || sideWithout) {
        ui->frame_Direction->hide();
    } else {
        // All buttons are hidden first, then only the ids of the effect are shown: effect 7 shows
        // Gather (5) and Dispersion (4), and effect 12 shows Up (2) and Down (3).
        for (QAbstractButton *button : m_directionGroup->buttons())
            button->hide();
        ui->frame_Direction->show();
        QList<int> shown;
        if (ledType == 2)
            shown = {0, 1, 2, 3, 5, 4};
        else if (ledType == 4 || ledType == 5 || ledType == 15)
            shown = {6, 7};
        else if (ledType == 7)
            shown = {5, 4};
        else if (ledType == 12)
            shown = {2, 3};
        for (int id : shown)
            m_directionGroup->button(id)->show();
    }
    // Effects 0, 10, 12 and 100 hide the speed slider.
    ui->frame_SliderSpeed->setVisible(ledType != 0 && ledType != 10 && ledType != 12 && ledType != 100);
}

void ColorWheelTool::setMouseLightControls(int ledSelMode, int ledType)
{
    // On the mouse, effect 0 hides the row and speed. Effect 7 on zone 0, or effect 3 on any other
    // zone, also hides the colour controls. Effect 8 on zone 0 hides only the speed.
    const bool isStatic = ledType == 0;
    const bool isDpi = ledSelMode == 0 ? ledType == 7 : ledType == 3;
    const bool speedRespond = ledSelMode == 0 && ledType == 8;
    showFullColorRow(!isStatic && !isDpi);
    ui->frame_SliderSpeed->setVisible(!isStatic && !isDpi && !speedRespond);
    showColorControls(!isDpi);
}

// ---- Colours ----

QLineEdit *ColorWheelTool::fieldAt(int field) const
{
    // Any index other than 0 or 1 gives the blue field.
    switch (field) {
    case 0:
        return ui->lineEdit_R;
    case 1:
        return ui->lineEdit_G;
    default:
        return ui->lineEdit_B;
    }
}

QColor ColorWheelTool::editedColor() const
{
    // Index 0 is the mode colour; any other index is the background colour.
    if (m_colorSelIndex == 0)
        return QColor(m_work.ledModeR, m_work.ledModeG, m_work.ledModeB);
    return QColor(m_work.ledBgR, m_work.ledBgG, m_work.ledBgB);
}

// Alpha is not kept; the record holds only red, green and blue.
void ColorWheelTool::setEditedColor(const QColor &colour)
{
    if (m_colorSelIndex == 0) {
        m_work.ledModeR = colour.red();
        m_work.ledModeG = colour.green();
        m_work.ledModeB = colour.blue();
    } else {
        m_work.ledBgR = colour.red();
        m_work.ledBgG = colour.green();
        m_work.ledBgB = colour.blue();
    }
}

void ColorWheelTool::paintChip(int chip, const QColor &colour)
{
    // Chip 0 is the mode-colour button; any other number is the background-colour button. Red
    // (255, 0, 0) becomes background rgb(255, 0, 0).
    QPushButton *button = chip == 0 ? ui->pushButton_beforeColor : ui->pushButton_afterColor;
    button->setStyleSheet(fillTemplate(kChipTemplate, {QString::number(colour.red()), QString::number(colour.green()),
                                                       QString::number(colour.blue()), m_checkedColor}));
}

bool ColorWheelTool::writeFieldsQuietly(const QColor &colour)
{
    const int values[3] = {colour.red(), colour.green(), colour.blue()};
    bool changed = false;
    for (int field = 0; field < 3; ++field) {
        QLineEdit *edit = fieldAt(field);
        const QString text = QString::number(values[field]);
        // The last value is recorded even where the text does not change, so fieldTextChanged can
        // restore it later.
        m_lastFieldValue[field] = values[field];
        if (edit->text() == text)
            continue;
        // The blocker stops textChanged, so the field handlers do not run again and store the
        // colour.
        const QSignalBlocker blocker(edit);
        edit->setText(text);
        changed = true;
    }
    // True only if some text changed. With fields "255", "0" and "0" and colour (255, 0, 0), the
    // result is false.
    return changed;
}

void ColorWheelTool::reloadCustomColors()
{
    // Cleared first, so a failed read leaves an empty list rather than the swatches of the last
    // profile.
    ui->widget_BasicColor->clearColorItems();
    if (!hasStore())
        return;
    QList<CustomColorInfo> colours;
    m_xml->getCustomColors(m_profilePath.constData(), configKey().constData(), &colours);
    for (const CustomColorInfo &colour : qAsConst(colours))
        ui->widget_BasicColor->addColorItem(colour.index, clampComponent(colour.colorR), clampComponent(colour.colorG),
                                            clampComponent(colour.colorB));
}

// ---- Handlers ----

void ColorWheelTool::onSvChangedSlot(int, int, int) {}

// The hex text is ignored; the colour comes in through onGetRGB.
void ColorWheelTool::onGetHexRGB(QString) {}

void ColorWheelTool::onUpdataColorBuildUp(QList<double>, QList<QColor>) {}

void ColorWheelTool::onGetRGB(int r, int g, int b)
{
    qCDebug(lcUi) << "----------------onGetRGB --->>> r:" << r << "  g:" << g << "  b:" << b;
    const QColor colour(clampComponent(r), clampComponent(g), clampComponent(b));
    m_wheelColor = colour;
    // Compared before the record is overwritten, so a pick of the colour already held stores
    // nothing.
    const bool changed = !sameRgb(editedColor(), colour);
    writeFieldsQuietly(colour);
    setEditedColor(colour);
    paintChip(m_colorSelIndex, colour);
    // A pick comes with a press held: the release stores it.
    if (changed && !m_isMousePress)
        applyLightConfigChange(FromColor);
}

// The ring value sets the brightness of the colour last picked.
void ColorWheelTool::onMoveingStatus(int valueRotate, int)
{
    // Every repaint reports the ring; only a turn of it changes the colour.
    if (valueRotate == m_lastRingValue)
        return;
    m_lastRingValue = valueRotate;
    // A zero value is remembered but leaves the colour as it is.
    if (valueRotate == 0)
        return;
    // 0 to 100 maps in reverse onto 255 to 0: a ring value of 40 gives 60 * 255 / 100 = 153, a
    // value of 0.6; a ring value of 100 gives black.
    const int value = (100 - qBound(0, valueRotate, 100)) * 255 / 100;
    qreal hue = 0;
    qreal saturation = 0;
    qreal unused = 0;
    // Hue and saturation come from m_wheelColor, not from the edited colour, so repeated turns do
    // not compound the darkening.
    m_wheelColor.getHsvF(&hue, &saturation, &unused);
    const QColor colour = QColor::fromHsvF(hue, saturation, value / 255.0).toRgb();
    const bool changed = !sameRgb(editedColor(), colour);
    writeFieldsQuietly(colour);
    setEditedColor(colour);
    paintChip(m_colorSelIndex, colour);
    if (changed && !m_isMousePress)
        applyLightConfigChange(FromColor);
}

void ColorWheelTool::onSVColorAreaMouseIsPress(bool isMousePress)
{
    m_isMousePress = isMousePress;
    // The press returns early on m_isMousePress; the release stores the last colour picked while
    // it was held.
    applyLightConfigChange(FromColor);
}

void ColorWheelTool::onColorItemSelcSignal(QColor colour)
{
    // The flag is read and cleared at once, so a later swatch click is not mistaken for field
    // input.
    const bool fromField = m_fieldInput;
    m_fieldInput = false;
    // An invalid colour becomes black; alpha is dropped.
    const QColor rgb = colour.isValid() ? QColor(colour.red(), colour.green(), colour.blue()) : QColor(0, 0, 0);
    // While the colour area is pressed, its own colour stays the base for ring turns.
    if (!m_isMousePress)
        m_wheelColor = rgb;
    const bool changed = !sameRgb(editedColor(), rgb);
    if (fromField) {
        // A field's own text is put in its plain form ("007" becomes "7"), which runs its handler again.
        const int values[3] = {rgb.red(), rgb.green(), rgb.blue()};
        // These setText calls are not blocked: each one runs fieldTextChanged and then this
        // function again. The repeats stop once every text matches.
        for (int field = 0; field < 3; ++field) {
            const QString text = QString::number(values[field]);
            if (fieldAt(field)->text() != text)
                fieldAt(field)->setText(text);
        }
    } else {
        writeFieldsQuietly(rgb);
    }
    setEditedColor(rgb);
    paintChip(m_colorSelIndex, rgb);
    // The ring goes back to its start, so the new colour is not darkened by an earlier turn.
    if (!m_isMousePress)
        m_colorArea->resetRotate();
    // The per-key brush paints the selected keys even with the colour it already has.
    if (changed || fromField || isPerKeyBrush())
        applyLightConfigChange(FromColor);
}

bool ColorWheelTool::isPerKeyBrush() const
{
    // True only for keyboard zone 0 with effect 10.
    return m_deviceType == 0 && m_ledSelMode == 0 && m_ledType == kPerKeyEffect;
}

void ColorWheelTool::fieldTextChanged(int field, const QString &text)
{
    // Empty text reads as 0, so clearing a field sets that component to 0.
    const int value = text.toInt();
    if (value <= 255) {
        m_lastFieldValue[field] = value;
        if (field == 0)
            onRedValueChangedSlot(value);
        else if (field == 1)
            onGreenValueChangedSlot(value);
        else
            onBlueValueChangedSlot(value);
        return;
    }
    // "300" brings back the value the field held when it was pressed or last written. That setText
    // runs this function again with the restored value.
    fieldAt(field)->setText(QString::number(m_lastFieldValue[field]));
}

void ColorWheelTool::fieldValueChanged(int field, int value)
{
    int values[3];
    // The other two components come from their fields, clamped. Setting G to 128 while R shows
    // "255" and B shows "0" gives (255, 128, 0).
    for (int i = 0; i < 3; ++i)
        values[i] = i == field ? value : clampComponent(fieldAt(i)->text().toInt());
    // Tells onColorItemSelcSignal that the colour came from a field, so it rewrites the texts in
    // plain form and always reports.
    m_fieldInput = true;
    onColorItemSelcSignal(QColor(clampComponent(values[0]), clampComponent(values[1]), clampComponent(values[2])));
}

void ColorWheelTool::on_lineEdit_R_textChanged(const QString &text)
{
    fieldTextChanged(0, text);
}

void ColorWheelTool::on_lineEdit_G_textChanged(const QString &text)
{
    fieldTextChanged(1, text);
}

void ColorWheelTool::on_lineEdit_B_textChanged(const QString &text)
{
    fieldTextChanged(2, text);
}

void ColorWheelTool::onRedValueChangedSlot(int redNum)
{
    qCDebug(lcUi) << "------------------- *** redNum:" << redNum;
    fieldValueChanged(0, redNum);
}

void ColorWheelTool::onGreenValueChangedSlot(int greenNum)
{
    qCDebug(lcUi) << "------------------- *** greenNum:" << greenNum;
    fieldValueChanged(1, greenNum);
}

void ColorWheelTool::onBlueValueChangedSlot(int blueNum)
{
    qCDebug(lcUi) << "------------------- *** blueNum:" << blueNum;
    fieldValueChanged(2, blueNum);
}

void ColorWheelTool::onCurIndexChanged_LedBeforeOrAfterColor(int selIndex)
{
    qCDebug(lcUi) << "------------------onCurIndexChanged_LedBeforeOrAfterColor->selIndex:" << selIndex;
    m_colorSelIndex = selIndex;
    // The ring and the fields take the colour of the chosen chip. Nothing is stored, because the
    // colour itself did not change.
    m_wheelColor = selIndex != 0 ? QColor(m_work.ledBgR, m_work.ledBgG, m_work.ledBgB)
                                 : QColor(m_work.ledModeR, m_work.ledModeG, m_work.ledModeB);
    paintChip(selIndex != 0 ? 1 : 0, m_wheelColor);
    writeFieldsQuietly(m_wheelColor);
}

void ColorWheelTool::on_checkBox_FullColorMode_clicked()
{
    // clicked fires only on a user click, so setChecked calls from the code never come here.
    m_work.ledModeType = ui->checkBox_FullColorMode->isChecked() ? 1 : 0;
    applyLightConfigChange(FromFullColor);
}

void ColorWheelTool::onBrightnessSliderValueChanged(int valueBrightness)
{
    qCDebug(lcUi) << "------------------------------------valueBrightness:" << valueBrightness;
    // The slider value is stored as reported, with no range check against the zone's maxima.
    m_work.ledBrightness = valueBrightness;
    applyLightConfigChange(FromBrightness);
}

void ColorWheelTool::onSpeedSliderValueChanged(int valueSpeed)
{
    qCDebug(lcUi) << "------------------------------------valueSpeed:" << valueSpeed;
    m_work.ledSpeed = valueSpeed;
    applyLightConfigChange(FromSpeed);
}

void ColorWheelTool::onCurIndexChanged_LedDirection(int selIndex)
{
    qCDebug(lcUi) << "----------------selIndex:" << selIndex;
    m_work.ledDirection = selIndex;
    // An id outside 0 to 7 has no button; it still becomes the record's direction, with the
    // checked button left as it was.
    if (QAbstractButton *button = m_directionGroup->button(selIndex)) {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is off while
        // all the buttons are cleared.
        m_directionGroup->setExclusive(false);
        for (QAbstractButton *other : m_directionGroup->buttons())
            other->setChecked(false);
        button->setChecked(true);
        m_directionGroup->setExclusive(true);
    }
    applyLightConfigChange(FromDirection);
}

void ColorWheelTool::onAddColor(int addIndex)
{
    // The swatch takes the colour shown in the fields, not the one in the record.
    const int r = clampComponent(ui->lineEdit_R->text().toInt());
    const int g = clampComponent(ui->lineEdit_G->text().toInt());
    const int b = clampComponent(ui->lineEdit_B->text().toInt());
    if (!hasStore()) {
        qCWarning(lcUi) << "ColorWheelTool: no profile yet; the swatch is not added";
        return;
    }
    CustomColorInfo item;
    item.index = addIndex;
    item.actionStatus = 1;
    item.colorR = r;
    item.colorG = g;
    item.colorB = b;
    item.transparentNum = 128;
    // Shown only once the profile holds it.
    const SaveFailure::Watch watch;
    // The swatch appears only after the profile has taken it; on failure the list is rebuilt from
    // the file.
    if (m_xml->addCustomColor(m_profilePath.constData(), configKey().constData(), item)) {
        ui->widget_BasicColor->addColorItem(addIndex, r, g, b);
        return;
    }
    qCWarning(lcUi) << "ColorWheelTool: cannot store the swatch in slot" << addIndex << "in" << m_profilePath;
    reloadCustomColors();
    emit sigSwatchNotStored(watch.reason());
}

void ColorWheelTool::onDeleteColor(int delIndex)
{
    if (!hasStore()) {
        qCWarning(lcUi) << "ColorWheelTool: no profile yet; the swatch is not deleted from it";
        return;
    }
    const SaveFailure::Watch watch;
    // On failure the list is rebuilt from the profile, so a swatch that is still stored shows
    // again.
    if (m_xml->deleteCustomColor(m_profilePath.constData(), configKey().constData(),
                                 QByteArray::number(delIndex).constData()))
        return;
    qCWarning(lcUi) << "ColorWheelTool: cannot delete the swatch in slot" << delIndex << "from" << m_profilePath;
    reloadCustomColors();
    emit sigSwatchNotStored(watch.reason());
}

void ColorWheelTool::on_pushButton_OK_clicked()
{
    // The result is dropped; applyLightSettings reports failure through sigSetLightEffectFailed.
    applyLightSettings();
}

void ColorWheelTool::on_pushButton_Cancel_clicked()
{
    qCDebug(lcUi) << "------------------- Cancel ------------------";
    // Only the zone is reported; nothing here restores or stores the record.
    emit sigLightCancelSettings(m_ledSelMode);
}

bool ColorWheelTool::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        bool onField = false;
        for (int field = 0; field < 3; ++field) {
            QLineEdit *edit = fieldAt(field);
            if (watched == edit) {
                // Taken at the press, so input above 255 is turned back to the value from before
                // the edit.
                m_lastFieldValue[field] = edit->text().toInt();
                edit->setFocus();
                onField = true;
            }
        }
        if (!onField) {
            // A press anywhere else takes the focus from all three fields.
            for (int field = 0; field < 3; ++field)
                fieldAt(field)->clearFocus();
        }
    }
    // The event always goes on to QWidget; this filter never consumes it.
    return QWidget::eventFilter(watched, event);
}
