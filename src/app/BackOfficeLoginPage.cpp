/*
 * Writes a private HTML page that posts the login values, and keeps track of it until it is
 * deleted. write asks folder for a checked place, fills a temporary file with what html returns,
 * and notes its path in m_pages. A timer per page removes it; the destructor removes those whose
 * timer has not fired.
 */
#include "app/BackOfficeLoginPage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QFile::Permissions ownerOnlyFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                           | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;

} // namespace

BackOfficeLoginPage::BackOfficeLoginPage(QObject *parent)
    : QObject(parent)
{}

BackOfficeLoginPage::~BackOfficeLoginPage()
{
    for (const QString &page : std::as_const(m_pages))
        QFile::remove(page);
}

QString BackOfficeLoginPage::folder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return QString();
    const QString path = runtime + QStringLiteral("/velloria-backoffice");
    // mkdir fails when the folder is already there, and its result is not used: the checks below
    // judge whatever stands at the path.
    QDir().mkdir(path, ownerOnlyFolder);
    const QFileInfo info(path);
    // Only a real folder of the user's own is private.
    if (info.isSymLink() || !info.isDir() || info.ownerId() != QFileInfo(runtime).ownerId()
        || !QFile::setPermissions(path, ownerOnlyFolder))
        return QString();
    return path;
}

QByteArray BackOfficeLoginPage::html(const QUrl &loginUrl)
{
    const auto escaped = [](const QString &text) {
        return text.toHtmlEscaped().toUtf8();
    };
    const QString action
        = loginUrl.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString(QUrl::FullyEncoded);
    QByteArray page = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title></title></head>"
                      "<body>\n<form method=\"post\" action=\""
                      + escaped(action) + "\">\n";
    // Values are decoded here and escaped for HTML below, so a quote in one cannot end its
    // attribute and the form posts the real value.
    const QList<QPair<QString, QString>> items = QUrlQuery(loginUrl).queryItems(QUrl::FullyDecoded);
    for (const auto &[name, value] : items)
        page += "<input type=\"hidden\" name=\"" + escaped(name) + "\" value=\"" + escaped(value)
                + "\">\n";
    page += "</form>\n<script>document.forms[0].submit();</script>\n</body></html>\n";
    return page;
}

QString BackOfficeLoginPage::write(const QUrl &loginUrl)
{
    const QString where = folder();
    if (where.isEmpty() || !loginUrl.isValid())
        return QString();
    // A temporary file is created for its owner alone (0600).
    QTemporaryFile file(where + QStringLiteral("/login-XXXXXX.html"));
    // The page must outlive this object: the browser reads it after write has returned.
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    const QString path = file.fileName();
    const QByteArray content = html(loginUrl);
    // A short write or a failed flush removes the page, so no half form is left behind.
    if (file.write(content) != content.size() || !file.flush()) {
        file.remove();
        return QString();
    }
    file.close();
    m_pages.append(path);
    QTimer::singleShot(m_lifetime, this, [this, path] { remove(path); });
    return path;
}

void BackOfficeLoginPage::remove(const QString &path)
{
    QFile::remove(path);
    m_pages.removeAll(path);
}
