// SPDX-License-Identifier: GPL-3.0-or-later
#include "DMacroPage.h"
#include "ui_DMacroPage.h"

#include "CbNotice.h"
#include "DCatchKeyAndMouseItem.h"
#include "DialogStartFolder.h"
#include "DMacroListItem.h"
#include "FirstShowAction.h"
#include "LogCategories.h"
#include "MacroEventWords.h"
#include "MacroListRows.h"
#include "MacroPageEditor.h"
#include "MacroPageLibrary.h"
#include "MacroPageRecorder.h"
#include "MacroPageTheme.h"
#include "RecordText.h"
#include "SaveFailureText.h"
#include "xmlInterface.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QIntValidator>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardPaths>
#include <QUuid>

namespace {

// Delay of the single-shot timer that later hands m_scrollSheet to widget_4 through
// onScrollSheetSet.
constexpr int kScrollSheetDelayMs = 500;

}  // namespace

using namespace macrowords;

// Members are built in their declaration order: ui is only allocated here, and setupUi runs in the
// body, so the widgets it names exist only from the body on.
DMacroPage::DMacroPage(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::DMacroPage>())
    , m_recorder(std::make_unique<MacroPageRecorder>(this))
    , m_editor(std::make_unique<MacroPageEditor>(this))
    , m_library(std::make_unique<MacroPageLibrary>(this))
    , m_theme(std::make_unique<MacroPageTheme>(this))
{
    // Parented to the page, so Qt deletes it with the page; the destructor stops it first only
    // while a recording runs.
    m_hook = new WindowsHookInterface(this);
    ui->setupUi(this);
    ui->radioButton_Delay->hide();
    // The start folder of the import and export dialogs until setDefaultFolder replaces it.
    m_defaultFolder = dialogStartFolder();
    // Besides the rows, this layout keeps one trailing item that is not a row: rowCount()
    // subtracts it, clearEventRows leaves it, and createEventRow inserts before it.
    m_eventLayout = ui->verticalLayout_20;

    // One validator for the three delay fields, so each accepts only whole numbers from 0 to
    // kMaxDelay.
    auto *delays = new QIntValidator(0, kMaxDelay, this);
    ui->lineEdit_EnterDelayNum->setValidator(delays);
    ui->lineEdit_DelayNum->setValidator(delays);
    ui->lineEdit_DefaultDelayNum->setValidator(delays);
    // The page writes the key names into the two key fields; typing or pasting cannot.
    ui->lineEdit_EnterKey->setReadOnly(true);
    ui->lineEdit_PressKey->setReadOnly(true);

    loadKeyboardInfo();
    // The ids 0, 1 and 2 are what the group reports as the chosen delay mode; recorded delay is
    // the default.
    m_delayModes = new QButtonGroup(this);
    m_delayModes->addButton(ui->radioButton_RecordDelay, 0);
    m_delayModes->addButton(ui->radioButton_NoDelay, 1);
    m_delayModes->addButton(ui->radioButton_DefaultDelay, 2);
    ui->radioButton_RecordDelay->setChecked(true);
    ui->stackedWidget->setCurrentWidget(ui->page_Key);

    // The record frame has no click signal of its own: eventFilter turns its mouse release into
    // toggleRecording and tracks the pointer over it in m_mouseGuard.
    ui->frame_Record->installEventFilter(this);
    ui->frame_Record->setCursor(Qt::PointingHandCursor);
    // Focus on either key field starts the hook, and losing focus stops it (see eventFilter).
    ui->lineEdit_EnterKey->installEventFilter(this);
    ui->lineEdit_PressKey->installEventFilter(this);

    // The macro rows are built on demand through createMacroRow, which wires each row to the
    // page's slots and hands it the current library path and store.
    m_macroRows = new MacroListRows(
        ui->scrollArea_2, [this](QWidget *contents) { return createMacroRow(contents); }, this);
    // Also sets the default radio choices; it selects no macro yet, because m_curMacroName is
    // still empty.
    updateTexts();
    // Removes every widget the form put in the event layout, keeping its trailing item.
    clearEventRows();

    m_notice = new CbNotice(this);
    m_notice->setTextPixelSize(14);
    // Single-shot: the sheet is set once per start of the timer.
    m_scrollSheetTimer.setSingleShot(true);
    m_scrollSheetTimer.setInterval(kScrollSheetDelayMs);
    connect(&m_scrollSheetTimer, &QTimer::timeout, this, &DMacroPage::onScrollSheetSet);

    // The hook's key and mouse streams go through these slots to the recorder.
    connect(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX, this, &DMacroPage::onKeyboardRecviveStream);
    connect(m_hook, &WindowsHookInterface::sigMouseRecviveStream, this, &DMacroPage::onMouseRecviveStream);
    QScrollBar *bar = ui->scrollArea_3->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &DMacroPage::onScrollAreaValueChanged);
    connect(bar, &QScrollBar::sliderReleased, this, &DMacroPage::onSliderReleased);
}

