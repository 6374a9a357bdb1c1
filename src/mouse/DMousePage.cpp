// SPDX-License-Identifier: GPL-3.0-or-later
#include "DMousePage.h"
#include "KeyAssignmentTexts.h"
#include "ThemeStyleSheets.h"

#include "DDataManager.h"
#include "LogCategories.h"
#include "ThemeColorConfig.h"
#include "ui_DMousePage.h"
#include "xmlInterface.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>
#include <QTextDocument>

namespace {

// Theme colours are "r,g,b" or "r,g,b,a"; a missing field reads as 0.
QColor themeColor(const QString &text, bool withAlpha)
{
    const QStringList fields = text.split(QLatin1Char(','));
    auto field = [&fields](int i) { return i < fields.size() ? fields.at(i).trimmed().toInt() : 0; };
    return QColor(field(0), field(1), field(2), withAlpha ? field(3) : 255);
}

// The record's texts are fixed-size character fields.
template <std::size_t N>
QString fieldText(const char (&field)[N])
{
    // qstrnlen stops at the first NUL or after N bytes, so a field filled to its full size with no
    // terminator still gives at most N bytes of text.
    return QString::fromUtf8(field, static_cast<int>(qstrnlen(field, N)));
}

// A caption shows user text: "&" must not turn into a mnemonic.
QString captionText(const QString &text)
{
    // Each "&" is doubled so the button shows it as written: "Copy & Paste" becomes "Copy &&
    // Paste", which the button draws as "Copy & Paste" with no mnemonic letter.
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// A tooltip shows user text as it is, even when it looks like markup.
QString plainToolTip(const QString &text)
{
    // Text Qt would not read as rich text is returned unchanged. Other text is HTML-escaped and
    // wrapped in <qt>, so "<b>x</b>" appears with its angle brackets instead of in bold.
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<qt>%1</qt>").arg(text.toHtmlEscaped());
}

// Offset of each caption's first dot from its line's start.
constexpr int kFirstDot[DMousePage::kButtonCount][2] = {{0, -1},  {-1, -1}, {0, -3}, {0, -4},
                                                        {-5, -1}, {-1, -2}, {0, 0},  {0, 0}};

}  // namespace

DMousePage::DMousePage(QString model, QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::DMousePage>())
    , m_model(model)
{
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    // The page has a fixed size from the definition file's page constants, so the caption
    // coordinates in the file map straight onto widget pixels.
    setFixedSize(MouseDefinitionFile::kPageWidth, MouseDefinitionFile::kPageHeight);
    m_picturePath = QDir::fromNativeSeparators(QCoreApplication::applicationDirPath())
                    + QStringLiteral("/images/hidImages/Keyboard_") + model + QStringLiteral(".png");
    // If the picture cannot be loaded, m_picture stays null and paintEvent draws the lines without
    // it.
    m_picture.load(m_picturePath);
    // This must run before the loop, because every button takes its first caption from
    // m_defaultNames.
    translateDefaultNames();

    m_captionFont = QApplication::font();
    m_captionFont.setPointSize(10);
    // The group is exclusive, so checking one button unchecks the one checked before. Button 0 is
    // not checkable, so it never takes part in this.
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    // Button 0 is a fixed, disabled caption with no tooltip. Buttons 1 to 7 are checkable and stay
    // hidden until the mouse definition lists a row for them. Only buttons 1 to 5 accept clicks.
    for (int i = 0; i < kButtonCount; ++i) {
        auto *button = new QPushButton(m_defaultNames.at(i), this);
        if (i == 0) {
            button->setObjectName(QStringLiteral("Pushbutton_leftMouse"));
            button->setEnabled(false);
        } else {
            button->setObjectName(QStringLiteral("pushButton_Key%1").arg(i));
            button->setCheckable(true);
            button->setEnabled(i < 6);
            button->hide();
            button->setToolTip(plainToolTip(m_defaultNames.at(i)));
        }
        button->setFont(m_captionFont);
        // The group id equals the list position, so idClicked reports the same index that
        // m_buttons, m_rowMap and kFirstDot use.
        m_group->addButton(button, i);
        m_buttons.append(button);
    }
    connect(m_group, &QButtonGroup::idClicked, this, &DMousePage::onCurMouseIndexChanged);
    // Button i answers to the i-th key code, and buttonOfKeyCode finds the button by this
    // position: code 32 selects button 1 and code 7 selects button 7. The order must match
    // m_buttons.
    m_keyCodes = {1, 32, 16, 8, 2, 4, 6, 7};
    applyTheme();
}

DMousePage::~DMousePage() = default;

void DMousePage::translateDefaultNames()
{
    // tr runs again on every call, so the restored captions follow the language in use at that
    // moment.
    m_defaultNames = QStringList{tr("Left Click"),  tr("Dpi Loop"),     tr("Forward_L"), tr("Backward_L"),
                                 tr("Right Click"), tr("Center Click"), tr("Forward_R"), tr("Backward_R")};
}

void DMousePage::loadMouseInfo(QString model)
{
    m_model = model;
    QFile file(MouseDefinitionFile::resourcePath(model));
    // A file that cannot be opened clears m_loaded but keeps any earlier rows. paintEvent and
    // placeCaptions then do nothing, because both check m_loaded.
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcUi) << "DMousePage: no mouse definition for" << model << "- no captions placed";
        m_loaded = false;
        return;
    }
    parseMouseInfo(file.readAll());
}

