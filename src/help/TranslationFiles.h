#pragma once

#include "help/MessageModel.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The translation files of the message translator: which sources are read into the four
// message models, and how the main language's translations are written and compiled into the
// user's work folder. Folders are given at start-up (and by tests).
class TranslationFiles
{
    Q_DECLARE_TR_FUNCTIONS(TranslationFiles)

public:
    // Contexts never shown to translators; their messages keep the English texts when saved.
    static const QStringList excludedContexts;

    TranslationFiles();

    // The user's translations (ending with "/"), from which the interface loads catalogues.
    static QString workFolder();
    static void setWorkFolder(const QString &folder);
    // The installed reference sources (ending with "/"); never written.
    static QString referencesFolder();
    static void setReferencesFolder(const QString &folder);

    // Appends the messages of a source file (obsolete ones left out) to the target, each marked
    // finished; a missing or unreadable file adds nothing.
    static void appendFileMessages(MessageModel *target, const QString &fileName);

    void setLanguages(const QString &mainLanguage, const QString &referenceLanguage);
    QString mainLanguage() const { return m_mainLanguage; }
    QString referenceLanguage() const { return m_referenceLanguage; }

    MessageModel *mainModel() { return &m_mainModel; }
    MessageModel *referenceModel() { return &m_referenceModel; }
    MessageModel *englishModel() { return &m_englishModel; }
    MessageModel *workingModel() { return &m_workingModel; }
    // Empties the four models before a reload.
    void clearModels();

    bool loadPrefixFiles(const QString &prefix);
    // Writes the main language's translations of a prefix over the English reference and
    // compiles them; removes the language's work files when every translation is empty. True
    // when files were written. On failure lastError() names the file and the reason, and the
    // earlier files are left as they were.
    bool savePrefixFiles(const QString &prefix);
    QString lastError() const { return m_lastError; }
    bool retranslationNeeded() const { return m_retranslationNeeded; }

private:
    bool removeWorkFiles(const QString &tsFile, const QString &qmFile);
    bool writeWorkFiles(const MessageModel &base, const QString &tsFile, const QString &qmFile);

    QString m_mainLanguage;
    QString m_referenceLanguage = QStringLiteral("en");
    MessageModel m_mainModel;
    MessageModel m_referenceModel;
    MessageModel m_englishModel;
    MessageModel m_workingModel;
    QString m_lastError;
    bool m_retranslationNeeded = false;
};
