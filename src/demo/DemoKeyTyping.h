// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The demo's simulated keyboard types what the user types: a key pressed or released in one of
// the program's windows goes down or up on the simulated keyboard plugged in, which reports it
// as a real keyboard does (its 0x04 key report, read by the device's transport and taken in by
// the device link). So the press effects (Reactive, Ripple, Cross, Fireworks, Speed Respond,
// Aurora) answer the typing, and a key's assignment acts as it would on a real keyboard. Keys are
// named by place (the native scan code), as the input hooks name them.

#include <QObject>
#include <QVector>

#include <cstdint>

class QKeyEvent;

class DemoKeyTyping : public QObject
{
    Q_OBJECT
public:
    // Watches the application's key events from now on.
    explicit DemoKeyTyping(QObject *parent = nullptr);
    ~DemoKeyTyping() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void takeKey(const QKeyEvent &key, bool down);
    void releaseAll();
    void report() const;

    uint8_t m_modifiers = 0;
    QVector<uint8_t> m_held;  // usages held, in the order they went down
};
