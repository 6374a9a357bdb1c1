// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboardPage.h"
#include "ui_keyboardPage.h"

#include "ArrowWidget.h"
#include "buildUpColorShowArea.h"
#include "DDataManager.h"
#include "DeviceModels.h"
#include "dragShowArea.h"
#include "keyboardButCustom.h"
#include "keyboardKeyTool.h"
#include "KeyLayoutFile.h"
#include "LogCategories.h"
#include "sideLightButtonCustom.h"
#include "ThemeStyleSheets.h"
#include "ViewUnderlay.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>

namespace {

// "r,g,b" of the theme as an opaque colour.
QColor themeColor(const QString &text)
{
    // Fewer than three parts gives black. Each part is read as a number (0 if it is not one) and
    // clamped to 0..255, so "300, -4, x" gives (255, 0, 0).
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() < 3)
        return QColor(0, 0, 0);
    return QColor(qBound(0, parts.at(0).trimmed().toInt(), 255), qBound(0, parts.at(1).trimmed().toInt(), 255),
                  qBound(0, parts.at(2).trimmed().toInt(), 255));
}

}  // namespace

keyboardPage::keyboardPage(int, QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::keyboardPage>())
{
    // The int argument is not used.
    ui->setupUi(this);

    // The colour build-up area and the drag area share the frame's layout, and both start hidden.
    m_colorBuildUpArea = new buildUpColorShowArea(ui->frame);
    ui->horizontalLayout->addWidget(m_colorBuildUpArea);
    m_colorBuildUpArea->hide();

    m_dragArea = new dragShowArea(ui->frame);
    ui->horizontalLayout->addWidget(m_dragArea);
    // Hidden through showDragArea, so the frame's updates are off from the start too.
    showDragArea(false);
    connect(m_dragArea, &dragShowArea::sigDragAreaMousePress, this, &keyboardPage::onDragAreaMousePress);
    connect(m_dragArea, &dragShowArea::sigDragArea, this, &keyboardPage::onDragArea);

    // Applied last, because applyTheme sets the drag area's colour, which must exist by then.
    applyTheme();
}

keyboardPage::~keyboardPage()
{
    // Deletes any open card and removes the event filters this page installed on a key and its
    // ancestors. Ancestors that outlive the page then no longer point at it.
    hideKeyToolTips();
}

