// SPDX-License-Identifier: GPL-3.0-or-later
#include "DChangeKeyPage.h"
#include "ui_DChangeKeyPage.h"

#include "DDataManager.h"
#include "KeyCaptureField.h"
#include "KeyNameField.h"
#include "RecordText.h"

namespace {
constexpr int kCaptureMode = 2;
}

DChangeKeyPage::DChangeKeyPage(QWidget *parent)
    : DKeyAssignPage(parent)
    , ui(std::make_unique<Ui::DChangeKeyPage>())
{
    ui->setupUi(this);
    // The field is a child of this page, and its focus changes are forwarded as
    // sigChangKeyOrCombinationKeyFocusIn.
    m_capture = new KeyCaptureField(ui->lineEdit_changForKey, kCaptureMode, this);
    connect(m_capture, &KeyCaptureField::focusChanged, this, &DChangeKeyPage::sigChangKeyOrCombinationKeyFocusIn);
    applyTheme();
}

DChangeKeyPage::~DChangeKeyPage()
{
    // The field loses its focus while the widgets below this page are destroyed; by then this is
    // no longer a DChangeKeyPage, so its slot must not run.
    m_capture->disconnect(this);
}

void DChangeKeyPage::setInterfaces(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    DKeyAssignPage::setInterfaces(hidInterface, xml);
    ui->lineEdit_changForKey->setFocus();
}

void DChangeKeyPage::setKeyNameMap(const QMap<int, QString> &names)
{
    m_keyNames = names;
}

void DChangeKeyPage::loadCustomKeyInfo()
{
    // -1 means no key has been chosen, so OK does nothing until inputKeyDec accepts one.
    m_inputCode = -1;
    ui->lineEdit_changForKey->clear();

    CustomKeyInfo info;
    // Only a key-change record (operateType "0") fills the field. A code that has no name in
    // m_keyNames leaves it empty.
    if (!readKeyRecord(&info) || recordText(info.operateType) != "0")
        return;
    bool ok = false;
    const int target = recordText(info.Value).toInt(&ok);
    if (ok && m_keyNames.contains(target))
        KeyNameField::show(ui->lineEdit_changForKey, m_keyNames.value(target));
    ui->lineEdit_changForKey->setFocus();
}

void DChangeKeyPage::setOnboardMode(int onboard)
{
    m_onboard = onboard;
    // In on-board mode 1 each accepted key is saved at once, so the OK/Cancel frame is hidden.
    ui->frame->setVisible(onboard != 1);
}

void DChangeKeyPage::inputKeyDec(int code)
{
    // A code without a name is ignored. So is the code just accepted, which keeps a repeated input
    // from saving twice.
    if (code == m_inputCode || !m_keyNames.contains(code))
        return;
    const QString name = m_keyNames.value(code);
    ui->lineEdit_changForKey->clear();
    KeyNameField::show(ui->lineEdit_changForKey, name);
    m_inputCode = code;
    // Saving resets m_inputCode to -1, so in on-board mode pressing the same key again saves it
    // again.
    if (m_onboard == 1)
        on_pushButton_OK_clicked();
}

bool DChangeKeyPage::isCapturing() const
{
    return m_capture->isCapturing();
}

void DChangeKeyPage::applyTheme()
{
    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    setStyleSheet(entryStyle(theme));
    ui->frame->setStyleSheet(okCancelStyle(theme));
}

void DChangeKeyPage::retranslate()
{
    ui->retranslateUi(this);
}

void DChangeKeyPage::on_pushButton_OK_clicked()
{
    if (m_inputCode == -1)
        return;
    // Saves a key-change record (type "0") whose value is the decimal key code. The reset that
    // follows makes a second OK do nothing.
    saveKeyRecord("0", "1", "1", QByteArray::number(m_inputCode));
    m_inputCode = -1;
}

void DChangeKeyPage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}
