/*
 * Holds translation messages grouped by context and presents them as a two-level tree, with the
 * source text in column 0 and the first translation in column 1. Messages are addressed by a key,
 * which m_positions maps to a pair of context row and message row. Here contexts and messages are
 * only appended or cleared together, which keeps the stored positions valid. Reading and writing
 * files is left to TsFile, which works on the model itself.
 */
#include "help/MessageModel.h"

#include "help/TsFile.h"

MessageModel::MessageModel(QObject *parent)
    : QAbstractItemModel(parent)
{}

bool MessageModel::load(const QString &fileName)
{
    return TsFile::read(fileName, *this);
}

bool MessageModel::save(const QString &fileName, const QString &language,
                        const QString &sourceLanguage, QString *errorText) const
{
    return TsFile::write(fileName, *this, language, sourceLanguage, errorText);
}

QVector<MessageModel::Key> MessageModel::messageKeys() const
{
    QVector<Key> keys;
    for (const Context &context : m_contexts) {
        for (const Entry &entry : context.entries)
            keys.append(entry.key);
    }
    return keys;
}

QVector<MessageModel::Key> MessageModel::contextMessageKeys(int index) const
{
    QVector<Key> keys;
    if (index < 0 || index >= m_contexts.size())
        return keys;
    for (const Entry &entry : m_contexts.at(index).entries)
        keys.append(entry.key);
    return keys;
}

// The pointer leads into the model's own vectors, so appending or clearing can invalidate it; null
// for an unknown key.
const TranslatorMessage *MessageModel::message(Key key) const
{
    const Entry *found = entry(key);
    return found ? &found->message : nullptr;
}

QString MessageModel::contextName(Key key) const
{
    const auto position = m_positions.constFind(key);
    return position == m_positions.constEnd() ? QString()
                                              : m_contexts.at(position->first).context.name;
}

int MessageModel::findContext(const QString &name) const
{
    for (int i = 0; i < m_contexts.size(); ++i) {
        if (m_contexts.at(i).context.name == name)
            return i;
    }
    return -1;
}

// Doesn't look for an existing context: a repeated name gets a second row, while findContext keeps
// returning the first.
int MessageModel::createContext(const QString &name, const QString &comment)
{
    const int row = int(m_contexts.size());
    beginInsertRows(QModelIndex(), row, row);
    Context context;
    context.context.name = name;
    context.context.comment = comment;
    m_contexts.append(context);
    endInsertRows();
    return row;
}

// Looks only in the first context of that name and takes the first equal source text; 0 means no
// match.
MessageModel::Key MessageModel::findMessage(const QString &contextName,
                                            const QString &sourceText) const
{
    const int index = findContext(contextName);
    if (index < 0)
        return 0;
    for (const Entry &entry : m_contexts.at(index).entries) {
        if (entry.message.sourceText == sourceText)
            return entry.key;
    }
    return 0;
}

MessageModel::Key MessageModel::appendMessage(int contextIndex, const TranslatorMessage &message)
{
    if (contextIndex < 0 || contextIndex >= m_contexts.size())
        return 0;
    QVector<Entry> &entries = m_contexts[contextIndex].entries;
    const int row = int(entries.size());
    // The parent is the context's index in column 0, the only column under which rowCount reports
    // children.
    beginInsertRows(index(contextIndex, 0), row, row);
    // clearAll leaves this counter alone, so a key held from before a clear doesn't come to name a
    // newer message.
    const Key key = m_nextKey++;
    entries.append({key, message});
    m_positions.insert(key, {contextIndex, row});
    endInsertRows();
    return key;
}

void MessageModel::setTranslation(Key key, const QString &translation)
{
    Entry *found = entry(key);
    // An empty list yields an empty string here, so an empty translation for an untranslated
    // message changes nothing. A differing text replaces the whole list, leaving a single form.
    if (!found || found->message.translations.value(0) == translation)
        return;
    setTranslations(key, {translation});
}

void MessageModel::setTranslations(Key key, const QStringList &translations)
{
    Entry *found = entry(key);
    if (!found || found->message.translations == translations)
        return;
    found->message.translations = translations;
    m_modified = true;
    // With position (2, 5) the signal names column 1 of row 5 under context 2, the cell that
    // data() fills from the first translation.
    const QPair<int, int> position = m_positions.value(key);
    const QModelIndex changed = index(position.second, 1, index(position.first, 0));
    emit dataChanged(changed, changed);
}

void MessageModel::setFinished(Key key)
{
    if (Entry *found = entry(key))
        found->message.type = TranslatorMessage::Finished;
}

void MessageModel::clearAll()
{
    beginResetModel();
    m_contexts.clear();
    // Has to be emptied along with the contexts, since entry() uses a stored position without
    // checking it against their sizes.
    m_positions.clear();
    endResetModel();
}

void MessageModel::setLanguages(const QString &language, const QString &sourceLanguage)
{
    m_language = language;
    m_sourceLanguage = sourceLanguage;
}

MessageModel::Entry *MessageModel::entry(Key key)
{
    const auto position = m_positions.constFind(key);
    if (position == m_positions.constEnd())
        return nullptr;
    return &m_contexts[position->first].entries[position->second];
}

const MessageModel::Entry *MessageModel::entry(Key key) const
{
    const auto position = m_positions.constFind(key);
    if (position == m_positions.constEnd())
        return nullptr;
    return &m_contexts.at(position->first).entries.at(position->second);
}

// Context rows carry the id 0; a message row carries its context's row plus one.
QModelIndex MessageModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= 2)
        return QModelIndex();
    if (!parent.isValid())
        return row < m_contexts.size() ? createIndex(row, column, quintptr(0)) : QModelIndex();
    // A parent with a nonzero id is itself a message, and messages have no children.
    if (parent.internalId() != 0 || parent.row() >= m_contexts.size()
        || row >= m_contexts.at(parent.row()).entries.size())
        return QModelIndex();
    // Message row 3 of context 0 gets id 1, and parent() subtracts one to get back to context row
    // 0. Without the added one it would pass for a context row.
    return createIndex(row, column, quintptr(parent.row() + 1));
}

QModelIndex MessageModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == 0)
        return QModelIndex();
    return createIndex(int(child.internalId() - 1), 0, quintptr(0));
}

int MessageModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(m_contexts.size());
    if (parent.internalId() != 0 || parent.column() != 0 || parent.row() >= m_contexts.size())
        return 0;
    return int(m_contexts.at(parent.row()).entries.size());
}

int MessageModel::columnCount(const QModelIndex &) const
{
    return 2;
}

QVariant MessageModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    // Context rows show their name and leave the translation column empty.
    if (index.internalId() == 0)
        return index.column() == 0 ? m_contexts.at(index.row()).context.name : QString();
    const TranslatorMessage &message
        = m_contexts.at(int(index.internalId() - 1)).entries.at(index.row()).message;
    return index.column() == 0 ? message.sourceText : message.translations.value(0);
}
