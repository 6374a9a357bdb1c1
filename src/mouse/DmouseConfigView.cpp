// SPDX-License-Identifier: GPL-3.0-or-later
#include "DmouseConfigView.h"
#include "ui_DmouseConfigView.h"

#include "BasicColorArea.h"
#include "DDataManager.h"
#include "DDpiConfigListItem.h"
#include "LogCategories.h"
#include "MouseDpiCommand.h"
#include "SVColorArea.h"
#include "ThemeStyleSheets.h"
#include "xmlInterface.h"

#include <QSignalBlocker>

#include <algorithm>

namespace {

// A slider value v stands for v * kDpiStep DPI, so the range is the DPI limits divided by the
// step.
constexpr int kSliderMin = MouseDpiCommand::kMinDpi / MouseDpiCommand::kDpiStep;
constexpr int kSliderMax = MouseDpiCommand::kMaxDpi / MouseDpiCommand::kDpiStep;
// These values are stored with every user swatch added through onAddColor.
constexpr int kUserSwatchAction = 1;
constexpr int kUserSwatchAlpha = 128;
constexpr int kMaxTypedValue = 255;

// The level as the sliders and the device can carry it: DPI on the grid, colours within 0 to 255.
DpiItemInfo onGrid(DpiItemInfo item)
{
    // loadDpiItems compares the result with the stored item to find levels that need correcting,
    // and reloadRow applies the same rule to what it reads back.
    item.dpiX = MouseDpiCommand::dpiOnGrid(item.dpiX);
    item.dpiY = MouseDpiCommand::dpiOnGrid(item.dpiY);
    item.dpiColorR = MouseDpiCommand::colorComponent(item.dpiColorR);
    item.dpiColorG = MouseDpiCommand::colorComponent(item.dpiColorG);
    item.dpiColorB = MouseDpiCommand::colorComponent(item.dpiColorB);
    return item;
}

bool sameItem(const DpiItemInfo &a, const DpiItemInfo &b)
{
    // All fields shown on a row are compared, so any difference marks the item for storing again.
    return a.selectStatus == b.selectStatus && a.index == b.index && a.isXY == b.isXY && a.dpiX == b.dpiX
           && a.dpiY == b.dpiY && a.dpiColorR == b.dpiColorR && a.dpiColorG == b.dpiColorG
           && a.dpiColorB == b.dpiColorB;
}

QColor opaqueFromTheme(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // Fewer than three fields give a fixed fallback colour. Each component is clamped, so
    // "300,-5,10" gives (255, 0, 10).
    if (parts.size() < 3)
        return QColor(255, 49, 53);
    return QColor(qBound(0, parts.at(0).trimmed().toInt(), 255), qBound(0, parts.at(1).trimmed().toInt(), 255),
                  qBound(0, parts.at(2).trimmed().toInt(), 255));
}

}  // namespace

DmouseConfigView::DmouseConfigView(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DmouseConfigView)
{
    ui->setupUi(this);
    setFixedSize(700, 205);
    // New rows are inserted before this layout's last item, which clearDpiItems always keeps, so
    // that item must stay last.
    m_rowLayout = ui->verticalLayout_17;

    m_colorArea = new SVColorArea(ui->frame_Color);
    ui->horizontalLayout_9->addWidget(m_colorArea);
    connect(m_colorArea, &SVColorArea::sigGetRGB, this, &DmouseConfigView::onGetRGB);
    connect(m_colorArea, &SVColorArea::sigMoveingStatus, this, &DmouseConfigView::onMoveingStatus);
    connect(m_colorArea, &SVColorArea::sigMouseIsPress, this, &DmouseConfigView::onSVColorAreaMouseIsPress);

    m_basicColorArea = new BasicColorArea(ui->widget_BasicColor);
    m_basicColorArea->setMode(0);
    ui->horizontalLayout_16->addWidget(m_basicColorArea);
    connect(m_basicColorArea, &BasicColorArea::colorItemSelcSignal, this, &DmouseConfigView::onColorItemSelcSignal);
    connect(m_basicColorArea, &BasicColorArea::sigAddColor, this, &DmouseConfigView::onAddColor);
    connect(m_basicColorArea, &BasicColorArea::sigDeleteColor, this, &DmouseConfigView::onDeleteColor);

    // The Y frame stays hidden until a row with separate X and Y values is shown.
    ui->frame_Y->hide();
    setRangeCaptions();
    for (QSlider *slider : {ui->horizontalSlider_X, ui->horizontalSlider_Y}) {
        slider->setRange(kSliderMin, kSliderMax);
        slider->setOrientation(Qt::Horizontal);
        // Both steps 0: only dragging a handle changes a value.
        slider->setSingleStep(0);
        slider->setPageStep(0);
        // valueChanged only updates the current row, so a drag writes the file once, on release.
        connect(slider, &QSlider::sliderReleased, this, &DmouseConfigView::onSliderReleased);
    }
    connect(ui->horizontalSlider_X, &QSlider::valueChanged, this, &DmouseConfigView::onSetValueX);
    connect(ui->horizontalSlider_Y, &QSlider::valueChanged, this, &DmouseConfigView::onSetValueY);
    applyTheme();
}