void keyboardPage::paintEvent(QPaintEvent *event)
{
    // The keys in their lighting look, over the keyboard's picture, which shows between them.
    const QRegion &region = event->region();
    QPainter painter(this);
    // The view is opaque only while some shown key's light is painted by the view
    // (updateOpaqueLook). Qt then leaves what is below unpainted, so the view must draw the
    // underlay itself.
    if (testAttribute(Qt::WA_OpaquePaintEvent)) {
        // Fast path: the underlay still fits, and the request lies wholly within the areas
        // flushLightUpdate asked for. Any other paint, such as an expose, renders the underlay
        // again.
        if (underlayIsCurrent() && (region - m_lightFrame).isEmpty()) {
            paintLightFrame(painter, region);
            return;
        }
        // Rendered again for every full paint, since anything below the view may have changed.
        m_underlay = ViewUnderlay::render(this);
        // The backing store holds nothing worth keeping under an opaque view: copy, don't blend.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(0, 0, m_underlay);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    // A full paint covers every queued light as well, so the pending frame is dropped.
    forgetLightFrame();
    painter.setRenderHint(QPainter::Antialiasing);
    // On a non-opaque view the lights are drawn over what Qt has already painted below.
    paintLights(painter, region);
}

bool keyboardPage::underlayIsCurrent() const
{
    const qreal ratio = devicePixelRatioF();
    // Compared in device pixels: a 400 by 300 view at ratio 1.5 needs a 600 by 450 pixmap. A move
    // to a screen with another ratio renders it again.
    return !m_underlay.isNull() && qFuzzyCompare(m_underlay.devicePixelRatio(), ratio)
           && m_underlay.size() == size() * ratio;
}

// A light frame on an opaque view: only the places of the keys and LEDs whose light changed are
// updated, and nothing else in the view changed. Whatever lies above the view (the save prompt's
// translucent mask, a toast) is drawn again over every updated area after this paint, so the whole
// area is painted afresh from the picture of what lies below, with every light that falls in it:
// keeping what the last paint left there would lay the cover over itself frame after frame.
void keyboardPage::paintLightFrame(QPainter &painter, const QRegion &region)
{
    const qreal ratio = m_underlay.devicePixelRatio();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Each rectangle is copied from the underlay at device-pixel scale. The area (10,20,30,40) at
    // ratio 2 reads the source (20,40,60,80).
    for (const QRect &area : region) {
        painter.drawPixmap(QRectF(area), m_underlay,
                           QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing);
    paintLights(painter, region);
    // The frame is done; the next light changes start a new region.
    forgetLightFrame();
}

void keyboardPage::paintLights(QPainter &painter, const QRegion &region)
{
    for (keyboardButCustom *key : m_keyMatrix) {
        // Skips keys that paint themselves and hidden placeholders, and draws only keys that touch
        // the region. Keys are drawn in matrix order.
        if (!key || !key->isLightPaintedByView() || key->isHidden())
            continue;
        const QRect area = key->geometry();
        if (region.intersects(area))
            key->paintLight(painter, area.topLeft());
    }
    // The LEDs come after the keys, so an LED is drawn over any key it overlaps.
    for (sideLightButtonCustom *led : qAsConst(m_listSideLight)) {
        if (!led->isPaintedByView() || led->isHidden())
            continue;
        const QRect area = led->geometry();
        if (region.intersects(area))
            led->paintLight(painter, area.topLeft());
    }
}

void keyboardPage::forgetLightFrame()
{
    m_lightFrame = QRegion();
    m_frameKeys.clear();
    m_frameLeds.clear();
}

void keyboardPage::resizeEvent(QResizeEvent *event)
{
    // The underlay no longer matches the view's size.
    m_underlay = QPixmap();
    QWidget::resizeEvent(event);
}

// Hidden, the view saw none of what changed below it.
void keyboardPage::showEvent(QShowEvent *event)
{
    m_underlay = QPixmap();
    forgetLightFrame();
    QWidget::showEvent(event);
}

void keyboardPage::updateOpaqueLook()
{
    // A view that is a window of its own has nothing below it but its own background.
    const bool lit =
        !isWindow() && std::any_of(m_keyMatrix.cbegin(), m_keyMatrix.cend(), [](const keyboardButCustom *key) {
            return key && !key->isHidden() && key->isLightPaintedByView();
        });
    // Nothing changes when the state is the same. A switch drops the underlay, so the next paint
    // renders it afresh.
    if (lit == testAttribute(Qt::WA_OpaquePaintEvent))
        return;
    setAttribute(Qt::WA_OpaquePaintEvent, lit);
    m_underlay = QPixmap();
}

void keyboardPage::onKeyLightChanged(keyboardButCustom *key)
{
    // A key may be added more than once in a frame. flushLightUpdate takes more entries than keys
    // as a sign of missed paints.
    m_frameKeys.append(key);
    queueLightUpdate();
}

void keyboardPage::setKeyLightFrame(const QVector<QColor> &colors)
{
    // Colours match the matrix cells by index, row times kColumns plus column. Whatever lies past
    // the shorter of the two is ignored.
    const int count = std::min(int(m_keyMatrix.size()), colors.size());
    const int before = m_frameKeys.size();
    for (int i = 0; i < count; ++i) {
        keyboardButCustom *key = m_keyMatrix[size_t(i)];
        // Only keys whose light the view must paint are gathered. Keys that paint themselves have
        // already asked for their own update.
        if (key && key->takeFrameColor(colors.at(i)))
            m_frameKeys.append(key);
    }
    // A new update is queued only if some key was added, so a frame with no visible change costs
    // no paint.
    if (m_frameKeys.size() != before)
        queueLightUpdate();
}

void keyboardPage::onSideLightChanged(sideLightButtonCustom *led)
{
    // A hidden LED has nothing on screen to repaint.
    if (led->isHidden())
        return;
    m_frameLeds.append(led);
    queueLightUpdate();
}

// The keys and LEDs of one frame gather here; the view asks for its update once, after the frame.
void keyboardPage::queueLightUpdate()
{
    // The first change of a frame posts one queued call. Later changes before it runs only add to
    // the lists.
    if (m_lightUpdateQueued)
        return;
    m_lightUpdateQueued = true;
    // Queued so that it runs after every change of the current frame has been gathered.
    QMetaObject::invokeMethod(this, &keyboardPage::flushLightUpdate, Qt::QueuedConnection);
}

void keyboardPage::flushLightUpdate()
{
    // Cleared first, so a change made during the flush queues a new one.
    m_lightUpdateQueued = false;
    // Keys that switched between painting themselves and being painted by the view report through
    // the same signal, so the view's opacity is settled before any area is computed.
    updateOpaqueLook();
    // Lights that changed more often than there are lights, with no paint in between (a window
    // not on the screen): one paint of the whole view serves them all.
    if (m_frameKeys.size() > int(m_keyMatrix.size()) || m_frameLeds.size() > m_listSideLight.size()) {
        forgetLightFrame();
        update();
        return;
    }
    // A few keys: exactly their areas. Many (an effect over the whole keyboard): the one rectangle
    // around them, which is clipped, painted and sent to the screen in one piece.
    const bool exact = m_frameKeys.size() + m_frameLeds.size() <= kExactLightAreas;
    QRect around;
    QRegion region;
    const auto add = [&](const QRect &area) {
        if (exact)
            region += area;
        else
            around |= area;
    };
    for (const keyboardButCustom *key : qAsConst(m_frameKeys))
        add(key->geometry());
    for (const sideLightButtonCustom *led : qAsConst(m_frameLeds))
        add(led->geometry());
    if (!exact)
        region = around;
    update(region);
    // Gathered so that paintEvent can tell the request covers only these areas; the paint clears
    // it.
    m_lightFrame += region;
}

void keyboardPage::setKeyboardModel(const QString &model)
{
    m_model = model;
    // A new model may change what lies below the keys.
    m_underlay = QPixmap();
    loadKeyboardInfo(model);
}

void keyboardPage::loadKeyboardInfo(const QString &model)
{
    m_model = model;
    const bool userConfig = DDataManager::getInstance()->getUserConfig();
    const QString path = KeyLayoutFile::filePath(model, userConfig, QCoreApplication::applicationDirPath());
    KeyLayoutFile layout;
    clearKeys();
    // If the file cannot be loaded, the matrix holds only hidden placeholder cells.
    if (!layout.load(path)) {
        fillEmptyCells();
        return;
    }
    buildFromLayout(layout);
}

void keyboardPage::parseKeyboardInfo(const QByteArray &text)
{
    KeyLayoutFile layout;
    clearKeys();
    if (!layout.parse(text)) {
        qCWarning(lcUi) << "keyboard view: the key layout is not JSON";
        fillEmptyCells();
        return;
    }
    buildFromLayout(layout);
}

void keyboardPage::clearKeys()
{
    // Cards, event filters and selection lists refer to keys that are about to be deleted, so they
    // go first.
    hideKeyToolTips();
    forgetLightFrame();
    m_selectedKeyButton = nullptr;
    m_listLightKeySelected.clear();
    m_listLightKeyTouched.clear();
    m_layoutKeyNameMap.clear();
    m_keyButtonMap.clear();
    m_listKeyCode.clear();
    // Each cell is deleted and nulled, so that buildFromLayout and fillEmptyCells fill the matrix
    // again.
    for (keyboardButCustom *&cell : m_keyMatrix) {
        delete cell;
        cell = nullptr;
    }
    qDeleteAll(m_listSideLight);
    m_listSideLight.clear();
    m_isSideLightHave = false;
    m_isSupportOnboard = false;
    m_isSpecialEnterKey = false;
}

void keyboardPage::buildFromLayout(const KeyLayoutFile &layout)
{
    m_isSideLightHave = layout.sideLightHave();
    m_isSupportOnboard = layout.supportOnboard();
    m_isSpecialEnterKey = layout.specialEnterKey();

    // Every LED starts hidden; showSideLights shows those whose valid status is 1.
    for (const KeyLayoutSideLed &led : layout.sideLeds()) {
        auto *button = new sideLightButtonCustom(this);
        button->setSize(led.width, led.height);
        button->setPos(led.posX + m_keyOffsetX, led.posY + m_keyOffsetY);
        button->move(led.posX + m_keyOffsetX, led.posY + m_keyOffsetY);
        button->setLedInfo(led.index, led.validStatus);
        // Rounded only when the model has rounded LEDs, the LED is valid and the layout asks for
        // rounding.
        button->setDrawRounded(models::hasRoundedSideLeds(m_model) && led.validStatus != 0 && led.drawRounded);
        connect(button, &sideLightButtonCustom::sigColorChanged, this, &keyboardPage::onSideLightChanged);
        // The view paints every LED; colour changes reach it through sigColorChanged.
        button->setPaintedByView(true);
        button->hide();
        m_listSideLight.append(button);
    }

    for (const KeyLayoutKey &key : layout.keys()) {
        auto *button = new keyboardButCustom(this);
        button->setSize(key.width, key.height);
        button->setPos(key.posX + m_keyOffsetX, key.posY + m_keyOffsetY);
        button->move(key.posX + m_keyOffsetX, key.posY + m_keyOffsetY);
        button->setKeyInfo(qMakePair(key.dec, key.caption));
        button->setRowColumn(key.row, key.column);
        button->setSelected(false, false);
        // The key with code 40 is the one that may take the two-row Enter shape. Its shape size is
        // set after setSize, as setEnterShapeSize requires.
        if (key.dec == 40) {
            button->setSpecialEnterKey(m_isSpecialEnterKey);
            if (m_isSpecialEnterKey) {
                button->setShapeType(1);
                button->setEnterShapeSize(models::enterNotchWidth(m_model), models::enterUpperHeight(m_model));
            }
        }
        m_layoutKeyNameMap.insert(key.dec, key.caption);
        m_keyButtonMap.insert(key.dec, button);
        m_listKeyCode.append(key.dec);
        // The key takes its cell at row times kColumns plus column.
        m_keyMatrix[static_cast<size_t>(key.row * kColumns + key.column)] = button;
        connect(button, &keyboardButCustom::clicked, this, &keyboardPage::onKeyButtonClicked);
        connect(button, &keyboardButCustom::sigCustomButMouseEnter, this, &keyboardPage::onCustomButMouseEnter);
        connect(button, &keyboardButCustom::sigCustomButMouseLeave, this, &keyboardPage::onCustomButMouseLeave);
        connect(button, &keyboardButCustom::sigLightColorChanged, this, &keyboardPage::onKeyLightChanged);
        // Only an offer: a new key has its assignment look on, so it keeps painting itself until
        // setKeyCustomView turns that look off.
        button->setLightPaintedByView(true);
        button->show();
    }
    // The remaining cells get hidden 0 by 0 placeholders, so every cell of a loaded matrix holds a
    // key.
    fillEmptyCells();

    emit sigKeyboardAlreadyLoad();
    // Applied to every cell, placeholders included.
    applyKeyThemeColors();
}

void keyboardPage::fillEmptyCells()
{
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            keyboardButCustom *&cell = m_keyMatrix[static_cast<size_t>(row * kColumns + column)];
            if (cell)
                continue;
            cell = new keyboardButCustom(this);
            cell->setSize(0, 0);
            cell->setRowColumn(row, column);
            cell->hide();
        }
    }
}

