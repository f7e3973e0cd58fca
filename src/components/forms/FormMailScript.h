#pragma once

#include <QString>

// Pieces of the PHP scripts through which the site's forms mail what visitors post. Texts the
// site's author typed become single-quoted literals, in which PHP interprets nothing but "\\"
// and "\'"; visitor input is read as text only, cut to its field's length, and reaches the mail
// headers only as a validated reply-to address. The reply is one line of JSON.
namespace FormMailScript {

// A text of the form as a PHP literal; double quotes become apostrophes, as the mails have
// always shown them.
QString textLiteral(const QString &text);
// A text that goes into a mail header (the recipient) as a PHP literal, without line breaks.
QString headerLiteral(const QString &text);

// The opening of the script: the site's mail functions, the JSON reply, the helper functions,
// the refusal of anything but a POST, and the variables the field lines fill.
QString head();
// After the retrieval line of a field's variable: the value as text of at most maxChar
// characters (5000 when maxChar is not above 0).
QString valueLine(const QString &variable, int maxChar);
// What a field adds to the mail.
enum class FieldMail {
    Text,          // the label alone
    Value,         // the posted value alone
    LabelAndValue, // the label, then the posted value
    Nothing
};
// What a field of that type (FormFieldItem::Type) adds; check boxes are mailed by the contact
// form alone.
FieldMail partOf(int fieldType, bool checkBoxesMailed);
// The lines of one field: the retrieval of its posted value into the variable, the value cut to
// maxChar, its part of the mail and, for a field that mails a value, whether something was
// filled in and, when mandatory, whether it was.
QString fieldLines(const QString &variable, const QString &postedName, FieldMail part,
                   const QString &label, int maxChar, bool mandatory);
// Marks the post as incomplete when the variable is empty.
QString mandatoryLine(const QString &variable);
// Counts the post as one with something to send when the variable is not empty.
QString haveInfoLine(const QString &variable);
// Takes the variable as the reply-to address when it is one valid address.
QString replyToLines(const QString &variable);
// Checks the recipient (one address or a comma list), sends when something was filled in and every
// mandatory field is, and answers. The title loses its line breaks and shows double quotes as
// apostrophes.
QString tail(const QString &recipient, const QString &title);

} // namespace FormMailScript
