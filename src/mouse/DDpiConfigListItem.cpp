// SPDX-License-Identifier: GPL-3.0-or-later
#include "DDpiConfigListItem.h"
#include "ui_DDpiConfigListItem.h"

#include "DDataManager.h"
#include "ThemeStyleSheets.h"

#include <QMouseEvent>

namespace {

// kPageSniper and kPageTwoValues are both 1 but index different stacks: stackedWidget_2 chooses
// the selector or sniper page, and stackedWidget chooses how many values are shown.
constexpr int kPageSelect = 0;
constexpr int kPageSniper = 1;
constexpr int kPageTwoValues = 1;
constexpr int kPageOneValue = 2;

// Applies to every QLabel under the widget that receives it, in bold 8pt in the given colour and
// family.
QString labelRule(const QString &colour, const QString &font)
{
    return QStringLiteral("QLabel{color:%1;font-weight:bold;font-size:8pt;font-family:\"%2\";}")
        .arg(stylesheets::colour(colour), font);
}

}  // namespace

// m_index is fixed here and decides whether the row is the sniper row; the DPI data arrives later
// through setDpiItemInfo.
DDpiConfigListItem::DDpiConfigListItem(int index, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DDpiConfigListItem)
    , m_index(index)
{
    ui->setupUi(this);
    ui->frame_3->hide();
    // The check box starts enabled and the radio button disabled, until data with selectStatus 1
    // enables the radio.
    ui->checkBox_Select->setEnabled(true);
    ui->radioButton_hasSet->setEnabled(false);
    ui->stackedWidget_2->setCurrentIndex(m_index == kSniperLevel ? kPageSniper : kPageSelect);

    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    // The theme colours are copied once here; setSelected later rebuilds its sheets from these
    // copies.
    m_normalBg = QStringLiteral("0,0,0,1");
    m_hoverBg = theme.DeviceMouseDpiConfigItemHoverColor;
    m_selectedBg = theme.DeviceMouseDpiConfigItemSelectedColor;
    m_textColor = theme.TextDefaultColor;
    m_textCheckedColor = theme.TextCheckedColor;
    m_font = theme.TextFont;

    // Only the sniper row gets the checked colour on label_Sniper. The loop below gives the value
    // labels the default colour.
    if (m_index == kSniperLevel)
        ui->label_Sniper->setStyleSheet(labelRule(m_textCheckedColor, m_font));
    for (QLabel *label : {ui->label, ui->label_X, ui->label_3, ui->label_Y, ui->label_8, ui->label_XandY})
        label->setStyleSheet(labelRule(m_textColor, m_font));
    // Sets the frame's unselected sheet, including its hover rule, before any data arrives.
    setSelected(false);
}

DDpiConfigListItem::~DDpiConfigListItem()
{
    delete ui;
}

// Any nonzero selectStatus ticks the check box, but only exactly 1 enables the radio; selectStatus
// 2, for example, leaves it ticked with the radio disabled. The row whose index equals usingIndex
// hides its check box and shows its radio checked.
void DDpiConfigListItem::setDpiItemInfo(DpiItemInfo info, int usingIndex)
{
    m_info = info;
    setConfigType(info.isXY);
    ui->label_XandY->setText(QString::number(info.dpiX));
    ui->label_X->setText(QString::number(info.dpiX));
    ui->label_Y->setText(QString::number(info.dpiY));
    ui->checkBox_Select->setChecked(info.selectStatus != 0);
    ui->radioButton_hasSet->setEnabled(info.selectStatus == 1);
    ui->radioButton_hasSet->setChecked(false);
    ui->checkBox_Select->setVisible(true);
    if (info.index == usingIndex) {
        ui->checkBox_Select->hide();
        ui->radioButton_hasSet->setChecked(true);
    }
    // Each channel is clamped into 0–255, so 300 becomes 255 and -5 becomes 0.
    m_colour = QColor(qBound(0, info.dpiColorR, 255), qBound(0, info.dpiColorG, 255), qBound(0, info.dpiColorB, 255));
    showColour();
}

// A selected row drops the hover rule and uses the checked text colour. An unselected row gets the
// normal background plus a hover background.
void DDpiConfigListItem::setSelected(bool selected)
{
    QString style;
    if (selected) {
        style = labelRule(m_textCheckedColor, m_font)
                + QStringLiteral("#frame_DpiMain{background-color:%1;border-radius:5px;}")
                      .arg(stylesheets::colour(m_selectedBg));
    } else {
        style = labelRule(m_textColor, m_font)
                + QStringLiteral("#frame_DpiMain{background-color:%1;border-radius:5px;}"
                                 "#frame_DpiMain:hover{background-color:%2;border-radius:5px;}")
                      .arg(stylesheets::colour(m_normalBg), stylesheets::colour(m_hoverBg));
    }
    ui->frame_DpiMain->setStyleSheet(style);
}

