// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device page with an emulated keyboard in on-board mode, and what the on-board tests read of
// it: its files, its notices, its key tables.

#include "ArrowWidget.h"
#include "CbNotice.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DevicePageOnboard.h"
#include "DevicePageOnboardConfigs.h"
#include "DevicePagePrompts.h"
#include "DeviceRecord.h"
#include "DOnboardPage.h"
#include "DResetDefaultPage.h"
#include "Emulator.h"
#include "FileBytes.h"
#include "NameCases.h"
#include "NoFileGrowth.h"
#include "OnboardCommands.h"
#include "onboardProfileMenuToolWidget.h"
#include "RecordText.h"
#include "SoftKeyboardButCustom.h"
#include "xmlInterface.h"

#include <QLabel>
#include <QToolButton>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <cstring>
#include <linux/capability.h>
#include <memory>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// Generous: on a loaded machine a load can take seconds (eight copies of a test beside the busy
// loops of under-load.sh took more than 30); a wait ends as soon as it is met.
constexpr int kLoadTimeoutMs = 60000;

struct PageFixture {
    xmlInterface xml;
    QTemporaryDir dir;
    QByteArray macroPath = QFile::encodeName(dir.filePath(QStringLiteral("macro.xml")));
    DDevicePage page;
    PageFixture() { page.setMacroXml(macroPath.constData(), &xml); }
    template <typename T = QWidget>
    T *child(const char *name) const
    {
        return page.findChild<T *>(QLatin1String(name));
    }
};

// The page's debug lines while it lives.
class DebugLines
{
public:
    DebugLines()
    {
        s_lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("zelka.ui.debug=true"));
        m_previous = qInstallMessageHandler(collect);
    }
    ~DebugLines()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    static QStringList lines() { return s_lines; }

private:
    static void collect(QtMsgType, const QMessageLogContext &, const QString &message) { s_lines << message; }
    inline static QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

// The entry of an open on-board menu, as the user releases the mouse on it.
inline bool releaseOnMenuEntry(const QString &entry)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *arrow = qobject_cast<ArrowWidget *>(w);
        if (!arrow || !arrow->isVisible())
            continue;
        if (auto *label = arrow->findChild<QLabel *>(entry)) {
            QTest::mouseClick(label, Qt::LeftButton);
            return true;
        }
    }
    return false;
}

inline QString functionOf(const DDevicePage &page, int code)
{
    SoftKeyboardButCustom *button = page.onboardPage()->getKeyButtonMap().value(code);
    return button ? QString::number(button->getOperateType()) + QLatin1Char(':') + button->getFunctionText()
                  : QStringLiteral("no key");
}

// A keyboard in on-board mode on the page.
struct Onboard {
    emu::DeviceId kb = 0;
    PageFixture f;
    QByteArray list, def, fn1;
    static constexpr int kPatientAnswerWaitMs = 1000;

    // fileLimit: the entry into on-board mode runs with every file write limited to that many bytes.
    explicit Onboard(const QString &model, rlim_t fileLimit = RLIM_INFINITY)
    {
        // Each keyboard its own serial, so its own folder of files.
        static int units = 0;
        emu::DeviceSpec spec = emu::keyboardSpec(model);
        spec.serial = QByteArray("onboard") + QByteArray::number(units++).rightJustified(25, '0');
        kb = emu::plug(spec);
        f.page.setHidStructInfoList({deviceRecord(kb, model)});
        QTRY_VERIFY_WITH_TIMEOUT(!f.page.profileXmlPath().isEmpty(), kLoadTimeoutMs);
        // The emulated keyboard answers at once, but on a loaded machine its answer can take longer
        // than the download's four 100 ms waits to reach the page (the waits themselves are tried
        // in tst_OnboardDownload): here a silence is a second, so only a real silence fails.
        onboard()->findChild<OnboardDownload *>()->setAnswerWaitMs(kPatientAnswerWaitMs);
        {
            std::unique_ptr<NoFileGrowth> limit;
            if (fileLimit != RLIM_INFINITY)
                limit = std::make_unique<NoFileGrowth>(fileLimit);
            f.child<QPushButton>("pushButton_OnboardMode")->click();
        }
        const QString folder = QFileInfo(QFile::decodeName(f.page.profileXmlPath())).absolutePath();
        list = QFile::encodeName(folder + QStringLiteral("/brivexOnboardProFile.xml"));
        def = QFile::encodeName(folder + QStringLiteral("/OnboardDefaultProFile.xml"));
        fn1 = QFile::encodeName(folder + QStringLiteral("/OnboardFN1ProFile.xml"));
        emu::clearWritten(kb);
    }
    QString label() const { return f.child<QLabel>("label_LogMsg")->text(); }
    // What differs from a configuration made anew: the QWERTY template in its Default layer, the
    // Fn key alone in its FN1 layer, and A a key of its own; empty when nothing differs.
    QString differsFromANewConfiguration(const char *index)
    {
        ProfileConfigInfo info{};
        f.xml.getProfileInfo(def.constData(), index, &info);
        if (QByteArray(info.name) != "Profile_QWERTY")
            return QStringLiteral("Default layer named ") + QString::fromLocal8Bit(info.name);
        QStringList fn1Codes;
        f.xml.getKeyMapCodes(fn1.constData(), index, &fn1Codes);
        if (fn1Codes != QStringList{QStringLiteral("-10")})
            return QStringLiteral("FN1 key codes ") + fn1Codes.join(QLatin1Char(','));
        const QString a = functionOf(f.page, 4);
        if (a.section(QLatin1Char(':'), 0, 0) != QLatin1String("0"))
            return QStringLiteral("the A key does ") + a;
        return QString();
    }
    QString notice() const { return f.page.findChild<CbNotice *>()->text(); }
    DevicePageOnboard *onboard() const { return f.page.findChild<DevicePageOnboard *>(); }
    QByteArray files() const
    {
        QByteArray all;
        for (const QByteArray &path : {list, def, fn1}) {
            QFile file(QFile::decodeName(path));
            if (file.open(QIODevice::ReadOnly))
                all += file.readAll();
        }
        return all;
    }
    // The key table the files give for a layer, as the keyboard should hold it.
    QList<QByteArray> expectedKeyTable(int layer)
    {
        const QByteArray path = layer == 0 ? def : fn1;
        QByteArray entries;
        for (SoftKeyboardButCustom *button : f.page.onboardPage()->getKeyButtonList()) {
            CustomKeyInfo r{};
            qstrncpy(r.keyCode, "-1", sizeof r.keyCode);
            f.xml.getKeyMapItems(path.constData(), "1", QByteArray::number(button->getKeyDec()).constData(), &r);
            entries += onboardcmd::keyEntry(button->getKeyDec(), &r);
        }
        return onboardcmd::keyTableReports(layer, entries);
    }
    // Downloads the configuration; true when it succeeded and the keyboard holds what the files give.
    bool downloadsTheFiles()
    {
        f.child<QToolButton>("toolButton_OnboardDownload")->click();
        if (!QTest::qWaitFor([this] { return !onboard()->isDownloading(); }, 60000) || label() != "Write Over")
            return false;
        for (int layer = 0; layer < 2; ++layer) {
            const QList<QByteArray> expected = expectedKeyTable(layer);
            for (int packet = 0; packet < expected.size(); ++packet) {
                if (emu::onboardKeyReport(kb, layer, packet) != expected.at(packet))
                    return false;
            }
        }
        return true;
    }
    void reenter()
    {
        f.child<QPushButton>("pushButton_AppMode")->click();
        f.child<QPushButton>("pushButton_OnboardMode")->click();
    }
};

