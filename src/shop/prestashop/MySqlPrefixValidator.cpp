/*
 * Cleans the text on each edit instead of refusing it, through one helper shared by validate and
 * fixup.
 */
#include "shop/prestashop/MySqlPrefixValidator.h"

#include "widgets/StringUtils.h"

MySqlPrefixValidator::MySqlPrefixValidator(QObject *parent)
    : QValidator(parent)
    , forbidden(QStringLiteral("[^a-zA-Z0-9_]"))
{}

QString MySqlPrefixValidator::cleaned(const QString &text) const
{
    return StringUtils::removeMatching(text, forbidden).left(20);
}

QValidator::State MySqlPrefixValidator::validate(QString &input, int &pos) const
{
    const qsizetype oldLength = input.size();
    input = cleaned(input);
    // The cursor moves back by the characters lost: "ab-c" with position 3 becomes "abc" with
    // position 2.
    pos += int(input.size() - oldLength);
    return input.isEmpty() ? Intermediate : Acceptable;
}

void MySqlPrefixValidator::fixup(QString &input) const
{
    input = cleaned(input);
}
