/*
 * Merges translation sources into message models and writes one language's translations back as a
 * source and a compiled catalogue. Loading appends to the main, reference and English models and
 * leaves the working model alone, whereas saving takes its translations from the working model, so
 * a caller fills that model between the two. Saving starts from the English reference, which
 * decides the messages the file holds, and then either deletes the language's pair of files or
 * builds a new pair under temporary names and renames it into place. The two folders are shared by
 * all instances and have to be set before a path is built.
 */
#include "help/TranslationFiles.h"

#include "help/TranslationRelease.h"
#include "help/TsFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The folders given at start-up.
struct TranslationFolders
{
    QString work;
    QString references;
};

TranslationFolders &folders()
{
    static TranslationFolders given;
    return given;
}

QString withSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString sourceName(const QString &prefix, const QString &language)
{
    // The prefix brings its own separator: "app_" with "fr" gives "app_fr.ts", while "app" gives
    // "appfr.ts".
    return QStringLiteral("%1%2.ts").arg(prefix, language);
}

QString catalogueName(const QString &prefix, const QString &language)
{
    return QStringLiteral("%1%2.qm").arg(prefix, language);
}

// Puts a finished temporary file in the place of target in one step, so that the target is
// either the earlier file or the new one.
bool replaceFile(const QString &temporary, const QString &target, QString *errorText)
{
    // On POSIX systems std::rename takes over an existing target, whereas QFile::rename refuses
    // one. It does not work across file systems, so the temporary file has to lie on the target's.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData())
        == 0)
        return true;
    *errorText = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

} // namespace

const QStringList TranslationFiles::excludedContexts
    = {QStringLiteral("inspect_counter_generalClass"),
       QStringLiteral("PhraseBookBox"),
       QStringLiteral("inspect_image_croppingClass"),
       QStringLiteral("QDialogButtonBox"),
       QStringLiteral("QtOverwriteDialog"),
       QStringLiteral("QtOtherDialog"),
       QStringLiteral("QtCopyDialog")};

TranslationFiles::TranslationFiles() = default;

QString TranslationFiles::workFolder()
{
    return folders().work;
}

void TranslationFiles::setWorkFolder(const QString &folder)
{
    folders().work = withSlash(folder);
}

QString TranslationFiles::referencesFolder()
{
    return folders().references;
}

void TranslationFiles::setReferencesFolder(const QString &folder)
{
    folders().references = withSlash(folder);
}

void TranslationFiles::appendFileMessages(MessageModel *target, const QString &fileName)
{
    MessageModel file;
    if (!file.load(fileName))
        return;
    for (const MessageModel::Key key : file.messageKeys()) {
        const TranslatorMessage *message = file.message(key);
        if (message->isObsolete())
            continue;
        const QString contextName = file.contextName(key);
        // Contexts are matched by name, so files loaded one after another share a context, and the
        // comment of the first one is kept.
        int context = target->findContext(contextName);
        if (context < 0)
            context = target->createContext(contextName,
                                            file.context(file.findContext(contextName)).comment);
        // The first message of the pair speaks for repeated ones.
        TranslatorMessage copy = *file.message(file.findMessage(contextName, message->sourceText));
        copy.sourceText = message->sourceText;
        target->setFinished(target->appendMessage(context, copy));
    }
}

void TranslationFiles::setLanguages(const QString &mainLanguage, const QString &referenceLanguage)
{
    m_mainLanguage = mainLanguage;
    m_referenceLanguage = referenceLanguage;
}

void TranslationFiles::clearModels()
{
    for (MessageModel *model : {&m_mainModel, &m_referenceModel, &m_englishModel, &m_workingModel})
        model->clearAll();
}

// Adds to whatever the models hold, so several prefixes can be loaded in turn; clearModels() comes
// first when a fresh set is wanted.
bool TranslationFiles::loadPrefixFiles(const QString &prefix)
{
    const QString work = workFolder() + sourceName(prefix, m_mainLanguage);
    const QString reference = referencesFolder() + sourceName(prefix, m_mainLanguage);
    const QString english = referencesFolder() + sourceName(prefix, QStringLiteral("en"));
    // The user's messages go in before the installed ones, and the reference then brings the texts
    // that the user's file lacks. Without a work file, the installed source of the language
    // serves, or the English one when there is none.
    if (QFileInfo::exists(work)) {
        appendFileMessages(&m_mainModel, work);
        appendFileMessages(&m_mainModel, reference);
    } else {
        appendFileMessages(&m_mainModel, QFileInfo::exists(reference) ? reference : english);
    }
    appendFileMessages(&m_referenceModel,
                       referencesFolder() + sourceName(prefix, m_referenceLanguage));
    appendFileMessages(&m_englishModel, english);
    return true;
}