keyboardButCustom *keyboardPage::getKeyButton(int row, int column) const
{
    // Out of range gives null; after a load, every cell in range holds a key.
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return nullptr;
    return m_keyMatrix[static_cast<size_t>(row * kColumns + column)];
}

QList<keyboardButCustom *> keyboardPage::getKeyButtons() const
{
    QList<keyboardButCustom *> buttons;
    buttons.reserve(kRows * kColumns);
    // Lists every cell in matrix order, hidden placeholders included.
    for (keyboardButCustom *cell : m_keyMatrix)
        buttons.append(cell);
    return buttons;
}

void keyboardPage::setProfileXml(const QString &profileXmlPath, const QString &macroXmlPath, xmlInterface *xml)
{
    m_profileXmlPath = profileXmlPath;
    m_macroXmlPath = macroXmlPath;
    m_xml = xml;
}

void keyboardPage::setProfileIndex(int index)
{
    m_profileIndex = index;
}

void keyboardPage::setKeyNameMap(const QMap<int, QString> &map)
{
    m_tipKeyNameMap = map;
}

void keyboardPage::setLightMode(bool on)
{
    // The signal goes only on a real change; turning the mode on always hides any card.
    const bool changed = on != m_isLightMode;
    m_isLightMode = on;
    if (on)
        hideKeyToolTips();
    if (changed)
        emit sigLightModeChanged(on);
}