bool DMousePage::parseMouseInfo(const QByteArray &text)
{
    // The state is cleared before parsing, so a failed parse leaves no rows from an earlier model.
    // The update() call then finds m_loaded false and paints nothing.
    m_loaded = false;
    m_rows.clear();
    m_rowMap.clear();
    MouseDefinitionFile definition;
    if (!definition.parse(text)) {
        qCWarning(lcUi) << "DMousePage: the mouse definition of" << m_model << "does not parse - no captions placed";
        update();
        return false;
    }
    m_textWidth = definition.showInfoTextWidth();
    m_textHeight = definition.showInfoTextHeight();
    m_supportEnableXY = definition.supportEnableXY();
    // Rows are kept in file order for drawing and by index for lookup. A repeated index replaces
    // the earlier row in m_rowMap. Only indices 0 to 7 reveal a button.
    for (const MouseButtonRow &row : definition.buttonRows()) {
        m_rows.append(row);
        m_rowMap.insert(row.index, row);
        if (row.index >= 0 && row.index < kButtonCount)
            m_buttons.at(row.index)->show();
    }
    m_loaded = true;
    placeCaptions();
    update();
    // The signal is sent only after a successful parse, once the captions are placed.
    emit sigMouseInfoAlreadyLoad();
    return true;
}

void DMousePage::placeCaptions()
{
    if (!m_loaded)
        return;
    for (const MouseButtonRow &row : qAsConst(m_rows)) {
        // Each caption is centred vertically on the line's end point. Rows 0 to 3 end 4 px left of
        // the point and rows 4 to 7 start 6 px right of it. For posX03 = 200 and a width of 80, a
        // left caption spans x 116 to 196 and a right caption starts at x 206.
        const int y = row.posY03 - m_textHeight / 2;
        if (row.index >= 0 && row.index <= 3)
            m_buttons.at(row.index)->setGeometry(row.posX03 - m_textWidth - 4, y, m_textWidth, m_textHeight);
        else if (row.index >= 4 && row.index <= 7)
            m_buttons.at(row.index)->setGeometry(row.posX03 + 6, y, m_textWidth, m_textHeight);
    }
}

void DMousePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Placement depends only on the row coordinates and the text size, so calling it on every
    // resize keeps the captions in place.
    placeCaptions();
}

void DMousePage::setKeyNameMap(QMap<int, QString> keyNameMap)
{
    m_keyNameMap = keyNameMap;
}

void DMousePage::setXmlInterface(xmlInterface *xml)
{
    m_xml = xml;
}

void DMousePage::setProfilePath(const char *profilePath)
{
    // A null path is stored as an empty array, which keyInfoText's profile case treats as having
    // no profile.
    m_profilePath = QByteArray(profilePath ? profilePath : "");
}

