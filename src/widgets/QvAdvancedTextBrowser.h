#pragma once

#include <QColor>
#include <QLabel>
#include <QMap>

// A rich-text label whose links name keys of a link table instead of web addresses. A click
// looks the key up, first in the label's own table, then in the process-wide one, announces the
// address and opens it in the web browser.
class QvAdvancedTextBrowser : public QLabel
{
    Q_OBJECT

public:
    explicit QvAdvancedTextBrowser(QWidget *parent = nullptr, const char *name = nullptr);

    void setTextAlignment(int alignment) { m_textAlignment = alignment; }
    void setOpenLinksInBrowser(bool open) { m_openLinksInBrowser = open; }
    void registerLocalLink(const QString &key, const QString &address);
    QString resolveLink(const QString &link) const;
    void openLink(const QString &link) const;

    // The process-wide link table, filled at start-up on the GUI thread.
    static void registerLink(const QString &key, const QString &address);
    static QString linkUrl(const QString &key);

signals:
    void advancedTextLinkClicked(const QString &url);

public slots:
    void setText(const QString &text, const QColor &col);
    void setText(const QString &text);

protected slots:
    void onLinkClicked(const QString &url);

private:
    QMap<QString, QString> m_localLinks;
    QString m_rawText;
    int m_textAlignment = 0;
    bool m_openLinksInBrowser = true;
};
