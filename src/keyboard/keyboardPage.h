// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clickable view of the opened keyboard, laid over its picture: one key button per key of the
// model's layout, the side light LEDs, and a rubber band for marking keys for custom lighting.
// Every cell of the 6 by 22 key matrix holds a button once a layout was asked for, even when the
// file was missing or broken: the lighting engines read every cell.

#include "ArrowWidget.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QVector>
#include <QWidget>

#include <array>
#include <memory>

class KeyLayoutFile;
class buildUpColorShowArea;
class dragShowArea;
class keyboardButCustom;
class sideLightButtonCustom;
class xmlInterface;

namespace Ui {
class keyboardPage;
}

class keyboardPage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 22;

    explicit keyboardPage(int unused = 0, QWidget *parent = nullptr);
    ~keyboardPage() override;

    void setKeyboardModel(const QString &model);
    // Finds the model's layout file and builds the view from it.
    void loadKeyboardInfo(const QString &model);
    // Builds the view from a layout text; emits sigKeyboardAlreadyLoad() when it is JSON.
    void parseKeyboardInfo(const QByteArray &text);

    void setProfileXml(const QString &profileXmlPath, const QString &macroXmlPath, xmlInterface *xml);
    void setProfileIndex(int index);
    void setKeyNameMap(const QMap<int, QString> &map);

    bool isSideLightHave() const { return m_isSideLightHave; }
    bool isSupportOnboard() const { return m_isSupportOnboard; }
    bool isSpecialEnterKey() const { return m_isSpecialEnterKey; }

    QList<sideLightButtonCustom *> getSideLightButtons() const { return m_listSideLight; }
    QMap<int, keyboardButCustom *> getKeyButtonMap() const { return m_keyButtonMap; }
    QMap<int, QString> getLayoutKeyNameMap() const { return m_layoutKeyNameMap; }
    QList<int> getKeyCodeList() const { return m_listKeyCode; }
    // The key matrix: the button of a cell (null outside the matrix or before a layout was asked
    // for), and all 132 in cell order (row × 22 + column).
    keyboardButCustom *getKeyButton(int row, int column) const;
    QList<keyboardButCustom *> getKeyButtons() const;
    keyboardButCustom *selectedKeyButton() const { return m_selectedKeyButton; }

    // The lighting look: the view previews the lighting only while it is on.
    void setLightMode(bool on);
    bool isLightMode() const { return m_isLightMode; }
    void setCustomLightMode(bool on);
    void setKeyCustomView(bool selectCurrent, bool on);
    // Colour repaint of every key: on while the lighting is previewed on the keys.
    void setKeyColorRepaint(bool on);
    void clearKeySelection();
    // Closes and deletes every hover card.
    void hideKeyToolTips();
    // The open hover card's popup; null when none is open.
    ArrowWidget *keyTipPopup() const { return m_keyTipPopup; }
    void showSideLights(bool on);
    void clearLightSelection();
    QList<keyboardButCustom *> getLightKeySelected() const { return m_listLightKeySelected; }
    void setSelectedKeysColor(int r, int g, int b);
    void setColorBuildUp(const QList<double> &stops, const QList<QColor> &colors);
    void applyTheme();

signals:
    void sigKeyboardAlreadyLoad();
    void sigKeyboardClicked(int keyDec, const QString &keyCharacter);
    void sigUpdateCustomLight();
    void sigLightModeChanged(bool on);

public slots:
    void onKeyButtonClicked();
    void onCustomButMouseEnter();
    void onCustomButMouseLeave();
    void onDragArea(int startX, int startY, int endX, int endY);
    void onDragAreaMousePress();
    // One preview frame of the key colours in matrix order (row × 22 + column): the changed
    // keys are painted together, in one update.
    void setKeyLightFrame(const QVector<QColor> &colors);

protected:
    // A hover card closes when its key moves on the screen (the key, the view or a widget that
    // holds it moves or changes size, as when the key panel opens beside the view): it would
    // otherwise stay where the key was, over whatever came there.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void clearKeys();
    void buildFromLayout(const KeyLayoutFile &layout);
    void fillEmptyCells();
    void applyKeyThemeColors();
    void keyClicked(keyboardButCustom *button);
    void closeKeyTip();
    // The key of the open card and the widgets that hold it, watched for a move.
    void watchCardKey(QWidget *key);
    void stopWatchingCardKey();
    // The keys' lighting colours are painted by the view: changed keys gather into one region,
    // updated once per frame.
    void onKeyLightChanged(keyboardButCustom *key);
    void onSideLightChanged(sideLightButtonCustom *led);
    void showDragArea(bool on);
    void queueLightUpdate();
    void flushLightUpdate();
    static constexpr int kExactLightAreas = 16;
    bool m_lightUpdateQueued = false;
    // While the view paints the lights it is opaque: it draws what lies below it from a picture
    // taken once, and a light frame no longer repaints the keyboard's picture and the page under it.
    // The picture is reused only for the view's own light frames; any other paint takes it afresh.
    void updateOpaqueLook();
    bool underlayIsCurrent() const;
    void paintLightFrame(QPainter &painter, const QRegion &region);
    // Every light painted by the view whose place meets the region.
    void paintLights(QPainter &painter, const QRegion &region);
    void forgetLightFrame();
    QPixmap m_underlay;
    QRegion m_lightFrame;
    // The keys and LEDs whose light changed since the last paint: the next update's areas.
    QVector<keyboardButCustom *> m_frameKeys;
    QVector<sideLightButtonCustom *> m_frameLeds;

    std::array<keyboardButCustom *, kRows * kColumns> m_keyMatrix{};
    std::unique_ptr<Ui::keyboardPage> ui;
    bool m_isSideLightHave = false;
    bool m_isSupportOnboard = false;
    bool m_isSpecialEnterKey = false;
    QPointer<ArrowWidget> m_keyTipPopup;
    QList<ArrowWidget *> m_listKeyTipPopup;
    QList<QPointer<QWidget>> m_cardKeyChain;
    keyboardButCustom *m_selectedKeyButton = nullptr;
    QMap<int, QString> m_layoutKeyNameMap;
    QMap<int, keyboardButCustom *> m_keyButtonMap;
    QList<int> m_listKeyCode;
    buildUpColorShowArea *m_colorBuildUpArea = nullptr;
    bool m_isLightMode = false;
    bool m_isCustomLightMode = false;
    dragShowArea *m_dragArea = nullptr;
    QList<keyboardButCustom *> m_listLightKeyTouched;
    QList<keyboardButCustom *> m_listLightKeySelected;
    QList<sideLightButtonCustom *> m_listSideLight;
    int m_keyOffsetX = 10;
    int m_keyOffsetY = 10;
    QString m_model;
    QString m_fontFamily;
    QString m_tipHighlightColor;
    QString m_macroXmlPath;
    QString m_profileXmlPath;
    xmlInterface *m_xml = nullptr;
    int m_profileIndex = 1;
    QMap<int, QString> m_tipKeyNameMap;
};