// The frame over the keys only hosts the drag area and draws nothing itself: without the area it
// is left out of the view's paints, which would otherwise paint it again for every light frame.
void keyboardPage::showDragArea(bool on)
{
    ui->frame->setUpdatesEnabled(on);
    m_dragArea->setVisible(on);
}

void keyboardPage::setCustomLightMode(bool on)
{
    m_isCustomLightMode = on;
    showDragArea(on);
    // Leaving custom light editing drops the light selection and the drag marks.
    if (!on)
        clearLightSelection();
    for (keyboardButCustom *cell : m_keyMatrix) {
        if (!cell)
            continue;
        // The edit look may hand light painting back to the key or to the view; update repaints
        // the key's own look.
        cell->setLightEditView(on);
        cell->update();
    }
}

void keyboardPage::setKeyCustomView(bool selectCurrent, bool on)
{
    for (keyboardButCustom *cell : m_keyMatrix) {
        if (!cell)
            continue;
        cell->setCustomView(on);
        cell->update();
    }
    // The current assignment selection is shown or hidden, as selectCurrent says.
    if (m_selectedKeyButton)
        m_selectedKeyButton->setSelected(selectCurrent, true);
}

void keyboardPage::setKeyColorRepaint(bool on)
{
    for (keyboardButCustom *cell : m_keyMatrix) {
        if (cell)
            cell->setStateValue(on ? 1 : 0);
    }
}

