#pragma once

#include <QObject>
#include <QString>
#include <QVector>

// Back and forward navigation between the pages opened in the editor, like a browser's history.
// Entries are page file names, oldest first; every change announces whether back and forward
// are possible and where they lead.
class WebPageHistory : public QObject
{
    Q_OBJECT

public:
    explicit WebPageHistory(QObject *parent = nullptr);

    QString back();
    QString forward();
    bool hasPrevious() const;
    bool hasNext() const;
    void clear();

    QVector<QString> entries() const { return m_entries; }
    int currentIndex() const { return m_current; }

signals:
    void enabledPrev(bool enabled);
    void enabledNext(bool enabled);
    void changed(const QString &idPrev, const QString &idNext);

public slots:
    void add(const QString &idPage);
    // Removes every entry of the page; answers the page that is current afterwards.
    QString delete_page(const QString &idPage);

private:
    static constexpr int capacity = 10;

    void refresh();
    // Drops entries equal to the one before them (the first is compared with an empty text);
    // current follows the entries it stood behind when it is given.
    static void removeConsecutiveDuplicates(QVector<QString> &entries, int *current);

    QVector<QString> m_entries;
    int m_current = -1;
};
