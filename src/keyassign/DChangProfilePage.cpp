// SPDX-License-Identifier: GPL-3.0-or-later
#include "DChangProfilePage.h"
#include "ui_DChangProfilePage.h"

#include "DDataManager.h"
#include "RecordText.h"
#include "ThemeStyleSheets.h"
#include "xmlInterface.h"

#include <QSignalBlocker>

DChangProfilePage::DChangProfilePage(QWidget *parent)
    : DKeyAssignPage(parent)
    , ui(std::make_unique<Ui::DChangProfilePage>())
{
    ui->setupUi(this);
    applyTheme();
}

DChangProfilePage::~DChangProfilePage() = default;

// Rebuilds the list with the combo box's signals blocked and selects its first entry. It then
// selects the stored profile if the key's record is a profile change (operateType "7").
void DChangProfilePage::loadCustomKeyInfo()
{
    const QSignalBlocker blocker(ui->comboBox_Profile);
    ui->comboBox_Profile->clear();
    m_profileNames.clear();

    QList<IndexNameInfo> profiles;
    if (xml())
        xml()->getProfileList(profileFilePath(), &profiles);
    for (const IndexNameInfo &profile : qAsConst(profiles)) {
        const QString index = QString::fromLatin1(recordText(profile.index));
        const QString name = QString::fromUtf8(recordText(profile.name));
        ui->comboBox_Profile->addItem(name, index);
        // Maps each profile index to its name, so a stored index can be checked against the
        // profiles that still exist.
        m_profileNames.insert(index.toInt(), name);
    }
    // An empty list leaves nothing selected.
    ui->comboBox_Profile->setCurrentIndex(ui->comboBox_Profile->count() > 0 ? 0 : -1);

    CustomKeyInfo info;
    if (!readKeyRecord(&info) || recordText(info.operateType) != "7")
        return;
    // By index: two profiles may share a name.
    bool ok = false;
    // The record's Value is the profile index as text. If it is not a number, or its profile is
    // gone, the first entry stays selected.
    const int target = recordText(info.Value).toInt(&ok);
    if (!ok || !m_profileNames.contains(target))
        return;
    for (int i = 0; i < ui->comboBox_Profile->count(); ++i) {
        if (ui->comboBox_Profile->itemData(i).toString().toInt() == target) {
            ui->comboBox_Profile->setCurrentIndex(i);
            break;
        }
    }
}

void DChangProfilePage::applyTheme()
{
    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    ui->label_2->setStyleSheet(QStringLiteral("QLabel{color:%1;font-family:\"%2\";font-weight:bold;font-size:10pt;}")
                                   .arg(stylesheets::colour(theme.TextDefaultColor), theme.TextFont));
    ui->comboBox_Profile->setStyleSheet(stylesheets::comboBox(theme));
    ui->frame->setStyleSheet(okCancelStyle(theme));
}

void DChangProfilePage::retranslate()
{
    ui->retranslateUi(this);
}

void DChangProfilePage::on_pushButton_OK_clicked()
{
    // Saves a profile-change record (type "7") whose value is the selected entry's profile index,
    // as decimal text.
    const int index = ui->comboBox_Profile->currentData().toString().toInt();
    saveKeyRecord("7", "1", "1", QByteArray::number(index));
}

void DChangProfilePage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}
