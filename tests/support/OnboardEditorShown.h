// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the on-board editor shows, as text a test compares before and after an action.

#include "DOnboardPage.h"
#include "SoftKeyboardButCustom.h"
#include "WriteFailureWindow.h"

#include <QComboBox>
#include <QPushButton>
#include <QStringList>

#include <initializer_list>

// The configurations in the combo box, the current one, the layer, and what the given keys do.
inline QString onboardEditorShown(const WriteFailureWindow &w, std::initializer_list<int> keyCodes)
{
    auto *combo = w.child<QComboBox>("comboBox_OnboardProfile");
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i) + QLatin1Char('=') + combo->itemData(i).toString();
    shown << QStringLiteral("current ") + combo->currentText();
    shown << (w.child<QPushButton>("pushButton_FN1")->isChecked() ? QStringLiteral("FN1") : QStringLiteral("Default"));
    if (DOnboardPage *view = w.page->onboardPage()) {
        for (int code : keyCodes) {
            SoftKeyboardButCustom *key = view->getKeyButtonMap().value(code);
            shown << (key ? QString::number(key->getOperateType()) + QLatin1Char(':') + key->getFunctionText()
                          : QStringLiteral("no key"));
        }
    }
    return shown.join(QLatin1Char(' '));
}
