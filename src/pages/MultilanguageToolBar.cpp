/*
 * Builds a row of flag buttons from the site's languages and keeps their check marks in step with
 * a language string shared with the bar's creator. Each flag is a button with a checkable action
 * that carries the language code as its data; triggering the action runs changeLang, which writes
 * the code into the shared string, emits langChanged and then refreshes. refreshState reads the
 * string again instead of remembering a choice, so code that changes the string from outside has
 * to call it for the marks to follow.
 */
#include "pages/MultilanguageToolBar.h"

#include "core/language/LanguageManager.h"
#include "project/ApplicationSettings.h"
#include "project/MultilanguageSettings.h"
#include "widgets/StylizedButtonGroup.h"
#include "widgets/StylizedButtonV2.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>

namespace {

// The button and its action keep one check mark: the button takes the action's state on every
// change of the action.
void setLanguageChecked(StylizedButtonV2 *button, bool checked)
{
    // Blocking the button keeps its own signals from reaching listeners while a mark is set by
    // code. The earlier blocking state is put back, so a caller that had already blocked the
    // button finds it still blocked.
    const bool blocked = button->blockSignals(true);
    if (QAction *action = button->defaultAction())
        action->setChecked(checked);
    button->setChecked(checked);
    button->blockSignals(blocked);
}

} // namespace

MultilanguageToolBar::MultilanguageToolBar(QWidget *parent, QString *currentLanguage)
    : QWidget(parent)
    , m_currentLanguage(currentLanguage)
{
    m_buttonGroup = new StylizedButtonGroup(this, Qt::Horizontal);
    m_settingsButton = createLanguageButton();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 0, 3, 0);
    layout->setSpacing(6);
    layout->addWidget(m_settingsButton);
    layout->addWidget(m_buttonGroup);
    layout->addStretch();
    // The bar stays hidden until setLanguages has seen a multi-language site.
    hide();
    connect(m_settingsButton, &QAbstractButton::clicked, this,
            &MultilanguageToolBar::langDialogSettingsRequired);
}

StylizedButtonV2 *MultilanguageToolBar::createLanguageButton()
{
    auto *button = new StylizedButtonV2(this);
    button->setIconSize(QSize(16, 16));
    button->setKeepIconSize(true);
    button->setTheme(QStringLiteral(":/button-themes/gray"));
    return button;
}

QString MultilanguageToolBar::settingsPicture(bool multilanguageOn)
{
    // The folder ends with "/" and the picture begins with one: the file system takes "//".
    return ApplicationSettings::skinImagesFolder() + QStringLiteral("main_toolbar/")
           + (multilanguageOn ? QStringLiteral("/multilang_switch_on.png")
                              : QStringLiteral("/multilang_switch_off.png"));
}

void MultilanguageToolBar::setLanguages(const MultilanguageSettings &settings)
{
    // The loop runs over a local list, so deleting buttons does not disturb it. The action goes
    // first because it is reached through its button, and its parent is the bar: deleting the
    // button alone would leave it behind.
    const QList<StylizedButtonV2 *> buttons = m_buttonGroup->buttons();
    for (StylizedButtonV2 *button : buttons) {
        delete button->defaultAction();
        delete button;
    }
    const bool multilanguage = settings.isMultilanguage();
    if (multilanguage) {
        const QStringList codes = settings.languages();
        for (const QString &code : codes) {
            auto *action = new QAction(this);
            action->setData(code);
            action->setToolTip(LanguageManager::languageName(code));
            action->setCheckable(true);
            action->setIcon(QIcon(QPixmap::fromImage(LanguageManager::languageFlag(code))));
            StylizedButtonV2 *button = createLanguageButton();
            button->setDefaultAction(action);
            connect(action, &QAction::triggered, this, &MultilanguageToolBar::changeLang);
            m_buttonGroup->addButton(button);
        }
    }
    setVisible(multilanguage);
    refreshState();
}

void MultilanguageToolBar::setMultilanguageEnabled(bool enabled)
{
    m_multilanguageOn = enabled;
    refreshState();
}

void MultilanguageToolBar::changeLang()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const QString code = action->data().toString();
    if (m_currentLanguage)
        *m_currentLanguage = code;
    // The shared string is already written here, so listeners that read it see the new code.
    if (m_ready)
        emit langChanged(code);
    // Clicking the checked flag again unchecks its action; the refresh restores the mark. It sets
    // marks with setChecked, which does not emit triggered, so changeLang is not entered again.
    refreshState();
}

void MultilanguageToolBar::refreshState()
{
    m_ready = false;
    const QString current = m_currentLanguage ? *m_currentLanguage : QString();
    m_settingsButton->setIcon(QIcon(settingsPicture(m_multilanguageOn)));
    const QList<StylizedButtonV2 *> buttons = m_buttonGroup->buttons();
    for (StylizedButtonV2 *button : buttons) {
        if (const QAction *action = button->defaultAction())
            setLanguageChecked(button, action->data().toString() == current);
    }
    m_ready = true;
    for (StylizedButtonV2 *button : buttons) {
        // Switching off clears the marks but leaves the shared string alone, so switching on again
        // marks the same language.
        if (!m_multilanguageOn)
            setLanguageChecked(button, false);
        // The button takes its action's enabled state too.
        if (QAction *action = button->defaultAction())
            action->setEnabled(m_multilanguageOn);
        button->setEnabled(m_multilanguageOn);
    }
}