void keyboardPage::clearKeySelection()
{
    if (m_selectedKeyButton)
        m_selectedKeyButton->setSelected(false, true);
    m_selectedKeyButton = nullptr;
}

void keyboardPage::hideKeyToolTips()
{
    stopWatchingCardKey();
    // The list is copied and cleared before deleting, so nothing sees a deleted popup in it.
    const QList<ArrowWidget *> popups = m_listKeyTipPopup;
    m_listKeyTipPopup.clear();
    for (ArrowWidget *popup : popups) {
        popup->hide();
        delete popup;
    }
    m_keyTipPopup = nullptr;
}

void keyboardPage::closeKeyTip()
{
    if (!m_keyTipPopup)
        return;
    stopWatchingCardKey();
    ArrowWidget *popup = m_keyTipPopup;
    m_keyTipPopup = nullptr;
    popup->hide();
    m_listKeyTipPopup.removeOne(popup);
    delete popup;
}

void keyboardPage::showSideLights(bool on)
{
    if (!m_isSideLightHave)
        return;
    for (sideLightButtonCustom *led : qAsConst(m_listSideLight)) {
        const bool visible = on && led->getValidStatus() == 1;
        // Visibility is compared relative to the page, so this works while the page itself is
        // hidden. LEDs whose visibility does not change are skipped.
        if (visible == led->isVisibleTo(this))
            continue;
        led->setVisible(visible);
        // An LED the view paints has no updates of its own: the view repaints its place.
        if (led->isPaintedByView())
            update(led->geometry());
    }
}

