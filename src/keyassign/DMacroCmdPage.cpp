// SPDX-License-Identifier: GPL-3.0-or-later
#include "DMacroCmdPage.h"
#include "ui_DMacroCmdPage.h"

#include "DDataManager.h"
#include "LogCategories.h"
#include "MacroLimits.h"
#include "RecordNumber.h"
#include "RecordText.h"
#include "ThemeStyleSheets.h"
#include "xmlInterface.h"

#include <QIntValidator>
#include <QSignalBlocker>

DMacroCmdPage::DMacroCmdPage(QWidget *parent)
    : DKeyAssignPage(parent)
    , ui(std::make_unique<Ui::DMacroCmdPage>())
{
    ui->setupUi(this);
    // The validator keeps typed repeat counts between 1 and macrolimits::kMaxRepeat. It is
    // parented to the line edit, which deletes it with itself.
    ui->lineEdit_playMany->setValidator(new QIntValidator(1, macrolimits::kMaxRepeat, ui->lineEdit_playMany));
    // frame_5 belongs to the play-many mode (see choose), so it starts hidden, matching play once
    // as the default mode.
    ui->frame_5->hide();
    setToolTips();
    applyTheme();
}

DMacroCmdPage::~DMacroCmdPage() = default;

// Rebuilds the combo and m_macroNames from the macro file. Each combo item carries its macro's
// index text as item data. m_macroNames maps that index, as a number, to the shown name;
// loadCustomKeyInfo uses it to find the item again, and bindMacroToProfile uses it to tell whether
// a macro is still in the library. With no xml interface, both stay empty.
void DMacroCmdPage::loadMacroList()
{
    ui->comboBox_Macro->clear();
    m_macroNames.clear();
    QList<IndexNameInfo> macros;
    if (xml())
        xml()->getMacroList(macroFilePath(), &macros);
    for (const IndexNameInfo &macro : qAsConst(macros)) {
        const QString name = QString::fromUtf8(macro.name);
        ui->comboBox_Macro->addItem(name, QString::fromLatin1(macro.index));
        m_macroNames.insert(recordNumber(macro.index), name);
    }
}

void DMacroCmdPage::loadCustomKeyInfo()
{
    // Loading sets the combo and the repeat field, and their handlers would otherwise fire. In
    // onboard mode those handlers save, so loading would write the key back.
    const QSignalBlocker blockCombo(ui->comboBox_Macro);
    const QSignalBlocker blockRepeat(ui->lineEdit_playMany);

    // These defaults are set before the record is read, so a key with no macro binding shows play
    // once, a count of 1, and the first macro.
    m_repeatNum = 1;
    m_playMode = 1;
    ui->radioButton_playOne->setChecked(true);
    ui->lineEdit_playMany->setText(QStringLiteral("1"));
    ui->lineEdit_playMany->setEnabled(false);
    ui->frame_5->hide();

    loadMacroList();
    // On an empty combo this selects nothing and the current index stays -1, hence the count check
    // below.
    ui->comboBox_Macro->setCurrentIndex(0);
    // What OK binds is the macro shown; an empty library shows none.
    m_macroIndex =
        ui->comboBox_Macro->count() > 0 ? recordNumber(ui->comboBox_Macro->currentData().toString().toLatin1()) : 0;

    CustomKeyInfo info;
    // No record, or an operateType other than "1", means the key is not bound to a macro; the page
    // keeps the defaults set above.
    if (!readKeyRecord(&info) || recordText(info.operateType) != "1")
        return;

    const int mode = recordNumber(info.mode);
    QRadioButton *modeButtons[] = {ui->radioButton_playOne, ui->radioButton_playMany,
                                   ui->radioButton_playKeyPressRelStop, ui->radioButton_playWhellKeyPress};
    // Modes 1 to 4 pick the buttons in array order; for example, mode 3 checks modeButtons[2], the
    // key-press on/off button. Any other stored mode leaves play once checked.
    if (mode >= 1 && mode <= 4) {
        modeButtons[mode - 1]->setChecked(true);
        m_playMode = mode;
    }
    // Only play-many keeps its own count; the other modes are always saved with 1.
    if (m_playMode == 2) {
        ui->lineEdit_playMany->setText(QString::fromLatin1(recordText(info.repeatNum)));
        ui->lineEdit_playMany->setEnabled(true);
        ui->frame_5->show();
        m_repeatNum = recordNumber(info.repeatNum);
    }

    // A macro that left the library is shown as none and kept: the profile's copy still plays it.
    m_macroIndex = recordNumber(info.Value);
    const auto name = m_macroNames.constFind(m_macroIndex);
    // The macro is found by index, then its item by text. -1 clears the shown selection; the
    // blocked combo stays quiet, so m_macroIndex keeps the record's index.
    const int item = name == m_macroNames.constEnd() ? -1 : ui->comboBox_Macro->findText(*name);
    ui->comboBox_Macro->setCurrentIndex(item);
}