DmouseConfigView::~DmouseConfigView()
{
    delete ui;
}

void DmouseConfigView::setProfileXml(const char *profilePath, xmlInterface *xml)
{
    // A null path is stored as empty, which makes hasProfile false, so nothing is read or stored.
    m_profilePath = QByteArray(profilePath ? profilePath : "");
    m_xml = xml;
}

void DmouseConfigView::setProfileIndex(int profileIndex)
{
    m_profileIndex = profileIndex;
}

void DmouseConfigView::setSupportEnableXY(bool support)
{
    ui->frame_6->setVisible(support);
    ui->label->setVisible(support);
}

void DmouseConfigView::loadProfileConfig()
{
    // Without a profile, the rows and swatches already shown stay as they are.
    if (!hasProfile())
        return;
    loadDpiItems();

    // Swatches are rebuilt from the profile. A slot that addButton refuses is skipped, and stored
    // components are clamped into 0 to 255.
    m_basicColorArea->clearColorItems();
    QList<CustomColorInfo> colours;
    m_xml->getCustomColors(m_profilePath.constData(), profileKey().constData(), &colours);
    for (const CustomColorInfo &colour : qAsConst(colours)) {
        if (!m_basicColorArea->addButton(colour.index)) {
            qCWarning(lcUi) << "DPI view: user colour in slot" << colour.index << "has no place in the swatch row";
            continue;
        }
        m_basicColorArea->addColorItem(colour.index, MouseDpiCommand::colorComponent(colour.colorR),
                                       MouseDpiCommand::colorComponent(colour.colorG),
                                       MouseDpiCommand::colorComponent(colour.colorB));
    }
}

void DmouseConfigView::switchToNextDpi(int presses)
{
    // A level in use outside 1 to 6 starts the walk at level 1.
    const int start = (m_usingIndex >= 1 && m_usingIndex <= kLevels) ? m_usingIndex : 0;
    QList<int> selected;
    // Only levels 1 to kSteppedLevels whose row is marked selected (selectStatus 1) take part in
    // the walk.
    for (int level = 1; level <= kSteppedLevels; ++level) {
        const DDpiConfigListItem *row = m_rowMap.value(level, nullptr);
        if (row && row->getDpiItemInfo().selectStatus == 1)
            selected << level;
    }
    if (selected.isEmpty() || presses < 1)
        return;
    // The first press goes to the next selected level; each further one goes round the selected levels.
    const auto next = std::find_if(selected.cbegin(), selected.cend(), [start](int level) { return level > start; });
    // With selected levels {2, 4, 5} and start 4: one press gives position 2, so level 5, and two
    // presses give (2 + 1) % 3 = 0, so level 2. With start 5 no level is higher, so the first
    // press goes to level 2.
    const int first = next == selected.cend() ? 0 : int(next - selected.cbegin());
    const int level = selected.at((first + (presses - 1) % selected.size()) % selected.size());
    DDpiConfigListItem *row = m_rowMap.value(level);
    // These are the same two calls loadDpiItems makes for the level in use.
    row->clickItem();
    row->setToMouse();
}

