// SPDX-License-Identifier: GPL-3.0-or-later
#include "DKeyCombinationPage.h"
#include "ui_DKeyCombinationPage.h"

#include "DDataManager.h"
#include "KeyCaptureField.h"
#include "KeyNameField.h"
#include "LogCategories.h"
#include "RecordText.h"

namespace {

constexpr int kCaptureMode = 3;
// Codes from kFirstModifier up to kFirstModifier + 7 (224 to 231) are the modifiers. Each maps to
// one bit, in the order of the names below.
constexpr int kFirstModifier = 224;
constexpr int kModifierCount = 8;

// Names by bit: L_CTRL L_SHIFT L_ALT L_WIN R_CTRL R_SHIFT R_ALT R_WIN.
QString modifierName(int bitIndex)
{
    // bitIndex must lie in 0 to 7. Callers pass either a loop index or code - kFirstModifier after
    // modifierBit has found it in range.
    static const char *const names[kModifierCount] = {"L_CTRL", "L_SHIFT", "L_ALT", "L_WIN",
                                                      "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN"};
    return QLatin1String(names[bitIndex]);
}

}  // namespace

DKeyCombinationPage::DKeyCombinationPage(QWidget *parent)
    : DKeyAssignPage(parent)
    , ui(std::make_unique<Ui::DKeyCombinationPage>())
{
    ui->setupUi(this);
    // The capture field is parented to this page, so it lives as long as the page does.
    m_capture = new KeyCaptureField(ui->lineEdit_keyCombination, kCaptureMode, this);
    connect(m_capture, &KeyCaptureField::focusChanged, this, &DKeyCombinationPage::sigChangKeyOrCombinationKeyFocusIn);
    applyTheme();
}

DKeyCombinationPage::~DKeyCombinationPage()
{
    // The field loses its focus while the widgets below this page are destroyed; by then this is
    // no longer a DKeyCombinationPage, so its slot must not run.
    m_capture->disconnect(this);
}

int DKeyCombinationPage::modifierBit(int code)
{
    // For example, code 226 gives index 2 and returns 4. Any code outside 224 to 231 returns 0,
    // which callers read as "not a modifier".
    const int index = code - kFirstModifier;
    return index >= 0 && index < kModifierCount ? 1 << index : 0;
}

void DKeyCombinationPage::setInterfaces(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    DKeyAssignPage::setInterfaces(hidInterface, xml);
    ui->lineEdit_keyCombination->setFocus();
}

void DKeyCombinationPage::setKeyNameMap(const QMap<int, QString> &names)
{
    m_keyNames = names;
}

void DKeyCombinationPage::resetEntry()
{
    // resetEntry leaves m_entering as it is; each caller sets it itself.
    ui->lineEdit_keyCombination->clear();
    m_names.clear();
    m_bits = 0;
    m_enteredKey = 0;
}

void DKeyCombinationPage::loadCustomKeyInfo()
{
    emit sigSoftKeyboardClickedKeyReset();
    resetEntry();
    m_entering = false;

    CustomKeyInfo info;
    // Only a stored combination (operateType "2") is shown. Any other kind leaves the field empty,
    // as cleared above.
    if (!readKeyRecord(&info) || recordText(info.operateType) != "2")
        return;
    const QString value = QString::fromUtf8(recordText(info.Value));
    const QStringList parts = value.split(QLatin1Char(','));
    bool bitsOk = false;
    bool keyOk = false;
    // The stored value reads "bits,keyCode". For example, "3,X" lists L_CTRL and L_SHIFT for bits
    // 1 and 2. A bits value of 1 to 255 has at least one modifier and no bit beyond the eight.
    const int bits = parts.value(0).trimmed().toInt(&bitsOk);
    const int keyCode = parts.value(1).trimmed().toInt(&keyOk);
    if (parts.size() != 2 || !bitsOk || !keyOk || bits < 1 || bits > 255) {
        qCWarning(lcUi) << "Key" << currentKeyCode() << "holds a key combination out of its format:" << value;
        return;
    }
    QStringList names;
    for (int bit = 0; bit < kModifierCount; ++bit) {
        if (bits & (1 << bit))
            names << modifierName(bit);
    }
    // A key code with no name in the map shows only the modifiers.
    if (m_keyNames.contains(keyCode))
        names << m_keyNames.value(keyCode);
    KeyNameField::show(ui->lineEdit_keyCombination, names.join(QLatin1Char('+')));
    ui->lineEdit_keyCombination->setFocus();
}

