#pragma once

#include "help/TranslatorMessage.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QVector>

// The contexts and messages of a translation source as a two-level model: contexts at the top,
// their messages below, columns source text and translation. Every message keeps a key, unique
// within the model and stable for its life, by which callers hold on to it.
class MessageModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    using Key = quint64;

    explicit MessageModel(QObject *parent = nullptr);

    // Reads a translation source into the model, which must be empty; false when the file cannot
    // be opened or parsed (the model is then left empty).
    bool load(const QString &fileName);
    // Writes the model as a translation source with the languages on its root, replacing the
    // file whole.
    bool save(const QString &fileName, const QString &language, const QString &sourceLanguage,
              QString *errorText) const;

    // Every message key, contexts in order and each context's messages in order.
    QVector<Key> messageKeys() const;
    const TranslatorMessage *message(Key key) const;
    QString contextName(Key key) const;

    int contextCount() const { return int(m_contexts.size()); }
    const TranslatorContext &context(int index) const { return m_contexts.at(index).context; }
    QVector<Key> contextMessageKeys(int index) const;
    // -1 when no context bears the name.
    int findContext(const QString &name) const;
    int createContext(const QString &name, const QString &comment);
    // The first message of the context with the source text; 0 when there is none.
    Key findMessage(const QString &contextName, const QString &sourceText) const;
    Key appendMessage(int contextIndex, const TranslatorMessage &message);

    // A translation that differs from the first one replaces every form and marks the model
    // modified.
    void setTranslation(Key key, const QString &translation);
    void setTranslations(Key key, const QStringList &translations);
    void setFinished(Key key);
    void clearAll();

    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }
    // The languages the loaded file named on its root.
    QString language() const { return m_language; }
    QString sourceLanguage() const { return m_sourceLanguage; }
    void setLanguages(const QString &language, const QString &sourceLanguage);

    QModelIndex index(int row, int column,
                      const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    struct Entry
    {
        Key key = 0;
        TranslatorMessage message;
    };
    struct Context
    {
        TranslatorContext context;
        QVector<Entry> entries;
    };

    Entry *entry(Key key);
    const Entry *entry(Key key) const;

    QVector<Context> m_contexts;
    // Where each key lies: context index and row.
    QHash<Key, QPair<int, int>> m_positions;
    Key m_nextKey = 1;
    bool m_modified = false;
    QString m_language;
    QString m_sourceLanguage;
};