void DDpiConfigListItem::setHasSet(bool hasSet)
{
    ui->radioButton_hasSet->setChecked(hasSet);
    ui->checkBox_Select->setVisible(!hasSet);
}

// Only isXY 1 shows the two-value page; 0 and any other value show the single-value page.
void DDpiConfigListItem::setConfigType(int isXY)
{
    m_info.isXY = isXY;
    m_configType = isXY;
    ui->stackedWidget->setCurrentIndex(isXY == 1 ? kPageTwoValues : kPageOneValue);
}

// In single-value mode Y is set to follow X, so both stay equal. Only label_XandY is refreshed,
// not label_X.
void DDpiConfigListItem::setValueXY(int dpi)
{
    m_info.dpiX = dpi;
    if (m_info.isXY == 0)
        m_info.dpiY = dpi;
    ui->label_XandY->setText(QString::number(dpi));
}

void DDpiConfigListItem::setValueX(int dpi)
{
    m_info.dpiX = dpi;
    ui->label_X->setText(QString::number(dpi));
}

void DDpiConfigListItem::setValueY(int dpi)
{
    m_info.dpiY = dpi;
    ui->label_Y->setText(QString::number(dpi));
}

// Alpha is dropped. While a colour drag is on, the swatch updates but no change is signalled.
// setColorDragging(false) emits nothing, so notifyChanged is the way to announce the final colour.
void DDpiConfigListItem::setDpiColor(const QColor &colour)
{
    m_info.dpiColorR = colour.red();
    m_info.dpiColorG = colour.green();
    m_info.dpiColorB = colour.blue();
    m_colour = QColor(colour.red(), colour.green(), colour.blue());
    showColour();
    if (!m_colorDragging)
        emit sigDpiConfigHaveChanged();
}

void DDpiConfigListItem::setColorDragging(bool dragging)
{
    m_colorDragging = dragging;
}

// retranslateUi resets the labels to the form's texts, so the numbers are written again from
// m_info; label_XandY and label_X both show dpiX.
void DDpiConfigListItem::retranslate()
{
    ui->retranslateUi(this);
    ui->label_XandY->setText(QString::number(m_info.dpiX));
    ui->label_X->setText(QString::number(m_info.dpiX));
    ui->label_Y->setText(QString::number(m_info.dpiY));
}

// Emits the index from the loaded data, whereas a mouse press emits the index given to the
// constructor.
void DDpiConfigListItem::clickItem()
{
    emit sigDpiConfigItemMouseClicked(m_info.index);
}

void DDpiConfigListItem::setToMouse()
{
    emit sigDpiConfigSetToMouse();
}

void DDpiConfigListItem::notifyChanged()
{
    emit sigDpiConfigHaveChanged();
}

// Accepting the press keeps it from reaching the parent widget.
void DDpiConfigListItem::mousePressEvent(QMouseEvent *event)
{
    emit sigDpiConfigItemMouseClicked(m_index);
    event->accept();
}

// A double click is accepted and does nothing, so it does not reach the parent either.
void DDpiConfigListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

// Unticking also unchecks and disables the radio. A change is signalled whether the box was ticked
// or unticked.
void DDpiConfigListItem::on_checkBox_Select_clicked()
{
    if (ui->checkBox_Select->isChecked()) {
        m_info.selectStatus = 1;
        ui->radioButton_hasSet->setEnabled(true);
    } else {
        m_info.selectStatus = 0;
        ui->radioButton_hasSet->setEnabled(false);
        ui->radioButton_hasSet->setChecked(false);
    }
    emit sigDpiConfigHaveChanged();
}

// Only asks for the row to be set to the mouse; m_info is left unchanged here.
void DDpiConfigListItem::on_radioButton_hasSet_clicked()
{
    emit sigDpiConfigSetToMouse();
}

// The swatch sheet is built from the stored colour's integer channels.
void DDpiConfigListItem::showColour()
{
    ui->frame_DpiColor->setStyleSheet(
        QStringLiteral("#frame_DpiColor{border-radius:3px;background-color:rgb(%1,%2,%3);}")
            .arg(m_colour.red())
            .arg(m_colour.green())
            .arg(m_colour.blue()));
}
