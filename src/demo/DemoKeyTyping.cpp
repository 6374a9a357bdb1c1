// SPDX-License-Identifier: GPL-3.0-or-later
#include "DemoKeyTyping.h"

#include "Emulator.h"
#include "InputKeyTable.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

constexpr int kKeyCodeOffset = 8;  // native scan codes are X key codes: the kernel's plus 8
constexpr int kFirstModifier = 0xE0;
constexpr int kLastModifier = 0xE7;

// The simulated keyboard plugged in now; it may have come back under a new id (a firmware update).
emu::DeviceId pluggedKeyboard()
{
    for (emu::DeviceId id : emu::devices()) {
        if (emu::spec(id).kind == emu::Kind::Keyboard)
            return id;
    }
    return 0;
}

}  // namespace

DemoKeyTyping::DemoKeyTyping(QObject *parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

DemoKeyTyping::~DemoKeyTyping()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool DemoKeyTyping::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // A key event is handed to its window first and then to the widget inside: the window's
        // delivery is the one read.
        if (watched->isWindowType())
            takeKey(*static_cast<QKeyEvent *>(event), event->type() == QEvent::KeyPress);
        break;
    case QEvent::ApplicationDeactivate:
        // Keys released in another program's window are not seen here: none stays held.
        releaseAll();
        break;
    default:
        break;
    }
    return false;
}

void DemoKeyTyping::takeKey(const QKeyEvent &key, bool down)
{
    if (key.isAutoRepeat())
        return;
    const int code = int(key.nativeScanCode()) - kKeyCodeOffset;
    if (code <= 0 || !InputKeyTable::contains(code))
        return;
    const int usage = InputKeyTable::lookup(code).hidUsage;
    if (usage <= 0 || usage > 0xFF)
        return;
    if (usage >= kFirstModifier && usage <= kLastModifier) {
        const uint8_t bit = uint8_t(1u << (usage - kFirstModifier));
        const uint8_t modifiers = down ? uint8_t(m_modifiers | bit) : uint8_t(m_modifiers & ~bit);
        if (modifiers == m_modifiers)
            return;
        m_modifiers = modifiers;
    } else {
        const uint8_t value = uint8_t(usage);
        if (down == m_held.contains(value))
            return;
        if (down)
            m_held.append(value);
        else
            m_held.removeAll(value);
    }
    report();
}

void DemoKeyTyping::releaseAll()
{
    if (m_modifiers == 0 && m_held.isEmpty())
        return;
    m_modifiers = 0;
    m_held.clear();
    report();
}

void DemoKeyTyping::report() const
{
    if (const emu::DeviceId keyboard = pluggedKeyboard(); keyboard > 0)
        emu::injectKeys(keyboard, m_modifiers, m_held);
}