int DMousePage::buttonOfKeyCode(int keyCode) const
{
    // indexOf returns -1 for a code not in m_keyCodes. Every caller treats that as no button and
    // returns.
    return m_keyCodes.indexOf(keyCode);
}

void DMousePage::resetAllKeyText()
{
    translateDefaultNames();
    for (int i = 0; i < kButtonCount; ++i) {
        m_buttons.at(i)->setText(m_defaultNames.at(i));
        // Button 0 gets no tooltip here, just as in the constructor.
        if (i > 0)
            m_buttons.at(i)->setToolTip(plainToolTip(m_defaultNames.at(i)));
    }
}

void DMousePage::resetKeyText(int keyCode)
{
    const int i = buttonOfKeyCode(keyCode);
    if (i < 0)
        return;
    // The names are refreshed only after the key code is known to have a button.
    translateDefaultNames();
    m_buttons.at(i)->setText(m_defaultNames.at(i));
    // The tooltip no longer names the function that is gone.
    if (i > 0)
        m_buttons.at(i)->setToolTip(plainToolTip(m_defaultNames.at(i)));
}

void DMousePage::setKeyText(QPair<int, QString> key)
{
    const int i = buttonOfKeyCode(key.first);
    if (i < 0)
        return;
    // The caption gets the escaped text, while the tooltip gets the raw text through plainToolTip,
    // so the tooltip shows a single "&".
    m_buttons.at(i)->setText(captionText(key.second));
    if (i > 0)
        m_buttons.at(i)->setToolTip(plainToolTip(key.second));
}