// Onboard mode 1 hides the OK/Cancel frame, because each change is then saved at once (choose,
// both field handlers).
void DMacroCmdPage::setOnboardMode(int onboard)
{
    m_onboard = onboard;
    ui->frame->setVisible(onboard != 1);
}

void DMacroCmdPage::applyTheme()
{
    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    setStyleSheet(choiceStyle(theme)
                  + QStringLiteral("QLineEdit{color:%1;border:1px solid %1;background-color:%2;"
                                   "font-family:\"%4\";font-weight:bold;font-size:10pt;}"
                                   "QLineEdit:hover,QLineEdit:focus{border:1px solid %3;}")
                        .arg(stylesheets::colour(theme.TextDefaultColor), stylesheets::colour(theme.MacroLeftBgColor),
                             stylesheets::colour(theme.TextCheckedColor), theme.TextFont));
    ui->frame_3->setStyleSheet(
        QStringLiteral("QFrame#frame_3{background-color:%1;}").arg(stylesheets::colour(QStringLiteral("0,0,0,1"))));
    ui->comboBox_Macro->setStyleSheet(stylesheets::comboBox(theme));
    ui->frame->setStyleSheet(okCancelStyle(theme));
}

void DMacroCmdPage::setToolTips()
{
    ui->radioButton_playMany->setToolTip(tr("Play multiple times"));
    ui->radioButton_playKeyPressRelStop->setToolTip(tr("Continous playback on/off"));
    ui->radioButton_playWhellKeyPress->setToolTip(tr("Play while assigned key is pressed"));
}

void DMacroCmdPage::retranslate()
{
    // A language change never saves: the repeat field keeps its text and its handler stays quiet.
    const QSignalBlocker blockRepeat(ui->lineEdit_playMany);
    // The typed count is read before retranslateUi and written back after it, so whatever the form
    // sets in that field does not replace it.
    const QString repeat = ui->lineEdit_playMany->text();
    ui->retranslateUi(this);
    ui->lineEdit_playMany->setText(repeat);
    setToolTips();
}

// Shared by the four radio handlers. The numbers match the modes that on_pushButton_OK_clicked
// saves. Only mode 2 opens and enables the repeat field.
void DMacroCmdPage::choose(int mode)
{
    m_playMode = mode;
    ui->frame_5->setVisible(mode == 2);
    ui->lineEdit_playMany->setEnabled(mode == 2);
    if (m_onboard == 1)
        on_pushButton_OK_clicked();
}

void DMacroCmdPage::on_radioButton_playOne_clicked()
{
    choose(1);
}

void DMacroCmdPage::on_radioButton_playMany_clicked()
{
    choose(2);
}

void DMacroCmdPage::on_radioButton_playKeyPressRelStop_clicked()
{
    choose(3);
}

void DMacroCmdPage::on_radioButton_playWhellKeyPress_clicked()
{
    choose(4);
}

