#pragma once

#include <QWidget>

class MultilanguageSettings;
class StylizedButtonGroup;
class StylizedButtonV2;

// The site language bar of the pages dock: a settings button telling whether multi-language
// editing is on, then one flag button per site language in the site's order. Choosing a language
// writes its code into the editing language string its creator shares with it, and announces
// it. Hidden while the site has one language.
class MultilanguageToolBar : public QWidget
{
    Q_OBJECT

public:
    // The string belongs to the creator and must outlive the bar.
    MultilanguageToolBar(QWidget *parent, QString *currentLanguage);

    // Rebuilds the language buttons from the site's settings and shows the bar for a
    // multi-language site only.
    void setLanguages(const MultilanguageSettings &settings);
    void setMultilanguageEnabled(bool enabled);
    bool isMultilanguageEnabled() const { return m_multilanguageOn; }
    // Brings the settings picture, check marks and enabled states in line with the current
    // language and the switch.
    void refreshState();

    StylizedButtonV2 *settingsButton() const { return m_settingsButton; }
    StylizedButtonGroup *buttonGroup() const { return m_buttonGroup; }
    // The path of the settings button's picture for the switch state, relative to the program's
    // folder.
    static QString settingsPicture(bool multilanguageOn);

signals:
    void langChanged(const QString &code);
    void langDialogSettingsRequired();

protected slots:
    void changeLang();

private:
    StylizedButtonV2 *createLanguageButton();

    QString *m_currentLanguage;
    StylizedButtonGroup *m_buttonGroup;
    StylizedButtonV2 *m_settingsButton;
    bool m_multilanguageOn = false;
    bool m_ready = false;
};