DMacroPage::~DMacroPage()
{
    // The hook started for a key field is stopped on that field's focus-out, so here only a
    // running recording's hook is left to stop.
    if (m_recording)
        m_hook->stopHook();
}

// ---- Set-up by the main window ----

void DMacroPage::setMacroXml(const char *macroXmlPath, xmlInterface *xml)
{
    // A null path becomes empty, which makes hasLibrary() false, so every read and write of the
    // library is skipped.
    m_macroXmlPath = QByteArray(macroXmlPath ? macroXmlPath : "");
    m_xml = xml;
}

void DMacroPage::setDefaultFolder(const QString &folder)
{
    m_defaultFolder = folder;
}

void DMacroPage::loadKeyboardInfo()
{
    m_keys.load();
}

void DMacroPage::setPageCurrent(bool current)
{
    m_pageCurrent = current;
}

bool DMacroPage::isPageCurrent() const
{
    return m_pageCurrent;
}

bool DMacroPage::isRecording() const
{
    return m_recording;
}

void DMacroPage::retranslate()
{
    ui->retranslateUi(this);
    updateTexts();
}

void DMacroPage::updateTexts()
{
    ui->radioButton_InsertAfter->setChecked(true);
    ui->radioButton_Key->setChecked(true);
    ui->radioButton_MouseLeft->setChecked(true);
    setToolTips();
    // The current macro is read again only while the library still holds its index;
    // onMacroItemMouseClicked rebuilds its rows from the file.
    if (!m_curMacroName.isEmpty() && hasLibrary() && m_xml->findNodeByValue(m_macroXmlPath.constData(), indexKey()))
        onMacroItemMouseClicked(m_curMacroIndex, m_curMacroName);
}

void DMacroPage::setToolTips()
{
    ui->pushButton_Import->setToolTip(tr("Import"));
    ui->pushButton_Add->setToolTip(tr("Add"));
    ui->pushButton_ClearMacroLst->setToolTip(tr("Clear"));
    ui->pushButton_MoveUp->setToolTip(tr("Up"));
    ui->pushButton_MoveDown->setToolTip(tr("Down"));
}

QString DMacroPage::currentMacroIndex() const
{
    return m_curMacroIndex;
}

QString DMacroPage::currentMacroName() const
{
    return m_curMacroName;
}

QList<DCatchKeyAndMouseItem *> DMacroPage::eventRows() const
{
    QList<DCatchKeyAndMouseItem *> rows;
    for (int i = 0; i < rowCount(); ++i)
        rows << rowAt(i);
    return rows;
}

QList<DMacroListItem *> DMacroPage::macroItems() const
{
    return m_macroRows->builtRows();
}

int DMacroPage::macroCount() const
{
    return m_macroRows->count();
}

int DMacroPage::totalTime() const
{
    return m_totalTime;
}

QString DMacroPage::noticeText() const
{
    return m_notice->text();
}

QString DMacroPage::createEventMark()
{
    // Id128 gives the 32 hex digits without braces or dashes; the first 16 are kept.
    return QUuid::createUuid().toString(QUuid::Id128).left(16);
}

void DMacroPage::showNotice(const QString &text)
{
    m_notice->showTextAt(text, rect().center());
}

void DMacroPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The three frames share 2.8 + 4.4 + 2.8 = 10 tenths of the width: at 1000 px, left 280,
    // centre 440, right 280; at 1005 px the tenth is still 100, since it is an integer division.
    const int tenth = contentsRect().width() / 10;
    ui->frame_Left->setMaximumWidth(int(tenth * 2.8));
    ui->frame_Center->setMaximumWidth(int(tenth * 4.4));
    ui->frame_Right->setMaximumWidth(int(tenth * 2.8));
}

// The window's first paint: from then on the start is on screen, and the list is read.
void DMacroPage::loadMacroListAfterFirstPaint()
{
    // Runs at most once per window: it returns when the list is read or a window is already
    // watched; m_firstPaintWatched is a QPointer, so it drops to null if that window goes.
    if (m_listLoaded || m_firstPaintWatched)
        return;
    m_firstPaintWatched = window();
    m_firstPaintWatched->installEventFilter(this);
}

bool DMacroPage::eventFilter(QObject *watched, QEvent *event)
{
    // The filter is removed at the first paint, so only that paint triggers this; the zero-delay
    // timer lets the paint finish before the list is read. The pending theme goes first, since
    // rows take the theme when they are built.
    if (watched == m_firstPaintWatched && event->type() == QEvent::Paint) {
        m_firstPaintWatched->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            if (m_themePending)
                applyTheme();
            if (!m_listLoaded)
                loadMacroList();
        });
        return QWidget::eventFilter(watched, event);
    }
    if (watched == ui->frame_Record) {
        // Only tracked and toggled here; the event still goes on to the base filter, so nothing is
        // consumed.
        if (event->type() == QEvent::Enter)
            m_mouseGuard = true;
        else if (event->type() == QEvent::Leave)
            m_mouseGuard = false;
        else if (event->type() == QEvent::MouseButtonRelease)
            toggleRecording();
    } else if (watched == ui->lineEdit_EnterKey || watched == ui->lineEdit_PressKey) {
        // Entering a key field sets m_mouseGuard as entering the record frame does, and starts the
        // hook with mode 1.
        if (event->type() == QEvent::FocusIn) {
            qCDebug(lcMacro) << "---------------- QEvent::FocusIn -------------------";
            m_mouseGuard = true;
            m_hook->startHook(1);
        } else if (event->type() == QEvent::FocusOut) {
            qCDebug(lcMacro) << "---------------- QEvent::FocusOut -------------------";
            m_hook->stopHook();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Hooked keys and clicks ----

void DMacroPage::onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag)
{
    m_recorder->onKeyboardRecviveStream(keyCode, scCode, flag, hookFlag);
}

void DMacroPage::onMouseRecviveStream(int nCode, WPARAM wParam, LPARAM lParam)
{
    m_recorder->onMouseRecviveStream(nCode, wParam, lParam);
}

// ---- Recording ----

void DMacroPage::toggleRecording()
{
    m_recorder->toggleRecording();
}

// ---- Rows ----

DCatchKeyAndMouseItem *DMacroPage::createEventRow(const QString &mark, int delay, const QString &type, int code,
                                                  const QString &name, const QString &operateExplain, int position)
{
    // The row is parented to the scroll contents; its position is bounded to 0..rowCount(), so 99
    // with three rows inserts at 3, still before the trailing item.
    auto *row = new DCatchKeyAndMouseItem(mark, ui->scrollAreaWidgetContents_3);
    row->setEventInfo(delay, type, code, name, operateExplain);
    connect(row, &DCatchKeyAndMouseItem::sigKeyOrMouseEventClick, this, &DMacroPage::onKeyOrMouseEventClick);
    connect(row, &DCatchKeyAndMouseItem::sigMouseEnter, this, &DMacroPage::onMouseEnter);
    connect(row, &DCatchKeyAndMouseItem::sigMouseLeave, this, &DMacroPage::onMouseLeave);
    connect(row, &DCatchKeyAndMouseItem::sigDeleteKeyAndMouseEvent, this, &DMacroPage::onDeleteKeyAndMouseEvent);
    m_eventLayout->insertWidget(qBound(0, position, rowCount()), row);
    // This list grows in creation order, not screen order: partnerOf and rowsWithMark search in
    // that order, while rowAt follows the layout.
    m_CatchKeyAndMouseItemList.append(row);
    return row;
}

void DMacroPage::removeEventRow(DCatchKeyAndMouseItem *row)
{
    m_CatchKeyAndMouseItemList.removeOne(row);
    m_eventLayout->removeWidget(row);
    // Hidden at once, and deleted only by the event loop, so a row whose own signal led here is
    // not destroyed in the middle of that call.
    row->hide();
    row->deleteLater();
}

DMacroListItem *DMacroPage::createMacroRow(QWidget *contents)
{
    auto *item = new DMacroListItem(contents);
    connect(item, &DMacroListItem::sigMacroItemMouseClicked, this, &DMacroPage::onMacroItemMouseClicked);
    connect(item, &DMacroListItem::sigModifyMacroItemNameIsEmpty, this, &DMacroPage::onModifyMacroItemNameIsEmpty);
    connect(item, &DMacroListItem::sigModifyMacroItemNameSuccess, this, &DMacroPage::onModifyMacroItemNameSuccess);
    connect(item, &DMacroListItem::sigModifyMacroItemNameFailed, this, &DMacroPage::onModifyMacroItemNameFailed);
    connect(item, &DMacroListItem::sigExportMacroChildList, this, &DMacroPage::onExportMacroChildList);
    connect(item, &DMacroListItem::sigDeleteMacro, this, &DMacroPage::onDeleteMacro);
    // The row takes the path and store as they are now; a later setMacroXml does not reach rows
    // already built.
    item->setMacroXml(m_macroXmlPath.constData(), m_xml);
    return item;
}

void DMacroPage::clearEventRows()
{
    // Only the layout is emptied; callers clear m_CatchKeyAndMouseItemList themselves.
    while (m_eventLayout->count() > 1) {
        QLayoutItem *item = m_eventLayout->takeAt(0);
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

int DMacroPage::rowCount() const
{
    return m_eventLayout->count() - 1;
}

DCatchKeyAndMouseItem *DMacroPage::rowAt(int position) const
{
    if (position < 0 || position >= rowCount())
        return nullptr;
    // Null when the item at that place is no DCatchKeyAndMouseItem.
    return qobject_cast<DCatchKeyAndMouseItem *>(m_eventLayout->itemAt(position)->widget());
}

// The other half of the row's pair: the first row with its mark and the other direction.
DCatchKeyAndMouseItem *DMacroPage::partnerOf(DCatchKeyAndMouseItem *row) const
{
    // A row with an empty mark has no partner; the direction is compared by the operate text, and
    // the first match in creation order wins.
    if (!row || row->getMark().isEmpty())
        return nullptr;
    for (DCatchKeyAndMouseItem *other : m_CatchKeyAndMouseItemList) {
        if (other != row && other->getMark() == row->getMark()
            && other->getOperateExplain() != row->getOperateExplain())
            return other;
    }
    return nullptr;
}

int DMacroPage::rowsWithMark(const QString &mark) const
{
    int count = 0;
    for (DCatchKeyAndMouseItem *row : m_CatchKeyAndMouseItemList)
        count += row->getMark() == mark ? 1 : 0;
    return count;
}

QList<MacroEventInfo> DMacroPage::eventsOfRows() const
{
    QList<MacroEventInfo> events;
    for (int i = 0; i < rowCount(); ++i) {
        const DCatchKeyAndMouseItem *row = rowAt(i);
        // Delay and key code are read back from the row's texts; text that is not a number gives
        // 0.
        events << eventOf(row->getMark(), row->getDelay().toInt(), row->getType(), row->getKeyCode().toInt(),
                          row->getCodeName(), row->getOperateExplain());
    }
    return events;
}

void DMacroPage::showTotalTime()
{
    // Shown as, for example, "1500 MS".
    ui->label_TotalTime->setText(QString::number(m_totalTime) + QStringLiteral(" MS"));
}

void DMacroPage::recountDowns()
{
    m_recordMacroListDownOperateNum = 0;
    for (int i = 0; i < rowCount(); ++i)
        m_recordMacroListDownOperateNum += rowAt(i)->getOperateExplain() == kDown ? 1 : 0;
}

void DMacroPage::clearRowSelection()
{
    m_rowSelected = false;
    m_selectedRow = nullptr;
    m_selectedMark.clear();
    // -1 stands for no direction; 0 is down and 1 up.
    m_selectedDirection = -1;
}

void DMacroPage::onKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                        QString operateExplain)
{
    // A null row when the signal did not come from an event row.
    m_editor->selectEvent(qobject_cast<DCatchKeyAndMouseItem *>(sender()), delay, type, keyCode, codeName,
                          operateExplain);
}

void DMacroPage::onMouseEnter(QString selectMark, QString selectOperateExplain)
{
    m_editor->onMouseEnter(selectMark, selectOperateExplain);
}

void DMacroPage::onMouseLeave(QString selectMark, QString selectOperateExplain)
{
    m_editor->onMouseLeave(selectMark, selectOperateExplain);
}

// ---- Editing events ----

bool DMacroPage::hasLibrary() const
{
    return m_xml && !m_macroXmlPath.isEmpty();
}

QByteArray DMacroPage::indexKey() const
{
    return m_curMacroIndex.toUtf8();
}

// The current macro's events become those of the rows, in screen order, in one save.
bool DMacroPage::rewriteCurrentMacro()
{
    // Writes nothing and gives false without a library or a current macro; otherwise every row is
    // written in screen order, replacing the macro's events in one call.
    return hasLibrary() && !m_curMacroIndex.isEmpty()
           && m_xml->replaceMacroItems(m_macroXmlPath.constData(), indexKey().constData(), eventsOfRows());
}

// After a write the store refused: the rows show the file again. The event that was selected stays
// selected, and the property panel shows what the file holds for it, not the value refused; when the
// file holds it no more, the panel's fields are emptied.
void DMacroPage::reloadCurrentMacro()
{
    if (m_curMacroIndex.isEmpty())
        return;
    // Copied before the reload, because onMacroItemMouseClicked clears the selection.
    const bool selected = m_rowSelected && m_selectedRow;
    const QString mark = m_selectedMark;
    const bool press = m_selectedDirection == 0;
    // Which of the rows with the selected mark and direction it is (marks repeat in edited files).
    const auto sameEvent = [&](const DCatchKeyAndMouseItem *row) {
        return row->getMark() == mark && row->getOperateExplain().contains(kDown) == press;
    };
    // nth counts the rows with the same mark and direction above the selected one: for rows A
    // down, A up, A down with the last selected, nth is 1, and the second A down read from the
    // file is selected again.
    int nth = 0;
    if (selected) {
        for (int i = 0; i < rowCount() && rowAt(i) != m_selectedRow; ++i)
            nth += sameEvent(rowAt(i)) ? 1 : 0;
    }
    onMacroItemMouseClicked(m_curMacroIndex, m_curMacroName);
    if (!selected)
        return;
    for (int i = 0; i < rowCount(); ++i) {
        DCatchKeyAndMouseItem *row = rowAt(i);
        if (sameEvent(row) && nth-- == 0) {
            m_editor->selectEvent(row, row->getDelay(), row->getType(), row->getKeyCode(), row->getCodeName(),
                                  row->getOperateExplain());
            return;
        }
    }
    // The file holds no such event any more, so the panel shows no stale value.
    ui->lineEdit_DelayNum->clear();
    ui->lineEdit_PressKey->clear();
}

void DMacroPage::emitMacroListChanged()
{
    emit sigMacroListHaveChanged(m_curMacroIndex, m_curMacroName);
}

bool DMacroPage::storeMacroEdit(const std::function<bool()> &write)
{
    if (!hasLibrary())
        return false;
    {
        // Each early return leaves this scope without commit(); then no sigMacroListHaveChanged is
        // sent.
        xmlInterface::Batch batch(m_xml);
        if (!write())
            return false;
        // Those told refresh the profiles' copies within this batch.
        emit sigMacroStoring(m_curMacroIndex, m_curMacroName);
        if (!batch.commit())
            return false;
    }
    // Told only after the batch is committed and has gone out of scope.
    emitMacroListChanged();
    return true;
}

void DMacroPage::onDeleteKeyAndMouseEvent()
{
    m_editor->deleteEvent(qobject_cast<DCatchKeyAndMouseItem *>(sender()));
}

void DMacroPage::on_pushButton_InsertMacro_clicked()
{
    m_editor->insertEvent();
}

void DMacroPage::on_pushButton_ModifyMacro_clicked()
{
    m_editor->modifyEvent();
}

void DMacroPage::on_pushButton_MoveUp_clicked()
{
    m_editor->moveSelectedRow(true);
}

void DMacroPage::on_pushButton_MoveDown_clicked()
{
    m_editor->moveSelectedRow(false);
}

void DMacroPage::on_radioButton_Key_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Key);
}