void DmouseConfigView::applyTheme()
{
    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    // The colour wheel's background follows the checked text colour, always opaque.
    m_colorArea->setBgColor(opaqueFromTheme(theme.TextCheckedColor));

    const QString font = theme.TextFont;
    ui->frame->setStyleSheet(QStringLiteral("#frame{background-color:%1;border-radius:8px;border:none;}")
                                 .arg(stylesheets::colour(theme.DeviceBottomBgColor)));
    ui->scrollArea_2->setStyleSheet(
        QStringLiteral("#scrollArea_2{background-color:%1;}").arg(stylesheets::colour(QStringLiteral("0,0,0,1"))));
    ui->scrollAreaWidgetContents_2->setStyleSheet(QStringLiteral("#scrollAreaWidgetContents_2{background-color:%1;}")
                                                      .arg(stylesheets::colour(QStringLiteral("0,0,0,1"))));
    ui->frame_DpiColor->setStyleSheet(QStringLiteral("#frame_DpiColor{border:none;border-left:1px solid %1;}")
                                          .arg(stylesheets::colour(theme.DeviceControlDefaultColor)));
    ui->frame_BottomXY->setStyleSheet(
        QStringLiteral("#frame_BottomXY{border:none;border-top:1px solid %1;}"
                       "QLabel{color:%2;font-weight:bold;font-size:8pt;font-family:\"%3\";}")
            .arg(stylesheets::colour(theme.DeviceControlDefaultColor),
                 stylesheets::colour(stylesheets::accentText(theme)), font));
    ui->frame_9->setStyleSheet(QStringLiteral("QLabel{color:%1;font-weight:bold;font-size:11pt;font-family:\"%2\";}"
                                              "QLineEdit{color:%1;font-weight:bold;font-size:8pt;font-family:\"%2\";"
                                              "background-color:%3;border:1px solid %1;}"
                                              "QLineEdit:hover,QLineEdit:focus{border:1px solid %4;}")
                                   .arg(stylesheets::colour(theme.TextDefaultColor), font,
                                        stylesheets::colour(theme.DeviceRightBgColor),
                                        stylesheets::colour(theme.TextCheckedColor)));
    ui->frame_BottomRight->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal{height:4px;border-radius:2px;}"
                       "QSlider::sub-page:horizontal{background:%1;border-radius:2px;}"
                       "QSlider::add-page:horizontal{background:%2;border-radius:2px;}"
                       "QSlider::handle:horizontal{width:8px;border-radius:4px;margin:-3px 0px -3px 0px;"
                       "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,"
                       "stop:0.6 %1,stop:0.778409 rgb(255,255,255));}")
            .arg(stylesheets::colour(theme.TextCheckedColor),
                 stylesheets::colour(theme.DeviceColorToolSliderBottomColor)));
    ui->frame_XYnum->setStyleSheet(QStringLiteral("QLabel{color:%1;font-weight:bold;font-size:8pt;font-family:\"%2\";}")
                                       .arg(stylesheets::colour(theme.TextDefaultColor), font));
    setRangeCaptions();
    // Marking the rows stale makes loadDpiItems build new rows, so they take the new theme. This
    // happens only when a profile is set.
    m_rowsStale = true;  // rows take the theme when they are made
    loadProfileConfig();
}

void DmouseConfigView::retranslate()
{
    ui->retranslateUi(this);
    setRangeCaptions();
    // New rows take the new language as they are made.
    m_rowsStale = true;
    loadProfileConfig();
}

// ---- Rows ----

