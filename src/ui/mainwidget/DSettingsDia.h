// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings and about dialog. The main window makes a new one for every click on its
// settings button and runs it window-modal. General: language, start-up and tray options and the
// firmware upgrade check; About: version, company and copyright from the default configuration.
// Every change is written to the user settings file at once (one the file did not take is taken
// back, and the notice says so and why); the main window hears of language
// and theme changes through the signals.

#include "SaveFailure.h"

#include <QDialog>
#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class CbNotice;
class QCheckBox;
class UserSettings;

namespace Ui {
class DSettingsDia;
}

class DSettingsDia : public QDialog
{
    Q_OBJECT
public:
    // Loads and installs the translation of a language value; whether it worked.
    using LanguageLoader = std::function<bool(int language)>;

    explicit DSettingsDia(QWidget *parent = nullptr);
    // Reads the About page from another default configuration file.
    DSettingsDia(const QString &defaultConfigPath, QWidget *parent);
    ~DSettingsDia() override;

    // What the firmware information window lists: this map, or what the source gives each time
    // the window opens (the devices' versions then, an update made while this dialog stayed open
    // included).
    void setFirmwareInfoMap(QMap<QString, QString> firmwareInfoMap);
    void setFirmwareInfoSource(std::function<QMap<QString, QString>()> source);
    // A program that never registers auto start (the demo) offers no auto-start box to tick.
    void setAutoStartAllowed(bool allowed);
    void showNoUpgradeableNotice();
    void loadAboutInfo();
    void applyTheme();
    void showFirmwareInfo();

    // Replaces how a chosen language is loaded (by default the application object's loader);
    // an empty loader restores the default.
    static void setLanguageLoader(LanguageLoader loader);

    // The texts of the language box, in list order, and the language value of a box text.
    static QStringList languageNames();
    static int languageOfText(const QString &text);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void sigSettingsWindowClose();
    void sigUpdataAllUI();
    void sigUpdateApp();
    void sigChangAppTheme(int themeIndex);
    void sigFirmwareUpgradeCheck();

public slots:
    void onCurIndexChanged(int selIndex);
    void onLickActivited(QString link);
    void onInstallEventFilterOpen();
    void on_pushButton_Close_clicked();
    void on_checkBox_AutoStart_clicked();
    void on_checkBox_Minimize_clicked();
    void on_checkBox_Close_clicked();
    void on_checkBox_UsingBgImage_clicked();
    void on_pushButton_CheckUpdate_clicked();
    void on_pushButton_feedbock_clicked();
    void on_pushButton_support_clicked();
    void on_pushButton_feedbock02_clicked();
    void on_pushButton_support02_clicked();
    void on_comboBox_Language_currentIndexChanged(QString text);
    void on_comboBox_Theme_currentIndexChanged(QString text);
    void on_pushButton_UpgradeCheck_clicked();

private:
    void fillThemeBox();
    void showThemeIndex();
    // The language box on the stored language.
    void showLanguageIndex();
    // Sets the key and writes the file: true when it reached the disk; otherwise the key goes back
    // to what it was and the notice says the change failed, and why when the system told.
    bool storeValue(const char *key, const QVariant &value);
    void takeBack(const char *key, const QVariant &before);
    void showNotStored(SaveFailure::Reason reason);
    // Saves a box's new state under its key, then hands it to apply (when given: the auto-start
    // entry), which says whether it took it. "Set config success" when both reached the disk; else
    // the box and its key go back to what they were before the click, and the notice says it
    // failed, and why when the system told.
    void saveBox(QCheckBox *box, const char *key, const std::function<bool(bool)> &apply = {});
    QString linkText() const;

    std::unique_ptr<Ui::DSettingsDia> ui;
    QString m_defaultConfigPath;
    std::unique_ptr<UserSettings> m_settings;
    CbNotice *m_notice = nullptr;
    std::function<QMap<QString, QString>()> m_firmwareInfo;
    QString m_companyLink;
    QString m_companyName;
    int m_themeIndex = 0;
};