void DMacroPage::on_radioButton_Mouse_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Mouse);
}

void DMacroPage::on_radioButton_Delay_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Delay);
}

void DMacroPage::on_radioButton_KeyboardEvent_clicked()
{
    // A keyboard event starts with an empty key field.
    ui->lineEdit_PressKey->clear();
    ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
}

void DMacroPage::on_radioButton_MouseEvent_clicked()
{
    // A mouse event starts with the left button chosen.
    ui->radioButton_1left->setChecked(true);
    ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
}

// ---- The library ----

QList<IndexNameInfo> DMacroPage::macroList() const
{
    QList<IndexNameInfo> list;
    if (hasLibrary())
        m_xml->getMacroList(m_macroXmlPath.constData(), &list);
    return list;
}

void DMacroPage::loadMacroList(const QString &keepIndex)
{
    // Set first, so that the read deferred to the first paint skips a list already read.
    m_listLoaded = true;
    const QList<IndexNameInfo> macros = macroList();
    // The highlight goes to the first macro (none when the library is empty) unless a kept index
    // below replaces it.
    m_macroRows->setCurrent(macros.isEmpty() ? QString() : QString::fromUtf8(recordText(macros.first().index)));
    m_macroRows->setMacros(macros);
    if (!keepIndex.isEmpty()) {
        // -1 when the list no longer holds that index; then the first macro is selected.
        const int kept = m_macroRows->positionOf(keepIndex);
        if (kept >= 0) {
            m_macroRows->setCurrent(keepIndex);
            m_macroRows->ensureVisible(keepIndex);
            onMacroItemMouseClicked(keepIndex, m_macroRows->nameAt(kept));
            return;
        }
    }
    // An empty library leaves no current macro: rows, selection, total time and down count are
    // reset, and the empty page is shown.
    if (m_macroRows->isEmpty()) {
        m_curMacroIndex.clear();
        m_curMacroName.clear();
        clearEventRows();
        m_CatchKeyAndMouseItemList.clear();
        clearRowSelection();
        m_totalTime = 0;
        m_recordMacroListDownOperateNum = 0;
        showTotalTime();
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
        return;
    }
    onMacroItemMouseClicked(m_macroRows->indexAt(0), m_macroRows->nameAt(0));
}

