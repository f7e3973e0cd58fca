#pragma once

#include "help/MessageSearch.h"
#include "help/TraductorSearchSettings.h"
#include "help/TraductorSettings.h"
#include "help/TranslationFiles.h"

#include <QColor>
#include <QDialog>
#include <QHash>
#include <QMap>

#include <memory>

class QAbstractButton;
class QComboBox;
class QTableWidgetItem;

namespace Ui {
class MessageTranslatorDialog;
}

// Edits the translations of one family of translation files: every message of the English
// reference is a row with the translation being edited beside a reference language's. Save
// writes and compiles the language's files into the user's translation folder; afterwards
// needsRetranslation tells the caller to reload the interface.
class MessageTranslatorDialog : public QDialog
{
    Q_OBJECT

public:
    // prefixes: the file prefixes ("app_", "web_"...); name: the configuration, which names the
    // settings file; excludedContexts: contexts never shown.
    MessageTranslatorDialog(QWidget *parent, const QStringList &prefixes, const QString &name,
                            const QStringList &excludedContexts);
    ~MessageTranslatorDialog() override;

    bool needsRetranslation() const { return m_retranslationNeeded; }
    bool isModified() const { return m_modified; }
    QString mainLanguage() const { return m_mainLanguage; }
    QString referenceLanguage() const { return m_referenceLanguage; }

protected slots:
    void openLocalizationfolder();
    void done(int r) override;
    void onAddNewLanguage();
    void onChangeMainLang(int index);
    void onChangeReferenceLang(int n);
    void onResetOriginalMessage();
    void onCurrentTextChanged();
    void onItemSelectionChanged();
    // Writes the edited language when anything changed; false, with the reason shown, when a
    // file could not be written (the edits are kept).
    bool saveMessages();
    void onClickedSystem(QAbstractButton *but);
    void onFindNext();
    void onSearchMessage();
    void onItemChanged(QTableWidgetItem *item);
    void accept() override;

private:
    int currentRow() const;
    void reloadMessages();
    void rebuildTable();
    void showRowTranslation(int row, MessageModel::Key message, const QString &text);
    QStringList languagesInFolder(const QString &folder, const QString &extension) const;
    void fillLanguageList(QComboBox *list, const QStringList &codes, const QString &current);
    // Makes the language current in the list, "Choose a language" when it is not listed.
    static void selectLanguage(QComboBox *list, const QString &code);
    // The message of model with the working message's context and source text; 0 when none.
    MessageModel::Key counterpart(const MessageModel &model, MessageModel::Key working);
    QString firstTranslation(const MessageModel &model, MessageModel::Key key) const;

    std::unique_ptr<Ui::MessageTranslatorDialog> m_form;
    TranslationFiles m_files;
    MessageSearch m_search;
    QString m_mainLanguage;
    QString m_referenceLanguage;
    QStringList m_filePrefixes;
    bool m_tableLive = false;
    QHash<MessageModel::Key, int> m_rowOfMessage;
    QMap<int, MessageModel::Key> m_messageOfRow;
    TraductorSearchSettings m_searchSettings;
    const QColor m_referenceColor{216, 234, 216};
    QColor m_changedColor;
    bool m_modified = false;
    bool m_retranslationNeeded = false;
    QString m_settingsName;
    TraductorSettings m_languageSettings;
    QStringList m_excludedContexts;
};
