/*
 * Walks the working model's messages in order from a cursor key, testing each message that is not
 * obsolete and, for a non-empty text, its counterpart in the reference model. The cursor is the
 * only state that changes between calls, and 0 stands for a start at the first message. With an
 * empty text the reference is not consulted.
 */
#include "help/MessageSearch.h"

#include "help/TranslatorMessage.h"

MessageSearch::MessageSearch(const MessageModel *workingModel, const MessageModel *referenceModel)
    : m_workingModel(workingModel)
    , m_referenceModel(referenceModel)
{}

bool MessageSearch::findNextMessage(const QString &text)
{
    bool passed = m_findCursor == 0;
    for (const MessageModel::Key key : m_workingModel->messageKeys()) {
        // Skips everything up to and including the cursor's message, so the message found last is
        // not returned again in this pass.
        if (!passed) {
            passed = key == m_findCursor;
            continue;
        }
        const TranslatorMessage *message = m_workingModel->message(key);
        if (message->isObsolete())
            continue;
        bool matches = false;
        if (text.isEmpty()) {
            matches = message->translations.value(0).isEmpty();
        } else {
            const MessageModel::Key reference = m_referenceModel->findMessage(
                m_workingModel->contextName(key), message->sourceText);
            matches = messageMatches(*message, text)
                      || (reference && messageMatches(*m_referenceModel->message(reference), text));
        }
        if (matches) {
            m_findCursor = key;
            return true;
        }
    }
    m_findCursor = 0;
    return false;
}

bool MessageSearch::findNext(const QString &text)
{
    // A failed first pass leaves the cursor at 0, so the second starts at the top; a single match
    // is thus found again.
    return findNextMessage(text) || findNextMessage(text);
}

bool MessageSearch::messageMatches(const TranslatorMessage &message, const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QString &translation : message.translations) {
        if (translation.contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
