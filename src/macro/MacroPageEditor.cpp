// SPDX-License-Identifier: GPL-3.0-or-later
#include "MacroPageEditor.h"

#include "DMacroPage.h"
#include "ui_DMacroPage.h"

#include "DCatchKeyAndMouseItem.h"
#include "KeyNameField.h"
#include "MacroEventWords.h"
#include "SaveFailure.h"
#include "SaveFailureText.h"
#include "xmlInterface.h"

#include <QVBoxLayout>

using namespace macrowords;

// Keeps the page. Every method reads and changes the page's rows, selection and totals through p.
MacroPageEditor::MacroPageEditor(DMacroPage *page)
    : p(page)
{
}

// Makes row the selection that insertEvent, modifyEvent and moveSelectedRow work on. It fills the
// property fields from the row's values and highlights the row with its other half. A null row
// changes nothing.
void MacroPageEditor::selectEvent(DCatchKeyAndMouseItem *row, const QString &delay, const QString &type,
                                  const QString &keyCode, const QString &codeName, const QString &operateExplain)
{
    Q_UNUSED(keyCode)
    if (!row)
        return;
    p->ui->lineEdit_PressKey->clear();
    p->m_selectedRow = row;
    // Direction 0 means press and 1 means release. modifyEvent reads this to decide which half
    // gets the button's down message.
    const bool down = operateExplain.contains(kDown);
    p->m_selectedDirection = down ? 0 : 1;
    p->m_selectedMark = row->getMark();
    // The layout place is where insertEvent puts new rows, before or after it.
    p->m_selectedRowPos = p->m_eventLayout->indexOf(row);
    p->ui->lineEdit_DelayNum->setText(delay);
    // Only the exact words "key" and "mouse" switch the property page. Any other type leaves the
    // page as it was.
    if (type == kKey) {
        p->ui->stackedWidget_Property->setCurrentWidget(p->ui->page_1);
        p->ui->radioButton_KeyboardEvent->setChecked(true);
    } else if (type == kMouse) {
        p->ui->stackedWidget_Property->setCurrentWidget(p->ui->page_2);
        p->ui->radioButton_MouseEvent->setChecked(true);
    }
    // The caption is matched by substring, in the order Left, Center, Right. A caption with none
    // of them keeps the previous radio button and mouse caption.
    if (type.contains(kMouse)) {
        if (codeName.contains(QLatin1String("Left"))) {
            p->ui->radioButton_1left->setChecked(true);
            p->m_selectedMouseCaption = DMacroPage::tr("Left Click");
        } else if (codeName.contains(QLatin1String("Center"))) {
            p->ui->radioButton_2center->setChecked(true);
            p->m_selectedMouseCaption = DMacroPage::tr("Center Click");
        } else if (codeName.contains(QLatin1String("Right"))) {
            p->ui->radioButton_3right->setChecked(true);
            p->m_selectedMouseCaption = DMacroPage::tr("Right Click");
        }
    } else {
        KeyNameField::show(p->ui->lineEdit_PressKey, codeName);
    }
    p->m_rowSelected = true;
    // Runs over every row so that a partner highlight left from an earlier selection is cleared. A
    // row is a partner only if it shares a non-empty mark and has the other direction.
    for (DCatchKeyAndMouseItem *other : p->m_CatchKeyAndMouseItemList) {
        const bool partner = !p->m_selectedMark.isEmpty() && other->getMark() == p->m_selectedMark
                             && other->getOperateExplain() != operateExplain;
        other->setPartnerHighlight(partner);
    }
    row->setPartnerHighlight(true);
    row->setSelectedHighlight(true);
}

// Lights only the first row that has the same mark and a different direction, then stops.
void MacroPageEditor::onMouseEnter(const QString &selectMark, const QString &selectOperateExplain)
{
    for (DCatchKeyAndMouseItem *row : p->m_CatchKeyAndMouseItemList) {
        if (row->getMark() == selectMark && row->getOperateExplain() != selectOperateExplain) {
            row->setPartnerHighlight(true);
            return;
        }
    }
}

// Clears the highlight on the same first match that onMouseEnter lit.
void MacroPageEditor::onMouseLeave(const QString &selectMark, const QString &selectOperateExplain)
{
    for (DCatchKeyAndMouseItem *row : p->m_CatchKeyAndMouseItemList) {
        if (row->getMark() == selectMark && row->getOperateExplain() != selectOperateExplain) {
            row->setPartnerHighlight(false);
            return;
        }
    }
}

