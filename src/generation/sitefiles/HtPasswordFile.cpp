#include "generation/sitefiles/HtPasswordFile.h"

#include "core/xml/XmlMappingContext.h"

#include <QRegularExpression>

#include <crypt.h>
#include <cstdlib>

namespace {

constexpr int bcryptCost = 10;

} // namespace

void HtPasswordFile::xmlSerialize(XmlMappingContext *ctx)
{
    UserTextFile::xmlSerialize(ctx);
    if (ctx->isReading() && hashClearSecrets() > 0)
        m_hashedOnRead = true;
}

void HtPasswordFile::updateContentValidity()
{
    // A text whose secrets could not be hashed is never published in clear.
    const bool hashed = hashClearSecrets() >= 0;
    UserTextFile::updateContentValidity();
    if (!hashed)
        setContentValid(false);
}

void HtPasswordFile::setContent(const QString &text)
{
    UserTextFile::setContent(text);
    hashClearSecrets();
}

bool HtPasswordFile::updateVersion()
{
    const bool hashed = m_hashedOnRead;
    m_hashedOnRead = false;
    return UserTextFile::updateVersion() || hashed;
}

int HtPasswordFile::hashClearSecrets()
{
    return hashClearSecrets(m_content);
}

bool HtPasswordFile::isHashedSecret(const QString &secret)
{
    // Only the whole form of a hash the web server reads: a secret in clear that merely looks
    // like one (thirteen letters and digits, as an old DES crypt, or "$6$" and a word) is
    // hashed all the same. What the program hashed itself is bcrypt and stays as it is.
    static const QRegularExpression hash(QRegularExpression::anchoredPattern(
        QStringLiteral("\\$2[aby]\\$\\d\\d\\$[./0-9A-Za-z]{53}"
                       "|\\$apr1\\$[./0-9A-Za-z]{1,8}\\$[./0-9A-Za-z]{22}"
                       "|\\{SHA\\}[+/0-9A-Za-z]{27}="
                       "|\\$5\\$(rounds=\\d+\\$)?[./0-9A-Za-z]{1,16}\\$[./0-9A-Za-z]{43}"
                       "|\\$6\\$(rounds=\\d+\\$)?[./0-9A-Za-z]{1,16}\\$[./0-9A-Za-z]{86}")));
    return hash.match(secret).hasMatch();
}

int HtPasswordFile::hashClearSecrets(QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    int hashed = 0;
    for (QString &line : lines) {
        const bool carriageReturn = line.endsWith(QLatin1Char('\r'));
        const QString body = carriageReturn ? line.chopped(1) : line;
        const qsizetype colon = body.indexOf(QLatin1Char(':'));
        if (colon < 0 || body.trimmed().startsWith(QLatin1Char('#')))
            continue;
        const QString secret = body.mid(colon + 1);
        if (isHashedSecret(secret))
            continue;
        const QString hash = bcryptHash(secret);
        if (hash.isEmpty())
            return -1;
        line = body.left(colon + 1) + hash + (carriageReturn ? QStringLiteral("\r") : QString());
        ++hashed;
    }
    if (hashed > 0)
        text = lines.join(QLatin1Char('\n'));
    return hashed;
}

QString HtPasswordFile::bcryptHash(const QString &secret)
{
    char *setting = crypt_gensalt_ra("$2y$", bcryptCost, nullptr, 0);
    if (!setting)
        return QString();
    void *data = nullptr;
    int size = 0;
    const QByteArray phrase = secret.toUtf8();
    const char *result = crypt_ra(phrase.constData(), setting, &data, &size);
    QString hash;
    if (result && result[0] != '*')
        hash = QString::fromLatin1(result);
    std::free(setting);
    std::free(data);
    return hash;
}