void DMacroPage::onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName)
{
    // Neither a click nor a reload changes the macro while a recording runs.
    if (m_recording)
        return;
    // One-shot flag: the highlight goes to the first row while the index passed in still becomes
    // the current macro; the selected row position restarts at 0 when the highlight moves.
    if (m_selectFirstMacro && !m_macroRows->isEmpty()) {
        m_selectFirstMacro = false;
        if (m_macroRows->current() != m_macroRows->indexAt(0))
            m_selectedRowPos = 0;
        m_macroRows->setCurrent(m_macroRows->indexAt(0));
    } else if (m_macroRows->positionOf(strMacroIndex) >= 0 && m_macroRows->current() != strMacroIndex) {
        m_selectedRowPos = 0;
        m_macroRows->setCurrent(strMacroIndex);
    }
    // The old macro's rows, selection, timing and counts are cleared before the file is read.
    clearRowSelection();
    m_curMacroIndex = strMacroIndex;
    m_curMacroName = strMacroName;
    m_totalTime = 0;
    m_recordMacroListDownOperateNum = 0;
    m_haveLastEvent = false;
    m_lastEventTime = 0;
    clearEventRows();
    m_CatchKeyAndMouseItemList.clear();
    showTotalTime();

    QList<MacroEventInfo> events;
    if (hasLibrary())
        m_xml->getMacroItems(m_macroXmlPath.constData(), indexKey().constData(), &events);
    if (events.isEmpty()) {
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
        return;
    }
    ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
    // Each event is appended at the end (position rowCount()); delays 10, 50 and 0 give a total of
    // 60, shown as "60 MS".
    for (const MacroEventInfo &event : events) {
        const int delay = recordText(event.delay).toInt();
        const QString explain = QString::fromLatin1(recordText(event.operateExplain));
        createEventRow(QString::fromLatin1(recordText(event.mark)), delay, QString::fromLatin1(recordText(event.type)),
                       recordText(event.keyCode).toInt(), QString::fromUtf8(recordText(event.codeName)), explain,
                       rowCount());
        m_totalTime += delay;
        m_recordMacroListDownOperateNum += explain == kDown ? 1 : 0;
    }
    showTotalTime();
}

