// SPDX-License-Identifier: GPL-3.0-or-later
#include "DKeyAssignPage.h"

#include "LogCategories.h"
#include "RecordText.h"
#include "ThemeColorConfig.h"
#include "ThemeStyleSheets.h"
#include "xmlInterface.h"

#include <QAbstractButton>
#include <QFile>

namespace {
// The alpha of the OK and Cancel buttons' hover background over the control colour.
constexpr int kHoverAlpha = 130;
}  // namespace

DKeyAssignPage::DKeyAssignPage(QWidget *parent)
    : QWidget(parent)
{
}

DKeyAssignPage::~DKeyAssignPage() = default;

void DKeyAssignPage::setInterfaces(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xml = xml;
}

void DKeyAssignPage::setCurrentKey(const QPair<int, QString> &key)
{
    m_keyCode = key.first;
    m_keyName = key.second;
}

void DKeyAssignPage::setFilePaths(const char *macroFilePath, const char *profileFilePath)
{
    // Null paths are stored as empty arrays, so the later calls to constData() return an empty
    // string rather than a null pointer.
    m_macroFilePath = QByteArray(macroFilePath ? macroFilePath : "");
    m_profileFilePath = QByteArray(profileFilePath ? profileFilePath : "");
}

void DKeyAssignPage::setProfileIndex(int index)
{
    m_profileIndex = index;
}

// The base page has no fields to show. Refused and failed saves still call this, so each page that
// holds fields overrides it.
void DKeyAssignPage::loadCustomKeyInfo() {}

bool DKeyAssignPage::readKeyRecord(CustomKeyInfo *info) const
{
    *info = CustomKeyInfo();
    // Presetting keyCode to "-1" is how "no item" is told apart: if there is no store, or the
    // store leaves the field alone, the comparison below yields false.
    qstrncpy(info->keyCode, "-1", sizeof(info->keyCode));
    if (m_xml)
        m_xml->getKeyMapItems(profileFilePath(), profileKey().constData(), keyCodeText().constData(), info);
    return recordText(info->keyCode) != "-1";
}

bool DKeyAssignPage::mayWrite() const
{
    // With no check installed every write is allowed.
    return !m_writeCheck || m_writeCheck(m_profileFilePath);
}

bool DKeyAssignPage::saveKeyRecord(const char *operateType, const QByteArray &repeatNum, const QByteArray &mode,
                                   const QByteArray &value, const std::function<bool()> &alongside)
{
    // The watch starts before the early returns, so a failure reason is always measured from this
    // save's start.
    startSave();
    // A page that no key was handed to writes nothing, and says so.
    if (m_keyCode < 0) {
        qCDebug(lcUi) << "A key page was asked to save with no key chosen";
        emit sigNoKeyChosen();
        return false;
    }
    if (!mayWrite()) {
        // A refused write emits no save signal. The fields are only reloaded, so the page shows
        // the file's content again.
        loadCustomKeyInfo();
        return false;
    }
    bool saved = false;
    // Without a store, saved stays false and the failure path below runs.
    if (m_xml) {
        // The && chain runs the alongside edits, then the edits from setSavedWith, then the
        // replacement. It stops at the first false, so commit is reached only when every step
        // before it succeeded.
        xmlInterface::Batch batch(m_xml);
        saved = (!alongside || alongside()) && editsSavedWith()
                && m_xml->replaceKeyMapItem(profileFilePath(), profileKey().constData(), keyCodeText().constData(),
                                            m_keyName.toUtf8().constData(), operateType, repeatNum.constData(),
                                            mode.constData(), value.constData())
                && batch.commit();
    }
    reportSave(saved, "key assignment");
    return saved;
}

