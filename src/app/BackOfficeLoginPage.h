#pragma once

#include <QObject>
#include <QStringList>

class QUrl;

// Signs the user into the store's back office without putting the password into an address
// (browser history, server logs, process list): a private page holds a form that posts the
// login address's values to that address without its query, and submits itself. Pages lie in a
// folder only the user can enter, readable by the user alone, and go after a short while or
// when this object ends.
class BackOfficeLoginPage : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultLifetime = 60000;

    explicit BackOfficeLoginPage(QObject *parent = nullptr);
    ~BackOfficeLoginPage() override;

    // Writes the page for the login address; its path, or empty when it cannot be written.
    QString write(const QUrl &loginUrl);
    int lifetime() const { return m_lifetime; }
    void setLifetime(int milliseconds) { m_lifetime = milliseconds; }

    // The page's HTML: every value escaped.
    static QByteArray html(const QUrl &loginUrl);
    // The folder of the pages below the user's runtime folder, created with mode 0700; empty
    // when it cannot be made private.
    static QString folder();

private:
    void remove(const QString &path);

    QStringList m_pages;
    int m_lifetime = defaultLifetime;
};