void keyboardPage::clearLightSelection()
{
    m_listLightKeySelected.clear();
    for (keyboardButCustom *key : qAsConst(m_listLightKeyTouched)) {
        key->setSelected(false, true);
        key->setDragMark(false);
    }
    m_listLightKeyTouched.clear();
}

void keyboardPage::setSelectedKeysColor(int r, int g, int b)
{
    if (m_listLightKeySelected.isEmpty())
        return;
    // Each component is clamped to 0..255; alpha 180 lets the picture show through the painted
    // keys.
    const QColor color(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255), 180);
    for (keyboardButCustom *key : qAsConst(m_listLightKeySelected)) {
        key->setPaintColor(color);
        key->update();
    }
    // One signal after every selected key has its colour.
    emit sigUpdateCustomLight();
}

void keyboardPage::setColorBuildUp(const QList<double> &stops, const QList<QColor> &colors)
{
    m_colorBuildUpArea->setColorBuildUp(stops, colors);
}

void keyboardPage::applyTheme()
{
    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    m_fontFamily = theme.TextFont;
    m_tipHighlightColor = theme.TextCheckedColor;
    m_underlay = QPixmap();
    // The drag band takes the same theme colour as assigned keys.
    const QColor band = themeColor(theme.DeviceKeyHaveCustomColor);
    m_dragArea->setColor(band.red(), band.green(), band.blue());
    applyKeyThemeColors();
}

void keyboardPage::applyKeyThemeColors()
{
    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    const QColor first = themeColor(theme.DeviceKeyClickedColor);
    const QColor second = themeColor(theme.DeviceKeyHaveCustomColor);
    for (keyboardButCustom *cell : m_keyMatrix) {
        if (cell)
            cell->setThemeColor(first, second);
    }
}

void keyboardPage::onKeyButtonClicked()
{
    keyClicked(qobject_cast<keyboardButCustom *>(sender()));
}

void keyboardPage::keyClicked(keyboardButCustom *button)
{
    if (!button)
        return;
    // In light mode a click only toggles a key's selection, and only while custom light editing is
    // on. The touched list keeps every key selected since the last clear, so that
    // clearLightSelection can reset them all.
    if (m_isLightMode) {
        if (!m_isCustomLightMode)
            return;
        if (button->isSelected()) {
            m_listLightKeySelected.removeAll(button);
            button->setSelected(false, true);
        } else {
            button->setSelected(true, true);
            m_listLightKeySelected.append(button);
            if (!m_listLightKeyTouched.contains(button))
                m_listLightKeyTouched.append(button);
        }
        return;
    }

    // A click on the already selected key changes nothing and sends no signal.
    if (button == m_selectedKeyButton)
        return;
    QString caption = button->getKeyCharacter();
    // Quotes are removed before the test, so a caption of "\"Fn\"" also counts as Fn.
    caption.remove(QLatin1Char('"'));
    if (caption == QLatin1String("Fn") || button->getKeyDec() == KeyLayoutFile::kFnCode)
        return;
    if (models::isLockedKey(m_model, button->getKeyDec()))
        return;
    if (m_selectedKeyButton)
        m_selectedKeyButton->setSelected(false, true);
    button->setSelected(true, true);
    m_selectedKeyButton = button;
    // The signal carries the caption as stored, quotes included.
    emit sigKeyboardClicked(button->getKeyDec(), button->getKeyCharacter());
}

