/*
 * Shows rich text and turns a clicked link into an address. The click restores the text without
 * its colour, resolves the key, emits the address and only then opens it, unless opening is
 * switched off. The shared table outlives the labels and is visible to all of them.
 */
#include "widgets/QvAdvancedTextBrowser.h"

#include "core/util/QvBrowserLauncher.h"

namespace {

QMap<QString, QString> &linkTable()
{
    // Created on first use, so it exists whenever the first link is registered.
    static QMap<QString, QString> table;
    return table;
}

} // namespace

QvAdvancedTextBrowser::QvAdvancedTextBrowser(QWidget *parent, const char *name)
    : QLabel(parent)
{
    setObjectName(QString::fromLatin1(name));
    setWordWrap(true);
    setFrameStyle(0);
    connect(this, &QLabel::linkActivated, this, &QvAdvancedTextBrowser::onLinkClicked);
}

void QvAdvancedTextBrowser::registerLocalLink(const QString &key, const QString &address)
{
    m_localLinks.insert(key, address);
}

QString QvAdvancedTextBrowser::resolveLink(const QString &link) const
{
    // Only the looked-up key is simplified, so keys must be registered without outer or doubled
    // blanks.
    const QString key = link.simplified();
    if (m_localLinks.contains(key))
        return m_localLinks.value(key);
    // An unknown key comes back as it is, so a link that already holds an address still works.
    return linkTable().value(key, key);
}

void QvAdvancedTextBrowser::openLink(const QString &link) const
{
    QvBrowserLauncher::open(resolveLink(link), false);
}

void QvAdvancedTextBrowser::registerLink(const QString &key, const QString &address)
{
    linkTable().insert(key, address);
}

QString QvAdvancedTextBrowser::linkUrl(const QString &key)
{
    return linkTable().value(key);
}

void QvAdvancedTextBrowser::setText(const QString &text, const QColor &col)
{
    if (text.isEmpty())
        return;
    // Kept without colour or alignment markup, so onLinkClicked can build the text anew without
    // nesting it.
    m_rawText = text;

    QString shown = text;
    // Both values go into one arg() call, so a "%1" or "%2" within the message is left alone.
    if (col.isValid())
        shown = QStringLiteral("<font color='%1'>%2</font>").arg(col.name(), shown);
    // Keeps the horizontal bits only: Qt::AlignCenter, which adds a vertical flag, still matches
    // AlignHCenter.
    switch (m_textAlignment & 0x1f) {
    case Qt::AlignRight:
        shown = QStringLiteral("<div align=right>%1</div>").arg(shown);
        break;
    case Qt::AlignHCenter:
        shown = QStringLiteral("<div align=center>%1</div>").arg(shown);
        break;
    default:
        break;
    }
    QLabel::setText(shown);
}

void QvAdvancedTextBrowser::setText(const QString &text)
{
    setText(text, QColor());
}

void QvAdvancedTextBrowser::onLinkClicked(const QString &url)
{
    // A text shown in a colour returns to the normal one once the user has followed a link.
    setText(m_rawText);
    const QString address = resolveLink(url);
    emit advancedTextLinkClicked(address);
    if (m_openLinksInBrowser)
        openLink(address);
}