void DMacroPage::on_pushButton_Add_clicked()
{
    m_library->addMacro();
}

void DMacroPage::onDeleteMacro(QString strMacroIndex, QString strMacroName)
{
    m_library->deleteMacro(strMacroIndex, strMacroName);
}

void DMacroPage::onModifyMacroItemNameIsEmpty()
{
    showNotice(tr("Macro name can't be empty"));
}

void DMacroPage::onModifyMacroItemNameSuccess()
{
    // The list's copy of the name is renamed, and the current name too when the renamed row is the
    // current macro.
    auto *row = qobject_cast<DMacroListItem *>(sender());
    if (row)
        m_macroRows->rename(row->index(), row->name());
    if (row && row->index() == m_curMacroIndex)
        m_curMacroName = row->name();
    showNotice(tr("Modify macro name successful"));
}

void DMacroPage::onModifyMacroItemNameFailed(const QString &why)
{
    showNotice(SaveFailureText::withReason(tr("Modify macro name failed"), why));
}

void DMacroPage::on_pushButton_ClearMacroLst_clicked()
{
    m_library->clearCurrentMacro();
}

void DMacroPage::on_pushButton_Import_clicked()
{
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Open macro file"), m_defaultFolder, tr("Macro files(*.xml)"));
    // A cancelled dialog gives an empty path, and nothing is imported.
    if (path.isEmpty())
        return;
    importMacroFile(path);
}