void DMacroCmdPage::on_lineEdit_playMany_textChanged(const QString &text)
{
    // In onboard mode every edit is saved at once; saveCustomKeyInfo skips a count that is not
    // positive.
    m_repeatNum = recordNumber(text.toLatin1());
    qCDebug(lcUi) << "repeat count" << text;
    if (m_onboard == 1)
        on_pushButton_OK_clicked();
}

void DMacroCmdPage::on_comboBox_Macro_currentIndexChanged(const QString &text)
{
    // An index of -1 (an emptied combo, or no item shown for a macro gone from the library) leaves
    // m_macroIndex as it is, so the kept binding is not overwritten.
    if (ui->comboBox_Macro->currentIndex() < 0)
        return;
    m_macroIndex = recordNumber(ui->comboBox_Macro->currentData().toString().toLatin1());
    qCDebug(lcUi) << "macro" << text << m_macroIndex;
    if (m_onboard == 1)
        on_pushButton_OK_clicked();
}

void DMacroCmdPage::on_pushButton_OK_clicked()
{
    // The mode comes from the checked button, not from m_playMode. Only play many reads the count
    // from the field; the other modes pass 1.
    if (ui->radioButton_playOne->isChecked()) {
        m_playMode = 1;
        saveCustomKeyInfo(1, 1, m_macroIndex);
    } else if (ui->radioButton_playMany->isChecked()) {
        m_playMode = 2;
        m_repeatNum = recordNumber(ui->lineEdit_playMany->text().toLatin1());
        saveCustomKeyInfo(m_repeatNum, 2, m_macroIndex);
    } else if (ui->radioButton_playKeyPressRelStop->isChecked()) {
        m_playMode = 3;
        saveCustomKeyInfo(1, 3, m_macroIndex);
    } else if (ui->radioButton_playWhellKeyPress->isChecked()) {
        m_playMode = 4;
        saveCustomKeyInfo(1, 4, m_macroIndex);
    }
}

void DMacroCmdPage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}

void DMacroCmdPage::saveCustomKeyInfo(int repeatNum, int mode, int macroIndex)
{
    // A count matters only for play many; every other mode is stored with 1.
    if (mode != 2)
        repeatNum = 1;
    if (macroIndex <= 0 || repeatNum <= 0)
        return;  // no macro to bind, or no play count yet
    // When a key is chosen but writing is not allowed, the page reloads the stored binding, so the
    // screen does not show an unsaved choice.
    if (currentKeyCode() >= 0 && !mayWrite()) {
        loadCustomKeyInfo();
        return;
    }
    const QByteArray value = QByteArray::number(macroIndex);
    startSave();

    // The first key of the profile bound to this macro brings the macro's copy, in the key's save.
    const int bound =
        xml() ? xml()->getKeyMapValue(profileFilePath(), profileKey().constData(), value.constData()) : -1;
    saveKeyRecord("1", QByteArray::number(repeatNum), QByteArray::number(mode), value,
                  [&] { return bound >= 1 || bindMacroToProfile(macroIndex); });
}

// Fails with no xml interface. A macro missing from m_macroNames succeeds only if the profile
// already holds a copy. Otherwise the library's steps replace any earlier copy: deleting first
// keeps a stale copy from staying beside the new one. The copy is named after its index, so 7
// gives "Macro7". Any failed step returns false.
bool DMacroCmdPage::bindMacroToProfile(int macroIndex)
{
    if (!xml())
        return false;
    const QByteArray index = QByteArray::number(macroIndex);
    const QByteArray name = "Macro" + index;
    if (!m_macroNames.contains(macroIndex)) {
        // Gone from the library: a copy the profile still holds is all there is.
        QList<MacroEventInfo> copy;
        xml()->getBindMacroItems(profileFilePath(), profileKey().constData(), index.constData(), &copy);
        return !copy.isEmpty();
    }
    QList<MacroEventInfo> steps;
    xml()->getMacroItems(macroFilePath(), index.constData(), &steps);
    return xml()->deleteBindMacro(profileFilePath(), profileKey().constData(), index.constData())
           && xml()->addBindMacro(profileFilePath(), profileKey().constData(), steps, index.constData(),
                                  name.constData());
}
