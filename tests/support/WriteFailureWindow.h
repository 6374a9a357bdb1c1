// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window over an emulated keyboard and mouse, for the tables of actions that write: the
// device page of either opened from its card on the home page, as a user reaches it, its
// dialogs answered from fields, and the notice it showed last.

#include "CbNotice.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DevicePagePrompts.h"
#include "DHomePage.h"
#include "DMainWidget.h"
#include "Emulator.h"
#include "SmallestMainWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsOpacityEffect>
#include <QLineEdit>
#include <QRadioButton>
#include <QSequentialAnimationGroup>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextEdit>

#include <memory>

// What the fields below a widget show, one "name=value" each: the text of line and text edits,
// the choice of combo boxes and whether radio buttons and check boxes are checked.
inline QString fieldsShown(const QWidget *area)
{
    QStringList shown;
    if (!area)
        return QStringLiteral("no fields");
    for (const QWidget *field : area->findChildren<QWidget *>()) {
        QString value;
        if (auto *line = qobject_cast<const QLineEdit *>(field))
            value = line->text();
        else if (auto *text = qobject_cast<const QTextEdit *>(field))
            value = text->toPlainText();
        else if (auto *box = qobject_cast<const QComboBox *>(field))
            value = box->currentText();
        else if (qobject_cast<const QRadioButton *>(field) || qobject_cast<const QCheckBox *>(field))
            value =
                static_cast<const QAbstractButton *>(field)->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
        else
            continue;
        shown << field->objectName() + QLatin1Char('=') + value;
    }
    return shown.join(QLatin1Char(' '));
}

struct WriteFailureWindow {
    // Generous: on a loaded machine a load can take seconds; a wait ends as soon as it is met.
    static constexpr int kTimeoutMs = 30000;

    emu::DeviceId keyboard = -1;
    emu::DeviceId mouse = -1;
    std::unique_ptr<DMainWidget> window;
    DDevicePage *page = nullptr;
    // What the page's file and folder dialogs answer.
    QString fileAnswer;
    QString folderAnswer;

    // Empty when the window is up with both devices linked; otherwise what failed. The keyboard
    // keeps its serial number from row to row, so its files too.
    QString open(const QByteArray &keyboardSerial = QByteArray(32, 'w'))
    {
        emu::DeviceSpec spec = emu::keyboardSpec(QStringLiteral("ZK87A"));
        spec.serial = keyboardSerial;
        keyboard = emu::plug(spec);
        mouse = emu::plug(emu::mouseSpec());
        if (const QString failed = showSmallestMainWindow(window, kTimeoutMs); !failed.isEmpty())
            return failed;
        page = window->findChild<DDevicePage *>();
        if (!page || !QTest::qWaitFor([this] { return page->linkedHidPaths().size() == 2; }, kTimeoutMs))
            return QStringLiteral("the devices were not linked");
        page->prompts().openFile = [this](QWidget *, const QString &, const QString &, const QString &) {
            return fileAnswer;
        };
        page->prompts().directory = [this](QWidget *, const QString &, const QString &) { return folderAnswer; };
        page->prompts().question = [](QWidget *, const QString &, const QString &, const QString &, const QString &) {
            return true;
        };
        return {};
    }
    // Opens the device's page from its card on the home page; false when it did not load.
    bool show(emu::DeviceId id)
    {
        const QString path = emu::configurationPath(id);
        emit window->findChild<DHomePage *>()->sigHomePage(path);
        return QTest::qWaitFor([&] { return page->currentHidPath() == path && !page->profileXmlPath().isEmpty(); },
                               kTimeoutMs);
    }
    template <typename T = QWidget>
    T *child(const char *name) const
    {
        return page->findChild<T *>(QLatin1String(name));
    }
    // Clicks the page's button of that name; false when there is none.
    bool click(const char *name)
    {
        auto *button = child<QAbstractButton>(name);
        if (button)
            button->click();
        return button;
    }
    QString notice() const { return page->findChild<CbNotice *>()->text(); }
    // The notice emptied, so that a row reads the one its action shows.
    void clearNotice() const { page->findChild<CbNotice *>()->showText(QString()); }
    // A failure that says a change was not stored stands as the lasting notices do: at the page's
    // foot, off the work-mode buttons a passing toast lay over, and fully visible past a short
    // notice's time (1300 ms fully visible, then a 1000 ms fade) on its own clock, moved here by
    // hand. Empty when it does; otherwise how it does not.
    QString failureStands() const
    {
        constexpr int kShortNoticeMs = 2300;
        auto *notice = page->findChild<CbNotice *>();
        if (!notice || notice->isHidden())
            return QStringLiteral("no notice is shown");
        if (!notice->isLasting())
            return QStringLiteral("\"%1\" is a passing toast").arg(notice->text());
        for (const char *name : {"pushButton_AppMode", "pushButton_OnboardMode"}) {
            const QWidget *button = child<QWidget>(name);
            if (button && button->isVisible()
                && notice->geometry().intersects(QRect(button->mapTo(page, QPoint()), button->size())))
                return QStringLiteral("the notice lies over %1").arg(QLatin1String(name));
        }
        auto *animation = notice->findChild<QSequentialAnimationGroup *>();
        auto *opacity = qobject_cast<QGraphicsOpacityEffect *>(notice->graphicsEffect());
        if (!animation || !opacity)
            return QStringLiteral("the notice has no fade");
        animation->pause();
        animation->setCurrentTime(kShortNoticeMs + 100);
        if (notice->isHidden() || opacity->opacity() < 0.999)
            return QStringLiteral("the notice is fading or gone %1 ms after it showed").arg(kShortNoticeMs + 100);
        return {};
    }
};
