// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Comparing the key view as the screen shows it with what lies below it (the same area grabbed
// with the view hidden): the two must differ nowhere but where a key or a side LED lies.

#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "sideLightButtonCustom.h"

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QRegion>
#include <QString>

namespace keyViewScreen {

// Where the view's keys and side LEDs lie, in the view's coordinates.
inline QRegion lights(const keyboardPage &view)
{
    QRegion covered;
    for (keyboardButCustom *key : view.getKeyButtons()) {
        if (!key->isHidden())
            covered += key->geometry();
    }
    for (sideLightButtonCustom *led : view.getSideLightButtons()) {
        if (!led->isHidden())
            covered += led->geometry();
    }
    return covered;
}

struct Comparison {
    QString outsideDifference;  // the first pixel outside `covered` that differs; empty when none
    int compared = 0;           // pixels outside `covered`
    int lit = 0;                // pixels inside `covered` that differ: the keys' light
};

inline Comparison compare(const QImage &shown, const QImage &below, const QRegion &covered)
{
    Comparison result;
    if (shown.size() != below.size()) {
        result.outsideDifference = QStringLiteral("the sizes differ");
        return result;
    }
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const bool differs = shown.pixel(x, y) != below.pixel(x, y);
            if (covered.contains(QPoint(x, y))) {
                result.lit += differs;
                continue;
            }
            ++result.compared;
            if (differs && result.outsideDifference.isEmpty())
                result.outsideDifference = QStringLiteral("(%1, %2) differs").arg(x).arg(y);
        }
    }
    return result;
}

// Counts the view's paints from its making on: the preview's light frames are paints of the view.
class Paints : public QObject
{
public:
    explicit Paints(QObject *view) { view->installEventFilter(this); }
    int count() const { return m_count; }
    bool eventFilter(QObject *, QEvent *event) override
    {
        m_count += event->type() == QEvent::Paint;
        return false;
    }

private:
    int m_count = 0;
};

}  // namespace keyViewScreen
