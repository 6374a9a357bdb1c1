// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboardKeyTool.h"

#include "DDataManager.h"
#include "DeviceModels.h"
#include "HoverCardLine.h"
#include "KeyAssignmentTexts.h"
#include "KeyLayoutFile.h"
#include "ThemeColorConfig.h"
#include "ThemeStyleSheets.h"
#include "xmlInterface.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cstring>

namespace {

// Resets every field, then writes "-1" into the text fields. A key with no record in the profile
// therefore reads operate type -1 and falls to the Default case of detailFor.
void preset(CustomKeyInfo *info)
{
    *info = CustomKeyInfo();
    std::strcpy(info->keyCode, "-1");
    std::strcpy(info->keyChar, "-1");
    std::strcpy(info->operateType, "-1");
    std::strcpy(info->repeatNum, "-1");
    std::strcpy(info->mode, "-1");
    std::strcpy(info->Value, "-1");
}

QLabel *makeLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    // Each line is a fixed 200 by 34 pixels; the width is what HoverCardLine fits the caption and
    // kind into.
    label->setFixedSize(200, 34);
    label->setAlignment(Qt::AlignCenter);
    // Captions and assignments come from files: never read them as rich text.
    label->setTextFormat(Qt::PlainText);
    // The popup's text colour for the current theme; setTextStyle later replaces it on the caption
    // and detail lines.
    label->setStyleSheet(
        QStringLiteral("color: %1; font-weight: bold;")
            .arg(stylesheets::colour(stylesheets::popupText(DDataManager::getInstance()->getThemeColor()))));
    return label;
}

}  // namespace

keyboardKeyTool::keyboardKeyTool(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    m_captionLabel = makeLabel(this);
    m_captionLabel->setObjectName(QStringLiteral("label_Caption"));
    m_kindLabel = makeLabel(this);
    m_kindLabel->setObjectName(QStringLiteral("label_Kind"));
    m_detailLabel = makeLabel(this);
    m_detailLabel->setObjectName(QStringLiteral("label_Detail"));
    QFont kindFont = m_kindLabel->font();
    kindFont.setPointSize(12);
    kindFont.setBold(true);
    m_kindLabel->setFont(kindFont);
    m_kindLabel->setText(tr("Default"));
    // Taken after the font is set, so every later line keeps the style it started with.
    // HoverCardLine gets these as the base for each text.
    m_kindStyle = m_kindLabel->styleSheet();
    m_textStyle = m_captionLabel->styleSheet();
    layout->addWidget(m_captionLabel);
    layout->addWidget(m_kindLabel);
    layout->addWidget(m_detailLabel);
    // The record is already in its preset state if it is read before the first setKeyInfo.
    preset(&m_keyInfo);
}

void keyboardKeyTool::setData(const char *profileXmlPath, const char *macroXmlPath, xmlInterface *xml, int profileIndex,
                              const QMap<int, QString> &keyNameMap)
{
    // A null path becomes empty. An empty profile path makes setKeyInfo skip the lookup.
    m_profileXmlPath = QByteArray(profileXmlPath ? profileXmlPath : "");
    m_macroXmlPath = QByteArray(macroXmlPath ? macroXmlPath : "");
    m_xml = xml;
    m_profileIndex = profileIndex;
    m_keyNameMap = keyNameMap;
}

void keyboardKeyTool::setTextStyle(const QString &styleSheet)
{
    m_textStyle = styleSheet;
    m_captionLabel->setStyleSheet(styleSheet);
    m_detailLabel->setStyleSheet(styleSheet);
}

bool keyboardKeyTool::isUnassignable(const QString &model, int keyDec)
{
    return keyDec == KeyLayoutFile::kFnCode || models::isLockedKey(model, keyDec);
}