QString DMousePage::keyInfoText(const CustomKeyInfo &record) const
{
    // The type field selects how Value is read. Non-numeric number fields read as 0 through toInt,
    // which sends them to case 0.
    const int type = fieldText(record.operateType).toInt();
    const QString value = fieldText(record.Value);
    const QString unknown = tr("Unknow");
    switch (type) {
    case 0:
        // A key code missing from the name map shows "Unknow".
        return m_keyNameMap.value(value.toInt(), unknown);
    case 1: {
        QString name;
        if (m_xml) {
            NodeIndexName macro;
            // The macro name is looked up by Value in the macro library under the user
            // configuration directory. Without m_xml the name stays empty and the result starts
            // with ":".
            const QByteArray library =
                QFile::encodeName(DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/brivexMacro.xml"));
            m_xml->getNodeIndexName(library.constData(), value.toUtf8().constData(), &macro);
            name = QString::fromUtf8(macro.name, static_cast<int>(qstrnlen(macro.name, sizeof macro.name)));
        }
        return name + QLatin1Char(':') + KeyAssignmentTexts::playModeText(fieldText(record.mode).toInt());
    }
    case 2: {
        // "modifier bits,usage"; a missing part reads as 0 and only bits 0 to 7 name a modifier.
        static const char *const kModifiers[8] = {"L_CTRL", "L_SHIFT", "L_ALT", "L_WIN",
                                                  "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN"};
        const QStringList parts = value.split(QLatin1Char(','));
        // For "3,4", bits 3 name L_CTRL and L_SHIFT, and usage 4 adds its key name when the map
        // has one, giving "L_CTRL+L_SHIFT+name". An empty value gives an empty string, not
        // "Unknow". The & 0xFF mask drops bits above 7.
        const int bits = parts.value(0).trimmed().toInt() & 0xFF;
        const int usage = parts.value(1).trimmed().toInt();
        QStringList names;
        for (int bit = 0; bit < 8; ++bit) {
            if (bits & (1 << bit))
                names.append(QLatin1String(kModifiers[bit]));
        }
        if (m_keyNameMap.contains(usage))
            names.append(m_keyNameMap.value(usage));
        return names.join(QLatin1Char('+'));
    }
    case 3: {
        const QString text = KeyAssignmentTexts::multimediaText(value.toInt());
        // An empty multimedia text shows "Unknow".
        return text.isEmpty() ? unknown : text;
    }
    case 4:
        // Mouse-function values 0 to 7 each have a name; any other value shows "Unknow".
        switch (value.toInt()) {
        case 0:
            return tr("Mouse Left");
        case 1:
            return tr("Mouse Center");
        case 2:
            return tr("Mouse Right");
        case 3:
            return tr("Scroll Up");
        case 4:
            return tr("Scroll Down");
        case 5:
            return tr("Forward");
        case 6:
            return tr("Backward");
        case 7:
            return tr("Sniper Key");
        default:
            return unknown;
        }
    case 5:
        return tr("Disable");
    case 6:
        // The text stored in the record is shown as it is.
        return value;
    case 7: {
        // Without an xml interface or a profile path, the result is empty rather than "Unknow".
        if (!m_xml || m_profilePath.isEmpty())
            return QString();
        ProfileConfigInfo profile;
        // Value is used as the profile key. The name is bounded by qstrnlen in case it fills its
        // whole field.
        m_xml->getProfileInfo(m_profilePath.constData(), value.toUtf8().constData(), &profile);
        return QString::fromUtf8(profile.name, static_cast<int>(qstrnlen(profile.name, sizeof profile.name)));
    }
    case 8:
        // This keeps the last path segment: "a/b/c.exe" gives "c.exe". With no slash, lastIndexOf
        // returns -1 and mid(0) keeps the whole value.
        return value.mid(value.lastIndexOf(QLatin1Char('/')) + 1);
    case 9: {
        // Shortcut 1 is no longer offered and shows empty.
        const QString text = KeyAssignmentTexts::shortcutText(value.toInt());
        // Any other shortcut whose text is empty shows "Unknow".
        return text.isEmpty() && value.toInt() != 1 ? unknown : text;
    }
    default:
        return unknown;
    }
}

void DMousePage::showKeyInfo(int keyCode, CustomKeyInfo record)
{
    // The record is stored before the key code is checked, so even an unknown code replaces
    // m_currentRecord.
    m_currentRecord = record;
    const QString text = keyInfoText(record);
    // The caption shows the text elided to kCaptionMaxWidth in the caption font, while the tooltip
    // below keeps the full text.
    const QString shortText = DDataManager::getInstance()->getElidedText(m_captionFont, text, kCaptionMaxWidth);
    const int i = buttonOfKeyCode(keyCode);
    if (i < 0)
        return;
    if (i > 0)
        m_buttons.at(i)->setToolTip(plainToolTip(text));
    m_buttons.at(i)->setText(captionText(shortText));
}

void DMousePage::onCurMouseIndexChanged(int selIndex)
{
    // Only checkable buttons 1 to 7 are checked. The signal is sent for every id, including 0. The
    // highlight moves only when a row exists for that index.
    if (selIndex >= 1 && selIndex < kButtonCount)
        m_buttons.at(selIndex)->setChecked(true);
    emit sigMouseButtonClicked(selIndex);
    if (m_rowMap.contains(selIndex)) {
        m_selectedRow = m_rowMap.value(selIndex);
        m_selected = true;
        update();
    }
}

void DMousePage::drawDots(QPainter &painter, const MouseButtonRow &row)
{
    const int i = row.index;
    // The first dot sits at the line's start, shifted by this index's kFirstDot offsets. The
    // second dot sits at the line's end, 3 px left for left-side rows (0 to 3) or 1 px right for
    // the others, and 2 px up. The caller checks that the index is in 0 to 7 before using it in
    // kFirstDot.
    const int secondX = i <= 3 ? row.posX03 - 3 : row.posX03 + 1;
    painter.drawEllipse(row.posX01 + kFirstDot[i][0], row.posY01 + kFirstDot[i][1], 4, 4);
    painter.drawEllipse(secondX, row.posY03 - 2, 4, 4);
}

void DMousePage::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    if (!m_loaded)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_bgColor);
    // The fill reaches 3 px past every edge, so the whole widget is covered.
    painter.drawRect(-3, -3, width() + 6, height() + 6);
    const QRect content = contentsRect();
    if (!m_picture.isNull())
        painter.drawPixmap(QRect(content.width() / 2 - 50, content.height() / 2 - 90, 100, 180), m_picture);

    for (const MouseButtonRow &listed : qAsConst(m_rows)) {
        if (!m_rowMap.contains(listed.index))
            continue;
        // Drawing follows the list order but takes each row from m_rowMap. For a repeated index,
        // the row stored last is drawn once for each time the index is listed.
        const MouseButtonRow row = m_rowMap.value(listed.index);
        // Row 0 is never highlighted and always uses the left-key colours.
        const bool isSelected = m_selected && row.index == m_selectedRow.index && row.index != 0;
        const QColor line = row.index == 0 ? m_leftLineColor : (isSelected ? m_highlightColor : m_lineColor);
        const QColor dot = row.index == 0 ? m_leftDotColor : (isSelected ? m_highlightColor : m_dotColor);
        painter.setPen(QPen(line, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // Each row is drawn as two segments: from the start point to the bend, then from the bend
        // to the end.
        painter.drawLine(row.posX01, row.posY01, row.posX02, row.posY02);
        painter.drawLine(row.posX02, row.posY02, row.posX03, row.posY03);
        painter.setBrush(dot);
        if (row.index >= 0 && row.index < kButtonCount)
            drawDots(painter, row);
        if (isSelected && row.index >= 1 && row.index < kButtonCount) {
            // The glow is centred on the first dot (+2 is half the 4 px dot) and fades over 6 px
            // from the dot colour to fully transparent.
            const QPoint centre(row.posX01 + kFirstDot[row.index][0] + 2, row.posY01 + kFirstDot[row.index][1] + 2);
            QRadialGradient glow(centre, 6, centre);
            glow.setColorAt(0, dot);
            QColor clear = dot;
            clear.setAlpha(0);
            glow.setColorAt(1, clear);
            painter.setPen(Qt::NoPen);
            painter.setBrush(glow);
            painter.drawEllipse(centre, 6, 6);
        }
    }
}

void DMousePage::applyTheme()
{
    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    // Checked and pressed buttons take the accent colour. Button 0 gets its own sheet below, with
    // a text colour made readable against the main background.
    setStyleSheet(
        QStringLiteral("QPushButton { color: %1; font: bold 10pt \"%4\"; background-color: transparent; border: none; }"
                       "QPushButton:hover { border-radius: 4px; border: 1px solid %2; "
                       "background-color: %3; }"
                       "QPushButton:pressed { color: %2; }"
                       "QPushButton:!checked { color: %1; }"
                       "QPushButton:checked { color: %2; }")
            .arg(stylesheets::colour(theme.TextDefaultColor), stylesheets::colour(stylesheets::accentText(theme)),
                 stylesheets::colour(theme.DeviceControlHoverColor), theme.TextFont));
    if (!m_buttons.isEmpty())
        m_buttons.at(0)->setStyleSheet(
            QStringLiteral("QPushButton#Pushbutton_leftMouse { color: %1; font: bold 10pt \"%2\"; "
                           "background-color: transparent; border: none; }")
                .arg(stylesheets::colour(
                         stylesheets::readableColour(theme.DeviceMouseLeftKeyTextColor, theme.MainWidgetBgColor)),
                     theme.TextFont));
    ui->frame_MouseBg->setStyleSheet(QStringLiteral("QFrame#frame_MouseBg { border: 0px solid %1; }")
                                         .arg(stylesheets::colour(theme.DeviceMouseBgColor)));
    // Only the background reads the alpha field of its theme text; the other colours are always
    // opaque.
    m_bgColor = themeColor(theme.DeviceMouseBgColor, true);
    m_lineColor = themeColor(theme.DeviceMouseDrawLineColor, false);
    m_dotColor = themeColor(theme.DeviceMouseDrawEllipseColor, false);
    m_leftLineColor = themeColor(theme.DeviceMouseDrawLineLeftKeyColor, false);
    m_leftDotColor = themeColor(theme.DeviceMouseDrawEllipseLeftKeyColor, false);
    m_highlightColor = themeColor(theme.TextCheckedColor, false);
    update();
}

QPushButton *DMousePage::button(int index) const
{
    // An index outside 0 to 7 gives nullptr instead of failing.
    return m_buttons.value(index, nullptr);
}

int DMousePage::supportEnableXY() const
{
    return m_supportEnableXY;
}
