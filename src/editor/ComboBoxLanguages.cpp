/*
 * Fills the combo with the open project's languages and keeps the chosen code in step with the
 * item shown. A choice by the user goes through selectionLangChange(), which emits langChanged()
 * and only then stores the new code. Once a data list is associated, that signal makes transfer()
 * hand over the item of the old code, then that of the new one.
 */
#include "editor/ComboBoxLanguages.h"

#include "core/language/LanguageManager.h"
#include "project/LanguageDependantDataList.h"
#include "project/WebProject.h"

ComboBoxLanguages::ComboBoxLanguages(QWidget *parent)
    : QComboBox(parent)
{
    fill(false);
    updateVisibility();
    // activated comes only from a user's choice, so the setCurrentIndex() calls in
    // setCurrentLanguage() transfer no data.
    connect(this, &QComboBox::activated, this, &ComboBoxLanguages::selectionLangChange);
    if (currentIndex() >= 0)
        m_currentCode = currentData().toString();
}

void ComboBoxLanguages::fill(bool withDefault)
{
    m_withDefault = withDefault;
    WebProject *project = WebProject::currentProject();
    // Without a project the present entries stay, though m_withDefault has already changed.
    if (!project)
        return;
    clear();
    if (withDefault)
        addItem(tr("default_target_lang"), QString());
    for (const QString &code : project->multilanguageSettings().languages())
        addItem(LanguageManager::languageName(code), code);
}

void ComboBoxLanguages::updateVisibility()
{
    WebProject *project = WebProject::currentProject();
    m_multiLanguage = project && project->multilanguageSettings().isMultilanguage();
    setVisible(m_multiLanguage);
}

void ComboBoxLanguages::setCurrentLanguage(const QString &code)
{
    if (!m_multiLanguage) {
        m_currentCode = code;
        return;
    }
    if (code.isEmpty()) {
        m_currentCode.clear();
        setVisible(m_withDefault);
        return;
    }
    const int index = findData(code, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        setCurrentIndex(index);
        m_currentCode = code;
    } else {
        // An unlisted code shows the entry of empty code, inserted at the top if fill() made none.
        int fallback = findData(QString(), Qt::UserRole, Qt::MatchExactly);
        if (fallback < 0) {
            insertItem(0, QString(), QString());
            fallback = 0;
        }
        setCurrentIndex(fallback);
    }
    show();
}

void ComboBoxLanguages::selectionLangChange(int index)
{
    if (!m_multiLanguage)
        return;
    const QString code = index < 0 ? QString() : itemData(index).toString();
    // Emitted before the assignment because onAssociatedLangDataLanguageChange() reads
    // m_currentCode as the language being left. From "fr" to "en", the "fr" item goes out with
    // false, then the "en" item with true.
    emit langChanged(code);
    m_currentCode = code;
}

void ComboBoxLanguages::setAssociatedLangData(LanguageDependantDataList *list, QObject *receiver,
                                              const char *slot)
{
    if (m_langData || !list)
        return;
    m_langData = list;
    connect(this, &ComboBoxLanguages::langChanged, this,
            &ComboBoxLanguages::onAssociatedLangDataLanguageChange);
    // Connected before the transfer below, so that the receiver also gets the first item.
    if (receiver && slot)
        connect(this, SIGNAL(langDatasReadyForTransfert(LanguageDependantData *, bool)), receiver,
                slot);
    transfer(m_currentCode, true);
}

void ComboBoxLanguages::onAssociatedLangDataLanguageChange(const QString &code)
{
    if (!m_langData)
        return;
    transfer(m_currentCode, false);
    transfer(code, true);
}

void ComboBoxLanguages::transfer(const QString &code, bool flowGet)
{
    // A language without an item in the list emits nothing.
    if (LanguageDependantData *item = m_langData->item(code))
        emit langDatasReadyForTransfert(item, flowGet);
}
