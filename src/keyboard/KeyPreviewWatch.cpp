// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyPreviewWatch.h"

#include "keyboardPage.h"
#include "OnScreenWatch.h"

KeyPreviewWatch::KeyPreviewWatch(keyboardPage *view, QWidget *shownArea)
    : QObject(view)
    , m_view(view)
    , m_onScreen(new OnScreenWatch(shownArea))
{
    // Both sources call update, which emits only when the combined value changes.
    connect(m_onScreen, &OnScreenWatch::shownChanged, this, &KeyPreviewWatch::update);
    connect(view, &keyboardPage::sigLightModeChanged, this, &KeyPreviewWatch::update);
    // Computed without a signal, so isShown is right before any change arrives.
    m_shown = m_onScreen->isShown() && m_view->isLightMode();
}

void KeyPreviewWatch::update()
{
    const bool shown = m_onScreen->isShown() && m_view->isLightMode();
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged(shown);
}