// Removes row and its other half from the screen and the totals, then saves. If the save fails,
// the rows are reloaded so the screen matches the file. Rows outside the list are ignored.
void MacroPageEditor::deleteEvent(DCatchKeyAndMouseItem *row)
{
    if (!row || !p->m_CatchKeyAndMouseItemList.contains(row))
        return;
    const QString mark = row->getMark();
    DCatchKeyAndMouseItem *partner = mark.isEmpty() ? nullptr : p->partnerOf(row);
    if (!partner && !mark.isEmpty()) {
        // A lone half: the first other row with its mark goes with it, whichever its direction.
        for (DCatchKeyAndMouseItem *other : p->m_CatchKeyAndMouseItemList) {
            if (other != row && other->getMark() == mark) {
                partner = other;
                break;
            }
        }
    }
    // Counted before the rows are removed. With a mark on three rows, the count is 3, so the whole
    // macro is rewritten instead of deleting every row with that mark from the file.
    const bool exactMark = !mark.isEmpty() && p->rowsWithMark(mark) <= 2;
    // Each removed row takes its own delay off the total. For example, halves of 40 and 60 ms
    // lower it by 100.
    p->m_totalTime -= row->getDelay().toInt();
    p->removeEventRow(row);
    if (partner) {
        p->m_totalTime -= partner->getDelay().toInt();
        p->removeEventRow(partner);
    }
    p->showTotalTime();
    p->clearRowSelection();
    // Downs are recounted after the removal, so the count no longer includes a deleted press.
    p->recountDowns();
    // The watch spans the save so its reason can go into the failure notice.
    const SaveFailure::Watch failure;
    const bool stored = p->storeMacroEdit([&] {
        return exactMark ? p->m_xml->deleteMacroItemsWithMark(p->m_macroXmlPath.constData(), p->indexKey().constData(),
                                                              mark.toLatin1())
                         : p->rewriteCurrentMacro();
    });
    if (!stored) {
        p->showNotice(SaveFailureText::withReason(DMacroPage::tr("Delete failed"), failure.reason()));
        p->reloadCurrentMacro();
    }
}

// Needs a selected row, an entered key when in key mode, and fewer than kMaxRows rows. It then
// adds a press and its release under one new mark, both with delay 0.
void MacroPageEditor::insertEvent()
{
    if (!p->m_rowSelected) {
        p->showNotice(DMacroPage::tr("Please select a specific location first"));
        return;
    }
    const bool key = p->ui->radioButton_Key->isChecked();
    if (key && p->m_enteredKeyName.isEmpty()) {
        p->showNotice(DMacroPage::tr("Please enter a key"));
        return;
    }
    if (p->rowCount() >= DMacroPage::kMaxRows) {
        p->showNotice(DMacroPage::tr("The record of events has reached the limit"));
        return;
    }
    const QString mark = p->createEventMark();
    // Insert after moves the point one place on. For example, selected row 3 puts the press at 4
    // and the release at 5.
    if (p->ui->radioButton_InsertAfter->isChecked())
        ++p->m_selectedRowPos;
    // Clamped so that a stale position can still be inserted at, from the top down to the end.
    p->m_selectedRowPos = qBound(0, p->m_selectedRowPos, p->rowCount());
    if (key) {
        p->createEventRow(mark, 0, kKey, p->m_enteredKeyUsage, p->m_enteredKeyName, kDown, p->m_selectedRowPos);
        p->createEventRow(mark, 0, kKey, p->m_enteredKeyUsage, p->m_enteredKeyName, kUp, p->m_selectedRowPos + 1);
    } else {
        int press = kLeftDown;
        if (p->ui->radioButton_MouseCenter->isChecked())
            press = kMiddleDown;
        else if (p->ui->radioButton_MouseRight->isChecked())
            press = kRightDown;
        // The release message is always the press message plus one: 513/514, 516/517, 519/520.
        p->createEventRow(mark, 0, kMouse, press, mouseCaption(press), kDown, p->m_selectedRowPos);
        p->createEventRow(mark, 0, kMouse, press + 1, mouseCaption(press + 1), kUp, p->m_selectedRowPos + 1);
    }
    const SaveFailure::Watch failure;
    if (!p->storeMacroEdit([this] { return p->rewriteCurrentMacro(); })) {
        p->showNotice(SaveFailureText::withReason(DMacroPage::tr("Insert failed"), failure.reason()));
        p->reloadCurrentMacro();
        return;
    }
    p->showNotice(DMacroPage::tr("Insert successful"));
    // One press was added, so the down count rises by one.
    ++p->m_recordMacroListDownOperateNum;
}