void keyboardPage::onCustomButMouseEnter()
{
    if (m_isLightMode)
        return;
    auto *key = qobject_cast<keyboardButCustom *>(sender());
    if (!key)
        return;
    // One card at a time: one left open (say, hidden on deactivation) goes now.
    closeKeyTip();

    auto *card = new keyboardKeyTool(nullptr);
    card->setData(m_profileXmlPath.toLocal8Bit().constData(), m_macroXmlPath.toLocal8Bit().constData(), m_xml,
                  m_profileIndex, m_tipKeyNameMap);

    QString caption = key->getKeyCharacter();
    caption.remove(QLatin1Char('"'));
    // The key with code 52 shows this fixed caption instead of its stored one.
    if (key->getKeyDec() == 52)
        caption = QStringLiteral("' \"");

    // The card's text reads on the popup's background in every theme.
    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    // Keys that cannot be remapped show their lines in the accent colour.
    if (keyboardKeyTool::isUnassignable(m_model, key->getKeyDec()))
        card->setTextStyle(
            QStringLiteral("color: %2; font: bold 12pt \"%1\";")
                .arg(m_fontFamily, stylesheets::colour(stylesheets::popupAccent(theme, m_tipHighlightColor))));
    else
        card->setTextStyle(QStringLiteral("color: %2; font: bold 12pt \"%1\";")
                               .arg(m_fontFamily, stylesheets::colour(stylesheets::popupText(theme))));
    card->setKeyInfo(m_model, key->getKeyDec(), caption);

    auto *popup = new ArrowWidget(ArrowWidget::ArrowDown, this);
    popup->setSize(230, 120);
    popup->setArrowX(108);
    popup->setContentWidget(card);
    const QPoint anchor = key->mapToGlobal(QPoint(key->width() / 2, key->height()));
    // Half the popup's width left of the key's bottom centre, and its height above the key's top.
    // For a key 38 high whose bottom centre is at (500,300), the popup goes to (385,142), and its
    // lower edge meets the key's top at y 262.
    popup->move(anchor - QPoint(115, key->height() + 120));
    popup->show();
    m_keyTipPopup = popup;
    m_listKeyTipPopup.append(popup);
    // Filters on the key and every ancestor up to its window catch a move, resize or hide that
    // would leave the card in the wrong place.
    watchCardKey(key);
}

void keyboardPage::watchCardKey(QWidget *key)
{
    stopWatchingCardKey();
    for (QWidget *widget = key; widget; widget = widget->parentWidget()) {
        widget->installEventFilter(this);
        m_cardKeyChain.append(widget);
        if (widget->isWindow())
            break;
    }
}

void keyboardPage::stopWatchingCardKey()
{
    // Held as QPointers, so widgets destroyed in the meantime are skipped.
    const QList<QPointer<QWidget>> chain = m_cardKeyChain;
    m_cardKeyChain.clear();
    for (const QPointer<QWidget> &widget : chain) {
        if (widget)
            widget->removeEventFilter(this);
    }
}

bool keyboardPage::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Only events from the watched chain while a card is open close it; every event is still
    // passed on.
    if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::Hide) && m_keyTipPopup
        && m_cardKeyChain.contains(qobject_cast<QWidget *>(watched)))
        closeKeyTip();
    return QWidget::eventFilter(watched, event);
}

void keyboardPage::onCustomButMouseLeave()
{
    if (m_isLightMode || !m_keyTipPopup)
        return;
    closeKeyTip();
}

void keyboardPage::onDragArea(int startX, int startY, int endX, int endY)
{
    // Each drag starts a new selection. The keys of the last one are cleared but stay in the
    // touched list.
    for (keyboardButCustom *key : qAsConst(m_listLightKeyTouched)) {
        key->setSelected(false, true);
        key->setDragMark(false);
    }
    qCDebug(lcUi).nospace() << "-------------------------------- startX:" << startX << " startY:" << startY
                            << " endX:" << endX << " endY:" << endY;
    m_listLightKeySelected.clear();

    const int left = qMin(startX, endX);
    const int right = qMax(startX, endX);
    const int top = qMin(startY, endY);
    const int bottom = qMax(startY, endY);
    // Only layout keys are tested, not placeholders. A key counts when its top left point lies
    // inside the rectangle, edges included.
    for (keyboardButCustom *key : qAsConst(m_keyButtonMap)) {
        const int x = key->getPosX() + m_keyOffsetX;
        const int y = key->getPosY() + m_keyOffsetY;
        if (x < left || x > right || y < top || y > bottom)
            continue;
        key->setSelected(true, true);
        key->setDragMark(true);
        m_listLightKeySelected.append(key);
        if (!m_listLightKeyTouched.contains(key))
            m_listLightKeyTouched.append(key);
    }
}

void keyboardPage::onDragAreaMousePress() {}