bool TranslationFiles::savePrefixFiles(const QString &prefix)
{
    m_lastError.clear();
    // The written file is the English reference with the working translations put in; its
    // obsolete messages are left out, as the translator never shows them.
    MessageModel english;
    english.load(referencesFolder() + sourceName(prefix, QStringLiteral("en")));
    MessageModel base;
    base.setLanguages(m_mainLanguage, QStringLiteral("en"));
    bool allEmpty = true;
    for (const MessageModel::Key key : english.messageKeys()) {
        const TranslatorMessage *message = english.message(key);
        if (message->isObsolete())
            continue;
        const QString context = english.contextName(key);
        int index = base.findContext(context);
        if (index < 0)
            index = base.createContext(context,
                                       english.context(english.findContext(context)).comment);
        TranslatorMessage written = *message;
        // Key 0 stands for no working message: the context is excluded or the text is unknown to
        // the working model. Such a message keeps the English translations and has no say in
        // allEmpty.
        const MessageModel::Key working
            = excludedContexts.contains(context)
                  ? 0
                  : m_workingModel.findMessage(context, message->sourceText);
        if (working) {
            written.translations = m_workingModel.message(working)->translations;
            // One non-empty form anywhere is enough to keep the files: the forms "" and "Ouvrir"
            // turn allEmpty false, and later empty ones cannot turn it back.
            for (const QString &translation : std::as_const(written.translations))
                allEmpty = allEmpty && translation.isEmpty();
        }
        base.appendMessage(index, written);
    }

    const QString tsFile = workFolder() + sourceName(prefix, m_mainLanguage);
    const QString qmFile = workFolder() + catalogueName(prefix, m_mainLanguage);
    m_retranslationNeeded = true;
    if (allEmpty) {
        qDebug().noquote() << QStringLiteral("remove \"%1\" \"%2\"").arg(tsFile, qmFile);
        removeWorkFiles(tsFile, qmFile);
        // False with an empty lastError() tells the caller that there was nothing to write, false
        // with a text that something failed.
        return false;
    }
    qDebug().noquote() << QStringLiteral("saveMessages \"%1\" \"%2\"").arg(tsFile, qmFile);
    return writeWorkFiles(base, tsFile, qmFile);
}

bool TranslationFiles::removeWorkFiles(const QString &tsFile, const QString &qmFile)
{
    for (const QString &file : {tsFile, qmFile}) {
        QFile existing(file);
        // A file that does not exist counts as removed. The first failure stops the loop, so the
        // catalogue stays when the source cannot go.
        if (QFileInfo(file).exists() && !existing.remove()) {
            m_lastError
                = tr("The file %1 could not be removed: %2").arg(file, existing.errorString());
            return false;
        }
    }
    return true;
}

bool TranslationFiles::writeWorkFiles(const MessageModel &base, const QString &tsFile,
                                      const QString &qmFile)
{
    // A new user has no work folder yet.
    if (!QDir().mkpath(workFolder())) {
        m_lastError = tr("The folder %1 could not be created.").arg(workFolder());
        return false;
    }
    // Both files are made beside their targets first: a failure leaves the earlier ones whole.
    QTemporaryFile source(workFolder() + QStringLiteral("~save-XXXXXX.ts"));
    // Lying in the work folder keeps the later rename within one file system, and each early
    // return deletes both files through their destructors.
    QTemporaryFile catalogue(workFolder() + QStringLiteral("~save-XXXXXX.qm"));
    QString reason;
    if (!source.open() || !catalogue.open()) {
        m_lastError
            = tr("The file %1 could not be written: %2")
                  .arg(tsFile, source.isOpen() ? catalogue.errorString() : source.errorString());
        return false;
    }
    // Closing does not delete the files: they stay on disk under their names until the objects go,
    // and the steps below fill them by name.
    source.close();
    catalogue.close();
    // The release tool takes the plural rules from the languages on the root.
    if (!base.save(source.fileName(), m_mainLanguage, QStringLiteral("en"), &reason)) {
        m_lastError = tr("The file %1 could not be written: %2").arg(tsFile, reason);
        return false;
    }
    if (!TranslationRelease::release(source.fileName(), catalogue.fileName(), &reason)) {
        m_lastError = tr("The file %1 could not be compiled: %2").arg(qmFile, reason);
        return false;
    }
    // The targets are untouched up to here. After a rename the temporary name is gone, so the
    // destructor finds nothing to delete.
    if (!replaceFile(catalogue.fileName(), qmFile, &reason)) {
        m_lastError = tr("The file %1 could not be replaced: %2").arg(qmFile, reason);
        return false;
    }
    if (!replaceFile(source.fileName(), tsFile, &reason)) {
        m_lastError = tr("The file %1 could not be replaced: %2").arg(tsFile, reason);
        return false;
    }
    return true;
}