// Rewrites the selected row and its partner from the fields. The file is updated half by half for
// a regular pair, or by a full rewrite otherwise.
void MacroPageEditor::modifyEvent()
{
    DCatchKeyAndMouseItem *row = p->m_selectedRow;
    if (!p->m_rowSelected || !row) {
        p->showNotice(DMacroPage::tr("Please select a specific location first"));
        return;
    }
    const QString typed = p->ui->lineEdit_PressKey->text();
    const bool keyEvent = p->ui->radioButton_KeyboardEvent->isChecked();
    if (typed.isEmpty() && keyEvent) {
        p->showNotice(DMacroPage::tr("Please enter a key"));
        return;
    }
    int code = row->getKeyCode().toInt();
    QString caption = row->getCodeName();
    // The code changes only when the field text differs from the row's caption. Then it takes the
    // key last caught, m_enteredKeyUsage.
    if (typed != row->getCodeName()) {
        code = p->m_enteredKeyUsage;
        caption = typed;
    }
    const bool press = p->m_selectedDirection == 0;
    int partnerCode = code;
    QString partnerCaption = caption;
    QString type = kKey;
    if (!keyEvent) {
        type = kMouse;
        int button = 0;
        if (p->ui->radioButton_1left->isChecked())
            button = kLeftDown;
        else if (p->ui->radioButton_2center->isChecked())
            button = kMiddleDown;
        else if (p->ui->radioButton_3right->isChecked())
            button = kRightDown;
        // With no button chosen, a mouse row keeps its code and caption. Otherwise the selected
        // half gets down or up by its direction. For example, choosing right on a release row
        // gives 517, and the partner gets 516.
        if (button) {
            code = press ? button : button + 1;
            caption = mouseCaption(code);
            partnerCode = press ? button + 1 : button;
            partnerCaption = mouseCaption(partnerCode);
        }
    }
    // Text that is not a number reads as 0. The total moves by the difference, so 100 to 250 ms
    // adds 150.
    const int delay = qBound(0, p->ui->lineEdit_DelayNum->text().toInt(), kMaxDelay);
    p->m_totalTime += delay - row->getDelay().toInt();
    p->showTotalTime();
    const QString mark = row->getMark();
    row->setEventInfo(delay, type, code, caption, row->getOperateExplain());
    DCatchKeyAndMouseItem *partner = p->partnerOf(row);
    // The partner keeps its own delay and direction. It takes only the new type, code and caption.
    if (partner)
        partner->setEventInfo(partner->getDelay().toInt(), type, partnerCode, partnerCaption,
                              partner->getOperateExplain());

    // A regular pair is written half by half through its mark (both halves in one save); anything
    // else as the rows stand.
    const SaveFailure::Watch failure;
    const bool stored = p->storeMacroEdit([&] {
        if (!partner || p->rowsWithMark(mark) != 2)
            return p->rewriteCurrentMacro();
        const QByteArray markKey = mark.toLatin1();
        const MacroEventInfo selected = eventOf(mark, delay, type, code, caption, row->getOperateExplain());
        const MacroEventInfo other =
            eventOf(mark, partner->getDelay().toInt(), type, partnerCode, partnerCaption, partner->getOperateExplain());
        // The direction argument picks the half within the mark: 0 for the press, 1 for the
        // release. Because of &&, the second half is not written if the first fails.
        return p->m_xml->modifyMacroItem(p->m_macroXmlPath.constData(), p->indexKey().constData(), markKey.constData(),
                                         press ? 0 : 1, selected)
               && p->m_xml->modifyMacroItem(p->m_macroXmlPath.constData(), p->indexKey().constData(),
                                            markKey.constData(), press ? 1 : 0, other);
    });
    if (!stored) {
        p->showNotice(SaveFailureText::withReason(DMacroPage::tr("Modify failed"), failure.reason()));
        p->reloadCurrentMacro();
        return;
    }
    p->showNotice(DMacroPage::tr("Modify successful"));
}

// Moves the highlighted row one place, on screen by its place and in the file by its mark.
void MacroPageEditor::moveSelectedRow(bool up)
{
    DCatchKeyAndMouseItem *row = p->m_selectedRow;
    if (!p->m_rowSelected || !row) {
        p->showNotice(DMacroPage::tr("Please select a specific location first"));
        return;
    }
    // rowAt gives no row past either end. In that case, or when the row is not in the layout,
    // nothing moves.
    const int position = p->m_eventLayout->indexOf(row);
    const int target = up ? position - 1 : position + 1;
    DCatchKeyAndMouseItem *neighbour = p->rowAt(target);
    if (position < 0 || !neighbour)
        return;
    if (!row->getMark().isEmpty() && neighbour->getMark() == row->getMark()
        && neighbour->getOperateExplain() != row->getOperateExplain())
        return;  // a press never passes its release
    // The widget is taken out and put back at target, so the neighbour shifts into the row's old
    // place.
    p->m_eventLayout->removeWidget(row);
    p->m_eventLayout->insertWidget(target, row);
    p->m_selectedRowPos = target;

    const QString mark = row->getMark();
    const SaveFailure::Watch failure;
    const bool stored = p->storeMacroEdit([&] {
        // The file is moved by mark only for a plain pair or a lone row. An empty mark, more than
        // two rows, or a half without its partner among several rows leads to a full rewrite.
        if (mark.isEmpty() || p->rowsWithMark(mark) > 2 || (!p->partnerOf(row) && p->rowsWithMark(mark) != 1))
            return p->rewriteCurrentMacro();
        const QByteArray markKey = mark.toLatin1();
        // The last argument chooses the half: 0 for a press or a lone row, 1 for a release. For
        // example, moving a pair's release down calls moveMacroItem with 0 and 1.
        const int second = row->getOperateExplain() == kDown || p->rowsWithMark(mark) == 1 ? 0 : 1;
        return p->m_xml->moveMacroItem(p->m_macroXmlPath.constData(), p->indexKey().constData(), markKey.constData(),
                                       up ? 1 : 0, second);
    });
    if (!stored) {
        p->showNotice(SaveFailureText::withReason(DMacroPage::tr("Move failed"), failure.reason()));
        p->reloadCurrentMacro();
    }
}
