#pragma once

#include "help/MessageModel.h"

class TranslatorMessage;

// The translator's search through the messages being edited: the next one whose translation,
// or whose reference translation, holds a text; with an empty text, the next untranslated one.
// It remembers the message found last and goes on after it.
class MessageSearch
{
public:
    MessageSearch(const MessageModel *workingModel, const MessageModel *referenceModel);

    // True, with findCursor() on the message, when one after the cursor matches; otherwise the
    // cursor is cleared, so that the next call starts from the first message.
    bool findNextMessage(const QString &text);
    // The next match, wrapping around once.
    bool findNext(const QString &text);
    // True when any translation of the message holds the text, ignoring case.
    static bool messageMatches(const TranslatorMessage &message, const QString &text);

    MessageModel::Key findCursor() const { return m_findCursor; }
    void clearCursor() { m_findCursor = 0; }

private:
    const MessageModel *m_workingModel;
    const MessageModel *m_referenceModel;
    MessageModel::Key m_findCursor = 0;
};