void DmouseConfigView::clearDpiItems()
{
    // Items are taken from the front while more than one remains, so the last item, which
    // insertion relies on, stays. Widgets are detached and deleted from the event loop rather than
    // at once.
    while (m_rowLayout->count() > 1) {
        QLayoutItem *item = m_rowLayout->takeAt(0);
        if (QWidget *widget = item->widget()) {
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
    m_rows.clear();
    m_rowMap.clear();
    // m_curRow would otherwise point at a row being deleted.
    m_curRow = nullptr;
}

void DmouseConfigView::loadDpiItems()
{
    QList<DpiItemInfo> items;
    m_xml->getDpiItems(m_profilePath.constData(), profileKey().constData(), &items);
    m_usingIndex = m_xml->getDpiUsingIndex(m_profilePath.constData(), profileKey().constData());

    // The difference in count is the number of items left out because they repeat a level or lie
    // outside 1 to 6.
    QList<DpiItemInfo> levels = MouseDpiCommand::firstItemPerLevel(items);
    if (levels.size() != items.size()) {
        qCWarning(lcUi) << "DPI view:" << items.size() - levels.size()
                        << "level items repeat a level or lie outside 1 to 6; they stay in the file unshown";
    }
    // The device only takes values on the grid: what it will get is stored before it is announced,
    // every level in one save.
    QList<DpiItemInfo> corrected;
    // The loop works by reference, so the rows below show the corrected values.
    for (DpiItemInfo &item : levels) {
        const DpiItemInfo fixed = onGrid(item);
        if (sameItem(fixed, item))
            continue;
        qCWarning(lcUi) << "DPI view: level" << item.index << "held values off the grid; corrected";
        corrected.append(fixed);
        item = fixed;
    }
    if (!corrected.isEmpty()) {
        xmlInterface::Batch batch(m_xml);
        bool stored = true;
        for (const DpiItemInfo &item : qAsConst(corrected))
            stored =
                m_xml->modifyDpiItem(m_profilePath.constData(), profileKey().constData(), item.index, item) && stored;
        if (!stored || !batch.commit())
            qCWarning(lcUi) << "DPI view: the corrected levels could not be stored";
    }

    // Rows for the same levels are filled again in place: making them anew is most of a
    // profile switch's time.
    bool sameLevels = !m_rowsStale && m_rows.size() == levels.size();
    for (int i = 0; sameLevels && i < levels.size(); ++i)
        sameLevels = m_rows.at(i)->getIndex() == levels.at(i).index;
    if (!sameLevels) {
        clearDpiItems();
        m_rowLayout->setSpacing(3);
    }
    m_rowsStale = false;
    // Reused rows are deselected below, and only the row for the level in use is selected again.
    m_curRow = nullptr;

    DDpiConfigListItem *current = nullptr;
    for (int i = 0; i < levels.size(); ++i) {
        const DpiItemInfo &item = levels.at(i);
        if (sameLevels) {
            DDpiConfigListItem *row = m_rows.at(i);
            // A reused row keeps its signal connections and only takes the new data.
            row->setSelected(false);
            row->setDpiItemInfo(item, m_usingIndex);
            if (item.index == m_usingIndex)
                current = row;
            continue;
        }
        auto *row = new DDpiConfigListItem(item.index, ui->scrollAreaWidgetContents_2);
        row->setDpiItemInfo(item, m_usingIndex);
        if (item.index == m_usingIndex)
            current = row;
        connect(row, &DDpiConfigListItem::sigDpiConfigItemMouseClicked, this,
                &DmouseConfigView::onDpiConfigItemMouseClicked);
        connect(row, &DDpiConfigListItem::sigDpiConfigSetToMouse, this, &DmouseConfigView::onDpiConfigSetToMouse);
        connect(row, &DDpiConfigListItem::sigDpiConfigHaveChanged, this, &DmouseConfigView::onDpiConfigHaveChanged);
        // Inserting before the last item keeps that item at the end.
        m_rowLayout->insertWidget(m_rowLayout->count() - 1, row);
        m_rows.append(row);
        m_rowMap.insert(item.index, row);
    }
    // If no level matches m_usingIndex, nothing here selects a row, and m_curRow stays null, so
    // the sliders change no row.
    if (current) {
        current->clickItem();
        current->setToMouse();
    }
}

void DmouseConfigView::showRowOnControls(DDpiConfigListItem *row)
{
    // A config type other than 0 means X and Y are set separately.
    const bool separate = row->getConfigType() != 0;
    ui->checkBox_EnableXY->setChecked(separate);
    ui->frame_Y->setVisible(separate);
    // Slider values are DPI divided by the step. setValue then runs onSetValueX and onSetValueY,
    // which write the same values back into the row unless reloadRow has blocked the signals.
    ui->horizontalSlider_X->setValue(row->getDpiX() / MouseDpiCommand::kDpiStep);
    ui->horizontalSlider_Y->setValue(row->getDpiY() / MouseDpiCommand::kDpiStep);
    m_picked = row->getDpiColor();
    showSelectColor(m_picked);
}

void DmouseConfigView::onDpiConfigItemMouseClicked(int selIndex)
{
    Q_UNUSED(selIndex)
    auto *row = qobject_cast<DDpiConfigListItem *>(sender());
    if (!row)
        return;
    // The ring is reset before switching, so a ring value left from the previous row is not
    // applied to this one.
    resetRing();
    // After this loop, exactly the clicked row is marked selected.
    for (DDpiConfigListItem *other : qAsConst(m_rows))
        other->setSelected(other == row);
    m_curRow = row;
    showRowOnControls(row);
}

void DmouseConfigView::onDpiConfigSetToMouse()
{
    auto *row = qobject_cast<DDpiConfigListItem *>(sender());
    if (!row)
        return;
    // The Watch made before the write supplies the reason sent with sigNotStored.
    const SaveFailure::Watch watch;
    if (!m_xml->updateDpiUsingIndex(m_profilePath.constData(), profileKey().constData(), row->getIndex())) {
        // The mouse keeps the level the file names; so does the view.
        qCWarning(lcUi) << "DPI view: the level in use could not be stored";
        // The level in use is read back from the file, and every row's mark follows it.
        m_usingIndex = m_xml->getDpiUsingIndex(m_profilePath.constData(), profileKey().constData());
        for (DDpiConfigListItem *other : qAsConst(m_rows))
            other->setHasSet(other->getIndex() == m_usingIndex);
        emit sigNotStored(watch.reason());
        return;
    }
    m_usingIndex = row->getIndex();
    for (DDpiConfigListItem *other : qAsConst(m_rows))
        other->setHasSet(other == row);
    emit sigDpiConfigChanged();
}

void DmouseConfigView::onDpiConfigHaveChanged()
{
    if (auto *row = qobject_cast<DDpiConfigListItem *>(sender()))
        saveDpiItem(row);
}

void DmouseConfigView::saveDpiItem(DDpiConfigListItem *row)
{
    // Without a profile, nothing is stored and no signal is sent.
    if (!hasProfile())
        return;
    const SaveFailure::Watch watch;
    if (!m_xml->modifyDpiItem(m_profilePath.constData(), profileKey().constData(), row->getIndex(),
                              row->getDpiItemInfo())) {
        qCWarning(lcUi) << "DPI view: level" << row->getIndex() << "could not be stored; shown as the file holds it";
        // The row shows the stored values again, so the view matches the file.
        reloadRow(row);
        emit sigNotStored(watch.reason());
        return;
    }
    emit sigDpiConfigChanged();
}

void DmouseConfigView::reloadRow(DDpiConfigListItem *row)
{
    QList<DpiItemInfo> items;
    m_xml->getDpiItems(m_profilePath.constData(), profileKey().constData(), &items);
    // Only the first item per level is used, as in loadDpiItems. If none matches the row's level,
    // the row is left unchanged.
    for (const DpiItemInfo &item : MouseDpiCommand::firstItemPerLevel(items)) {
        if (item.index != row->getIndex())
            continue;
        row->setDpiItemInfo(onGrid(item), m_usingIndex);
        if (row == m_curRow) {
            // Blocking both sliders keeps showRowOnControls from writing the reloaded values back
            // through onSetValueX and onSetValueY.
            const QSignalBlocker blockX(ui->horizontalSlider_X);
            const QSignalBlocker blockY(ui->horizontalSlider_Y);
            showRowOnControls(row);
        }
        return;
    }
}

// ---- Sliders ----

void DmouseConfigView::onSetValueX(int ValueX)
{
    if (!m_curRow)
        return;
    // The X slider sets both the combined and the X value. Slider value v becomes v * kDpiStep
    // DPI.
    m_curRow->setValueXY(ValueX * MouseDpiCommand::kDpiStep);
    m_curRow->setValueX(ValueX * MouseDpiCommand::kDpiStep);
}

void DmouseConfigView::onSetValueY(int ValueY)
{
    if (m_curRow)
        m_curRow->setValueY(ValueY * MouseDpiCommand::kDpiStep);
}

void DmouseConfigView::onSliderReleased()
{
    if (m_curRow)
        saveDpiItem(m_curRow);
}

void DmouseConfigView::on_checkBox_EnableXY_clicked()
{
    const bool separate = ui->checkBox_EnableXY->isChecked();
    ui->frame_Y->setVisible(separate);
    if (!m_curRow)
        return;
    m_curRow->setConfigType(separate ? 1 : 0);
    // Switching the mode copies X into Y, so both axes start equal. The change is stored at once.
    m_curRow->setValueY(m_curRow->getDpiX());
    ui->horizontalSlider_Y->setValue(m_curRow->getDpiX() / MouseDpiCommand::kDpiStep);
    saveDpiItem(m_curRow);
}

// ---- Colours ----

void DmouseConfigView::onColorItemSelcSignal(const QColor &colour)
{
    m_picked = colour;
    // The swatch colour is applied to the row as it is.
    showSelectColor(colour);
    if (m_curRow)
        m_curRow->setDpiColor(colour);
    resetRing();
}

void DmouseConfigView::onGetRGB(int r, int g, int b)
{
    m_lastRing = 0;  // the wheel puts its ring back after a pick
    // Each component is clamped into 0 to 255.
    m_picked = QColor(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255));
    showSelectColor(m_picked);
    if (m_curRow) {
        m_curRow->setDpiColor(m_picked);
        m_curRow->notifyChanged();
    }
}

void DmouseConfigView::onMoveingStatus(int valueRotate, int degRotate)
{
    Q_UNUSED(degRotate)
    // The wheel reports its ring on every repaint: only a new value is a change.
    if (valueRotate == m_lastRing)
        return;
    // The value is remembered before the zero check, so a later non-zero ring counts as a change.
    m_lastRing = valueRotate;
    if (valueRotate == 0)
        return;
    // Ring 0 to 100 maps inversely to HSV value 255 to 0: ring 20 gives 80 * 2.55 = 204. Hue and
    // saturation come from m_picked, which this does not change, so every ring position shades the
    // same picked colour.
    const int value = static_cast<int>((100 - qBound(0, valueRotate, 100)) * 2.55);
    QColor colour = QColor::fromHsv(m_picked.hsvHue(), m_picked.hsvSaturation(), value);
    showSelectColor(colour);
    if (m_curRow)
        m_curRow->setDpiColor(colour);
}

void DmouseConfigView::onSVColorAreaMouseIsPress(bool isMousePress)
{
    // While the wheel is held, typed RGB values are kept but not applied, as applyRgbInput checks.
    m_wheelPressed = isMousePress;
    if (m_curRow)
        m_curRow->setColorDragging(isMousePress);
    if (isMousePress)
        return;
    // On release, the current row is stored. With no row, the change is still announced.
    if (m_curRow)
        saveDpiItem(m_curRow);
    else
        emit sigDpiConfigChanged();
}

void DmouseConfigView::showSelectColor(const QColor &colour)
{
    // Signals are blocked so that filling the fields does not run acceptTyped. m_lastTyped is set
    // directly instead, so a later refused entry restores these values.
    const QSignalBlocker blockR(ui->lineEdit_R);
    const QSignalBlocker blockG(ui->lineEdit_G);
    const QSignalBlocker blockB(ui->lineEdit_B);
    ui->lineEdit_R->setText(QString::number(colour.red()));
    ui->lineEdit_G->setText(QString::number(colour.green()));
    ui->lineEdit_B->setText(QString::number(colour.blue()));
    m_lastTyped[0] = colour.red();
    m_lastTyped[1] = colour.green();
    m_lastTyped[2] = colour.blue();
    ui->frame_SelectColor->setStyleSheet(
        QStringLiteral("#frame_SelectColor{border-radius:3px;border:1px solid rgba(230,230,230,128);"
                       "background-color:rgb(%1,%2,%3);}")
            .arg(colour.red())
            .arg(colour.green())
            .arg(colour.blue()));
}

void DmouseConfigView::acceptTyped(QLineEdit *edit, int field, const QString &text)
{
    bool isNumber = true;
    // Every character must be a digit, and empty text counts as 0: "12a" and "300" are refused,
    // and "" gives 0.
    for (const QChar c : text)
        isNumber = isNumber && c.isDigit();
    const int value = text.isEmpty() ? 0 : text.toInt();
    if (!isNumber || value > kMaxTypedValue) {
        // Refused: the field shows its own last accepted value again.
        const QSignalBlocker block(edit);
        edit->setText(QString::number(m_lastTyped[field]));
        return;
    }
    m_lastTyped[field] = value;
    // The accepted field is combined with the other two fields' last accepted values.
    applyRgbInput();
}

void DmouseConfigView::on_lineEdit_R_textChanged(const QString &text)
{
    acceptTyped(ui->lineEdit_R, 0, text);
}

void DmouseConfigView::on_lineEdit_G_textChanged(const QString &text)
{
    acceptTyped(ui->lineEdit_G, 1, text);
}

void DmouseConfigView::on_lineEdit_B_textChanged(const QString &text)
{
    acceptTyped(ui->lineEdit_B, 2, text);
}

void DmouseConfigView::applyRgbInput()
{
    if (m_wheelPressed)
        return;
    // Typed colours go through the same path as a swatch pick.
    onColorItemSelcSignal(QColor(m_lastTyped[0], m_lastTyped[1], m_lastTyped[2]));
}

void DmouseConfigView::onAddColor(int addIndex)
{
    // A new swatch takes the colour last shown in, or typed into, the RGB fields.
    const int r = m_lastTyped[0];
    const int g = m_lastTyped[1];
    const int b = m_lastTyped[2];
    if (!hasProfile()) {
        // Without a profile, the swatch is only shown.
        m_basicColorArea->addColorItem(addIndex, r, g, b);
        return;
    }
    CustomColorInfo colour;
    colour.index = addIndex;
    colour.actionStatus = kUserSwatchAction;
    colour.colorR = r;
    colour.colorG = g;
    colour.colorB = b;
    colour.transparentNum = kUserSwatchAlpha;
    // Shown only once the profile holds it.
    const SaveFailure::Watch watch;
    if (m_xml->addCustomColor(m_profilePath.constData(), profileKey().constData(), colour)) {
        m_basicColorArea->addColorItem(addIndex, r, g, b);
        return;
    }
    qCWarning(lcUi) << "DPI view: cannot store the swatch in slot" << addIndex << "in" << m_profilePath;
    // On failure, the rows and swatches are reloaded from the file, so the view shows what is
    // stored.
    loadProfileConfig();
    emit sigNotStored(watch.reason());
}

void DmouseConfigView::onDeleteColor(int delIndex)
{
    if (!hasProfile())
        return;
    const SaveFailure::Watch watch;
    // On success there is nothing more to do here. On failure, the reload below restores what the
    // file holds.
    if (m_xml->deleteCustomColor(m_profilePath.constData(), profileKey().constData(),
                                 QByteArray::number(delIndex).constData()))
        return;
    qCWarning(lcUi) << "DPI view: cannot delete the swatch in slot" << delIndex << "from" << m_profilePath;
    loadProfileConfig();
    emit sigNotStored(watch.reason());
}

// ---- Helpers ----

void DmouseConfigView::resetRing()
{
    // Clearing the remembered ring makes the wheel's next ring report count as a change.
    m_lastRing = 0;
    m_colorArea->resetRotate();
}

void DmouseConfigView::setRangeCaptions()
{
    // The captions show the slider limits converted back to DPI.
    ui->label_XYminNUM->setText(QString::number(kSliderMin * MouseDpiCommand::kDpiStep));
    ui->label_XYmaxNUM->setText(QString::number(kSliderMax * MouseDpiCommand::kDpiStep));
}

bool DmouseConfigView::hasProfile() const
{
    return m_xml && !m_profilePath.isEmpty();
}

QByteArray DmouseConfigView::profileKey() const
{
    // The profile key is the decimal text of the index: 3 gives "3".
    return QByteArray::number(m_profileIndex);
}
