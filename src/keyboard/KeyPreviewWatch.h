// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells whether the keyboard view previews the lighting to somebody: the view is on screen and
// in its lighting look. In the key assignment look it shows no light, so the lighting has no
// one to paint for there.

#include <QObject>

class OnScreenWatch;
class QWidget;
class keyboardPage;

class KeyPreviewWatch : public QObject
{
    Q_OBJECT
public:
    // Watches `shownArea` (the view or what holds it) for being on screen and `view` for its
    // look; lives as the view's child.
    KeyPreviewWatch(keyboardPage *view, QWidget *shownArea);

    bool isShown() const { return m_shown; }

signals:
    void shownChanged(bool shown);

private:
    void update();

    keyboardPage *m_view;
    OnScreenWatch *m_onScreen;
    bool m_shown = false;
};