bool DMacroPage::importMacroFile(const QString &path)
{
    return m_library->importFile(path);
}

void DMacroPage::onExportMacroChildList(QString strMacroIndex, QString strMacroName)
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Save directory"), m_defaultFolder, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // A cancelled dialog exports nothing and says so.
    if (folder.isEmpty()) {
        showNotice(tr("Please select save directory first"));
        return;
    }
    exportMacro(strMacroIndex, strMacroName, folder);
}

bool DMacroPage::exportMacro(const QString &index, const QString &name, const QString &folder)
{
    return m_library->exportMacro(index, name, folder);
}

void DMacroPage::onScrollAreaValueChanged(int value)
{
    Q_UNUSED(value)
}

void DMacroPage::onSliderReleased() {}

// ---- Theme ----

QColor DMacroPage::themeColour(const QString &text, int alpha)
{
    // "12, 34,x" gives red 12, green 34 and blue 0; a missing part reads as empty and also gives
    // 0.
    const QStringList parts = text.split(QLatin1Char(','));
    // A missing or unreadable part counts as 0 (toInt gives 0 for it).
    return QColor(parts.value(0).trimmed().toInt(nullptr, 10), parts.value(1).trimmed().toInt(nullptr, 10),
                  parts.value(2).trimmed().toInt(nullptr, 10), alpha);
}

void DMacroPage::applyTheme()
{
    // Cleared first, so a pending first-show action or first-paint step does not apply the theme
    // again.
    m_themePending = false;
    m_theme->applyTheme();
}

void DMacroPage::applyThemeLater()
{
    // While the theme is pending, further calls add nothing.
    if (m_themePending)
        return;
    m_themePending = true;
    // Two paths apply the pending theme: this first-show action and the first-paint step;
    // whichever runs first clears m_themePending, so the other skips it.
    new FirstShowAction(this, [this] {
        if (m_themePending)
            applyTheme();
    });
    loadMacroListAfterFirstPaint();
}

void DMacroPage::onScrollSheetSet()
{
    // Applies the sheet the timer waited for.
    ui->widget_4->setStyleSheet(m_scrollSheet);
}