// Every notice the page shows, in order, in front or not.
class NoticeLog : public QObject
{
public:
    explicit NoticeLog(CbNotice *notice)
        : m_notice(notice)
    {
        notice->installEventFilter(this);
    }
    QStringList texts;
    // Every line the notices told, once each and sorted: what was said, whether a notice said it
    // alone or together with others that stand with it.
    QStringList lines() const
    {
        QStringList all;
        for (const QString &text : texts) {
            for (const QString &line : text.split(QLatin1Char('\n'))) {
                if (!all.contains(line))
                    all << line;
            }
        }
        all.sort();
        return all;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_notice && event->type() == QEvent::ShowToParent)
            texts << m_notice->text();
        return false;
    }

private:
    CbNotice *m_notice;
};

// The calling thread without one of root's rights while it lives (CAP_SYS_ADMIN: it may not set
// a security.* attribute, as a user who is not root may not). Capabilities belong to a thread.
class WithoutCapability
{
public:
    explicit WithoutCapability(int capability)
    {
        if (::syscall(SYS_capget, &m_header, m_before) != 0)
            return;
        __user_cap_data_struct limited[2] = {m_before[0], m_before[1]};
        limited[capability / 32].effective &= ~(1u << (capability % 32));
        m_active = ::syscall(SYS_capset, &m_header, limited) == 0;
    }
    ~WithoutCapability()
    {
        if (m_active)
            ::syscall(SYS_capset, &m_header, m_before);
    }
    WithoutCapability(const WithoutCapability &) = delete;
    WithoutCapability &operator=(const WithoutCapability &) = delete;
    bool isActive() const { return m_active; }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_before[2] = {};
    bool m_active = false;
};

// A key record of a layer file's text.
inline QByteArray keyRecord(const QByteArray &code, const QByteArray &operateType = "0", const QByteArray &value = "5")
{
    return "<item keyCode=\"" + code + "\" keyChar=\"k\" operateType=\"" + operateType
           + "\" repeatNum=\"1\" mode=\"1\" Value=\"" + value + "\" />";
}

// An exported file's text: one configuration per entry, each the `macro` content of a layer.
inline QByteArray exportedText(const QByteArrayList &layers)
{
    QByteArray text = "<?xml version=\"1.0\"?><Parameters profileIndex=\"1\">";
    for (int i = 0; i < layers.size(); ++i)
        text += "<config index=\"" + QByteArray::number(i + 1) + "\" name=\"Profile1\"><macro>" + layers.at(i)
                + "</macro><bindMacro /></config>";
    return text + "</Parameters>";
}

// The fields of a layer's records that a download and the view use, one text per record.
inline QStringList recordsOf(xmlInterface &xml, const QByteArray &path, const char *index)
{
    QStringList records;
    QStringList codes;
    xml.getKeyMapCodes(path.constData(), index, &codes);
    for (const QString &code : qAsConst(codes)) {
        CustomKeyInfo r{};
        xml.getKeyMapItems(path.constData(), index, code.toLatin1().constData(), &r);
        records << QStringLiteral("%1 %2 %3 %4 %5 %6")
                       .arg(QString::fromUtf8(r.keyCode), QString::fromUtf8(r.keyChar),
                            QString::fromUtf8(r.operateType), QString::fromUtf8(r.repeatNum), QString::fromUtf8(r.mode),
                            QString::fromUtf8(r.Value));
    }
    return records;
}

constexpr char kRecordForNoKey[] = "a key record is for a key this keyboard does not have";

}  // namespace