void DKeyAssignPage::reportSave(bool saved, const char *what)
{
    if (saved) {
        // On success the keyboard update is emitted first, with the key code, and then the success
        // signal.
        emit sigShoudUpdateKeyboard(m_keyCode);
        emit sigCustomKeyInfoSaveSuccessful();
        return;
    }
    // The key is left out of the log line when the page holds none (m_keyCode below zero).
    if (m_keyCode >= 0)
        qCWarning(lcUi) << "Saving the" << what << "of key" << m_keyCode << "in profile" << m_profileIndex << "of"
                        << QFile::decodeName(m_profileFilePath) << "failed";
    else
        qCWarning(lcUi) << "Saving the" << what << "of profile" << m_profileIndex << "of"
                        << QFile::decodeName(m_profileFilePath) << "failed";
    // The reason comes from the watch started in startSave; saveFailure() hands it to the failure
    // notice.
    m_saveFailure = m_saveStart.reason();
    // The fields go back to what the file holds: a refused value left in them would read as stored.
    loadCustomKeyInfo();
    emit sigCustomKeyInfoSaveFailed();
}

void DKeyAssignPage::clearChecked(const QList<QAbstractButton *> &buttons)
{
    // Only checked buttons are touched; unchecked ones keep their exclusivity unchanged.
    for (QAbstractButton *button : buttons) {
        if (!button->isChecked())
            continue;
        // An exclusive button cannot be unchecked while it is exclusive.
        const bool exclusive = button->autoExclusive();
        // Exclusivity is switched off just for the uncheck and then restored to what the button
        // had.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(exclusive);
    }
}

QString DKeyAssignPage::okCancelStyle(const ThemeColorConfig &theme)
{
    // The seven arguments fill %1 to %7 in order. %5, the checked text colour, serves as both the
    // hover and the pressed border. %7 is the hover colour at alpha kHoverAlpha.
    return QStringLiteral("QPushButton{border-radius:8px;border:1px solid %1;padding:0px 6px;background-color:%2;"
                          "color:%4;font-family:\"%6\";font-weight:bold;font-size:10pt;}"
                          "QPushButton:hover{background-color:%7;border:1px solid %5;}"
                          "QPushButton:pressed{color:%5;border:1px solid %5;background-color:%3;}")
        .arg(stylesheets::colour(theme.DeviceBorderColor), stylesheets::colour(theme.DeviceControlDefaultColor),
             stylesheets::colour(theme.DeviceControlHoverColor), stylesheets::colour(theme.TextDefaultColor),
             stylesheets::colour(theme.TextCheckedColor), theme.TextFont,
             stylesheets::translucent(theme.DeviceControlHoverColor, kHoverAlpha));
}

QString DKeyAssignPage::choiceStyle(const ThemeColorConfig &theme)
{
    // The accent text colour marks a checked radio button both in its label and in its indicator.
    return QStringLiteral("QLabel,QRadioButton{color:%1;font-family:\"%3\";font-weight:bold;font-size:10pt;}"
                          "QRadioButton:checked{color:%2;}")
               .arg(stylesheets::colour(theme.TextDefaultColor), stylesheets::colour(stylesheets::accentText(theme)),
                    theme.TextFont)
           + stylesheets::radioIndicators(theme.TextDefaultColor, stylesheets::accentText(theme));
}

QString DKeyAssignPage::entryStyle(const ThemeColorConfig &theme)
{
    // %1 is used for both the text and the border of the edits, and %4, the theme font, is used in
    // both rules.
    return QStringLiteral("QLabel{color:%1;font-family:\"%4\";font-weight:bold;font-size:10pt;}"
                          "QLineEdit,QTextEdit{color:%1;border:1px solid %1;background-color:%2;"
                          "font-family:\"%4\";font-weight:bold;font-size:10pt;}"
                          "QLineEdit:hover,QLineEdit:focus,QTextEdit:hover,QTextEdit:focus{border:1px solid %3;}")
        .arg(stylesheets::colour(theme.TextDefaultColor), stylesheets::colour(theme.DeviceRightBgColor),
             stylesheets::colour(theme.TextCheckedColor), theme.TextFont);
}
