/*
 * Loads a shipped code file into a string and words the message for when that fails; read() shows
 * nothing itself and reports failure only through its result.
 */
#include "shop/market/MarketTemplateText.h"

#include "widgets/StylizedMessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace MarketTemplateText {

bool read(const QString &path, QString *text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    const qsizetype end = bytes.indexOf('\0');
    // Cut before decoding, so that bytes after the NUL cannot raise the decoder's error flag:
    // "abc", NUL, 0xFF still reads as UTF-8 "abc".
    if (end >= 0)
        bytes.truncate(end);
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The error flag describes bytes already decoded, so hasError() is asked after this call.
    const QString decoded = utf8.decode(bytes);
    *text = utf8.hasError() ? QString::fromLatin1(bytes) : decoded;
    return true;
}

void showUnreadable(QWidget *parent, const QString &path)
{
    StylizedMessageBox::information(
        parent, QString(),
        QCoreApplication::translate("MarketTemplateText", "The file \"%1\" can't be read.")
            .arg(QDir::toNativeSeparators(path)),
        QCoreApplication::translate("MarketTemplateText",
                                    "Your code was left unchanged; check the program's "
                                    "installation."),
        QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

} // namespace MarketTemplateText
