#pragma once

#include <QList>
#include <QString>

// The PHP scripts through which the site's forms mail what visitors post. Texts the site's
// author typed become single-quoted literals, in which PHP interprets nothing but "\\" and "\'".
// A script takes a post only from a page of the site, only with the fields the form declares,
// each within its length, and at most as often as the site's rule for one connection allows
// (the site's shared PHP functions); every refusal answers a 4xx or 5xx status and its reason in
// the visitor's language. Visitor input reaches the mail headers only as a validated reply-to
// address, and each value stands indented in the mail body, so that no line of it passes for a
// header. The reply is one line of JSON.
namespace FormMailScript {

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

// One field of the form as its script reads it.
struct Field
{
    QString postedName;
    FieldMail part = FieldMail::Nothing;
    QString label;
    // Characters the value may hold; not above 0 means the scripts' default of 5000.
    int maxChar = 0;
    bool mandatory = false;
    // The value, when it is one valid address, answers the mail.
    bool replyTo = false;
};

// The script of a form: recipient and title as the author typed them (the title loses its line
// breaks and shows double quotes as apostrophes), language the one of the refusals when the post
// names none the site has.
QString script(const QList<Field> &fields, const QString &recipient, const QString &title,
               const QString &language);

// The characters a field may hold when its form sets no length.
constexpr int defaultMaxChar = 5000;

} // namespace FormMailScript