void DKeyCombinationPage::setOnboardMode(int onboard)
{
    m_onboard = onboard;
    // In onboard mode 1 the OK and Cancel frame is hidden, and inputKeyDec saves as soon as a
    // named key completes the combination.
    ui->frame->setVisible(onboard != 1);
}

void DKeyCombinationPage::inputKeyDec(int code)
{
    // The first code after an entry has ended starts a new entry and wipes the previous one.
    if (!m_entering) {
        resetEntry();
        m_entering = true;
    }
    const int bit = modifierBit(code);
    if (bit == 0) {
        // A plain key typed before any modifier is refused, and the soft keyboard is reset.
        if (m_names.isEmpty()) {
            // A combination begins with a modifier.
            emit sigSoftKeyboardClickedKeyReset();
            return;
        }
        // A named key ends the entry. m_bits and m_enteredKey stay for OK, and only the list of
        // names is cleared: after 224 and a named key, OK saves "1," followed by that key's code.
        if (m_keyNames.contains(code)) {
            m_entering = false;
            m_enteredKey = code;
            appendName(m_keyNames.value(code));
            m_names.clear();
            emit sigSoftKeyboardClickedKeyReset();
            if (m_onboard == 1)
                on_pushButton_OK_clicked();
            return;
        }
        // An unnamed key with fewer than two modifiers ends the entry quietly; the next code
        // starts afresh.
        if (m_names.size() < 2) {
            m_entering = false;
            return;
        }
    }
    // Reached by a third modifier, or by an unnamed key after two modifiers. Only the unnamed key
    // ends the entry, and in both cases the soft keyboard key goes back to its default state.
    if (m_names.size() >= 2) {
        // Two modifiers at most; a key without a name ends the entry too.
        if (bit == 0)
            m_entering = false;
        emit sigResetSoftKeyStatusToDefault(code);
        return;
    }
    // Repeating a modifier ORs in a bit already set, and appendName skips the duplicate name, so
    // it counts once.
    m_bits |= bit;
    appendName(modifierName(code - kFirstModifier));
}

void DKeyCombinationPage::appendName(const QString &name)
{
    if (m_names.contains(name))
        return;
    m_names << name;
    const QString text = m_names.join(QLatin1Char('+'));
    KeyNameField::show(ui->lineEdit_keyCombination, text);
}

void DKeyCombinationPage::clearKeyText()
{
    ui->lineEdit_keyCombination->clear();
}

bool DKeyCombinationPage::isCapturing() const
{
    return m_capture->isCapturing();
}

void DKeyCombinationPage::applyTheme()
{
    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    setStyleSheet(entryStyle(theme));
    ui->frame->setStyleSheet(okCancelStyle(theme));
}

void DKeyCombinationPage::retranslate()
{
    ui->retranslateUi(this);
}

void DKeyCombinationPage::on_pushButton_OK_clicked()
{
    // Nothing is written unless at least one modifier bit and a completing key were entered.
    if (m_bits == 0 || m_enteredKey == 0)
        return;
    // The value joins bits and key code, e.g. bits 5 and key 4 give "5,4". The entry is cleared
    // whatever the save's outcome.
    saveKeyRecord("2", "1", "1", QByteArray::number(m_bits) + ',' + QByteArray::number(m_enteredKey));
    m_bits = 0;
    m_enteredKey = 0;
    emit sigSoftKeyboardClickedKeyReset();
}

void DKeyCombinationPage::on_pushButton_Cancel_clicked()
{
    emit sigSoftKeyboardClickedKeyReset();
    // Cancel discards the entry and writes nothing.
    resetEntry();
    m_entering = false;
    emit sigClickedCancel();
}
