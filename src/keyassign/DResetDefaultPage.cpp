// SPDX-License-Identifier: GPL-3.0-or-later
#include "DResetDefaultPage.h"
#include "ui_DResetDefaultPage.h"

#include "DDataManager.h"
#include "LogCategories.h"
#include "RecordNumber.h"
#include "RecordText.h"
#include "ThemeStyleSheets.h"
#include "xmlInterface.h"

DResetDefaultPage::DResetDefaultPage(QWidget *parent)
    : DKeyAssignPage(parent)
    , ui(std::make_unique<Ui::DResetDefaultPage>())
{
    ui->setupUi(this);
    // Shown at once, so the label matches the current key, or no key, from the start.
    showKeyName();
    applyTheme();
}

DResetDefaultPage::~DResetDefaultPage() = default;

void DResetDefaultPage::setCurrentKey(const QPair<int, QString> &key)
{
    // The base class stores the key first, so showKeyName reads the new name.
    DKeyAssignPage::setCurrentKey(key);
    showKeyName();
}

void DResetDefaultPage::showKeyName()
{
    // With no key the label shows the name handed over for that (or nothing): never the last key's.
    ui->label_KeyChar->setText(currentKeyName());
}

void DResetDefaultPage::setOnboardMode(int onboard)
{
    m_onboard = onboard;
}

void DResetDefaultPage::applyTheme()
{
    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    ui->label_3->setStyleSheet(QStringLiteral("color:%1;font-family:\"%2\";font-weight:bold;font-size:11pt;")
                                   .arg(stylesheets::colour(theme.TextDefaultColor), theme.TextFont));
    ui->label_KeyChar->setStyleSheet(
        QStringLiteral("color:%1;border:1px solid %1;font-family:\"%2\";font-weight:bold;font-size:11pt;")
            .arg(stylesheets::colour(theme.TextCheckedColor), theme.TextFont));
    ui->frame->setStyleSheet(okCancelStyle(theme));
}

void DResetDefaultPage::retranslate()
{
    ui->retranslateUi(this);
    // retranslateUi can reset the label from the form, so the key name is written again.
    showKeyName();
}

void DResetDefaultPage::on_pushButton_OK_clicked()
{
    qCDebug(lcUi) << "--------------- keyDefault -----------------";
    // With no key chosen, nothing is written; the owner is told instead.
    if (currentKeyCode() == -1) {
        emit sigNoKeyChosen();
        return;
    }

    if (!mayWrite())
        return;
    startSave();
    CustomKeyInfo info;
    // The record is read before it is deleted, to learn whether it bound a macro and which one.
    const bool hasItem = readKeyRecord(&info);
    bool saved = false;
    if (xml()) {
        // The key's item and the macro copy only it used go in one save.
        xmlInterface::Batch batch(xml());
        // Each step runs only if the previous one succeeded. The batch is committed only when the
        // item is deleted, any unused copy is removed, and editsSavedWith succeeds.
        saved = xml()->deleteKeyMapItem(profileFilePath(), profileKey().constData(), keyCodeText().constData());
        if (saved && hasItem && recordText(info.operateType) == "1") {
            const QByteArray index = QByteArray::number(recordNumber(info.Value));
            // Counted after the key's own item is gone: no other key uses the macro.
            const int others =
                xml()->getKeyMapValue(profileFilePath(), profileKey().constData(), recordText(info.Value).constData());
            saved =
                others != 0 || xml()->deleteBindMacro(profileFilePath(), profileKey().constData(), index.constData());
        }
        saved = saved && editsSavedWith() && batch.commit();
    }
    // The outcome is reported even when there is no xml interface, with saved still false.
    reportSave(saved, "reset");
}

void DResetDefaultPage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}
