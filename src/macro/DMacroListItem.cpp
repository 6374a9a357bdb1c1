// SPDX-License-Identifier: GPL-3.0-or-later
#include "DMacroListItem.h"
#include "ui_DMacroListItem.h"

#include "DDataManager.h"
#include "ListRowLook.h"
#include "LogCategories.h"
#include "macroMenuToolWidget.h"
#include "NameText.h"
#include "RecordText.h"
#include "SaveFailure.h"
#include "SaveFailureText.h"
#include "ThemeStyleSheets.h"
#include "xmlInterface.h"

#include <QMouseEvent>

// A new item opens on the name page, not the editing page, with the binding status hidden and the
// unselected frame look.
DMacroListItem::DMacroListItem(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::DMacroListItem>())
{
    ui->setupUi(this);
    ui->label_BindingStatus->hide();
    ui->stackedWidget->setCurrentWidget(ui->page_Default);

    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    m_borderColor = theme.MacroBorderColor;
    m_selectedColor = theme.MacroListItemSelectedColor;
    m_hoverColor = theme.MacroListItemHoverColor;

    // The line edit's border turns to the checked-text colour on hover or focus.
    ui->label_MacroName->setStyleSheet(
        ListRowLook::nameLabel(QStringLiteral("label_MacroName"), theme.MacroListItemTextColor, theme.TextFont));
    ui->lineEdit_MacroName->setStyleSheet(
        QStringLiteral("QLineEdit#lineEdit_MacroName{color: %1; font: bold 12pt \"%2\"; "
                       "background-color: %3; border: 1px solid %4;}"
                       "QLineEdit#lineEdit_MacroName:hover, QLineEdit#lineEdit_MacroName:focus{"
                       "border: 1px solid %5;}")
            .arg(stylesheets::colour(theme.TextDefaultColor), theme.TextFont,
                 stylesheets::colour(theme.MacroLeftBgColor), stylesheets::colour(theme.MacroBorderColor),
                 stylesheets::colour(theme.TextCheckedColor)));
    setSelected(false);
}

DMacroListItem::~DMacroListItem() = default;

// A null path is stored as empty, and on_pushButton_Save_clicked then refuses to rename and
// reports a failure.
void DMacroListItem::setMacroXml(const char *macroXmlPath, xmlInterface *xml)
{
    m_macroXmlPath = QByteArray(macroXmlPath ? macroXmlPath : "");
    m_xml = xml;
}

void DMacroListItem::setIndexAndName(QString index, QString name)
{
    m_index = std::move(index);
    m_name = std::move(name);
    ui->label_MacroName->setText(m_name);
}

// Only frame_5 changes, between the selected and the hover-aware normal look.
void DMacroListItem::setSelected(bool selected)
{
    m_selected = selected;
    const QString frame = QStringLiteral("frame_5");
    ui->frame_5->setStyleSheet(selected ? ListRowLook::selectedFrame(frame, m_borderColor, m_selectedColor)
                                        : ListRowLook::normalFrame(frame, m_borderColor, m_hoverColor));
}

QString DMacroListItem::index() const
{
    return m_index;
}

QString DMacroListItem::name() const
{
    return m_name;
}

// Editing means the name-editing page is the current one. Both Save on success and Cancel leave
// it.
bool DMacroListItem::isEditing() const
{
    return ui->stackedWidget->currentWidget() == ui->page_ModifyName;
}

ArrowWidget *DMacroListItem::operationPopup() const
{
    return m_popup.popup();
}

// The cleaned name is written into a record field of kNameBytes + 1 bytes and read back. The
// result is therefore what such a field holds after setRecordText, not the raw input.
QString DMacroListItem::fittedName(const QString &name)
{
    char field[kNameBytes + 1];
    setRecordText(field, NameText::cleaned(name).toUtf8());
    return QString::fromUtf8(recordText(field));
}

void DMacroListItem::mousePressEvent(QMouseEvent *event)
{
    // The click is accepted and carries the item's index and current name.
    event->accept();
    emit sigMacroItemMouseClicked(m_index, m_name);
}

void DMacroListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    startEditing();
}

// Editing always starts from the stored name, so text discarded by Cancel does not come back.
void DMacroListItem::startEditing()
{
    ui->lineEdit_MacroName->setText(m_name);
    ui->stackedWidget->setCurrentWidget(ui->page_ModifyName);
}

void DMacroListItem::onCloseMenuWidow()
{
    m_popup.hide();
}

void DMacroListItem::onMacroExport()
{
    emit sigExportMacroChildList(m_index, m_name);
}

void DMacroListItem::onMacroDelete()
{
    emit sigDeleteMacro(m_index, m_name);
}

void DMacroListItem::onMacroModifyNanme()
{
    startEditing();
}

void DMacroListItem::on_pushButton_MacroOperate_clicked()
{
    // Each click builds a new menu parented to the item and routes its four signals to the item's
    // slots. The popup is 200 by 150 and anchored at the button's horizontal centre, 6 pixels
    // above its bottom edge.
    auto *menu = new macroMenuToolWidget(this);
    connect(menu, &macroMenuToolWidget::sigCloseMenuWidow, this, &DMacroListItem::onCloseMenuWidow);
    connect(menu, &macroMenuToolWidget::sigMacroExport, this, &DMacroListItem::onMacroExport);
    connect(menu, &macroMenuToolWidget::sigMacroDelete, this, &DMacroListItem::onMacroDelete);
    connect(menu, &macroMenuToolWidget::sigMacroModifyNanme, this, &DMacroListItem::onMacroModifyNanme);
    QPushButton *button = ui->pushButton_MacroOperate;
    m_popup.open(this, menu, button, QSize(200, 150), QPoint(button->width() / 2, button->height() - 6),
                 QPoint(100, 20));
}

void DMacroListItem::on_pushButton_Save_clicked()
{
    // Empty is what is left after cleaning: a name of only invisible characters is no name.
    const QString newName = fittedName(ui->lineEdit_MacroName->text());
    // A blank name only emits the empty-name signal, and the item stays on the editing page.
    if (NameText::isBlank(newName)) {
        emit sigModifyMacroItemNameIsEmpty();
        return;
    }
    // The watch is created before the rename so that its reason can be read after a failure.
    const SaveFailure::Watch failure;
    // The rename needs both an xml interface and a non-empty path, and it looks the node up by the
    // index as UTF-8. On failure the item logs a warning, emits the reason, stays on the editing
    // page and keeps its old name.
    const bool stored =
        m_xml && !m_macroXmlPath.isEmpty()
        && m_xml->renameNode(m_macroXmlPath.constData(), m_index.toUtf8().constData(), newName.toUtf8().constData());
    if (!stored) {
        qCWarning(lcMacro) << "The macro" << m_index << "could not be renamed in" << m_macroXmlPath;
        emit sigModifyMacroItemNameFailed(SaveFailureText::reason(failure.reason()));
        return;
    }
    // The shown name changes only after the file was renamed, so the label and the stored record
    // agree.
    m_name = newName;
    ui->label_MacroName->setText(m_name);
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    emit sigModifyMacroItemNameSuccess();
}

void DMacroListItem::on_pushButton_Cancel_clicked()
{
    // Cancel returns to the name page without touching m_name or the file.
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
}