void keyboardKeyTool::setKeyInfo(const QString &model, int keyDec, const QString &caption)
{
    HoverCardLine::show(m_captionLabel, m_textStyle, caption, m_captionLabel->width());

    // Reset before each lookup, so a key that has no record does not show the previous key's
    // assignment.
    preset(&m_keyInfo);
    // Without an interface or a profile path, the record stays preset, and the card shows
    // "Default" and the caption.
    if (m_xml && !m_profileXmlPath.isEmpty()) {
        // The profile index and key code go to the lookup as decimal text: index 2 and key 30
        // become "2" and "30".
        const QByteArray profileKey = QByteArray::number(m_profileIndex);
        const QByteArray code = QByteArray::number(keyDec);
        m_xml->getKeyMapItems(m_profileXmlPath.constData(), profileKey.constData(), code.constData(), &m_keyInfo);
    }

    QString kind;
    QString detail = detailFor(caption, &kind);
    // Only the detail is replaced; the kind line still shows what the record holds.
    if (isUnassignable(model, keyDec))
        detail = tr("Cannot be remapped");

    // Every line whole, on two lines or smaller where it must; only a detail too long even for
    // that (a long text or program path) ends in an ellipsis.
    HoverCardLine::show(m_kindLabel, m_kindStyle, kind, m_kindLabel->width());
    // Only the detail line's result is kept, and isElided reports it.
    m_elided = HoverCardLine::show(m_detailLabel, m_textStyle, detail, kDetailWidth);
}

QString keyboardKeyTool::detailFor(const QString &caption, QString *kindText)
{
    // The fields are text, read after trimming; text that is not a number reads as 0. The preset
    // "-1" reads as -1 and selects the default case.
    const int operateType = QByteArray(m_keyInfo.operateType).trimmed().toInt();
    const QString value = QString::fromUtf8(m_keyInfo.Value);
    // The value as a number serves the remap, multimedia, mouse and shortcut cases; the text and
    // launch cases use the text itself.
    const int number = value.trimmed().toInt();
    QString kind;
    QString detail;
    switch (operateType) {
    case 0:
        kind = tr("Remap key");
        // A code that is not in the name map gives an empty detail.
        detail = m_keyNameMap.value(number);
        break;
    case 1:
        kind = tr("Macro");
        detail = KeyAssignmentTexts::playModeText(QByteArray(m_keyInfo.mode).trimmed().toInt());
        break;
    case 2:
        kind = tr("key combination");
        detail = KeyAssignmentTexts::combinationText(value, m_keyNameMap);
        break;
    case 3:
        kind = tr("Multimedia");
        detail = KeyAssignmentTexts::multimediaText(number);
        break;
    case 4:
        kind = tr("Mouse");
        detail = KeyAssignmentTexts::mouseText(number);
        break;
    case 5:
        kind = tr("Disable");
        detail = tr("Disable");
        break;
    case 6:
        kind = tr("Text");
        detail = value;
        break;
    case 7: {
        kind = tr("Switch profile");
        // The record's value names the target profile. Without an interface the profile keeps its
        // default values.
        ProfileConfigInfo profile;
        if (m_xml) {
            const QByteArray target = QByteArray(m_keyInfo.Value).trimmed();
            m_xml->getProfileInfo(m_profileXmlPath.constData(), target.constData(), &profile);
        }
        detail = tr("Profile:") + QString::fromUtf8(profile.name);
        break;
    }
    case 8:
        kind = tr("Launch application");
        detail = value;
        break;
    case 9:
        kind = tr("Shortcuts");
        detail = KeyAssignmentTexts::shortcutText(number);
        break;
    case 10:
        kind = tr("Unknow");
        // Shows the caption, as the default case does.
        detail = caption;
        break;
    default:
        kind = tr("Default");
        detail = caption;
        break;
    }
    *kindText = kind;
    return detail;
}

QString keyboardKeyTool::captionText() const
{
    return m_captionLabel->text();
}

QString keyboardKeyTool::kindText() const
{
    return m_kindLabel->text();
}

QString keyboardKeyTool::detailText() const
{
    // Read back from the label, so it is the text as shown, which may end in an ellipsis.
    return m_detailLabel->text();
}
